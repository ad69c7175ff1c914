// Runs back to back in one process (--runs) and the machine's figures of a run (--stats).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/tavrel_program.h"

namespace {

using TestSupport::Result;
using TestSupport::RunTavrel;

// Splits on '\n' and drops it. A final newline adds no empty last entry, blank lines in between
// are kept, and empty text gives an empty vector.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The value of `name: value` in a summary ("" when missing).
std::string Field(const std::string& summary, const std::string& name) {
    // Searching back from position 0 matches only at the start of a line, so "ended" does not pick
    // up "runs ended: 3". The first matching line wins, and the 2 skips the colon and space.
    for (const std::string& line : Lines(summary))
        if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
    return "";
}

TEST(RunsCommandLine, TakesRunsAndStatsAndRefusesWhatClashes) {
    const App::CommandLine runs =
        App::CommandLine::Parse({"--headless", "--mode", "classic", "--runs", "4", "--stats"});
    EXPECT_EQ(runs.error, "");
    EXPECT_EQ(runs.runs, 4);
    EXPECT_TRUE(runs.stats);
    // Without --runs the count is 1, not 0.
    EXPECT_EQ(App::CommandLine::Parse({"--mode", "arcade"}).runs, 1);

    // Compared as whole strings, so a change to the wording of a refusal must be made here as
    // well.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } refused[] = {
        {{"--runs", "0", "--mode", "arcade"}, "--runs needs a whole number from 1 to 1000000, not '0'"},
        {{"--runs", "-1", "--mode", "arcade"}, "--runs needs a whole number from 1 to 1000000, not '-1'"},
        {{"--runs", "1000001", "--mode", "arcade"},
         "--runs needs a whole number from 1 to 1000000, not '1000001'"},
        {{"--runs", "3"}, "--runs needs --mode and cannot be recorded or replayed"},
        {{"--runs", "3", "--mode", "arcade", "--record", "r"},
         "--runs needs --mode and cannot be recorded or replayed"},
        {{"--runs", "3", "--replay", "r"}, "--runs needs --mode and cannot be recorded or replayed"},
    };
    // Each row starts with --runs, so a failure is labelled with the second argument, the count.
    // Rows that share the count 3 are told apart by their error text.
    for (const auto& c : refused)
        EXPECT_EQ(App::CommandLine::Parse(c.arguments).error, c.error) << c.arguments[1];
    // With --simulate only the refusal itself is checked, not its wording.
    EXPECT_NE(App::CommandLine::Parse({"--simulate", "3", "--mode", "arcade", "--runs", "2"}).error, "");
    EXPECT_NE(App::CommandLine::Parse({"--simulate", "3", "--mode", "arcade", "--stats"}).error, "");
}

// "Play again" after each end: three arcade runs take three times one run's game time, and the
// summary is the last run's.
TEST(Runs, PlayBackToBackInOneProcess) {
    // A single run with the same seed is the yardstick for the length of the three.
    const Result one = RunTavrel("--headless --mode arcade --autoplay --seed 5");
    const Result three = RunTavrel("--headless --mode arcade --autoplay --seed 5 --runs 3");
    ASSERT_EQ(one.code, 0) << one.err;
    ASSERT_EQ(three.code, 0) << three.err;
    EXPECT_EQ(Field(three.out, "runs ended"), "3");
    EXPECT_EQ(Field(three.out, "stopped by"), "run end");
    EXPECT_EQ(Field(three.out, "ended"), "time up");
    // std::stod throws on an empty string, so a summary without this field ends the test with an
    // exception rather than a failed comparison.
    const double single = std::stod(Field(one.out, "game seconds"));
    const double total = std::stod(Field(three.out, "game seconds"));
    // The half second of slack covers all three runs together: if one run took 60.00 s, the total
    // would have to lie between 179.5 and 180.5.
    EXPECT_NEAR(total, 3 * single, 0.5) << three.out;
    EXPECT_EQ(Field(one.out, "runs ended"), "");  // one run: the summary as before
}

// Ten seconds is just long enough to reach the point where the memory figure is taken.
TEST(Stats, PrintsStartUpAndMemoryAfterTenSeconds) {
    const Result r = RunTavrel("--headless --mode arcade --autoplay --seconds 10 --stats");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string startup = Field(r.out, "start-up to first frame");
    const std::string memory = Field(r.out, "resident memory after 10 s");
    // Both fields must be present before std::stod reads them, since it throws on empty text.
    ASSERT_NE(startup, "") << r.out;
    ASSERT_NE(memory, "") << r.out;
    // The figures depend on the machine, so only lower bounds are checked.
    EXPECT_GT(std::stod(startup), 0);
    EXPECT_GT(std::stod(memory), 1);  // megabytes: read from the system, not left at 0
}

}  // namespace
