#pragma once
// R: the game's resources by kind, its layer masks and its tags, generated at build time from the
// lists in game/content/ (see tools/catalogue_gen). Every accessor is one catalogue lookup on each
// call; a name the catalogue lacks answers nothing.
//
//   std::shared_ptr<Host::AudioClip> clip = R::audioclip::LaunchWood();
//   int mask = R::layers::GameItem;
//
// Game code names resources only through R, never by their texts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/math/color.h"
#include "resources/zul_resource.h"

// The generated text names the types included above, so it comes last.
// clang-format off
#include "game/generated/r.h"
// clang-format on
