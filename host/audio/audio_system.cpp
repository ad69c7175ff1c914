/*
 * Joins one list of voices to one replaceable backend and passes the listener settings on to that
 * list. Play positions, volume and pause live in the voices and not in the backend, so a backend
 * can be swapped while sound plays and the new one goes on from the same place. Time enters
 * through EndFrame, which has the backend render the voices for that frame.
 */
#include "host/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "host/audio/headless_mixer.h"
#include "host/audio/sdl_mixer_backend.h"
#include "host/audio/voice_mixer_internal.h"
#include "host/core/log.h"
#include "host/core/time.h"

namespace Host {

AudioSystem::AudioSystem()
    : voices_(std::make_unique<detail::VoiceMixer>()), backend_(std::make_unique<HeadlessMixer>(*voices_)) {}

AudioSystem::~AudioSystem() {
    // The backend refers to the voices; it goes first.
    backend_.reset();
}

AudioSystem& AudioSystem::Current() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

AudioSystem* AudioSystem::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

HeadlessMixer* AudioSystem::Headless() noexcept {
    return dynamic_cast<HeadlessMixer*>(backend_.get());
}

bool AudioSystem::UseDevice() {
    // With a device already open nothing is rebuilt, so the sound queued for it is not lost.
    if (dynamic_cast<SdlMixerBackend*>(backend_.get())) return true;
    std::string error;
    auto device = SdlMixerBackend::Open(*voices_, error);
    if (!device) {
        Log::Warning("no audio device; running headless");
        Log::Info("Audio: the device could not be opened: " + error);
        // Nobody reads a fallback's output, so it keeps none.
        auto headless = std::make_unique<HeadlessMixer>(*voices_);
        // At a limit of 0, Mix still advances the voices but stores no samples and logs no message
        // about a full buffer.
        headless->SetCaptureLimit(0);
        backend_ = std::move(headless);
        return false;
    }
    backend_ = std::move(device);
    return true;
}

void AudioSystem::UseHeadless() {
    // Even when the old backend was headless, its captured output and journal go with it.
    backend_ = std::make_unique<HeadlessMixer>(*voices_);
}

float AudioSystem::Volume() const noexcept {
    return voices_->volume;
}

void AudioSystem::SetVolume(float volume) {
    // std::clamp would let NaN through, so a value that is not finite is refused and the old
    // volume stays.
    if (!std::isfinite(volume)) {
        Log::Error("AudioListener::SetVolume: the volume must be a number between 0 and 1.");
        return;
    }
    voices_->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSystem::Paused() const noexcept {
    return voices_->paused;
}
void AudioSystem::SetPaused(bool paused) noexcept {
    voices_->paused = paused;
}

int AudioSystem::VoiceCount() const noexcept {
    return voices_->Count();
}
void AudioSystem::StopAll() {
    voices_->StopAll();
}

void AudioSystem::EndFrame() {
    // Real time: sound keeps its pitch when the game is slowed down or paused.
    backend_->Advance(static_cast<double>(Time::UnscaledDeltaTime()));
}

void AudioSystem::SceneUnloaded() {
    voices_->DropOrphans();
}

}  // namespace Host
