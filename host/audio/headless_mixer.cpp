/*
 * Turns elapsed seconds into whole frames, has the shared voices render them into a scratch buffer
 * and appends what fits under the capture limit to the output. Advance is the timed route and
 * calls Mix in blocks; a direct call to Mix leaves the owed fraction as it was.
 */
#include "host/audio/headless_mixer.h"

#include <cmath>

#include "host/audio/voice_mixer_internal.h"
#include "host/audio/wav_codec_internal.h"
#include "host/core/log.h"
#include "host/platform/file_io.h"

namespace Host {

HeadlessMixer::HeadlessMixer(detail::VoiceMixer& voices) : voices_(voices) {}

void HeadlessMixer::Advance(double seconds) {
    // Written as a negation so that NaN is rejected too; once added to owedFrames_ it would never
    // leave.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // For example, 1/64 s is 689.0625 frames: 689 are mixed and 0.0625 is carried, so the
    // sixteenth such call mixes 690.
    owedFrames_ += seconds * kSampleRate;
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    // Mixed in blocks so that a long frame does not need one huge scratch buffer.
    constexpr int kBlock = 4096;
    for (auto left = static_cast<std::int64_t>(whole); left > 0; left -= kBlock)
        Mix(static_cast<int>(std::min<std::int64_t>(left, kBlock)));
}

void HeadlessMixer::Mix(int frames) {
    if (frames <= 0) return;
    scratch_.resize(static_cast<size_t>(frames) * kChannels);
    voices_.Render(scratch_.data(), frames);
    mixedFrames_ += frames;
    const std::int64_t room = captureLimit_ - OutputFrames();
    // room is negative when the limit was lowered below what is already stored, and the outer max
    // then keeps nothing. With room for 100 frames and 4096 mixed, the first 100 are kept.
    const std::int64_t keep = std::max<std::int64_t>(0, std::min<std::int64_t>(room, frames));
    output_.insert(output_.end(), scratch_.begin(),
                   scratch_.begin() + static_cast<std::ptrdiff_t>(keep * kChannels));
    if (keep < frames && captureLimit_ > 0 && !warnedFull_) {
        Log::Info("Audio: the headless mixer keeps " + std::to_string(captureLimit_) +
                  " frames of output; later output is mixed but not kept.");
        warnedFull_ = true;
    }
}

void HeadlessMixer::RecordPlay(const PlayRecord& record) {
    if (plays_.size() >= kMaxPlays) plays_.pop_front();
    plays_.push_back(record);
}

bool HeadlessMixer::WriteWav(const std::string& path, std::string* error) const {
    const std::vector<std::uint8_t> bytes = detail::EncodeWav16(output_, kChannels, kSampleRate);
    std::string reason;
    if (!WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()), reason)) {
        Log::Error("HeadlessMixer::WriteWav: cannot write '" + path + "': " + reason);
        if (error) *error = reason;
        return false;
    }
    return true;
}

}  // namespace Host
