#pragma once
// R3: the keys of the game's localized texts, sounds and sprites, generated at build time from
// game/content/localized.txt. Each accessor asks the localization service for the current language's
// resource under its key.
//
//   auto clip = R3::audios::a();

#include <string_view>

#include "localization/zul_localization.h"

// The generated text names the types included above, so it comes last.
// clang-format off
#include "game/generated/r3.h"
// clang-format on
