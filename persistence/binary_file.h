#pragma once
// The BinaryFile format of the serializer: what a ".vp" file and every other binary object file holds.
//
//   offset  size  content
//   0       4     magic "OVBF"
//   4       4     format version (1), little-endian
//   8       8     payload length in bytes, little-endian
//   16      4     CRC-32 (IEEE) of the payload, little-endian
//   20      4     zero
//   24      n     payload: a cereal portable binary archive (least significant byte first) holding the
//                 object's type name, then the object
//
// The header lets a reader tell a damaged, truncated, foreign or newer file from a good one before it
// decodes anything. The payload reader is bounded: a length read from the file is checked against the
// bytes that are really left (LoadSize, LoadText), so a hostile file cannot make it allocate
// more than it holds.
//
// Everything here is used by the serializer's templates; callers use Serializer and ObjectCopier.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace OrvaneEngine::Serialization {

// A file or object form that cannot be read or written. The message says which file and why.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

inline constexpr char kBinaryMagic[4] = {'O', 'V', 'B', 'F'};
inline constexpr uint32_t kBinaryVersion = 1;
inline constexpr std::size_t kBinaryHeaderSize = 24;

// CRC-32 as in zlib and PNG (reflected polynomial 0xEDB88320).
[[nodiscard]] uint32_t Crc32(std::span<const uint8_t> bytes) noexcept;
[[nodiscard]] inline uint32_t Crc32(std::string_view bytes) noexcept {
    return Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// The demangled C++ name with "::" written as "." ("OrvaneEngine.Serialization.VP").
[[nodiscard]] std::string TypeNameOf(const std::type_info& type);

// Header + payload for a payload; the payload check of a whole file, answering the payload or throwing
// SerializationError with the reason ("not a binary object file", "truncated", "checksum mismatch", ...).
[[nodiscard]] std::string WrapPayload(std::string_view payload);
[[nodiscard]] std::string_view UnwrapPayload(std::string_view file);

// A read-only stream over bytes that knows how many are left.
class MemoryInput : public std::streambuf {
public:
    explicit MemoryInput(std::string_view bytes);
    [[nodiscard]] std::size_t Remaining() const noexcept { return static_cast<std::size_t>(egptr() - gptr()); }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;
};

}  // namespace detail

using BinaryOutputArchive = cereal::PortableBinaryOutputArchive;

// The archive a BinaryFile payload is read with. Serialization functions still receive it as a
// cereal::PortableBinaryInputArchive (cereal dispatches on that type); LoadSize finds the input again.
class BinaryInputArchive : public cereal::PortableBinaryInputArchive {
public:
    BinaryInputArchive(std::istream& stream, const detail::MemoryInput& input)
        : cereal::PortableBinaryInputArchive(stream), input_(input) {}
    [[nodiscard]] std::size_t Remaining() const noexcept { return input_.Remaining(); }

private:
    const detail::MemoryInput& input_;
};

// Reads a count written with cereal::make_size_tag and checks that `minBytesEach` bytes per element can
// still be there; throws SerializationError when they cannot. Text archives answer the count as it is.
template <class Archive>
[[nodiscard]] std::size_t LoadSize(Archive& archive, std::size_t minBytesEach) {
    cereal::size_type count = 0;
    archive(cereal::make_size_tag(count));
    if constexpr (std::is_base_of_v<cereal::PortableBinaryInputArchive, Archive>) {
        // Archives that were not opened by the serializer have no known end; they read unchecked.
        const auto* bounded = dynamic_cast<const BinaryInputArchive*>(&archive);
        const std::size_t left = bounded ? bounded->Remaining() : static_cast<std::size_t>(-1);
        if (minBytesEach > 0 && count > left / minBytesEach)
            throw SerializationError("a length of " + std::to_string(count) + " runs past the end of the data");
    }
    return static_cast<std::size_t>(count);
}

// Text in a binary archive as a size tag and its bytes, read back with a bounded length. Text archives
// write it as the value named `name`.
template <class Archive>
void SaveText(Archive& archive, const char* name, const std::string& text) {
    if constexpr (std::is_base_of_v<cereal::PortableBinaryOutputArchive, Archive>) {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(text.size())));
        archive(cereal::binary_data(text.data(), text.size()));
    } else {
        archive(cereal::make_nvp(name, text));
    }
}
template <class Archive>
void LoadText(Archive& archive, const char* name, std::string& text) {
    if constexpr (std::is_base_of_v<cereal::PortableBinaryInputArchive, Archive>) {
        text.resize(LoadSize(archive, 1));
        archive(cereal::binary_data(text.data(), text.size()));
    } else {
        archive(cereal::make_nvp(name, text));
    }
}

// A bool read through its byte: cereal would copy the byte into the bool as it is, and a damaged file
// could then hold a bool that is neither true nor false.
template <class Archive>
void LoadBool(Archive& archive, const char* name, bool& value) {
    if constexpr (std::is_base_of_v<cereal::PortableBinaryInputArchive, Archive>) {
        uint8_t byte = 0;
        archive(byte);
        if (byte > 1) throw SerializationError("a truth value holds " + std::to_string(byte));
        value = byte == 1;
    } else {
        archive(cereal::make_nvp(name, value));
    }
}

}  // namespace OrvaneEngine::Serialization
