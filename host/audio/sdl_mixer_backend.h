#pragma once
// SdlMixerBackend: plays the mixed voices on the audio device through SDL2_mixer.
//
// The voices are still mixed on the main thread, once per frame, exactly as the headless mixer does;
// the frames go into a short queue that SDL2_mixer's music hook drains on the device's thread. So the
// game's clock decides what plays, and the device only delays it by the queue (about 50 ms). When the
// frame loop stalls the device plays silence instead of old sound.
//
// Nothing here runs unless a program asks for a device (AudioSystem::UseDevice).

#include <memory>
#include <string>

#include "host/audio/audio_backend.h"

namespace Host {

namespace detail {
class VoiceMixer;
}

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the device. On failure answers nullptr and says why in `error`.
    [[nodiscard]] static std::unique_ptr<SdlMixerBackend> Open(detail::VoiceMixer& voices,
                                                               std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    [[nodiscard]] std::string_view Name() const noexcept override { return "sdl2_mixer"; }
    void Advance(double seconds) override;

private:
    struct Context;
    explicit SdlMixerBackend(std::unique_ptr<Context> context);
    std::unique_ptr<Context> ctx_;
};

}  // namespace Host
