/*
 * Decodes and checks text one sequence at a time. The validator advances by the length the decoder
 * returns and stops at the first 0, so the decoder alone decides what counts as valid; empty text
 * passes.
 */
#include "host/core/utf8.h"

#include <cstdint>

namespace Host {

std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, char32_t* codePoint) noexcept {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    // Subtracting cannot wrap, since `at` is already below the size. With 2 bytes left, a
    // three-byte lead (extra = 2) is refused before any read past the end.
    if (extra >= text.size() - at) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by `extra`: the bytes C0 80 decode to 0, below 0x80, so they are refused as
    // overlong.
    static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (codePoint) *codePoint = static_cast<char32_t>(cp);
    return extra + 1;
}

bool IsValidUtf8(std::string_view text) noexcept {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace Host
