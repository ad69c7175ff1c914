#pragma once
// Simulation: many headless autoplay runs of one mode, for balancing.
//
//   tavrel --simulate 1000 --mode arcade --jobs 8 --out balance/arcade
//
// Runs seeds 1..N, each a whole autoplay run (until it ends or its --seconds, 600 by default), spread
// over J worker processes (default: one per core). The pictures and sounds are made once, before the
// workers are forked, so a run costs only its frames. Writes, in the output folder:
//   runs.csv        one row per run, by seed (GameRun::kCsvHeader)
//   difficulty.csv  one row per run and game second, by seed then second (GameRun::kDifficultyHeader)
// and prints how many runs it made in how long. `scripts/balance-report.sh DIR` turns the two files
// into plots.

#include "app/command_line.h"

namespace App {

// Answers the exit code: 0, 1 when a worker failed or a file could not be written.
int RunSimulation(const CommandLine& line);

}  // namespace App
