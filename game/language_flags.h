#pragma once
// The flag picture of each language, drawn by code (a country where the language is spoken, in plain
// shapes: stripes, crosses, discs and triangles; no emblems).
//
//   std::shared_ptr<Host::Texture> flag = Tavrel::DrawLanguageFlag(Language::Japanese);  // 48 x 32

#include <memory>
#include <string>

#include "localization/language.h"

namespace Host {
class Sprite;
class Texture;
}  // namespace Host

namespace Tavrel {

inline constexpr int kFlagWidth = 48;
inline constexpr int kFlagHeight = 32;

// A new kFlagWidth x kFlagHeight picture; a value outside the 32 languages gives a grey one.
[[nodiscard]] std::shared_ptr<Host::Texture> DrawLanguageFlag(OrvaneEngine::Localization::Language language);
// Where RegisterLocalization registers the flag: "flags/<name>_flag" ("flags/english_flag").
[[nodiscard]] std::string LanguageFlagPath(OrvaneEngine::Localization::Language language);
// A sprite of the whole flag: the picture registered by RegisterLocalization ("flags/<name>_flag"),
// or a newly drawn one when none is registered.
[[nodiscard]] std::shared_ptr<Host::Sprite> LanguageFlagSprite(OrvaneEngine::Localization::Language language);

}  // namespace Tavrel
