#include "game/localized_texts.h"

#include <cctype>
#include <string>
#include <vector>

#include "game/language_flags.h"
#include "game/tavrel_game.h"
#include "host/core/game_object.h"
#include "host/platform/resources.h"
#include "host/render/texture.h"
#include "localization/localized_language.h"
#include "localization/zul_localization.h"
#include "utils/string_format.h"

namespace Tavrel {

using OrvaneEngine::StringKV;
using OrvaneEngine::Localization::LocalizedLanguage;
using OrvaneEngine::Localization::ZULLocalization;

namespace {

std::string FlagPath(OrvaneEngine::Localization::Language language) {
    std::string path = OrvaneEngine::Utils::Format(LocalizedLanguage::kFlagPathFormat,
                                                   OrvaneEngine::Localization::LanguageName(language));
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

}  // namespace

void RegisterLocalization() {
    for (const LanguageTexts& table : AllLanguageTexts())
        Host::Resources::Register<Host::Texture2D>(FlagPath(table.language),
                                                   DrawLanguageFlag(table.language));

    Host::GameObject* prefab = Host::GameObject::CreateTemplate(ZULLocalization::PrefabName);
    auto* service = prefab->AddComponent<ZULLocalization>();
    service->SetStringKeys(std::vector<std::string>(Texts::kAll.begin(), Texts::kAll.end()));
    service->SetNextScene(Scenes::kMenu);
    for (const LanguageTexts& table : AllLanguageTexts()) {
        std::vector<StringKV> strings;
        strings.reserve(Texts::kAll.size());
        for (std::size_t i = 0; i < Texts::kAll.size(); ++i)
            strings.emplace_back(Texts::kAll[i], std::string(table.texts[i]));
        LocalizedLanguage language(std::move(strings));
        language.SetLanguage(table.language);
        language.SetLanguageName(std::string(table.ownName));
        service->AddLanguage(std::move(language));
    }
    Host::Resources::RegisterTemplate(ZULLocalization::PrefabName, prefab);
}

}  // namespace Tavrel
