// tavrel: the game. In a window by default; headless, straight into a run and scripted from the
// command line for demonstrations, tests and simulations (see command_line.h, game_run.h).
//
//   tavrel                                         the menu in a window
//   tavrel --headless --mode classic --autoplay --seconds 600 --seed 7
//   tavrel --replay run.rec --headless

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_run.h"
#include "app/simulation.h"

int main(int argc, char** argv) {
    App::GameRun::SetProcessStart(
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    const App::CommandLine line = App::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::fputs(App::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "tavrel: %s\n%s", line.error.c_str(), App::CommandLine::Usage());
        return 2;
    }
    if (line.simulate > 0) return App::RunSimulation(line);
    App::GameRun run(line);
    const int code = run.Execute();
    if (!run.Ran()) return code;  // the reason is on stderr already
    std::fputs(run.Summary().c_str(), stdout);
    std::fflush(stdout);
    // On stderr: it depends on the machine, and stdout stays the same from run to run.
    std::fprintf(stderr, "simulation speed: %.0f x real time\n", run.SimulationSpeed());
    return code;
}
