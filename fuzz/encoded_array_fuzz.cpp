// Fuzzes the decoder of encoded arrays (Base64 text of a kind byte and 4-byte components). The first
// input byte picks the expected kind and the components per element; the rest is the text. Whatever
// decodes must encode back to exactly the same text (the decoder accepts only canonical input).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "persistence/encoded_array.h"
#include "utils/base64.h"

using namespace OrvaneEngine::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t kind = data[0] & 0x07;
    const int components = 1 + ((data[0] >> 3) & 0x03);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<float> values;
    const detail::ArrayDecodeResult result = detail::DecodeFloatArray(text, kind, components, values);
    if (result != detail::ArrayDecodeResult::Ok) {
        if (!values.empty()) std::abort();
        return 0;
    }
    if (values.size() % static_cast<std::size_t>(components) != 0) std::abort();
    if (OrvaneEngine::Utils::Base64::Encode(detail::EncodeFloatArray(kind, values)) != text) std::abort();
    return 0;
}
