#pragma once
// AudioClip: a sound held in memory as float PCM, shared by every source that plays it.
//
//   auto clip = Host::AudioClip::LoadWav(folder + "/slice.wav");   // nullptr (and a logged error) when
//   unreadable auto tone = Host::AudioClip::Create("tone", 44100, 1, 44100, samples);
//
// Clips are immutable once made, so a clip can be handed to any number of sources and voices at once.
// Samples are interleaved by channel: frame f, channel c is Data()[f * Channels() + c], in -1..1.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Host {

class AudioClip {
    struct Token {};

public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kMaxFrequency = 1'000'000;

    // A clip of `frames` frames from interleaved `data` (frames * channels samples); empty `data` gives
    // silence. Non-finite samples are stored as 0. A negative frame count, 1..kMaxChannels channels not
    // respected, a frequency outside 1..kMaxFrequency or a data size that does not match are reported in
    // the host log and answer nullptr.
    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels,
                                                           int frequency, std::vector<float> data = {});
    // Reads a WAV file: 8, 16, 24 or 32-bit integer PCM or 32/64-bit float, any channel count up to
    // kMaxChannels. The clip is named after the file, without folder and extension. An unreadable,
    // truncated or unsupported file is reported in the host log and answers nullptr.
    [[nodiscard]] static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // The same from a WAV file image in memory; `name` names the clip and the messages.
    [[nodiscard]] static std::shared_ptr<AudioClip> LoadWavFromMemory(std::string name,
                                                                      std::span<const std::uint8_t> bytes);

    AudioClip(Token, std::string name, int frames, int channels, int frequency, std::vector<float> data);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    // Sample rate in frames per second.
    [[nodiscard]] int Frequency() const noexcept { return frequency_; }
    [[nodiscard]] int Channels() const noexcept { return channels_; }
    // Length in frames (one sample per channel each).
    [[nodiscard]] int Samples() const noexcept { return frames_; }
    // Length in seconds.
    [[nodiscard]] float Length() const noexcept {
        return static_cast<float>(frames_) / static_cast<float>(frequency_);
    }
    [[nodiscard]] const std::vector<float>& Data() const noexcept { return data_; }

private:
    // `label` names the source in messages (the path, or the name for images in memory).
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes,
                                              const std::string& label);

    std::string name_;
    int frames_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

}  // namespace Host
