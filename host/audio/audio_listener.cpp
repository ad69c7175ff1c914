/*
 * Keeps no state of its own: the position is read from the transform on each call, and volume and
 * pause go straight to the current audio system.
 */
#include "host/audio/audio_listener.h"

#include "host/audio/audio_system.h"
#include "host/core/transform.h"

namespace Host {

Vector3 AudioListener::Position() const {
    return GetTransform()->Position();
}

float AudioListener::Volume() {
    return AudioSystem::Current().Volume();
}
void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetVolume(volume);
}
bool AudioListener::Pause() {
    return AudioSystem::Current().Paused();
}
void AudioListener::SetPause(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}

}  // namespace Host
