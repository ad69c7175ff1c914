#pragma once
// AudioSystem: the engine's audio device. It owns the voices that sources play, the listener settings
// and one backend, headless by default:
//
//   auto& audio = engine.GetOrAddSystem<Host::AudioSystem>();
//   audio.UseDevice();        // a player's program: SDL2_mixer, or headless with a message when no device
//
// At the end of every frame the backend mixes that frame's real time worth of sound; voices advance and
// end only there (or in HeadlessMixer::Mix), which keeps playback a function of the frames stepped.
// Voices of sources that are gone (their object destroyed, a scene unloaded) are dropped.

#include <memory>

#include "host/audio/audio_backend.h"
#include "host/core/engine.h"

namespace Host {

class HeadlessMixer;
namespace detail {
class VoiceMixer;
}

class AudioSystem final : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system of the current engine, made when missing.
    [[nodiscard]] static AudioSystem& Current();
    // The system of the current engine, or null when none was made yet.
    [[nodiscard]] static AudioSystem* TryCurrent();

    // --- Backends
    [[nodiscard]] AudioBackend& Backend() noexcept { return *backend_; }
    // The headless backend, or null while a device plays.
    [[nodiscard]] HeadlessMixer* Headless() noexcept;
    // Opens the audio device through SDL2_mixer. When that fails the program says so ("no audio device;
    // running headless") and goes on headless; answers whether a device plays.
    bool UseDevice();
    // Back to a fresh headless mixer (closing the device when one is open).
    void UseHeadless();

    // --- Listener (every voice passes through it)
    [[nodiscard]] float Volume() const noexcept;
    void SetVolume(float volume);  // 0..1, clamped
    // While paused the output is silent and no voice advances.
    [[nodiscard]] bool Paused() const noexcept;
    void SetPaused(bool paused) noexcept;

    // --- Voices
    [[nodiscard]] int VoiceCount() const noexcept;
    void StopAll();
    [[nodiscard]] detail::VoiceMixer& Voices() noexcept { return *voices_; }
    void RecordPlay(const PlayRecord& record) { backend_->RecordPlay(record); }

    void EndFrame() override;
    void SceneUnloaded() override;

private:
    std::unique_ptr<detail::VoiceMixer> voices_;  // declared first: the backend refers to it
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace Host
