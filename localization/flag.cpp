/*
 * Subscribes to the object's button at start, so that clicks switch language and can load a scene.
 */
#include "localization/flag.h"

#include "host/ui/button.h"
#include "localization/zul_localization.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Localization {

void Flag::Start() {
    Host::Button* button = GetComponent<Host::Button>();
    if (!button) {
        Utils::Debugger::LogError(kMissingButtonMessage, GetGameObject());
        return;
    }
    button->OnClick().Add(this, &Flag::OnClick);
}

void Flag::OnClick() {
    (void)ZULLocalization::ChangeLanguage(language);
    // Does not depend on the language change, whose result is dropped.
    if (loadNextLevel) ZULLocalization::LoadNextLevel();
}

}  // namespace OrvaneEngine::Localization
