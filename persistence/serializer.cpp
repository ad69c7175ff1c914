#include "persistence/serializer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "host/platform/file_io.h"

namespace OrvaneEngine::Serialization {

void Serializer::WriteFile(const std::string& file, const std::string& bytes) {
    std::string error;
    if (!Host::WriteFileAtomically(file, bytes, error)) throw SerializationError(error);
}

std::string Serializer::ReadFile(const std::string& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        throw SerializationError(file + ": cannot be opened: " + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw SerializationError(file + ": is a folder");
    if (static_cast<uint64_t>(info.st_size) > kMaxFileBytes)
        throw SerializationError(file + ": " + std::to_string(info.st_size) + " bytes is more than the " +
                                 std::to_string(kMaxFileBytes) + " an object file may hold");
    std::string bytes;
    int errorNumber = 0;
    if (!Host::ReadWholeFile(file, bytes, errorNumber))
        throw SerializationError(file + ": cannot be read: " + std::strerror(errorNumber));
    // The file may have grown since the size check.
    if (bytes.size() > kMaxFileBytes) throw SerializationError(file + ": grew past the size an object file may hold");
    return bytes;
}

std::string Serializer::XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

void Serializer::ParseXml(const std::string& bytes, const std::string& root, pugi::xml_document& document) {
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default,
                                                               pugi::encoding_utf8);
    if (!parsed)
        throw SerializationError(std::string("not readable XML (") + parsed.description() + " at byte " +
                                 std::to_string(parsed.offset) + ")");
    const pugi::xml_node element = document.document_element();
    if (root != element.name())
        throw SerializationError("it holds a <" + std::string(element.name()) + ">, not a <" + root + ">");
}

std::string Serializer::ElementNameOf(const std::type_info& type) {
    std::string name = detail::TypeNameOf(type);
    if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
    for (char& c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) c = '_';
    }
    if (name.empty() || (name.front() >= '0' && name.front() <= '9') || name.front() == '-' || name.front() == '.')
        name.insert(name.begin(), '_');
    return name;
}

}  // namespace OrvaneEngine::Serialization
