/*
 * Calls App::CommandLine::Parse and Usage in-process, without starting the program. Parse takes
 * the arguments without the program name and returns one value holding both the settings and an
 * error text, which is empty when the line is accepted. The tests cover a line using many options,
 * an empty line, a table of refused lines matched by part of their error text, and the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using App::CommandLine;
using Tavrel::GameModes;

TEST(CommandLine, UnderstandsEveryOption) {
    const CommandLine line = CommandLine::Parse(
        {"--headless", "--mode", "arcade", "--seconds", "2.5", "--seed", "18446744073709551615", "--autoplay",
         "--frames", "30", "--screenshot", "a.png", "--audio-out", "b.wav", "--record", "c.rec"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.headless);
    // ASSERT, not EXPECT, because the next line dereferences mode; going on with it unset would be
    // undefined behaviour. The same holds for seed below.
    ASSERT_TRUE(line.mode);
    EXPECT_EQ(*line.mode, GameModes::Arcade);
    EXPECT_DOUBLE_EQ(line.seconds, 2.5);
    ASSERT_TRUE(line.seed);
    // 2^64 - 1, the largest seed that fits. A parser going through a signed or floating-point type
    // would lose it.
    EXPECT_EQ(*line.seed, 18446744073709551615ULL);
    EXPECT_TRUE(line.autoplay);
    EXPECT_EQ(line.frames, 30);
    EXPECT_EQ(line.screenshot, "a.png");
    EXPECT_EQ(line.audioOut, "b.wav");
    EXPECT_EQ(line.record, "c.rec");
    // Parsed separately because --replay cannot share a line with --mode, --seed or --record, as
    // the refusal table below shows.
    const CommandLine replay =
        CommandLine::Parse({"--replay", "c.rec", "--headless", "--screenshot", "a.png"});
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.replay, "c.rec");
}

TEST(CommandLine, NothingMeansTheMenuInAWindow) {
    const CommandLine line = CommandLine::Parse({});
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.headless);
    // Mode and seed have a real unset state, so an omitted seed differs from seed 0. Seconds uses
    // plain 0 for "not given", which stays unambiguous because --seconds 0 is refused.
    EXPECT_FALSE(line.mode);
    EXPECT_FALSE(line.seed);
    EXPECT_EQ(line.seconds, 0);
}

// Each bad command line is refused with a reason naming what was wrong.
TEST(CommandLine, RefusesBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        // Part of the expected error is enough, so a row may give only the words that matter to
        // it.
        std::string reason;
    };
    // Several rows sit just past a limit or target a lenient number parser. 18446744073709551616
    // is 2^64, one above the largest seed, and 3000000000 is above 2147483647, the 32-bit signed
    // maximum. The C library's strtod would accept "1e3", "nan" and "inf", and would stop quietly
    // at the "s" of "5s". "--mode --headless" must report a missing value rather than take the
    // next option as the mode, while "-3" does count as a value and fails on its range.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"classic"}, "unknown argument 'classic'"},
        {{"--mode"}, "--mode needs a value"},
        {{"--mode", "zen"}, "--mode is classic or arcade, not 'zen'"},
        {{"--mode", "--headless"}, "--mode needs a value"},
        {{"--seconds", "0"}, "--seconds needs a number of seconds above 0"},
        {{"--seconds", "-3"}, "--seconds needs a number of seconds above 0"},
        {{"--seconds", "1e3"}, "--seconds needs"},
        {{"--seconds", "nan"}, "--seconds needs"},
        {{"--seconds", "inf"}, "--seconds needs"},
        {{"--seconds", "5s"}, "--seconds needs"},
        {{"--seconds", "999999"}, "at most 864000"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "0x10"}, "--seed needs a whole number"},
        {{"--seed", ""}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number above 0"},
        {{"--frames", "3000000000"}, "--frames needs a whole number above 0"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--audio-out", ""}, "--audio-out needs a file name"},
        {{"--headless", "--mode", "classic", "--oops"}, "unknown argument '--oops'"},
        {{"--replay", ""}, "--replay needs a file name"},
        {{"--replay", "r.rec", "--seed", "3"}, "--replay takes its seed from the record; drop --seed"},
        {{"--mode", "arcade", "--replay", "r.rec"}, "--replay takes its mode from the record"},
        {{"--replay", "r.rec", "--record", "s.rec"}, "drop --record"},
        {{"--simulate", "10"}, "--simulate needs --mode classic or --mode arcade"},
        {{"--simulate", "0", "--mode", "arcade"}, "--simulate needs a whole number from 1 to 100000"},
        {{"--simulate", "5", "--mode", "arcade", "--seed", "3"}, "--seed, --frames"},
        {{"--simulate", "5", "--mode", "arcade", "--jobs", "-2"}, "--jobs needs a whole number"},
        {{"--out", ""}, "--out needs a folder name"},
        {{"--runs", "3"}, "--runs needs --mode classic or --mode arcade"},
        {{"--runs", "0", "--mode", "arcade"}, "--runs needs a whole number from 1 to 100000"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        // A line wrongly accepted fails here too: its error is empty, so the reason is not found
        // in it.
        EXPECT_NE(line.error.find(c.reason), std::string::npos)
            << "arguments starting " << c.arguments[0] << ": got '" << line.error << "'";
        // The program prints the reason on its first error line and the usage from the next, so a
        // line break inside the reason would upset that layout.
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = CommandLine::Usage();
    // This list is kept by hand: a new option goes unchecked until it is added here.
    for (const char* option : {"--headless", "--mode", "--seconds", "--seed", "--autoplay", "--frames",
                               "--screenshot", "--audio-out", "--record", "--replay", "--simulate", "--jobs",
                               "--out", "--runs", "--stats", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
