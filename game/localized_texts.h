#pragma once
// The game's fixed texts in all 32 languages: their keys, and the localization template that holds them.
//
//   Tavrel::RegisterLocalization();   // once at start-up, after the engine exists (any order with
//                                     // Content::RegisterAll and RegisterScenes)
//
//   // A label that follows the language:
//   auto* text = go->AddComponent<Host::Text>();
//   go->AddComponent<OrvaneEngine::Localization::LocalizedString>()->SetKey(Tavrel::Texts::kClassic);
//   // Or a one-off lookup (nothing when the key is missing):
//   std::string best =
//   OrvaneEngine::Localization::ZULLocalization::GetValueOf(Tavrel::Texts::kBest).value_or("");
//
// RegisterLocalization draws a flag picture per language and registers it among the host's resources
// as a Texture2D "flags/<language>_flag" ("flags/english_flag"), then makes the object template
// "ZULLocalizationPrefab" holding a ZULLocalization with the 32 languages (each named in its own
// language, e.g. "Français") and registers it in place of any earlier one. Calling it again (a new
// engine in tests) makes everything afresh. The texts are written by us; every language has every key.

#include <array>
#include <string_view>

#include "localization/language.h"

namespace Tavrel {

namespace Texts {
// Menu.
inline constexpr const char* kTitle = "menu.title";
inline constexpr const char* kClassic = "menu.classic";
inline constexpr const char* kArcade = "menu.arcade";
inline constexpr const char* kBest = "menu.best";
inline constexpr const char* kMusic = "menu.music";
inline constexpr const char* kEffects = "menu.effects";
inline constexpr const char* kLanguage = "menu.language";
inline constexpr const char* kQuit = "menu.quit";
// Head-up display.
inline constexpr const char* kHudScore = "hud.score";
inline constexpr const char* kHudBest = "hud.best";
// Pause panel.
inline constexpr const char* kPaused = "pause.title";
inline constexpr const char* kResume = "pause.resume";
inline constexpr const char* kPauseMenu = "pause.menu";
// End panel.
inline constexpr const char* kGameOver = "end.title";
inline constexpr const char* kEndScore = "end.score";
inline constexpr const char* kEndBest = "end.best";
inline constexpr const char* kPlayAgain = "end.play_again";
inline constexpr const char* kEndMenu = "end.menu";
// Notifications popped up during a run.
inline constexpr const char* kCombo = "notify.combo";
inline constexpr const char* kExtraPoint = "notify.extra_point";
inline constexpr const char* kBonus = "notify.bonus";
// The back button's first press ("Press again to Quit !").
inline constexpr const char* kPressAgainToQuit = "back.press_again";
// The rate-us prompt.
inline constexpr const char* kRateTitle = "rate.title";
inline constexpr const char* kRateMessage = "rate.message";
inline constexpr const char* kRateNow = "rate.now";
inline constexpr const char* kRateLater = "rate.later";
// Toasts.
inline constexpr const char* kNewBestToast = "toast.new_best";
inline constexpr const char* kExtraLifeToast = "toast.extra_life";
// The menu's tagline ("Slice the wood, spare the bombs") and the arcade end panel's title ("Time Up").
inline constexpr const char* kTagline = "menu.tagline";
inline constexpr const char* kTimeUp = "end.time_up";

inline constexpr int kCount = 30;
// Every key above, in that order.
inline constexpr std::array<const char*, kCount> kAll = {
    kTitle,     kClassic,          kArcade,         kBest,        kMusic,
    kEffects,   kLanguage,         kQuit,           kHudScore,    kHudBest,
    kPaused,    kResume,           kPauseMenu,      kGameOver,    kEndScore,
    kEndBest,   kPlayAgain,        kEndMenu,        kCombo,       kExtraPoint,
    kBonus,     kPressAgainToQuit, kRateTitle,      kRateMessage, kRateNow,
    kRateLater, kNewBestToast,     kExtraLifeToast, kTagline,     kTimeUp,
};

// Texts with a number, made from the words above ("Best" + " {0}"): read them with
// ZULLocalization::GetFormatedValueOf(kBestScore, best) and redraw on ZULLocalization::onLanguageChanged.
inline constexpr const char* kBestScore = "format.best_score";    // "Best {0}"
inline constexpr const char* kScoreValue = "format.score_value";  // "Score {0}"

// The sprite key of each language's own flag (for a LocalizedSprite showing the current flag).
inline constexpr const char* kFlagSprite = "language.flag";
}  // namespace Texts

// Draws the flags and registers the template "ZULLocalizationPrefab" (see the file comment).
void RegisterLocalization();

// One language's texts, in the order of Texts::kAll, and its name in its own language.
struct LanguageTexts {
    OrvaneEngine::Localization::Language language;
    std::string_view ownName;
    std::array<std::string_view, Texts::kCount> texts;
};
// The 32 tables, in the order of the Language values.
[[nodiscard]] const std::array<LanguageTexts, OrvaneEngine::Localization::kLanguageCount>& AllLanguageTexts();

}  // namespace Tavrel
