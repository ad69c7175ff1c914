#pragma once
// The encoded arrays behind the preference store's composite values: the Base64 text of
//
//   offset  size       content
//   0       1          element kind (VP::ArrayType; 0 for floats)
//   1       4 x k x n  n elements of k components, each 4 bytes, least significant byte first
//                      (IEEE-754 single for floats), whatever the machine's byte order
//
// Decoding is strict: text that is not canonical Base64, a length that is not 1 + a multiple of 4k, or
// a different element kind is refused, and the caller reports it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine::Serialization::detail {

enum class ArrayDecodeResult {
    Ok,
    Corrupt,    // not Base64, empty, or a length that does not fit k components per element
    WrongKind,  // well formed, but its first byte names another element kind
};

// The bytes (not yet Base64) of an array of `kind` holding `components` in order.
[[nodiscard]] std::vector<uint8_t> EncodeFloatArray(uint8_t kind, std::span<const float> components);

// Decodes the Base64 `text` of an array expected to be of `kind` with `componentsPerElement` floats per
// element, replacing `out` with its components (empty unless Ok).
[[nodiscard]] ArrayDecodeResult DecodeFloatArray(std::string_view text, uint8_t kind, int componentsPerElement,
                                                 std::vector<float>& out);

}  // namespace OrvaneEngine::Serialization::detail
