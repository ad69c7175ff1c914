// Many runs from one command: --simulate (worker processes, CSVs), --runs (back to back) and --stats.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/simulate.h"
#include "app/tavrel_program.h"
#include "common/temp_folder.h"
#include "host/platform/file_io.h"

namespace {

using TestSupport::Result;
using TestSupport::RunTavrel;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string Read(const std::string& path) {
    std::string bytes;
    int errorNumber = 0;
    EXPECT_TRUE(Host::ReadWholeFile(path, bytes, errorNumber)) << path;
    return bytes;
}

// The value of `name: value` in a summary ("" when missing).
std::string Field(const std::string& summary, const std::string& name) {
    for (const std::string& line : Lines(summary))
        if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
    return "";
}

TEST(SimulateCommandLine, TakesItsOptionsAndRefusesWhatClashes) {
    const App::CommandLine ok =
        App::CommandLine::Parse({"--simulate", "50", "--mode", "arcade", "--jobs", "3", "--out", "dir"});
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.simulate, 50);
    EXPECT_EQ(ok.jobs, 3);
    EXPECT_EQ(ok.out, "dir");
    const App::CommandLine runs =
        App::CommandLine::Parse({"--headless", "--mode", "classic", "--runs", "4", "--stats"});
    EXPECT_EQ(runs.error, "");
    EXPECT_EQ(runs.runs, 4);
    EXPECT_TRUE(runs.stats);

    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } refused[] = {
        {{"--simulate", "5"}, "--simulate needs --mode classic or --mode arcade"},
        {{"--simulate", "5", "--mode", "arcade", "--seed", "3"},
         "--simulate makes its own runs; drop --seed"},
        {{"--simulate", "5", "--mode", "arcade", "--record", "r"},
         "--simulate makes its own runs; drop --record"},
        {{"--simulate", "0", "--mode", "arcade"},
         "--simulate needs a whole number from 1 to 1000000, not '0'"},
        {{"--simulate", "x", "--mode", "arcade"},
         "--simulate needs a whole number from 1 to 1000000, not 'x'"},
        {{"--jobs", "2"}, "--jobs belongs to --simulate"},
        {{"--out", "dir"}, "--out belongs to --simulate"},
        {{"--runs", "-1", "--mode", "arcade"}, "--runs needs a whole number from 1 to 1000000, not '-1'"},
        {{"--runs", "3"}, "--runs needs --mode and cannot be recorded or replayed"},
        {{"--runs", "3", "--mode", "arcade", "--record", "r"},
         "--runs needs --mode and cannot be recorded or replayed"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(App::CommandLine::Parse(c.arguments).error, c.error) << c.arguments[0];
}

// The CSVs hold every seed once, in order, with the same rows whatever the number of workers; and a
// simulated run plays exactly as the same seed alone (sampling the model must not disturb it).
TEST(Simulate, WritesTheSameSortedRowsForAnyNumberOfWorkers) {
    TestSupport::TempFolder one, three;
    const Result a = RunTavrel("--simulate 4 --mode classic --jobs 1 --out " + one.File("sim"));
    const Result b = RunTavrel("--simulate 4 --mode classic --jobs 3 --out " + three.File("sim"));
    ASSERT_EQ(a.code, 0) << a.err;
    ASSERT_EQ(b.code, 0) << b.err;
    EXPECT_NE(a.out.find("simulated 4 classic runs over 1 workers"), std::string::npos) << a.out;
    const std::string runs = Read(one.File("sim/classic-runs.csv"));
    const std::string seconds = Read(one.File("sim/classic-seconds.csv"));
    EXPECT_EQ(runs, Read(three.File("sim/classic-runs.csv")));
    EXPECT_EQ(seconds, Read(three.File("sim/classic-seconds.csv")));

    const std::vector<std::string> rows = Lines(runs);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0] + "\n", App::kRunsHeader);
    for (int seed = 1; seed <= 4; ++seed)
        EXPECT_EQ(rows[static_cast<std::size_t>(seed)].rfind(std::to_string(seed) + ",", 0), 0u) << runs;

    // Seed 2's row against the same run played alone (600 s of classic: long enough to pass 300
    // points, where the wave size bound is drawn from the game's generator).
    const Result alone = RunTavrel("--headless --mode classic --autoplay --seed 2");
    ASSERT_EQ(alone.code, 0) << alone.err;
    std::istringstream row(rows[2]);
    std::vector<std::string> cells;
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 9u) << rows[2];
    EXPECT_EQ(cells[1], Field(alone.out, "score"));
    EXPECT_EQ(cells[2], Field(alone.out, "game seconds"));
    EXPECT_EQ(cells[3], Field(alone.out, "items launched"));
    EXPECT_EQ(cells[8], Field(alone.out, "ended"));

    // One row a game second of play per seed, seconds ascending, the score never falling.
    const std::vector<std::string> perSecond = Lines(seconds);
    ASSERT_GT(perSecond.size(), 4u * 500);
    EXPECT_EQ(perSecond[0] + "\n", App::kSecondsHeader);
    unsigned long long lastSeed = 0, lastSecond = 0;
    long lastScore = 0;
    for (std::size_t i = 1; i < perSecond.size(); ++i) {
        unsigned long long seed = 0, second = 0;
        long score = 0;
        ASSERT_EQ(std::sscanf(perSecond[i].c_str(), "%llu,%llu,%ld", &seed, &second, &score), 3)
            << perSecond[i];
        if (seed == lastSeed) {
            EXPECT_EQ(second, lastSecond + 1) << perSecond[i];
            EXPECT_GE(score, lastScore) << perSecond[i];
        } else {
            EXPECT_EQ(seed, lastSeed + 1) << perSecond[i];
        }
        lastSeed = seed;
        lastSecond = second;
        lastScore = score;
    }
    EXPECT_EQ(lastSeed, 4u);
}

TEST(Simulate, AFolderThatCannotBeMadeFailsWithTheReason) {
    TestSupport::TempFolder folder;
    folder.Write("file", "not a folder");
    const Result r = RunTavrel("--simulate 2 --mode arcade --out " + folder.File("file/sim"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot make the folder"), std::string::npos) << r.err;
}

// "Play again" after each end: three arcade runs take three times one run's game time, and the
// summary is the last run's.
TEST(Runs, PlayBackToBackInOneProcess) {
    const Result one = RunTavrel("--headless --mode arcade --autoplay --seed 5");
    const Result three = RunTavrel("--headless --mode arcade --autoplay --seed 5 --runs 3");
    ASSERT_EQ(one.code, 0) << one.err;
    ASSERT_EQ(three.code, 0) << three.err;
    EXPECT_EQ(Field(three.out, "runs ended"), "3");
    EXPECT_EQ(Field(three.out, "stopped by"), "run end");
    EXPECT_EQ(Field(three.out, "ended"), "time up");
    const double single = std::stod(Field(one.out, "game seconds"));
    const double total = std::stod(Field(three.out, "game seconds"));
    EXPECT_NEAR(total, 3 * single, 0.5) << three.out;
    EXPECT_EQ(Field(one.out, "runs ended"), "");  // one run: the summary as before
}

TEST(Stats, PrintsStartUpAndMemoryAfterTenSeconds) {
    const Result r = RunTavrel("--headless --mode arcade --autoplay --seconds 10 --stats");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string startup = Field(r.out, "start-up to first frame");
    const std::string memory = Field(r.out, "resident memory after 10 s");
    ASSERT_NE(startup, "") << r.out;
    ASSERT_NE(memory, "") << r.out;
    EXPECT_GT(std::stod(startup), 0);
    EXPECT_GT(std::stod(memory), 1);  // megabytes: read from the system, not left at 0
}

}  // namespace
