#pragma once
// PlaySoundOnClick: a click of the button on the same object plays `clip` once, from the world origin,
// through the host's one-shot positional audio (so it ignores the sound manager's switches and volume).
//
//   auto* click = buttonObject->AddComponent<PlaySoundOnClick>();
//   click->clip = R::audioclip::Slice();
//
// Bound when the component starts; without a button on its object it says so once through the
// framework logger and does nothing.

#include <memory>

#include "host/core/component.h"

namespace Host {
class AudioClip;
}

namespace OrvaneEngine {

class PlaySoundOnClick : public Host::Behaviour {
public:
    std::shared_ptr<Host::AudioClip> clip;

protected:
    void Start() override;

private:
    void Play();
};

}  // namespace OrvaneEngine
