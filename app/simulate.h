#pragma once
// Simulate: many headless autoplay runs of one mode, for balancing.
//
//   tavrel --simulate 1000 --mode arcade --jobs 8 --out balance
//
// Runs seeds 1..N, each as `tavrel --headless --autoplay --mode M --seed S` would, over J worker
// processes (the game lives in process-wide state: one engine, one random generator, one scene at a
// time, so runs cannot share a process in parallel; a worker forked before any of it exists plays its
// seeds one after another). Writes, sorted by seed whatever the number of workers:
//
//   DIR/<mode>-runs.csv      seed,score,game_seconds,items,woods,bombs,combos,lives_lost,ended
//   DIR/<mode>-seconds.csv   seed,second,score,lives,wave_size,bomb_probability,bomb_limit,items_in_air
//
// The second file has one row per game second of play (from the run's start to its end): the wave
// size bound, bomb probability and bomb limit as the model gives them at that score, and the items
// flying then. Reading the wave size bound never disturbs the run (the model draws it from the
// game's random generator from 300 points on; the generator is put back after the read), so a
// simulated run plays exactly as the same seed does alone.

#include <string>

#include "app/command_line.h"

namespace App {

// The CSV rows of one run, newline-terminated, without headers.
struct SimulatedRun {
    std::string runRow;
    std::string secondRows;
};

// Plays one headless autoplay run of `mode` with `seed` and samples it.
[[nodiscard]] SimulatedRun SimulateOne(Tavrel::GameModes mode, std::uint64_t seed);

// Runs `line.simulate` seeds and writes the CSVs; answers the exit code (0, or 1 with the reason on
// stderr when a worker failed or a file could not be written). Prints one line of figures on stdout.
[[nodiscard]] int Simulate(const CommandLine& line);

inline constexpr const char* kRunsHeader =
    "seed,score,game_seconds,items,woods,bombs,combos,lives_lost,ended\n";
inline constexpr const char* kSecondsHeader =
    "seed,second,score,lives,wave_size,bomb_probability,bomb_limit,items_in_air\n";

}  // namespace App
