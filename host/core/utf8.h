#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF (what JSON and XML writers
// accept). For checking texts before they go into a file format that can only hold valid ones.

#include <cstddef>
#include <string_view>

namespace Host {

// The length (1 to 4) of the valid UTF-8 sequence that starts at `text[at]`, with its code point in
// `codePoint` when given; 0 when the bytes there are not one (a stray continuation byte, a sequence cut
// short, an overlong form, a surrogate, a code point past U+10FFFF) or `at` is past the end.
[[nodiscard]] std::size_t Utf8SequenceAt(std::string_view text, std::size_t at,
                                         char32_t* codePoint = nullptr) noexcept;

[[nodiscard]] bool IsValidUtf8(std::string_view text) noexcept;

}  // namespace Host
