/*
 * Keeps one run record and one switch for the whole process, so both survive scene changes.
 * MutableRun and CurrentRun return the same object, which lets readers see the controller's
 * updates at once.
 */
#include "game/tavrel_game.h"

#include "game/run_summary_internal.h"

namespace Tavrel {

namespace {
RunSummary gRun;
bool gAutoPlay = false;
}  // namespace

const char* RunEndName(RunEnd end) noexcept {
    switch (end) {
        case RunEnd::Running:
            return "running";
        case RunEnd::BombSliced:
            return "bomb sliced";
        case RunEnd::NoLivesLeft:
            return "no lives left";
        case RunEnd::TimeUp:
            return "time up";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "running";
}

const char* ModeName(GameModes mode) noexcept {
    return mode == GameModes::Arcade ? "arcade" : "classic";
}

const RunSummary& CurrentRun() noexcept {
    return gRun;
}

RunSummary& detail::MutableRun() noexcept {
    return gRun;
}

void SetAutoPlay(bool on) noexcept {
    gAutoPlay = on;
}
bool AutoPlay() noexcept {
    return gAutoPlay;
}

}  // namespace Tavrel
