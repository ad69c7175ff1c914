#pragma once
// Base64 (RFC 4648, standard alphabet, '=' padding, no line breaks).
//
//   std::string text = OrvaneEngine::Utils::Base64::Encode(bytes);
//   std::vector<uint8_t> back;
//   if (!OrvaneEngine::Utils::Base64::Decode(text, back)) { /* not Base64 */ }
//
// The decoder is strict, because what it reads comes from files that may be damaged: it accepts only
// the canonical encoding that Encode produces (length a multiple of four, alphabet characters only,
// padding only at the end, unused bits zero) and rejects anything else rather than guessing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine::Utils {

class Base64 {
public:
    [[nodiscard]] static std::string Encode(std::span<const uint8_t> bytes);
    // Replaces `out` with the decoded bytes; on failure answers false and leaves `out` empty.
    [[nodiscard]] static bool Decode(std::string_view text, std::vector<uint8_t>& out);
    // The length Encode gives for `byteCount` bytes.
    [[nodiscard]] static constexpr std::size_t EncodedLength(std::size_t byteCount) noexcept {
        return (byteCount + 2) / 3 * 4;
    }
};

}  // namespace OrvaneEngine::Utils
