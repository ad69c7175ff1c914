/*
 * Registers assets in the host's resource registry, asks the accessors for them and compares the
 * returned pointers with the registered ones. An accessor looks its asset up by a fixed path and
 * remembers what it finds, so both the registry and the remembered assets are state that outlives
 * a single test. The fixture therefore resets the two together around every test.
 */
#include "resources/asset_references.h"

#include <gtest/gtest.h>

#include "host/platform/resources.h"

namespace {

using OrvaneEngine::Utils::AssetReferences;

class AssetReferencesTest : public ::testing::Test {
protected:
    // Clearing the registry alone would not be enough: a texture remembered from an earlier test
    // would be returned instead of the one registered here.
    void SetUp() override {
        Host::Resources::Clear();
        AssetReferences::Forget();
    }
    void TearDown() override {
        Host::Resources::Clear();
        AssetReferences::Forget();
    }
};

TEST_F(AssetReferencesTest, EachTextureIsLoadedFromItsPath) {
    struct Case {
        std::shared_ptr<Host::Texture> (*property)();
        const char* path;
    };
    const Case cases[] = {
        {AssetReferences::Logo, "Textures/logo"},
        {AssetReferences::HelpIconEnable, "Textures/help_icon_enable"},
        {AssetReferences::HelpIconDisable, "Textures/help_icon_disable"},
        {AssetReferences::SearchIcon, "Textures/search_icon"},
        {AssetReferences::MinusIcon, "Textures/minus_icon"},
        {AssetReferences::PlusIcon, "Textures/plus_icon"},
        {AssetReferences::SaveIcon, "Textures/save_icon"},
        {AssetReferences::LoadIcon, "Textures/load_icon"},
        {AssetReferences::EditIcon, "Textures/edit_icon"},
        {AssetReferences::FbICon, "Textures/facebook_icon"},
        {AssetReferences::TwitterIcon, "Textures/twitter_icon"},
        {AssetReferences::DocIcon, "Textures/doc_icon"},
        {AssetReferences::RateIcon, "Textures/rate_icon"},
        {AssetReferences::MoreIcon, "Textures/more_games_icon"},
        {AssetReferences::SupportIcon, "Textures/support_icon"},
        {AssetReferences::AchievementIconEnable, "Textures/achievement_enable"},
        {AssetReferences::LeaderboardIconEnable, "Textures/leaderboard_enable"},
        {AssetReferences::AchievementIconDisable, "Textures/achievement_disable"},
        {AssetReferences::LeaderboardIconDisable, "Textures/leaderboard_disable"},
        {AssetReferences::GoogleTranslateIcon, "Textures/google_translate_icon"},
    };
    std::vector<std::shared_ptr<Host::Texture>> textures;
    // Every texture is registered before any accessor is called, and each is a separate object. An
    // accessor that used another one's path would thus return a valid but different pointer and
    // fail the comparison.
    for (const Case& c : cases) {
        textures.push_back(Host::Texture::Create(1, 1));
        Host::Resources::Register<Host::Texture>(c.path, textures.back());
    }
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].property(), textures[i]) << cases[i].path;
}

TEST_F(AssetReferencesTest, AMissingAssetIsLookedForAgainAndAFoundOneIsKept) {
    // This first miss must not be remembered, or the same call after registration would still give
    // null.
    EXPECT_EQ(AssetReferences::Logo(), nullptr);
    auto logo = Host::Texture::Create(2, 2);
    Host::Resources::Register<Host::Texture>("Textures/logo", logo);
    EXPECT_EQ(AssetReferences::Logo(), logo);

    // With the registry entry gone, only the remembered reference can supply the logo.
    Host::Resources::Unregister<Host::Texture>("Textures/logo");
    EXPECT_EQ(AssetReferences::Logo(), logo);
}

TEST_F(AssetReferencesTest, SkinAndIconFont) {
    auto skin = std::make_shared<Host::GUISkin>();
    Host::Resources::Register<Host::GUISkin>("Skins/orvane-editor-skin", skin);
    EXPECT_EQ(AssetReferences::OrvaneEditorSkin(), skin);

    // No icon font is registered yet, so this covers the missing font: the call still returns a
    // usable style with its size intact.
    Host::GUIStyle style;
    style.SetFontSize(18);
    EXPECT_EQ(AssetReferences::GetFontAwesomeStyle(style).FontSize(), 18);

    // Any font other than the default one stands in for the icon font.
    auto font = Host::Font::Load(ORVANE_FONT_DIR "/DejaVuSans-Bold.ttf");
    // Skipping leaves the test body here; the checks above have already run.
    if (!font) GTEST_SKIP() << "no system font to stand in for the icon font";
    Host::Resources::Register<Host::Font>("Fonts/FontAwesome", font);
    const Host::GUIStyle icons = AssetReferences::GetFontAwesomeStyle(style);
    EXPECT_EQ(icons.Font(), font);
    EXPECT_EQ(icons.FontSize(), 18);
    EXPECT_NE(style.Font(), font);  // the original style is left alone
}

}  // namespace
