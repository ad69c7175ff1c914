#pragma once
// AudioBackend: where the mixed sound goes. The audio system owns the voices and one backend; every
// backend mixes the same voice list the same way, on the main thread, one frame's worth of real time
// at a time, so what plays and when a clip ends never depends on which backend is in use.
//
//   HeadlessMixer    (headless_mixer.h)    keeps the output in a buffer and journals every play; default
//   SdlMixerBackend  (sdl_mixer_backend.h) streams the output to the device through SDL2_mixer

#include <string_view>

#include "host/audio/play_record.h"

namespace Host {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    [[nodiscard]] virtual std::string_view Name() const noexcept = 0;
    // Mixes `seconds` of output from the voices (advancing them) and sends it on.
    virtual void Advance(double seconds) = 0;
    // Told of every play as it starts.
    virtual void RecordPlay(const PlayRecord& record) { (void)record; }
};

}  // namespace Host
