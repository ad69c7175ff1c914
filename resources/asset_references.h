#pragma once
// AssetReferences: the framework's own editor assets (icons, skin, icon font), each loaded from the
// host's resources the first time it is asked for and kept from then on.
//
//   if (auto logo = AssetReferences::Logo()) Host::GUI::DrawTexture(rect, logo);
//   Host::GUIStyle icons = AssetReferences::GetFontAwesomeStyle(Host::GUI::Skin().Label());
//
// An asset that is not registered yet answers nullptr and is looked for again on the next call.

#include <memory>

#include "host/render/font.h"
#include "host/render/texture.h"
#include "host/ui/gui_skin.h"
#include "host/ui/gui_style.h"

namespace OrvaneEngine::Utils {

class AssetReferences {
public:
    // Textures, under "Textures/<file>".
    [[nodiscard]] static std::shared_ptr<Host::Texture> Logo();                    // logo
    [[nodiscard]] static std::shared_ptr<Host::Texture> HelpIconEnable();          // help_icon_enable
    [[nodiscard]] static std::shared_ptr<Host::Texture> HelpIconDisable();         // help_icon_disable
    [[nodiscard]] static std::shared_ptr<Host::Texture> SearchIcon();              // search_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> MinusIcon();               // minus_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> PlusIcon();                // plus_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> SaveIcon();                // save_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> LoadIcon();                // load_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> EditIcon();                // edit_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> FbICon();                  // facebook_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> TwitterIcon();             // twitter_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> DocIcon();                 // doc_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> RateIcon();                // rate_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> MoreIcon();                // more_games_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> SupportIcon();             // support_icon
    [[nodiscard]] static std::shared_ptr<Host::Texture> AchievementIconEnable();   // achievement_enable
    [[nodiscard]] static std::shared_ptr<Host::Texture> LeaderboardIconEnable();   // leaderboard_enable
    [[nodiscard]] static std::shared_ptr<Host::Texture> AchievementIconDisable();  // achievement_disable
    [[nodiscard]] static std::shared_ptr<Host::Texture> LeaderboardIconDisable();  // leaderboard_disable
    [[nodiscard]] static std::shared_ptr<Host::Texture> GoogleTranslateIcon();     // google_translate_icon

    // "Skins/orvane-editor-skin" and "Fonts/FontAwesome".
    [[nodiscard]] static std::shared_ptr<Host::GUISkin> OrvaneEditorSkin();
    [[nodiscard]] static std::shared_ptr<Host::Font> FontAwesomeFont();

    // A copy of `style` drawn with FontAwesomeFont (with the default font while that is missing).
    [[nodiscard]] static Host::GUIStyle GetFontAwesomeStyle(const Host::GUIStyle& style);

    // Drops every cached asset, so that the next calls load them again (tests, a reloaded project).
    static void Forget();
};

}  // namespace OrvaneEngine::Utils
