#pragma once
// The writable record of the current run, for the controller that fills it.

#include "game/tavrel_game.h"

namespace Tavrel::detail {

[[nodiscard]] RunSummary& MutableRun() noexcept;

}  // namespace Tavrel::detail
