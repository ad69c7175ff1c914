/*
 * Builds the language button and its panel once, then leaves the work to components and click
 * handlers. Labels and the current flag start empty and are filled by localization components from
 * their keys, whereas the grid's flags and names are fixed when built. The handlers share one weak
 * reference to the panel, through which they show or hide it.
 */
#include "game/language_chooser.h"

#include <string>

#include "game/language_flags.h"
#include "game/localized_texts.h"
#include "game/ui_kit.h"
#include "host/core/game_object.h"
#include "host/render/sprite.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "localization/flag.h"
#include "localization/localized_sprite.h"
#include "localization/localized_string.h"
#include "localization/zul_localization.h"

namespace Tavrel {

using namespace OrvaneEngine::Localization;
using detail::AddImage;
using detail::AddLabel;
using detail::MakeButton;
using detail::MakeFill;
using detail::MakeRect;

namespace {

const Host::Color kPanel{0.12f, 0.07f, 0.03f, 0.94f};
const Host::Color kCaption{1.0f, 0.96f, 0.86f, 1};

constexpr int kColumns = 4;
// Four columns of 165 take 660 of the 720 pixels, leaving 30 on each side.
constexpr float kCellW = 165, kCellH = 118;

}  // namespace

LocalizedString* Localize(Host::Text* label, std::string_view key) {
    if (!label) return nullptr;
    auto* localized = label->GetGameObject()->AddComponent<LocalizedString>();
    localized->SetKey(std::string(key));
    return localized;
}

LanguageChooser BuildLanguageChooser(Host::Transform* canvas, Host::Vector2 anchor, Host::Vector2 position) {
    LanguageChooser chooser;

    // The button: the current flag above the word "Language".
    chooser.open = MakeButton(canvas, "LanguageButton", anchor, position, {180, 110}, nullptr);
    chooser.open->GetComponent<Host::Image>()->SetColor(Host::Color(0, 0, 0, 0.35f));
    Host::RectTransform* currentFlag =
        MakeRect(chooser.open->GetTransform(), "CurrentFlag", {0.5f, 1}, {0, -36}, {72, 48});
    // The picture takes no pointer hits, so a press on it reaches the button underneath.
    AddImage(currentFlag, nullptr)->SetRaycastTarget(false);
    currentFlag->GetGameObject()->AddComponent<LocalizedSprite>()->SetKey(Texts::kFlagSprite);
    Host::RectTransform* word =
        MakeRect(chooser.open->GetTransform(), "Caption", {0.5f, 0}, {0, 22}, {176, 36});
    Localize(AddLabel(word, "", 24, kCaption), Texts::kLanguage);

    // The panel, hidden until asked for.
    Host::RectTransform* panel = MakeFill(canvas, "LanguagePanel");
    AddImage(panel, nullptr, kPanel);
    chooser.panel = panel->GetGameObject();
    Host::RectTransform* title = MakeRect(panel, "Title", {0.5f, 1}, {0, -90}, {680, 80});
    Localize(AddLabel(title, "", 52, kCaption), Texts::kLanguage);

    // Handlers can outlive the panel; through this reference a late click finds null and does
    // nothing, where a raw pointer would dangle.
    const Host::Ref<Host::GameObject> panelRef(chooser.panel);
    const auto close = [panelRef] {
        if (Host::GameObject* p = panelRef.Get()) p->SetActive(false);
    };
    const auto& tables = AllLanguageTexts();
    for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
        const Language language = tables[static_cast<std::size_t>(i)].language;
        // Columns are centred around the anchor: column 0 lies at -1.5 * 165 = -247.5 and column 3
        // at +247.5. Integer division gives the row, so entry 5 is in column 1, row 1, at y =
        // -318.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * kCellW;
        const float y = -200 - static_cast<float>(i / kColumns) * kCellH;
        // This name only labels the object; the visible caption uses the table's own name for the
        // language.
        const std::string name(LanguageName(language));
        Host::Button* button = MakeButton(panel, name, {0.5f, 1}, {x, y}, {kCellW - 10, kCellH - 8}, nullptr);
        button->GetComponent<Host::Image>()->SetColor(Host::Color(1, 1, 1, 0.08f));
        Host::RectTransform* flag = MakeRect(button->GetTransform(), "Flag", {0.5f, 1}, {0, -36}, {84, 56});
        AddImage(flag, LanguageFlagSprite(language))->SetRaycastTarget(false);
        Host::RectTransform* caption =
            MakeRect(button->GetTransform(), "Name", {0.5f, 0}, {0, 20}, {kCellW - 12, 34});
        AddLabel(caption, std::string(tables[static_cast<std::size_t>(i)].ownName), 20, kCaption)
            ->SetRaycastTarget(false);
        button->GetGameObject()->AddComponent<Flag>()->SetLanguage(language);
        // Captured by value because the click comes long after this loop's locals are gone.
        button->OnClick().Add([language, close] {
            ZULLocalization::SetDefaultLanguage(language);
            close();
        });
    }
    Host::Button* back = MakeButton(panel, "Close", {0.5f, 0}, {0, 90}, {220, 80}, nullptr, "X", 44);
    back->GetComponent<Host::Image>()->SetColor(Host::Color(1, 1, 1, 0.12f));
    // Leaves without touching the language, using the same handler as the flags.
    back->OnClick().Add(close);

    chooser.open->OnClick().Add([panelRef] {
        if (Host::GameObject* p = panelRef.Get()) p->SetActive(true);
    });
    // From here on only the open button's handler makes the panel visible.
    chooser.panel->SetActive(false);
    return chooser;
}

}  // namespace Tavrel
