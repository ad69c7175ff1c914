#pragma once
// GameModes: the two ways to play Tavrel, one play scene each.

#include <cstdint>

namespace Tavrel {

enum class GameModes : int32_t { Classic = 0, Arcade = 1 };

}  // namespace Tavrel
