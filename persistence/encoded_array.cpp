#include "persistence/encoded_array.h"

#include <bit>

#include "utils/base64.h"

namespace OrvaneEngine::Serialization::detail {

std::vector<uint8_t> EncodeFloatArray(uint8_t kind, std::span<const float> components) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * components.size());
    bytes.push_back(kind);
    // Shifts rather than memcpy: the stored order is least significant byte first on every machine.
    for (float f : components) {
        const uint32_t bits = std::bit_cast<uint32_t>(f);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

ArrayDecodeResult DecodeFloatArray(std::string_view text, uint8_t kind, int componentsPerElement,
                                   std::vector<float>& out) {
    out.clear();
    std::vector<uint8_t> bytes;
    if (componentsPerElement <= 0 || !Utils::Base64::Decode(text, bytes)) return ArrayDecodeResult::Corrupt;
    const std::size_t elementBytes = 4 * static_cast<std::size_t>(componentsPerElement);
    // An empty byte sequence has no kind byte and counts as corrupt too.
    if (bytes.empty() || (bytes.size() - 1) % elementBytes != 0) return ArrayDecodeResult::Corrupt;
    if (bytes[0] != kind) return ArrayDecodeResult::WrongKind;
    out.reserve((bytes.size() - 1) / 4);
    for (std::size_t at = 1; at < bytes.size(); at += 4) {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t{bytes[at + i]} << (8 * i);
        out.push_back(std::bit_cast<float>(bits));
    }
    return ArrayDecodeResult::Ok;
}

}  // namespace OrvaneEngine::Serialization::detail
