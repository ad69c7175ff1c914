/*
 * Converts between bytes and Base64 text. Both directions go through a 24-bit group: three bytes
 * on one side, four 6-bit characters on the other. One alphabet serves both, since encoding
 * indexes it and decoding uses a reverse table built from it at compile time. Decoding appends
 * bytes as it reads, so a failure partway has to discard what was already written.
 */
#include "utils/base64.h"

#include <array>

namespace OrvaneEngine::Utils {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside the 6-bit values 0 to 63, so it can't be mistaken for a decoded character.
constexpr uint8_t kInvalid = 0xFF;

// '=' keeps the invalid mark too, so padding that Decode has not counted fails the lookup.
constexpr std::array<uint8_t, 256> MakeDecodeTable() {
    std::array<uint8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(EncodedLength(bytes.size()));
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // A lone byte 0x4D gives n = 0x4D0000, whose top two 6-bit groups are 19 and 16: "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// The text must not view the storage of `out`, which is cleared before the first read. Empty text
// succeeds with no bytes.
bool Base64::Decode(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding may only end the last quantum, as "x=" or "=="; "=x" and a lone "=" in the middle
        // are not Base64.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t n = 0;
        for (int j = 0; j < 4 - pad; ++j) {
            const uint8_t v = kDecode[static_cast<unsigned char>(text[i + j])];
            if (v == kInvalid) {
                out.clear();
                return false;
            }
            n |= uint32_t{v} << (18 - 6 * j);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
        // A canonical encoding leaves the bits below the last byte zero; anything else was not written
        // by an encoder and is rejected rather than silently truncated.
        const uint32_t unused = pad == 2 ? (n & 0xFFFF) : pad == 1 ? (n & 0xFF) : 0;
        // "TR==" gives n = 0x4D1000; its low 16 bits are not zero, so it fails although its first
        // byte equals that of "TQ==".
        if (unused != 0) {
            out.clear();
            return false;
        }
    }
    return true;
}

}  // namespace OrvaneEngine::Utils
