/*
 * Frames a payload with a header holding a magic mark, version, length and checksum, and verifies
 * these when the file is read back. WrapPayload and UnwrapPayload must agree on the field offsets
 * and on little-endian order. Beside them stand a helper that makes readable type names and a
 * stream buffer that reads and seeks over bytes already in memory.
 */
#include "persistence/binary_file.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace OrvaneEngine::Serialization::detail {

namespace {

// Each entry is the effect of one byte value after eight single-bit steps of the reflected CRC-32,
// so that Crc32 can advance a whole byte with one lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Shifting makes the result independent of the machine's byte order: 0x0102 in 4 bytes is written
// as 02 01 00 00.
void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetLittleEndian(std::string_view in, std::size_t offset, int bytes) {
    uint64_t value = 0;
    // Without the cast through unsigned char, a byte such as 0x80 could be sign-extended and fill
    // the higher bits. Offsets are not checked here, so callers must ensure that offset + bytes
    // lies within the input.
    for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<unsigned char>(in[offset + i])} << (8 * i);
    return value;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) noexcept {
    // Starting from all ones makes leading zero bytes change the result. Empty input gives 0, as
    // the two inversions cancel.
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    for (std::size_t pos = 0; (pos = name.find("::", pos)) != std::string::npos;) name.replace(pos, 2, ".");
    return name;
}

std::string WrapPayload(std::string_view payload) {
    std::string file;
    file.reserve(kBinaryHeaderSize + payload.size());
    // The order of these appends fixes the offsets UnwrapPayload reads: magic at 0, version at 4,
    // length at 8, checksum at 16, a zero field at 20, then the payload.
    file.append(kBinaryMagic, sizeof kBinaryMagic);
    PutLittleEndian(file, kBinaryVersion, 4);
    PutLittleEndian(file, payload.size(), 8);
    PutLittleEndian(file, Crc32(payload), 4);
    PutLittleEndian(file, 0, 4);
    file.append(payload);
    return file;
}

// The returned view points into the given bytes, which must outlive it.
std::string_view UnwrapPayload(std::string_view file) {
    if (file.empty()) throw SerializationError("the file is empty");
    if (file.size() < sizeof kBinaryMagic || std::memcmp(file.data(), kBinaryMagic, sizeof kBinaryMagic) != 0)
        throw SerializationError("not a binary object file of this program");
    // The fixed-offset reads below rely on this check.
    if (file.size() < kBinaryHeaderSize) throw SerializationError("the file is truncated in its header");
    const uint64_t version = GetLittleEndian(file, 4, 4);
    if (version != kBinaryVersion)
        throw SerializationError("format version " + std::to_string(version) + " is not readable by this build (" +
                                 std::to_string(kBinaryVersion) + ")");
    const uint64_t length = GetLittleEndian(file, 8, 8);
    const std::size_t present = file.size() - kBinaryHeaderSize;
    // The length must match exactly: 100 declared with 90 present is reported as truncated, 80
    // declared with 90 present as 10 stray bytes.
    if (length > present)
        throw SerializationError("the file is truncated: " + std::to_string(present) + " of " +
                                 std::to_string(length) + " bytes");
    if (length < present) throw SerializationError("the file has " + std::to_string(present - length) + " stray bytes");
    // The checksum covers the payload alone, so this field needs its own test.
    if (GetLittleEndian(file, 20, 4) != 0) throw SerializationError("the header is damaged");
    const std::string_view payload = file.substr(kBinaryHeaderSize);
    if (static_cast<uint32_t>(GetLittleEndian(file, 16, 4)) != Crc32(payload))
        throw SerializationError("the content is damaged (checksum mismatch)");
    return payload;
}

// The bytes are not copied and must stay alive as long as the buffer is read.
MemoryInput::MemoryInput(std::string_view bytes) {
    // The get area is only ever read; streambuf just wants non-const pointers.
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
}

MemoryInput::pos_type MemoryInput::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) {
    if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
    off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    const off_type target = base + off;
    // The end itself is a valid position. With 10 bytes and the reader at 4, moving by 6 gives 10,
    // while 7 or -5 is refused and leaves the reader at 4.
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

MemoryInput::pos_type MemoryInput::seekpos(pos_type pos, std::ios_base::openmode which) {
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

}  // namespace OrvaneEngine::Serialization::detail
