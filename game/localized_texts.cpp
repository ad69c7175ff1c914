/*
 * Draws and registers one flag per language table, then fills a template object's localization
 * service with the keys, the next scene and one language per table. The flags come first because
 * the language loop fetches them as sprites, and LanguageFlagSprite would draw each picture anew
 * if none were registered. The template is registered last, once it is complete.
 */
#include "game/localized_texts.h"

#include <string>
#include <vector>

#include "game/language_flags.h"
#include "game/tavrel_game.h"
#include "host/core/game_object.h"
#include "host/platform/resources.h"
#include "host/render/texture.h"
#include "localization/localized_language.h"
#include "localization/zul_localization.h"

namespace Tavrel {

using OrvaneEngine::StringKV;
using OrvaneEngine::Localization::LocalizedLanguage;
using OrvaneEngine::Localization::ZULLocalization;

void RegisterLocalization() {
    for (const LanguageTexts& table : AllLanguageTexts())
        Host::Resources::Register<Host::Texture2D>(LanguageFlagPath(table.language),
                                                   DrawLanguageFlag(table.language));

    Host::GameObject* prefab = Host::GameObject::CreateTemplate(ZULLocalization::PrefabName);
    auto* service = prefab->AddComponent<ZULLocalization>();
    std::vector<std::string> keys(Texts::kAll.begin(), Texts::kAll.end());
    // These two formats are not in kAll, so their keys are added here and their texts below.
    keys.insert(keys.end(), {Texts::kBestScore, Texts::kScoreValue});
    service->SetStringKeys(std::move(keys));
    service->SetSpriteKeys({Texts::kFlagSprite});
    service->SetNextScene(Scenes::kMenu);
    for (const LanguageTexts& table : AllLanguageTexts()) {
        std::vector<StringKV> strings;
        strings.reserve(Texts::kAll.size() + 2);
        for (std::size_t i = 0; i < Texts::kAll.size(); ++i)
            strings.emplace_back(Texts::kAll[i], std::string(table.texts[i]));
        // Indexes 3 and 8 are the places of kBest and kHudScore in kAll; reordering that list
        // would put other words before the number.
        strings.emplace_back(Texts::kBestScore, std::string(table.texts[3]) + " {0}");
        strings.emplace_back(Texts::kScoreValue, std::string(table.texts[8]) + " {0}");
        LocalizedLanguage language(std::move(strings));
        language.SetLanguage(table.language);
        language.SetLanguageName(std::string(table.ownName));
        language.SetSprite(Texts::kFlagSprite, LanguageFlagSprite(table.language));
        service->AddLanguage(std::move(language));
    }
    Host::Resources::RegisterTemplate(ZULLocalization::PrefabName, prefab);
}

}  // namespace Tavrel
