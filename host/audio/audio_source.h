#pragma once
// AudioSource: a component that plays clips through the audio system.
//
//   auto* source = go->AddComponent<Host::AudioSource>();
//   source->SetClip(clip);
//   source->Play();                     // the main voice: one at a time, restarts on each Play
//   source->PlayOneShot(hit, 0.5f);      // extra voices that overlap the main one and each other
//
// Voices belong to the audio system's mixer and advance on its clock (real time, one frame's worth at
// the end of every frame), so IsPlaying and Time are exact functions of the frames stepped. A source
// that is disabled, deactivated or destroyed stops all its voices. A missing clip plays nothing.
//
// Settings are read live by the mixer: changing the volume, pitch, loop or mute of a playing source
// changes what is heard from the next mixed frame on.

#include <cstdint>
#include <memory>
#include <optional>

#include "host/core/component.h"
#include "host/math/vector3.h"

namespace Host {

class AudioClip;
class AudioSystem;
namespace detail {
class VoiceMixer;
}

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings; the copy plays nothing until it is enabled (play on awake) or asked to play.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // --- Settings
    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const noexcept { return clip_; }
    // A different clip stops the main voice (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0..1; values outside are clamped.
    [[nodiscard]] float Volume() const noexcept { return volume_; }
    void SetVolume(float volume);
    // Playback rate: 2 plays twice as fast and an octave higher, negative values play backwards.
    // -3..3; values outside are clamped.
    [[nodiscard]] float Pitch() const noexcept { return pitch_; }
    void SetPitch(float pitch);
    // The main voice starts over at the end of the clip instead of stopping. One-shots never loop.
    [[nodiscard]] bool Loop() const noexcept { return loop_; }
    void SetLoop(bool loop) noexcept { loop_ = loop; }
    // When set (the default), the source plays its clip each time it becomes enabled.
    [[nodiscard]] bool PlayOnAwake() const noexcept { return playOnAwake_; }
    void SetPlayOnAwake(bool play) noexcept { playOnAwake_ = play; }
    // A muted source keeps playing silently.
    [[nodiscard]] bool Mute() const noexcept { return mute_; }
    void SetMute(bool mute) noexcept { mute_ = mute; }

    // --- Playback
    // Starts the clip from the beginning (from the end with a negative pitch) on the main voice.
    // Without a clip nothing plays; on a disabled source a warning is logged and nothing plays.
    void Play();
    // Pauses every voice of this source where it is; UnPause resumes them.
    void Pause();
    void UnPause();
    // Stops every voice of this source.
    void Stop();
    // True while any voice of this source (main or one-shot) plays and is not paused.
    [[nodiscard]] bool IsPlaying() const;
    // Position of the main voice in seconds; 0 when it does not play.
    [[nodiscard]] float Time() const;
    // Moves the main voice to `seconds` (clamped into the clip). Does nothing when it does not play.
    void SetTime(float seconds);

    // Plays `clip` once more on this source at Volume() * volumeScale, overlapping the main voice and
    // any other one-shot. Does not change Clip(). A missing clip plays nothing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Plays `clip` once from a temporary object "One shot audio" placed at `position`, which destroys
    // itself when the clip has played to its end (or when its source is stopped). A missing clip plays
    // nothing and makes no object.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::VoiceMixer;

    [[nodiscard]] AudioSystem* System() const;
    [[nodiscard]] AudioSystem* SystemForPlay(const char* operation) const;
    void StartMain(const std::optional<Vector3>& position);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    bool destroyWhenDone_ = false;  // the temporary emitter of PlayClipAtPoint
    std::uint64_t mainVoice_ = 0;   // id of the main voice in the mixer, 0 when none
};

}  // namespace Host
