#pragma once
// AudioListener: the ears of the scene, usually on the camera. Its position is its transform's; the
// volume and pause settings are global (the audio system's) and apply to every voice.
//
//   Host::AudioListener::SetVolume(0.5f);   // everything at half volume
//   Host::AudioListener::SetPause(true);    // silence; voices hold their place

#include "host/core/component.h"
#include "host/math/vector3.h"

namespace Host {

class AudioListener : public Behaviour {
public:
    [[nodiscard]] Vector3 Position() const;

    [[nodiscard]] static float Volume();
    static void SetVolume(float volume);  // 0..1, clamped
    [[nodiscard]] static bool Pause();
    static void SetPause(bool paused);
};

}  // namespace Host
