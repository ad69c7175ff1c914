/*
 * Hands out the editor's textures, skin and font, loading each one from the host's resources the
 * first time it is asked for. Every accessor pairs one slot of a shared cache with one resource
 * path and leaves the work to LoadOnce. Forget empties all slots at once, after which the
 * accessors load again on demand.
 */
#include "resources/asset_references.h"

#include <string>

#include "host/platform/resources.h"

namespace OrvaneEngine::Utils {

namespace {

// One slot per resource, where an empty pointer means "not loaded". The cache shares ownership
// with whoever received a pointer.
struct Cache {
    std::shared_ptr<Host::Texture> logo, helpIconEnable, helpIconDisable, searchIcon, minusIcon, plusIcon,
        saveIcon, loadIcon, editIcon, fbIcon, twitterIcon, docIcon, rateIcon, moreIcon, supportIcon,
        achievementIconEnable, leaderboardIconEnable, achievementIconDisable, leaderboardIconDisable,
        googleTranslateIcon;
    std::shared_ptr<Host::GUISkin> editorSkin;
    std::shared_ptr<Host::Font> fontAwesome;
};

// The cache is created on the first call, so accessors do not depend on the initialisation order
// of globals in other files.
Cache& Cached() {
    static Cache cache;
    return cache;
}

template <class T>
std::shared_ptr<T> LoadOnce(std::shared_ptr<T>& slot, const char* path) {
    // A load that gives back an empty pointer leaves the slot empty, so the next call tries again
    // instead of remembering the failure.
    if (!slot) slot = Host::Resources::Load<T>(path);
    return slot;
}

}  // namespace

// clang-format off
std::shared_ptr<Host::Texture> AssetReferences::Logo() { return LoadOnce(Cached().logo, "Textures/logo"); }
// The enabled and disabled pictures have separate slots and load independently. The texture slots
// all share one type, so the compiler does not notice a wrong one: two accessors on the same slot
// would both return whichever picture was loaded first.
std::shared_ptr<Host::Texture> AssetReferences::HelpIconEnable() { return LoadOnce(Cached().helpIconEnable, "Textures/help_icon_enable"); }
std::shared_ptr<Host::Texture> AssetReferences::HelpIconDisable() { return LoadOnce(Cached().helpIconDisable, "Textures/help_icon_disable"); }
std::shared_ptr<Host::Texture> AssetReferences::SearchIcon() { return LoadOnce(Cached().searchIcon, "Textures/search_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::MinusIcon() { return LoadOnce(Cached().minusIcon, "Textures/minus_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::PlusIcon() { return LoadOnce(Cached().plusIcon, "Textures/plus_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::SaveIcon() { return LoadOnce(Cached().saveIcon, "Textures/save_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::LoadIcon() { return LoadOnce(Cached().loadIcon, "Textures/load_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::EditIcon() { return LoadOnce(Cached().editIcon, "Textures/edit_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::FbICon() { return LoadOnce(Cached().fbIcon, "Textures/facebook_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::TwitterIcon() { return LoadOnce(Cached().twitterIcon, "Textures/twitter_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::DocIcon() { return LoadOnce(Cached().docIcon, "Textures/doc_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::RateIcon() { return LoadOnce(Cached().rateIcon, "Textures/rate_icon"); }
// The path is not always derived from the slot name, as here and for the Facebook icon, so
// renaming a slot must not change the string.
std::shared_ptr<Host::Texture> AssetReferences::MoreIcon() { return LoadOnce(Cached().moreIcon, "Textures/more_games_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::SupportIcon() { return LoadOnce(Cached().supportIcon, "Textures/support_icon"); }
std::shared_ptr<Host::Texture> AssetReferences::AchievementIconEnable() { return LoadOnce(Cached().achievementIconEnable, "Textures/achievement_enable"); }
std::shared_ptr<Host::Texture> AssetReferences::LeaderboardIconEnable() { return LoadOnce(Cached().leaderboardIconEnable, "Textures/leaderboard_enable"); }
std::shared_ptr<Host::Texture> AssetReferences::AchievementIconDisable() { return LoadOnce(Cached().achievementIconDisable, "Textures/achievement_disable"); }
std::shared_ptr<Host::Texture> AssetReferences::LeaderboardIconDisable() { return LoadOnce(Cached().leaderboardIconDisable, "Textures/leaderboard_disable"); }
std::shared_ptr<Host::Texture> AssetReferences::GoogleTranslateIcon() { return LoadOnce(Cached().googleTranslateIcon, "Textures/google_translate_icon"); }
// LoadOnce takes the resource type from the slot, so this call loads a GUISkin and the next one a
// Font.
std::shared_ptr<Host::GUISkin> AssetReferences::OrvaneEditorSkin() { return LoadOnce(Cached().editorSkin, "Skins/orvane-editor-skin"); }
std::shared_ptr<Host::Font> AssetReferences::FontAwesomeFont() { return LoadOnce(Cached().fontAwesome, "Fonts/FontAwesome"); }
// clang-format on

Host::GUIStyle AssetReferences::GetFontAwesomeStyle(const Host::GUIStyle& style) {
    // The font is set on a copy because the caller's style is const. The font comes through the
    // accessor, so this call may be the one that loads it.
    Host::GUIStyle copy = style;
    copy.SetFont(FontAwesomeFont());
    return copy;
}

void AssetReferences::Forget() {
    // Assigning a fresh Cache drops only the cache's own references. A resource that a caller
    // still holds stays alive, and the next accessor call may then return a different object from
    // the one held.
    Cached() = Cache{};
}

}  // namespace OrvaneEngine::Utils
