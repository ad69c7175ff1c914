#include "game/play_sound_on_click.h"

#include "host/audio/audio_source.h"
#include "host/core/game_object.h"
#include "host/ui/button.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

void PlaySoundOnClick::Start() {
    Host::Button* button = GetComponent<Host::Button>();
    if (!button) {
        Utils::Debugger::LogWarning("PlaySoundOnClick: there is no button on this object", this);
        return;
    }
    // Held weakly by the button's list: nothing plays once this component is gone.
    button->OnClick().Add(this, &PlaySoundOnClick::Play);
}

void PlaySoundOnClick::Play() {
    Host::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
}

}  // namespace OrvaneEngine
