/*
 * Does the serializer's work that needs no template: file access, XML text and element names.
 * Saving builds all the bytes before WriteFile runs, so a failed conversion leaves the old file
 * alone; loading runs ReadFile first and decodes afterwards. ElementNameOf names the root on
 * saving and gives ParseXml the name to expect on loading, so changing its rule makes existing XML
 * files unreadable.
 */
#include "persistence/serializer.h"

#include <cerrno>
#include <cstring>

#include "host/platform/file_io.h"

namespace OrvaneEngine::Serialization {

void Serializer::WriteFile(const std::string& file, const std::string& bytes) {
    std::string error;
    if (!Host::WriteFileAtomically(file, bytes, error)) throw SerializationError(error);
}

std::string Serializer::ReadFile(const std::string& file) {
    std::string bytes;
    int errorNumber = 0;
    if (Host::ReadWholeFile(file, bytes, errorNumber, kMaxFileBytes)) return bytes;
    // These messages name the file themselves because the loaders call ReadFile outside Guarded;
    // ParseXml omits it, as Guarded adds it.
    switch (errorNumber) {
        case ENOENT:
            throw SerializationError(file + ": cannot be opened: " + std::strerror(errorNumber));
        case EISDIR:
            throw SerializationError(file + ": is a folder");
        case EFBIG:
            throw SerializationError(file + ": holds more than the " + std::to_string(kMaxFileBytes) +
                                     " bytes an object file may hold");
        default:
            throw SerializationError(file + ": cannot be read: " + std::strerror(errorNumber));
    }
}

std::string Serializer::XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

void Serializer::ParseXml(const std::string& bytes, const std::string& root, pugi::xml_document& document) {
    // A text of nothing but whitespace is a value too (the archive writes it as the element's only child).
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        throw SerializationError(std::string("not readable XML (") + parsed.description() + " at byte " +
                                 std::to_string(parsed.offset) + ")");
    const pugi::xml_node element = document.document_element();
    if (root != element.name())
        throw SerializationError("it holds a <" + std::string(element.name()) + ">, not a <" + root + ">");
}

std::string Serializer::ElementNameOf(const std::type_info& type) {
    std::string name = detail::TypeNameOf(type);
    // Template arguments go first, or rfind could stop at a dot inside them: "A.Box<B.C>" becomes
    // "A.Box", then "Box". Types differing only in namespace or arguments therefore share a root
    // name.
    if (const std::size_t angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
    for (char& c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-' || c == '.';
        if (!allowed) c = '_';
    }
    // An XML name cannot be empty or start with these characters, so '_' goes in front.
    if (name.empty() || (name.front() >= '0' && name.front() <= '9') || name.front() == '-' || name.front() == '.')
        name.insert(name.begin(), '_');
    return name;
}

}  // namespace OrvaneEngine::Serialization
