// The game's texts: every language has every key, the template answers them in each language, and
// every language has its own flag picture.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/editor_session.h"
#include "game/language_flags.h"
#include "game/localized_texts.h"
#include "host/core/engine.h"
#include "host/platform/resources.h"
#include "host/render/texture.h"
#include "localization/zul_localization.h"

using namespace OrvaneEngine::Localization;

namespace {

TEST(LocalizedTexts, EveryLanguageHasEveryTextOnce) {
    const auto& tables = Tavrel::AllLanguageTexts();
    std::set<std::string> keys(Tavrel::Texts::kAll.begin(), Tavrel::Texts::kAll.end());
    EXPECT_EQ(keys.size(), Tavrel::Texts::kAll.size());
    std::set<std::string> ownNames;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const auto& t = tables[i];
        EXPECT_EQ(static_cast<std::size_t>(t.language), i) << "tables follow the language values";
        ownNames.insert(std::string(t.ownName));
        for (std::size_t k = 0; k < t.texts.size(); ++k)
            EXPECT_FALSE(t.texts[k].empty()) << LanguageName(t.language) << " " << Tavrel::Texts::kAll[k];
    }
    EXPECT_EQ(ownNames.size(), tables.size());
}

TEST(LocalizedTexts, TheTemplateAnswersInEveryLanguageWithItsFlag) {
    TestSupport::EditorSession editor;
    Host::Resources::Clear();
    ZULLocalization::ResetClassState();
    Host::Engine engine;
    Tavrel::RegisterLocalization();
    for (const auto& t : Tavrel::AllLanguageTexts()) {
        ASSERT_TRUE(ZULLocalization::ChangeLanguage(t.language)) << LanguageName(t.language);
        EXPECT_EQ(ZULLocalization::GetValueOf(Tavrel::Texts::kPlayAgain), std::string(t.texts[16]));
        EXPECT_EQ(ZULLocalization::GetValueOf(Tavrel::Texts::kExtraLifeToast), std::string(t.texts[27]));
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
        ASSERT_EQ(flag->Width(), Tavrel::kFlagWidth);
        ASSERT_EQ(flag->Height(), Tavrel::kFlagHeight);
        std::vector<std::uint32_t> pixels;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < flag->Height(); ++y)
            for (int x = 0; x < flag->Width(); ++x) {
                const Host::Color32 c = flag->GetPixel32(x, y);
                const std::uint32_t packed =
                    (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
                pixels.push_back(packed);
                colours.insert(packed);
            }
        EXPECT_GE(colours.size(), 2u) << LanguageName(language);
        EXPECT_TRUE(seen.insert(pixels).second) << LanguageName(language) << " looks like another flag";
    }
}

}  // namespace
