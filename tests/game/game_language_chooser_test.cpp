// The language choice: the chooser's button and panel, a flag click that switches and remembers the
// language, and the menu drawn in all 32 languages on one picture (TAVREL_SHOT_DIR=<folder> keeps it
// as menu_languages.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "game/language_chooser.h"
#include "game/language_flags.h"
#include "game/localized_texts.h"
#include "game/tavrel_game.h"
#include "game/ui_kit.h"
#include "game_session.h"
#include "host/platform/settings.h"
#include "host/render/render_system.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "localization/localized_string.h"
#include "localization/zul_localization.h"

using namespace OrvaneEngine::Localization;
using TestSupport::GameSession;

namespace {

// Gives null both when there is no child called "Caption" and when that child carries no Text, so
// callers assert the result before they read through it.
const Host::Text* CaptionOf(const Host::Button* button) {
    const Host::Transform* caption = button->GetTransform()->Find("Caption");
    return caption ? caption->GetGameObject()->GetComponent<Host::Text>() : nullptr;
}

class Chooser : public ::testing::Test {
protected:
    // As a fixture member the session is built before SetUp and destroyed after TearDown, so both
    // localization resets run while it still exists.
    GameSession game;
    void SetUp() override {
        // The localization state is static and would carry over from an earlier test. It must be
        // cleared before RegisterLocalization, or the reset would throw away what was just
        // registered.
        ZULLocalization::ResetClassState();
        LocalizedString::ResetClassState();
        Tavrel::RegisterLocalization();
    }
    void TearDown() override { ZULLocalization::ResetClassState(); }
};

TEST_F(Chooser, AFlagSwitchesTheLanguageRemembersItAndClosesThePanel) {
    Host::GameObject* canvas = Tavrel::detail::MakeCanvas("Menu", 10);
    const Tavrel::LanguageChooser chooser =
        Tavrel::BuildLanguageChooser(canvas->GetTransform(), {0.5f, 0}, {0, 275});
    game.Step(3);
    ASSERT_NE(chooser.open, nullptr);
    ASSERT_NE(chooser.panel, nullptr);
    EXPECT_FALSE(chooser.panel->ActiveSelf());
    ASSERT_NE(CaptionOf(chooser.open), nullptr);
    EXPECT_EQ(CaptionOf(chooser.open)->GetText(), "Language");

    chooser.open->Press();
    EXPECT_TRUE(chooser.panel->ActiveSelf());
    game.Step(2);  // the flags wire their buttons when they start
    // Each flag is looked up in the panel by its language's name, so renaming the flag objects
    // breaks this step.
    Host::Transform* japanese = chooser.panel->GetTransform()->Find("Japanese");
    ASSERT_NE(japanese, nullptr);
    japanese->GetGameObject()->GetComponent<Host::Button>()->Press();

    EXPECT_EQ(ZULLocalization::CurrentLanguage(), Language::Japanese);
    EXPECT_FALSE(chooser.panel->ActiveSelf());
    EXPECT_EQ(CaptionOf(chooser.open)->GetText(), "言語");
    // The choice is stored as the language's name, not its number.
    EXPECT_EQ(Host::Settings::GetString(ZULLocalization::DefaultLanguagePreferenceKey), "Japanese");
    const Host::Image* flag =
        chooser.open->GetTransform()->Find("CurrentFlag")->GetGameObject()->GetComponent<Host::Image>();
    ASSERT_NE(flag->Sprite(), nullptr);
    // Compares textures, not sprites, so it does not matter which sprite object wraps the flag
    // picture.
    EXPECT_EQ(flag->Sprite()->Texture(),
              Host::Resources::Load<Host::Texture2D>(Tavrel::LanguageFlagPath(Language::Japanese)));
}

TEST_F(Chooser, TheMenuInEveryLanguage) {
    auto& render = game.Engine().GetOrAddSystem<Host::RenderSystem>();
    game.Load(Tavrel::Scenes::kMenu);
    game.Step(3);
    // The menu's own labels follow the language, and it offers the choice.
    for (const char* name : {"Title", "Tagline"}) {
        const Host::GameObject* label = Host::GameObject::Find(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_NE(label->GetComponent<LocalizedString>(), nullptr) << name;
    }
    EXPECT_NE(Host::GameObject::Find("LanguageButton"), nullptr);

    // 8 x 4 gives exactly one cell to each of the 32 languages. One more language would land in
    // row -1 of the sheet, so the grid has to grow along with the list.
    constexpr int kColumns = 8, kRows = 4, kShrink = 3;
    auto probe = render.CaptureFrame();
    ASSERT_NE(probe, nullptr);
    // The probe frame serves only to measure the size. The division rounds down, so up to two
    // pixel columns or rows at the far edge are left out, and no sample below reaches past the
    // frame.
    const int cellW = probe->Width() / kShrink, cellH = probe->Height() / kShrink;
    auto sheet = Host::Texture::Create(cellW * kColumns, cellH * kRows);
    std::set<std::vector<std::uint8_t>> distinct;
    for (Language language : AllLanguages()) {
        ASSERT_TRUE(ZULLocalization::ChangeLanguage(language));
        // The language changes first and a frame runs next, so that the capture shows the menu
        // with its new texts.
        game.Step(1);
        const auto frame = render.CaptureFrame();
        ASSERT_NE(frame, nullptr);
        // The language's value picks the cell: value 10 gives column 2 of the second row, and with
        // y counting up that row starts at 2 * cellH.
        const int i = static_cast<int>(language), x0 = (i % kColumns) * cellW;
        const int y0 = (kRows - 1 - i / kColumns) * cellH;  // first row at the top (y counts up)
        std::vector<std::uint8_t> cell;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                // A box filter: the mean of kShrink x kShrink frame pixels.
                float r = 0, g = 0, b = 0;
                for (int dy = 0; dy < kShrink; ++dy)
                    for (int dx = 0; dx < kShrink; ++dx) {
                        const Host::Color c = frame->GetPixel(x * kShrink + dx, y * kShrink + dy);
                        r += c.r, g += c.g, b += c.b;
                    }
                const float n = kShrink * kShrink;
                sheet->SetPixel(x0 + x, y0 + y, Host::Color(r / n, g / n, b / n, 1));
                // The fingerprint holds only the mean of the red channel, cut down to a byte: a
                // mean of 0.5 becomes 127. Menus that differed in green or blue alone would count
                // as the same.
                cell.push_back(static_cast<std::uint8_t>(255 * r / n));
            }
        // The set keeps one copy of equal cells, so two languages with the same menu leave it
        // smaller than the language list. That is also how a language that silently kept the
        // previous texts would show up.
        distinct.insert(std::move(cell));
    }
    EXPECT_EQ(distinct.size(), AllLanguages().size()) << "some languages drew the same menu";
    // Without the variable nothing is written, and the comparison above is still made.
    if (const char* dir = std::getenv("TAVREL_SHOT_DIR")) {
        EXPECT_TRUE(sheet->SavePng(std::string(dir) + "/menu_languages.png"));
    }
}

}  // namespace
