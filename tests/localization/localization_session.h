#pragma once
// LocalizationSession: one test's engine inside the editor (so the framework logger writes), private
// stored settings, no system locale, and the localization service's class-wide state forgotten before
// and after. MakeTemplate registers a "ZULLocalizationPrefab" with the given languages, each holding
// the texts "hello" and "empty" ("" in every language).
//
//   LocalizationSession s;
//   s.MakeTemplate({{Language::English, "Hello"}, {Language::French, "Bonjour"}});

#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include "common/editor_session.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/platform/resources.h"
#include "localization/localized_sprite.h"
#include "localization/localized_string.h"
#include "localization/zul_localization.h"
#include "services/orvane.h"

namespace TestSupport {

class LocalizationSession {
public:
    using Language = OrvaneEngine::Localization::Language;

    LocalizationSession() {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
        Forget();
    }
    ~LocalizationSession() { Forget(); }
    LocalizationSession(const LocalizationSession&) = delete;
    LocalizationSession& operator=(const LocalizationSession&) = delete;

    Host::Engine& Engine() noexcept { return engine_; }

    OrvaneEngine::Localization::ZULLocalization* MakeTemplate(
        const std::vector<std::pair<Language, std::string>>& hellos) {
        Host::GameObject* prefab =
            Host::GameObject::CreateTemplate(OrvaneEngine::Localization::ZULLocalization::PrefabName);
        auto* service = prefab->AddComponent<OrvaneEngine::Localization::ZULLocalization>();
        for (const auto& [language, hello] : hellos) {
            OrvaneEngine::Localization::LocalizedLanguage l({{"hello", hello}, {"empty", std::string()}});
            l.SetLanguage(language);
            service->AddLanguage(std::move(l));
        }
        Host::Resources::RegisterTemplate(OrvaneEngine::Localization::ZULLocalization::PrefabName, prefab);
        return service;
    }

private:
    static void Forget() {
        Host::Resources::Clear();
        OrvaneEngine::Localization::ZULLocalization::ResetClassState();
        OrvaneEngine::Localization::LocalizedString::ResetClassState();
        OrvaneEngine::Localization::LocalizedSprite::ResetClassState();
        OrvaneEngine::Orvane::ResetClassState();
    }

    EditorSession editor_;
    Host::Engine engine_;
};

}  // namespace TestSupport
