#pragma once
// LocalizedAudio: plays the current language's sound for its key once, at the world origin, through
// the host's one-shot positional audio (not the sound manager, so the effect switch does not mute it).
//
//   auto* voice = go->AddComponent<LocalizedAudio>();
//   voice->SetKey("a");
//   button->OnClick().Add(voice, &LocalizedAudio::Play);

#include <memory>
#include <optional>
#include <string>

#include "host/core/component.h"

namespace Host {
class AudioClip;
}

namespace OrvaneEngine::Localization {

class LocalizedAudio : public Host::Behaviour {
public:
    static constexpr const char* kNoKeyMessage = "This audio key is null";
    static constexpr const char* kNoClipMessage = "There is not localized audio with the  key";

    // No key at all (as opposed to an empty one) makes Play report kNoKeyMessage.
    [[nodiscard]] const std::optional<std::string>& Key() const noexcept { return key; }
    void SetKey(std::optional<std::string> k) { key = std::move(k); }
    // The clip found by the last Play.
    [[nodiscard]] const std::shared_ptr<Host::AudioClip>& Clip() const noexcept { return clip; }

    void Play();

private:
    std::optional<std::string> key;
    std::shared_ptr<Host::AudioClip> clip;
};

}  // namespace OrvaneEngine::Localization
