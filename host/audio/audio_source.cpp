/*
 * Holds a source's settings and turns its calls into voices in the audio system's mixer. The main
 * voice is remembered by its id in mainVoice_ and looked up when needed, while one-shots are
 * reached only through calls that cover the whole source. Play and PlayOneShot need an active,
 * enabled source, and a play is recorded only after the mixer has accepted the voice. Pausing,
 * stopping and querying tolerate there being no audio system.
 */
#include "host/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_system.h"
#include "host/audio/voice_mixer_internal.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/core/transform.h"

namespace Host {

// mainVoice_ and destroyWhenDone_ keep their defaults, so the copy neither controls the original's
// voice nor takes over a temporary emitter's self-destruction.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      mute_(other.mute_) {}

// Voices refer to their source weakly; any left over read it as gone and are dropped when next mixed.
AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::System() const {
    return AudioSystem::TryCurrent();
}

AudioSystem* AudioSource::SystemForPlay(const char* operation) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource::") + operation + ": cannot play a disabled audio source.",
                     GetGameObject());
        return nullptr;
    }
    return &AudioSystem::Current();
}

// --- Settings

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again returns early and leaves the main voice playing.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (mainVoice_ != 0)
        if (AudioSystem* system = System()) system->Voices().Stop(mainVoice_);
    mainVoice_ = 0;
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, since comparisons with it are false. Rejecting it keeps
    // the previous volume; infinities are simply clamped.
    if (std::isnan(volume)) {
        Log::Error("AudioSource::SetVolume: the volume must be a number between 0 and 1.", GetGameObject());
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) {
        Log::Error("AudioSource::SetPitch: the pitch must be a number between -3 and 3.", GetGameObject());
        return;
    }
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

// --- Playback

void AudioSource::Play() {
    if (!clip_) return;
    if (!SystemForPlay("Play")) return;
    StartMain(std::nullopt);
}

// Does not check that the source is enabled; Play does that first, and PlayClipAtPoint calls this
// directly. clip_ must be set, because its name goes into the record. Passing a position marks the
// record as AtPoint.
void AudioSource::StartMain(const std::optional<Vector3>& position) {
    AudioSystem& system = AudioSystem::Current();
    detail::VoiceMixer& voices = system.Voices();
    voices.Stop(mainVoice_);
    mainVoice_ = voices.Start(*this, clip_, 1.0f, true);
    // An id of 0 means the mixer refused the voice, so there is no play to record.
    if (mainVoice_ == 0) return;
    system.RecordPlay({clip_->Name(), volume_, position, ::Host::Time::GameTimeAsDouble(),
                       ::Host::Time::RealtimeSinceStartupAsDouble(), Name(),
                       position ? PlayKind::AtPoint : PlayKind::Play});
}

void AudioSource::Pause() {
    if (AudioSystem* system = System()) system->Voices().SetPausedAllOf(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = System()) system->Voices().SetPausedAllOf(*this, false);
}

void AudioSource::Stop() {
    if (AudioSystem* system = System()) system->Voices().StopAllOf(*this);
    mainVoice_ = 0;
    // A stopped emitter has nothing left to play.
    if (destroyWhenDone_)
        if (GameObject* go = GetGameObject(); go && !go->IsPendingDestroy()) Object::Destroy(go);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = System();
    return system && system->Voices().AnyPlaying(*this);
}

float AudioSource::Time() const {
    AudioSystem* system = System();
    const detail::Voice* voice = system ? system->Voices().Find(mainVoice_) : nullptr;
    if (!voice) return 0.0f;
    // The voice's position counts clip frames, so frame 22,050 of a 44,100 Hz clip reads as 0.5
    // seconds whatever the pitch.
    return static_cast<float>(voice->position / voice->clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* system = System();
    detail::Voice* voice = system ? system->Voices().Find(mainVoice_) : nullptr;
    if (!voice || std::isnan(seconds)) return;
    // The last valid frame index. For a clip without frames, max gives 0 instead of -1, which
    // would put clamp's upper bound below its lower one. In a 44,100-frame clip at 44,100 Hz, a
    // request for 2 seconds lands on frame 44,099.
    const double last = std::max(0, voice->clip->Samples() - 1);
    voice->position = std::clamp(static_cast<double>(seconds) * voice->clip->Frequency(), 0.0, last);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    AudioSystem* system = SystemForPlay("PlayOneShot");
    if (!system) return;
    // An unusable scale becomes 0 rather than cancelling the call: the voice still starts,
    // silently, and is recorded. Scales above 1 are kept.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0.0f;
    // Copied now because clip is moved into the mixer before the record is written.
    const std::string name = clip->Name();
    if (system->Voices().Start(*this, std::move(clip), volumeScale, false) == 0) return;
    // The record holds the combined volume: a source at 0.8 with a scale of 0.5 is noted as 0.4.
    system->RecordPlay({name, volume_ * volumeScale, std::nullopt, ::Host::Time::GameTimeAsDouble(),
                        ::Host::Time::RealtimeSinceStartupAsDouble(), Name(), PlayKind::OneShot});
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->GetTransform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->destroyWhenDone_ = true;
    // The clip is set only after the component is added, so an OnEnable run during AddComponent
    // finds no clip and cannot start a second play.
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    // Called instead of Play so that the position reaches the play record.
    source->StartMain(position);
    // Refused (too many voices): the emitter has nothing to wait for.
    if (source->mainVoice_ == 0) Object::Destroy(go);
}

// --- Hooks

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Unlike Stop, this does not destroy a temporary emitter's object. Enabling the source again
// resumes none of these voices; with playOnAwake_ and a clip set, it starts the clip afresh.
void AudioSource::OnDisable() {
    if (AudioSystem* system = System()) system->Voices().StopAllOf(*this);
    mainVoice_ = 0;
}

}  // namespace Host
