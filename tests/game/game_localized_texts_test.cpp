// The game's texts: every language has every key, the template answers them in each language, and
// every language has its own flag picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "common/editor_session.h"
#include "game/language_flags.h"
#include "game/localized_texts.h"
#include "host/core/engine.h"
#include "host/input/screen.h"
#include "host/platform/resources.h"
#include "host/render/font.h"
#include "host/render/render_system.h"
#include "host/render/texture.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "localization/zul_localization.h"

using namespace OrvaneEngine::Localization;

namespace {

TEST(LocalizedTexts, EveryLanguageHasEveryTextOnce) {
    const auto& tables = Tavrel::AllLanguageTexts();
    // A set drops duplicates, so equal sizes prove that no key is listed twice.
    std::set<std::string> keys(Tavrel::Texts::kAll.begin(), Tavrel::Texts::kAll.end());
    EXPECT_EQ(keys.size(), Tavrel::Texts::kAll.size());
    std::set<std::string> ownNames;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& t = tables[i];
        // Row i has to belong to the language whose value is i, which lets a language's value
        // serve as an index into the tables.
        EXPECT_EQ(static_cast<std::size_t>(t.language), i) << "tables follow the language values";
        ownNames.insert(std::string(t.ownName));
        // Texts have no key of their own: text k belongs to key k of kAll, so both lists must keep
        // the same order.
        for (std::size_t k = 0; k < t.texts.size(); ++k)
            EXPECT_FALSE(t.texts[k].empty()) << LanguageName(t.language) << " " << Tavrel::Texts::kAll[k];
    }
    // Two languages sharing an own name, for instance after a copied row, would make the set
    // smaller than the table.
    EXPECT_EQ(ownNames.size(), tables.size());
}

TEST(LocalizedTexts, TheTemplateAnswersInEveryLanguageWithItsFlag) {
    TestSupport::EditorSession editor;
    // Resources and localization are static and outlive a single test, so both are emptied before
    // the engine is made and the texts are registered. The end of the test empties them again for
    // whatever runs next.
    Host::Resources::Clear();
    ZULLocalization::ResetClassState();
    Host::Engine engine;
    Tavrel::RegisterLocalization();
    for (const auto& t : Tavrel::AllLanguageTexts()) {
        ASSERT_TRUE(ZULLocalization::ChangeLanguage(t.language)) << LanguageName(t.language);
        // The numbers 16, 27 and 3 below are the places of these keys in kAll. Inserting or moving
        // a key ahead of them shifts the texts, and the numbers must follow.
        EXPECT_EQ(ZULLocalization::GetValueOf(Tavrel::Texts::kPlayAgain), std::string(t.texts[16]));
        EXPECT_EQ(ZULLocalization::GetValueOf(Tavrel::Texts::kExtraLifeToast), std::string(t.texts[27]));
        // The formatted value is the localized word, one space and the number, in that order for
        // every language.
        EXPECT_EQ(ZULLocalization::GetFormatedValueOf(Tavrel::Texts::kBestScore, 120),
                  std::string(t.texts[3]) + " 120");
        const LocalizedLanguage* current = ZULLocalization::Instance()->Current();
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->Flag(), nullptr) << LanguageName(t.language);
        EXPECT_EQ(current->Flag()->Width(), Tavrel::kFlagWidth);
    }
    ZULLocalization::ResetClassState();
    Host::Resources::Clear();
}

TEST(LanguageFlags, EachLanguageHasItsOwnPicture) {
    std::set<std::vector<std::uint32_t>> seen;
    for (Language language : AllLanguages()) {
        auto flag = Tavrel::DrawLanguageFlag(language);
        // Asserting the size first means all pixel lists have the same length and differ only by
        // what is drawn.
        ASSERT_EQ(flag->Width(), Tavrel::kFlagWidth);
        ASSERT_EQ(flag->Height(), Tavrel::kFlagHeight);
        std::vector<std::uint32_t> pixels;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < flag->Height(); ++y)
            for (int x = 0; x < flag->Width(); ++x) {
                const Host::Color32 c = flag->GetPixel32(x, y);
                // One number per pixel in the order red, green, blue, alpha: 255, 128, 0, 255
                // packs to 0xFF8000FF. Each channel is widened to unsigned before the shift, since
                // a red of 128 or more moved up 24 bits would not fit a signed int.
                const std::uint32_t packed =
                    (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
                pixels.push_back(packed);
                colours.insert(packed);
            }
        // Rules out a flag that is one flat colour, which could still differ from all the others.
        EXPECT_GE(colours.size(), 2u) << LanguageName(language);
        // The insert reports false when the same pixels are already in the set. The message names
        // the later of the two languages only.
        EXPECT_TRUE(seen.insert(pixels).second) << LanguageName(language) << " looks like another flag";
    }
}

// No language shows a missing-glyph box anywhere in its texts, and one label per language, drawn by
// the host's UI on a 4 x 8 grid, puts ink in its own cell.
TEST(LocalizedTexts, EveryLanguageIsDrawnWithoutMissingGlyphs) {
    const auto font = Host::Font::Default();
    ASSERT_NE(font, nullptr);
    for (const auto& t : Tavrel::AllLanguageTexts()) {
        // The glyphs are checked on the font itself because a missing-glyph box would also count
        // as ink in the drawn check below.
        EXPECT_EQ(font->MissingGlyphs(t.ownName), 0) << t.ownName;
        for (std::size_t k = 0; k < t.texts.size(); ++k)
            EXPECT_EQ(font->MissingGlyphs(t.texts[k]), 0) << LanguageName(t.language) << ": " << t.texts[k];
    }

    constexpr int kColumns = 4, kRows = 8, kCellW = 240, kCellH = 80;
    // Set before the engine exists, so that the frame comes out at 960 x 640 and each cell covers
    // exactly 240 x 80 of its pixels.
    Host::Screen::SetSize(kColumns * kCellW, kRows * kCellH);
    {
        Host::Engine engine;
        auto& render = engine.GetOrAddSystem<Host::RenderSystem>();
        auto* root = Host::GameObject::Create("Canvas");
        auto* rootRect = root->AddComponent<Host::RectTransform>();
        root->AddComponent<Host::Canvas>();
        const auto& tables = Tavrel::AllLanguageTexts();
        for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
            // Language 5 gets column 1 and row 1, so its centre lies at x = 1.5 * 240 - 480 = -120
            // and y = 320 - 1.5 * 80 = 200 from the canvas centre.
            const int column = i % kColumns, row = i / kColumns;
            auto* go = Host::GameObject::Create(std::string(LanguageName(tables[i].language)));
            auto* rt = go->AddComponent<Host::RectTransform>();
            rt->SetParent(rootRect, false);
            // Eight units less than the cell leaves a gap between neighbouring labels, which helps
            // keep one label's ink out of the next cell's count.
            rt->SetSizeDelta({kCellW - 8.0f, kCellH - 8.0f});
            // Centre of the cell from the canvas centre; rows go down from the top.
            rt->SetAnchoredPosition({(column + 0.5f) * kCellW - kColumns * kCellW * 0.5f,
                                     kRows * kCellH * 0.5f - (row + 0.5f) * kCellH});
            auto* label = go->AddComponent<Host::Text>();
            label->SetText(std::string(tables[i].ownName) + "\n" + std::string(tables[i].texts[21]));
            label->SetFontSize(18);
            label->SetAlignment(Host::TextAnchor::MiddleCenter);
            label->SetColor(Host::Color(1, 1, 1, 1));
        }
        engine.Step(1.0f / 60);
        const auto frame = render.CaptureFrame();
        ASSERT_NE(frame, nullptr);
        // ORVANE_LABELS_PNG=<file> keeps the picture, to look at every script by eye.
        if (const char* keep = std::getenv("ORVANE_LABELS_PNG")) {
            EXPECT_TRUE(render.SavePng(keep));
        }
        for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
            // Here rows are counted from the top, while pixels count from the bottom: the first
            // line of the second row, top = 80, is read at 640 - 1 - 80 = 559.
            const int x0 = (i % kColumns) * kCellW, top = (i / kColumns) * kCellH;
            int ink = 0;
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) {
                    // GetPixel counts y from the bottom.
                    const Host::Color32 c = frame->GetPixel32(x0 + x, frame->Height() - 1 - (top + y));
                    // The labels are white, so only pixels bright in all three channels count;
                    // faint glyph edges are ignored.
                    if (c.r > 160 && c.g > 160 && c.b > 160) ++ink;
                }
            // 150 of a cell's 19200 pixels is under one percent: low enough for thin scripts, yet
            // more than a few stray dots.
            EXPECT_GT(ink, 150) << LanguageName(tables[i].language) << " drew (almost) nothing";
        }
    }
    // The screen size is static, so it is put back for later tests, after the block above has
    // destroyed the engine that used it.
    Host::Screen::Reset();
}

}  // namespace
