#pragma once
// Flag: makes the button of its object switch the language, and optionally open the service's next
// scene afterwards.
//
//   auto* flag = button->GetGameObject()->AddComponent<Flag>();
//   flag->SetLanguage(Language::Japanese);
//
// Wired at start: a click changes the language (a language missing from the tables changes nothing
// visible), then loads the next scene when LoadNextLevel() is set. Without a button on the object it
// reports the missing button and does nothing.

#include "host/core/component.h"
#include "localization/language.h"

namespace OrvaneEngine::Localization {

class Flag : public Host::Behaviour {
public:
    static constexpr const char* kMissingButtonMessage =
        "Flag: no button (Host::Button) is attached to this object; the flag cannot be clicked";

    [[nodiscard]] OrvaneEngine::Localization::Language Language() const noexcept { return language; }
    void SetLanguage(OrvaneEngine::Localization::Language l) noexcept { language = l; }
    [[nodiscard]] bool LoadNextLevel() const noexcept { return loadNextLevel; }
    void SetLoadNextLevel(bool v) noexcept { loadNextLevel = v; }

    // What a click does (public so that other controls can do the same).
    void OnClick();

    bool loadNextLevel = false;

protected:
    void Start() override;

private:
    OrvaneEngine::Localization::Language language = OrvaneEngine::Localization::Language::English;
};

}  // namespace OrvaneEngine::Localization
