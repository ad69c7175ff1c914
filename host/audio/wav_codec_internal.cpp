/*
 * Converts between WAV images in memory and interleaved float samples. DecodeWav walks the chunks
 * to find the first format chunk and the first data chunk, checks the fields that sizes and reads
 * depend on, and only then converts the samples one by one through Sample. EncodeWav16 goes the
 * other way, writing a fixed 44-byte header and then 16-bit samples. Fields are taken apart and
 * put together byte by byte, so the host's byte order does not matter.
 */
#include "host/audio/wav_codec_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/audio/audio_clip.h"

namespace Host::detail {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
// Under this tag the real encoding stands further on in the format chunk, and DecodeWav fetches it
// before checking the format.
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Neither this nor U32 checks bounds; the caller must know that the bytes are there.
uint16_t U16(const uint8_t* p) noexcept {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t U32(const uint8_t* p) noexcept {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) noexcept {
    return std::memcmp(p, tag, 4) == 0;
}

// Expects a format and size that DecodeWav has accepted: a float that is not 32 bits is read as
// 64, and a PCM size without its own case as 32.
float Sample(const uint8_t* p, uint16_t format, int bits) noexcept {
    if (format == kFormatFloat) {
        if (bits == 32) {
            uint32_t u = U32(p);
            float f;
            std::memcpy(&f, &u, sizeof f);
            // NaN and infinity become silence, because one such sample would spoil whatever is
            // mixed with it.
            return std::isfinite(f) ? f : 0.0f;
        }
        uint64_t u = static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
        double d;
        std::memcpy(&d, &u, sizeof d);
        return std::isfinite(d) ? static_cast<float>(d) : 0.0f;
    }
    switch (bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128: 0 becomes -1.0 and 255 becomes 127 /
            // 128.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // The three bytes fill the top of the word, and the shift back by 8 carries the sign
            // down: FF FF FF becomes 0xFFFFFF00 and then -1.
            int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24) >>
                8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default:
            return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
    }
}

// Writes little-endian fields into a buffer sized up front (growing a vector byte by byte trips a
// false -Wstringop-overflow in GCC 12 at -O3).
struct Writer {
    // Moves past each byte written with no check for the end, so the buffer must be large enough
    // beforehand.
    uint8_t* at;
    // The low byte goes first: 44100 is 0xAC44, so four bytes of it are 44 AC 00 00.
    void Bytes(uint32_t v, int count) {
        for (int i = 0; i < count; ++i) *at++ = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) *at++ = static_cast<uint8_t>(tag[i]);
    }
};

}  // namespace

bool DecodeWav(std::span<const uint8_t> bytes, WavData& out, std::string& error) {
    // Reset first, so a failed decode leaves an empty result and not the one from an earlier call.
    out = WavData{};
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    // The RIFF size is often wrong in files written by streaming tools; the chunks themselves are
    // walked up to the end of the image instead.
    const uint8_t* fmt = nullptr;
    uint32_t fmtSize = 0;
    const uint8_t* data = nullptr;
    uint32_t dataSize = 0;
    bool dataTruncated = false;
    // The position has 64 bits so that a declared size near 4 GiB cannot wrap it; it lands past
    // the end and the walk stops.
    for (uint64_t pos = 12; pos + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = U32(chunk + 4);
        const uint64_t available = bytes.size() - (pos + 8);
        if (Tag(chunk, "fmt ") && !fmt) {
            if (size > available) {
                error = "truncated file (the format chunk runs past the end)";
                return false;
            }
            fmt = chunk + 8;
            fmtSize = size;
        } else if (Tag(chunk, "data") && !data) {
            data = chunk + 8;
            dataSize = size;
            // Only noted here and reported after the format checks, so an unsupported format is
            // the error named first.
            dataTruncated = size > available;
        }
        // Chunks are padded to even length, and size leaves the pad byte out: a chunk of 5 bytes
        // moves the position by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<uint64_t>(size) + (size & 1u);
    }
    if (!fmt) {
        error = "no format chunk";
        return false;
    }
    // The last field read from the plain header is the bit count at offsets 14 and 15, hence 16
    // bytes.
    if (fmtSize < 16) {
        error = "format chunk too short";
        return false;
    }
    uint16_t format = U16(fmt);
    const int channels = U16(fmt + 2);
    const uint32_t frequency = U32(fmt + 4);
    const int bits = U16(fmt + 14);
    if (format == kFormatExtensible) {
        if (fmtSize < 26) {
            error = "extensible format chunk too short";
            return false;
        }
        format = U16(fmt + 24);  // the first two bytes of the sub-format GUID
    }
    if (format != kFormatPcm && format != kFormatFloat) {
        error = "unsupported encoding " + std::to_string(format) + " (only PCM and float are read)";
        return false;
    }
    const bool bitsOk = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                             : (bits == 32 || bits == 64);
    if (!bitsOk) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    // A count of 0 would also make frameBytes zero, and the division below would divide by it.
    if (channels < 1 || channels > AudioClip::kMaxChannels) {
        error = "unsupported channel count " + std::to_string(channels);
        return false;
    }
    if (frequency < 1 || frequency > static_cast<uint32_t>(AudioClip::kMaxFrequency)) {
        error = "unsupported sample rate " + std::to_string(frequency);
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    if (dataTruncated) {
        error = "truncated file (the data chunk declares " + std::to_string(dataSize) +
                " bytes, fewer are there)";
        return false;
    }
    // The frame size comes from the format itself: a hostile block-align field must not steer reads.
    const size_t bytesPerSample = static_cast<size_t>(bits / 8);
    const size_t frameBytes = bytesPerSample * static_cast<size_t>(channels);
    // A partial frame at the end is dropped: 10 bytes of 16-bit stereo hold 2 frames of 4 bytes,
    // and the last 2 bytes are not read.
    const size_t frames = dataSize / frameBytes;
    out.channels = channels;
    out.frequency = static_cast<int>(frequency);
    out.samples.resize(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = Sample(data + i * bytesPerSample, format, bits);
    return true;
}

std::vector<uint8_t> EncodeWav16(std::span<const float> samples, int channels, int frequency) {
    const uint64_t dataBytes = samples.size() * 2;
    std::vector<uint8_t> out(static_cast<size_t>(44 + dataBytes));
    Writer w{out.data()};
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field, so it is 44 - 8 = 36 plus the data. A
    // total too large for 32 bits is held at the maximum and does not wrap.
    w.Bytes(static_cast<uint32_t>(std::min<uint64_t>(36 + dataBytes, UINT32_MAX)), 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Bytes(16, 4);
    w.Bytes(kFormatPcm, 2);
    w.Bytes(static_cast<uint32_t>(channels), 2);
    w.Bytes(static_cast<uint32_t>(frequency), 4);
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    w.Bytes(static_cast<uint32_t>(frequency * channels * 2), 4);
    w.Bytes(static_cast<uint32_t>(channels * 2), 2);
    w.Bytes(16, 2);
    w.Tag("data");
    w.Bytes(static_cast<uint32_t>(std::min<uint64_t>(dataBytes, UINT32_MAX)), 4);
    for (float s : samples) {
        // NaN would pass through std::clamp and has no meaningful rounded value, so samples that
        // are not finite are written as silence.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // The same scale as reading (1 / 32768), so a round trip is off by half a step at most; +1 itself
        // has no 16-bit code and becomes the largest one.
        auto v = static_cast<int16_t>(std::clamp<long>(std::lround(c * 32768.0f), -32768, 32767));
        w.Bytes(static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace Host::detail
