#pragma once
// Internal: the voice list every audio backend mixes, and the mixing itself.
//
// A voice is one clip playing on one source: the source's main voice (AudioSource::Play) or a one-shot.
// Voices keep their place in clip frames (fractional, for pitch), read the volume, pitch, loop and mute
// of their source each time a block is mixed, and end when they pass the end (or the start, playing
// backwards) of a clip that does not loop, or when their source is gone.
//
// Mixing writes stereo float frames at the output rate: mono clips go to both sides, the first two
// channels of larger clips to left and right. Pitch and sample-rate differences resample by linear
// interpolation; at an exact 1:1 rate the clip's samples are copied (times the gain) unchanged.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/object.h"

namespace Host {
class AudioClip;
class AudioSource;
}  // namespace Host

namespace Host::detail {

struct Voice {
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float scale = 1;      // one-shot volume scale
    double position = 0;  // clip frames from the start
    bool main = false;
    bool paused = false;
};

class VoiceMixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // More voices than this at once are refused (with a warning) rather than mixed.
    static constexpr size_t kMaxVoices = 256;

    // Starts `clip` on `source`; answers the voice id, 0 when refused.
    std::uint64_t Start(const AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool main);
    [[nodiscard]] Voice* Find(std::uint64_t id) noexcept;
    void Stop(std::uint64_t id);
    void StopAllOf(const AudioSource& source);
    void SetPausedAllOf(const AudioSource& source, bool paused);
    // Any voice of `source` that plays and is not paused.
    [[nodiscard]] bool AnyPlaying(const AudioSource& source) const noexcept;
    // Any voice of `source`, paused or not.
    [[nodiscard]] bool HasVoices(const AudioSource& source) const noexcept;
    void StopAll();
    // Drops the voices whose source is gone.
    void DropOrphans();
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(voices_.size()); }

    // Mixes `frames` frames into `out` (frames * kChannels floats, overwritten), advancing the voices,
    // then lets the temporary emitters whose sound ended go.
    void Render(float* out, int frames);

    float volume = 1;     // the listener's
    bool paused = false;  // the listener's: silence, nothing advances

private:
    // Mixes one voice into `out`; answers false once the voice has ended.
    bool MixVoice(Voice& voice, const AudioSource& source, float* out, int frames) const;

    std::vector<Voice> voices_;
    std::uint64_t nextId_ = 1;
    bool warnedFull_ = false;
};

}  // namespace Host::detail
