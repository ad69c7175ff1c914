#pragma once
// Internal: reading and writing WAV file images (RIFF "WAVE" with "fmt " and "data" chunks).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Host::detail {

struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// Parses a whole file image. Accepts integer PCM of 8 (unsigned), 16, 24 or 32 bits, float of 32 or 64
// bits, plain or in the extensible format; unknown chunks are skipped. On failure answers false and
// says why in `error`; nothing it is given can make it read out of bounds or allocate more than the
// samples the image holds.
[[nodiscard]] bool DecodeWav(std::span<const std::uint8_t> bytes, WavData& out, std::string& error);

// A 16-bit PCM file image of interleaved `samples` (clipped to -1..1).
[[nodiscard]] std::vector<std::uint8_t> EncodeWav16(std::span<const float> samples, int channels,
                                                    int frequency);

}  // namespace Host::detail
