#pragma once
// The command line of the `tavrel` program:
//
//   tavrel [--headless] [--mode classic|arcade] [--seconds S] [--seed N] [--autoplay]
//          [--frames N] [--screenshot FILE] [--audio-out FILE] [--record FILE] [--runs R] [--stats]
//          [--help]
//   tavrel --replay FILE [--headless] [--screenshot FILE] [--audio-out FILE]
//   tavrel --simulate N --mode classic|arcade [--seconds S] [--jobs J] [--out DIR]
//
// Parse never exits and never prints: it answers what it understood, or `error` with a one-line
// reason for the first argument it could not take (the program prints it with the usage and exits 2).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/game_modes.h"

namespace App {

struct CommandLine {
    bool headless = false;
    std::optional<Tavrel::GameModes> mode;  // none: start in the menu
    double seconds = 0;                     // 0: no limit given
    std::optional<std::uint64_t> seed;      // none: the program chooses (see main.cpp)
    bool autoplay = false;
    int frames = 0;  // 0: no limit given
    std::string screenshot;
    std::string audioOut;
    std::string record;  // write the run there (run_record.h)
    std::string replay;  // play the run recorded there; mode, seed and limits come from the record
    int simulate = 0;    // run this many headless autoplay runs (simulation.h)
    int runs = 0;        // play this many runs back to back, play again after each end (0: one)
    bool stats = false;  // start-up time and resident memory on stderr
    int jobs = 0;        // worker processes of a simulation (0: one per core)
    std::string out = "simulation";  // the simulation's output folder
    bool help = false;
    std::string error;  // set when the arguments cannot be understood

    [[nodiscard]] static CommandLine Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static const char* Usage();
};

}  // namespace App
