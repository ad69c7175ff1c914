/*
 * Builds clips from raw samples or WAV data, logging the reason and returning nullptr when the
 * input is refused, so a caller has one pointer to test. Create checks samples supplied by code.
 * LoadWav reads a whole file and LoadWavFromMemory takes an image already loaded; both end in
 * FromWav, which decodes and builds the clip itself without going through Create.
 */
#include "host/audio/audio_clip.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "host/audio/wav_codec_internal.h"
#include "host/core/log.h"

namespace Host {

namespace {
// Larger files are refused rather than read whole: a clip lives in memory as floats.
constexpr std::uintmax_t kMaxWavBytes = 512ull * 1024 * 1024;
}  // namespace

// Public so that std::make_shared can reach it, while the private Token steers callers to the
// factories. It stores its arguments unchecked, so validation has to come before it.
AudioClip::AudioClip(Token, std::string name, int frames, int channels, int frequency,
                     std::vector<float> data)
    : name_(std::move(name)),
      frames_(frames),
      channels_(channels),
      frequency_(frequency),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency,
                                             std::vector<float> data) {
    const std::string what = "AudioClip::Create('" + name + "'): ";
    if (frames < 0) {
        Log::Error(what + "the frame count cannot be negative (" + std::to_string(frames) + ").");
        return nullptr;
    }
    if (channels < 1 || channels > kMaxChannels) {
        Log::Error(what + "a clip has 1 to " + std::to_string(kMaxChannels) + " channels, not " +
                   std::to_string(channels) + ".");
        return nullptr;
    }
    if (frequency < 1 || frequency > kMaxFrequency) {
        Log::Error(what + "the sample rate " + std::to_string(frequency) + " is out of range.");
        return nullptr;
    }
    // Both factors are widened before multiplying because the product can exceed an int:
    // 200,000,000 frames of 16 channels are 3,200,000,000 samples.
    const size_t expected = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // Zero frames with empty data also passes, giving a clip of length 0.
    if (data.empty()) {
        data.assign(expected, 0.0f);
    } else if (data.size() != expected) {
        Log::Error(what + std::to_string(frames) + " frames of " + std::to_string(channels) +
                   " channels take " + std::to_string(expected) + " samples, " + std::to_string(data.size()) +
                   " were given.");
        return nullptr;
    }
    // A NaN or infinity would spread into every sum it is mixed into. Finite values beyond -1..1
    // are kept as given.
    for (float& s : data)
        if (!std::isfinite(s)) s = 0.0f;
    return std::make_shared<AudioClip>(Token{}, std::move(name), frames, channels, frequency,
                                       std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes,
                                              const std::string& label) {
    detail::WavData wav;
    std::string error;
    if (!detail::DecodeWav(bytes, wav, error)) {
        Log::Error("AudioClip: cannot read the WAV '" + label + "': " + error + ".");
        return nullptr;
    }
    // Samples are interleaved, so 88,200 samples in 2 channels make 44,100 frames.
    const size_t frames = wav.samples.size() / static_cast<size_t>(wav.channels);
    // The clip counts frames in an int, so the range is tested before the cast below.
    if (frames > static_cast<size_t>(INT32_MAX)) {
        Log::Error("AudioClip: cannot read the WAV '" + label + "': it is too long.");
        return nullptr;
    }
    return std::make_shared<AudioClip>(Token{}, std::move(name), static_cast<int>(frames), wav.channels,
                                       wav.frequency, std::move(wav.samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFromMemory(std::string name,
                                                        std::span<const std::uint8_t> bytes) {
    // Copied first because name is moved in the call, and a label referring to it would then read
    // a moved-from string.
    std::string label = name;
    return FromWav(std::move(name), bytes, label);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path);
    // The error_code overload reports failure through ec instead of throwing.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        Log::Error("AudioClip: cannot read the WAV '" + path + "': there is no file at that path.");
        return nullptr;
    }
    if (size > kMaxWavBytes) {
        Log::Error("AudioClip: cannot read the WAV '" + path + "': the file is larger than 512 MiB.");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(file, std::ios::binary);
    // A read that comes up short sets the stream's fail state and is refused here, so the decoder
    // gets the full image.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("AudioClip: cannot read the WAV '" + path + "': the file could not be opened or read.");
        return nullptr;
    }
    // For "sounds/slice.wav" the clip is named "slice", while messages show the full path.
    return FromWav(file.stem().string(), bytes, path);
}

}  // namespace Host
