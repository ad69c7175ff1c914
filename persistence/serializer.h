#pragma once
// Serializer: writes a whole object to a file and reads it back, as a BinaryFile (binary_file.h) or as
// an XmlFile (xml_archive.h), in the application's data folder or its persistent data folder.
//
//   Serializer::Serialize(settings, "settings.bin", Location::PersistentDataPath, Format::BinaryFile);
//   std::unique_ptr<Settings> back = Serializer::Deserialize<Settings>("settings.bin",
//                                        Location::PersistentDataPath, Format::BinaryFile);
//
// T is any default-constructible type that cereal can serialize (a serialize / save+load member or free
// function). Fields that should appear under their own name in XML are archived as name-value pairs
// (CEREAL_NVP); the binary form ignores the names.
//
// Writing replaces the file atomically: the new content goes to a temporary file of this writer beside
// it, is flushed to the disk and renamed over the file, so a crash or a full disk leaves the previous
// file whole (Host::WriteFileAtomically). Reading checks
// the BinaryFile header and the type recorded in it (or the XML root element), and refuses files
// larger than kMaxFileBytes before reading them. Every failure (missing file, damaged or foreign
// content, an object of another type, an I/O error) throws SerializationError naming the file and the
// reason; the serializer logs nothing itself.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

#include "persistence/binary_file.h"
#include "persistence/location.h"
#include "persistence/xml_archive.h"

namespace OrvaneEngine::Serialization {

enum class Format : int32_t {
    BinaryFile = 0,
    XmlFile = 1,
};

class Serializer {
public:
    // Files above this size are refused unread (a damaged length or a foreign file cannot make the
    // reader allocate without bound).
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

    // XmlFile: SaveXml; BinaryFile: SaveFile; any other format: nothing.
    template <class T>
    static void Serialize(const T& data, const std::string& path, Location location, Format format) {
        if (format == Format::XmlFile) SaveXml(data, path, location);
        else if (format == Format::BinaryFile) SaveFile(data, path, location);
    }

    // XmlFile: LoadXml; BinaryFile: LoadFile; any other format: nullptr, without touching the disk.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Deserialize(const std::string& path, Location location, Format format) {
        if (format == Format::XmlFile) return LoadXml<T>(path, location);
        if (format == Format::BinaryFile) return LoadFile<T>(path, location);
        return nullptr;
    }

    template <class T>
    static void SaveFile(const T& data, const std::string& path, Location location) {
        const std::string file = PathIn(location, path);
        WriteFile(file, Guarded(file, [&] { return ToBinary(data); }));
    }
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> LoadFile(const std::string& path, Location location) {
        const std::string file = PathIn(location, path);
        const std::string bytes = ReadFile(file);
        return Guarded(file, [&] { return FromBinary<T>(bytes); });
    }

    template <class T>
    static void SaveXml(const T& data, const std::string& path, Location location) {
        const std::string file = PathIn(location, path);
        WriteFile(file, Guarded(file, [&] {
                      pugi::xml_document document;
                      const std::string root = ElementNameOf(typeid(T));
                      {
                          XmlOutputArchive archive(document);
                          archive(cereal::make_nvp(root.c_str(), data));
                      }
                      return XmlText(document);
                  }));
    }
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> LoadXml(const std::string& path, Location location) {
        const std::string file = PathIn(location, path);
        const std::string bytes = ReadFile(file);
        return Guarded(file, [&] {
            pugi::xml_document document;
            const std::string root = ElementNameOf(typeid(T));
            ParseXml(bytes, root, document);
            auto object = std::make_unique<T>();
            XmlInputArchive archive(document);
            archive(cereal::make_nvp(root.c_str(), *object));
            return object;
        });
    }

    // The BinaryFile form in memory (ObjectCopier; tests of damaged content).
    template <class T>
    [[nodiscard]] static std::string ToBinary(const T& data) {
        std::ostringstream payload(std::ios::binary);
        {
            BinaryOutputArchive archive(payload);
            SaveText(archive, "type", detail::TypeNameOf(typeid(T)));
            archive(data);
        }
        return detail::WrapPayload(payload.str());
    }
    // Throws SerializationError (without a file name) when `bytes` is not the BinaryFile form of a T.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> FromBinary(std::string_view bytes) {
        const std::string_view payload = detail::UnwrapPayload(bytes);
        detail::MemoryInput input(payload);
        std::istream stream(&input);
        return Decoding([&] {
            BinaryInputArchive archive(stream, input);
            std::string type;
            LoadText(archive, "type", type);
            const std::string expected = detail::TypeNameOf(typeid(T));
            if (type != expected) throw SerializationError("it holds a " + type + ", not a " + expected);
            auto object = std::make_unique<T>();
            archive(*object);
            if (input.Remaining() != 0)
                throw SerializationError(std::to_string(input.Remaining()) + " bytes follow the object");
            return object;
        });
    }

    // The XML element name of a type: its unqualified name without template arguments, with characters
    // XML does not allow in names replaced by '_'.
    [[nodiscard]] static std::string ElementNameOf(const std::type_info& type);

private:
    // Whole-file write that replaces `file` atomically; throws SerializationError.
    static void WriteFile(const std::string& file, const std::string& bytes);
    // Whole-file read, refusing files above kMaxFileBytes; throws SerializationError.
    [[nodiscard]] static std::string ReadFile(const std::string& file);
    [[nodiscard]] static std::string XmlText(const pugi::xml_document& document);
    // Parses UTF-8 XML whose root element must be `root`; throws SerializationError.
    static void ParseXml(const std::string& bytes, const std::string& root, pugi::xml_document& document);

    // Runs `step`, turning any failure into a SerializationError that names `file`.
    template <class Step>
    static auto Guarded(const std::string& file, Step&& step) -> decltype(step()) {
        try {
            return step();
        } catch (const std::exception& e) {
            throw SerializationError(file + ": " + e.what());
        }
    }
    // Runs a decoding step, turning library failures into SerializationError.
    template <class Step>
    static auto Decoding(Step&& step) -> decltype(step()) {
        try {
            return step();
        } catch (const SerializationError&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw SerializationError("the content claims more memory than can be had");
        } catch (const std::exception& e) {
            throw SerializationError(std::string("the content is unreadable: ") + e.what());
        }
    }
};

}  // namespace OrvaneEngine::Serialization
