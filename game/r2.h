#pragma once
// R2: the game's preference keys by type, generated at build time from game/content/preferences.txt.
//
//   int32_t best = R2::integers::ArcadeModeBest.Value();
//   R2::integers::ArcadeModeBest.SetValue(best + 1);

#include <cstdint>
#include <string>
#include <string_view>

#include "game/pref_get_set.h"
#include "host/math/color.h"
#include "host/math/quaternion.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"

// The generated text names the types included above, so it comes last.
// clang-format off
#include "game/generated/r2.h"
// clang-format on
