#pragma once
// HeadlessMixer: the audio backend that needs no device. It mixes the voices into stereo float frames
// at 44100 Hz, keeps them in a buffer that grows as frames advance, can write that buffer to a 16-bit
// WAV file, and journals every play. Tests read both; a program without a device runs on it silently.
//
//   auto* mixer = engine.GetOrAddSystem<Host::AudioSystem>().Headless();
//   mixer->Mix(4410);                           // 0.1 s more, outside the frame loop
//   float left = mixer->Output()[2 * frame];    // interleaved left, right

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/audio/audio_backend.h"

namespace Host {

namespace detail {
class VoiceMixer;
}

class HeadlessMixer final : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // By default a minute of output is kept; later output is mixed (voices advance) but not stored.
    static constexpr std::int64_t kDefaultCaptureFrames = 60LL * kSampleRate;
    // The journal keeps the most recent plays only.
    static constexpr size_t kMaxPlays = 10000;

    explicit HeadlessMixer(detail::VoiceMixer& voices);

    [[nodiscard]] std::string_view Name() const noexcept override { return "headless"; }
    // Mixes the frames `seconds` of real time cover; fractions of a frame carry over to the next call.
    void Advance(double seconds) override;
    void RecordPlay(const PlayRecord& record) override;

    // Mixes exactly `frames` frames (advancing the voices) and appends them to the output.
    void Mix(int frames);

    // --- Output
    // Interleaved stereo frames mixed so far (up to the capture limit), unclipped.
    [[nodiscard]] const std::vector<float>& Output() const noexcept { return output_; }
    [[nodiscard]] std::int64_t OutputFrames() const noexcept {
        return static_cast<std::int64_t>(output_.size() / kChannels);
    }
    // Frames mixed in all, kept or not.
    [[nodiscard]] std::int64_t MixedFrames() const noexcept { return mixedFrames_; }
    void ClearOutput() noexcept { output_.clear(); }
    // How many frames Output() may hold; 0 keeps nothing.
    void SetCaptureLimit(std::int64_t frames) noexcept { captureLimit_ = frames < 0 ? 0 : frames; }
    [[nodiscard]] std::int64_t CaptureLimit() const noexcept { return captureLimit_; }
    // Writes Output() as a 16-bit PCM stereo WAV file (clipped to -1..1) through the crash-safe writer
    // (host/platform/file_io.h). A file that cannot be written is reported in the host log with the
    // reason, which also goes to `error` when given, and answers false.
    bool WriteWav(const std::string& path, std::string* error = nullptr) const;

    // --- Journal
    [[nodiscard]] const std::deque<PlayRecord>& Plays() const noexcept { return plays_; }
    void ClearPlays() noexcept { plays_.clear(); }

private:
    detail::VoiceMixer& voices_;
    std::vector<float> output_;
    std::vector<float> scratch_;
    std::deque<PlayRecord> plays_;
    std::int64_t captureLimit_ = kDefaultCaptureFrames;
    std::int64_t mixedFrames_ = 0;
    double owedFrames_ = 0;  // fraction of a frame not yet mixed
    bool warnedFull_ = false;
};

}  // namespace Host
