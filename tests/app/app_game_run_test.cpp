// The `tavrel` program run as a separate process, as a user or a script runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run_record.h"
#include "common/temp_folder.h"
#include "host/platform/file_io.h"
#include "host/render/texture.h"

namespace {

struct Result {
    int code = -1;
    std::string out;
    std::string err;
};

// Reads and decodes the record file at `path` into `r`.
::testing::AssertionResult ReadRecord(const std::string& path, App::RunRecord& r) {
    std::string bytes;
    int errorNumber = 0;
    if (!Host::ReadWholeFile(path, bytes, errorNumber))
        return ::testing::AssertionFailure() << "cannot read " << path << " (errno " << errorNumber << ")";
    std::string error;
    if (!App::Decode(bytes, r, error)) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

// Runs the program with `arguments` (already quoted for the shell) and `environment` (NAME=value
// settings), never on a display.
Result RunTavrel(const std::string& arguments, const std::string& environment = "") {
    TestSupport::TempFolder folder;
    const std::string errFile = folder.File("stderr.txt");
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u ORVANE_PERSISTENT_DIR -u ORVANE_TEST ") +
        environment + " " + TAVREL_PROGRAM + " " + arguments + " 2>" + errFile;
    Result r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::FILE* err = std::fopen(errFile.c_str(), "r")) {
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), err)) > 0;)
            r.err.append(buffer.data(), n);
        std::fclose(err);
    }
    return r;
}

TEST(TavrelProgram, BadArgumentsGiveAReasonTheUsageAndExitCode2) {
    for (const char* arguments :
         {"--mode zen", "--seconds -1", "--nope", "--seed", "--headless --frames x"}) {
        const Result r = RunTavrel(arguments);
        EXPECT_EQ(r.code, 2) << arguments;
        EXPECT_EQ(r.out, "") << arguments;
        EXPECT_EQ(r.err.rfind("tavrel: ", 0), 0u) << arguments << ": " << r.err;
        const std::size_t firstLineEnd = r.err.find('\n');
        ASSERT_NE(firstLineEnd, std::string::npos);
        EXPECT_EQ(r.err.compare(firstLineEnd + 1, 6, "Usage:"), 0) << arguments << ": " << r.err;
    }
    const Result help = RunTavrel("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage:", 0), 0u);
}

// The same seed and arguments give the same summary, byte for byte; the machine-dependent speed
// goes to stderr only.
TEST(TavrelProgram, HeadlessRunsRepeatExactly) {
    const std::string arguments = "--headless --mode classic --autoplay --seconds 20 --seed 7";
    const Result first = RunTavrel(arguments);
    const Result second = RunTavrel(arguments);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    for (const char* line :
         {"mode: classic\n", "seed: 7\n", "frames: 1200\n", "game seconds: 20.00\n", "score: ", "best: ",
          "items launched: ", "woods sliced: ", "bombs sliced: ", "lives lost: ", "combos: ", "ended: "}) {
        EXPECT_NE(first.out.find(line), std::string::npos) << line << " missing from\n" << first.out;
    }
    EXPECT_EQ(first.out.find("simulation speed"), std::string::npos);
    EXPECT_NE(first.err.find("simulation speed: "), std::string::npos) << first.err;
}

// A run that ends stores its best score, but a headless run keeps it in a store of its own: the
// player's scores are neither read (the summary would depend on them) nor written.
TEST(TavrelProgram, AnEndedRunLeavesTheNextRunsSummaryAlone) {
    TestSupport::TempFolder home;
    const std::string arguments = "--headless --mode arcade --autoplay --seed 4";
    const std::string player = "HOME=" + home.Path() + " XDG_DATA_HOME=" + home.File("data");
    const Result first = RunTavrel(arguments, player);
    const Result second = RunTavrel(arguments, player);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("ended: time up\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("stopped by: run end\n"), std::string::npos) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_FALSE(home.Exists("data/Tavrel/visualprefs.vp"));
}

TEST(TavrelProgram, WritesTheScreenshotAndTheSound) {
    TestSupport::TempFolder folder;
    const Result r = RunTavrel("--headless --mode arcade --seconds 2 --screenshot " +
                               folder.File("shot.png") + " --audio-out " + folder.File("mix.wav"));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto shot = Host::Texture::Load(folder.File("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 720);
    EXPECT_EQ(shot->Height(), 1280);
    EXPECT_TRUE(folder.Exists("mix.wav"));
    EXPECT_FALSE(folder.Exists("shot.png.tmp"));
}

// A file that cannot be written is a failure with its reason, not "written".
TEST(TavrelProgram, UnwritableOutputsFailWithTheReason) {
    TestSupport::TempFolder folder;
    struct Case {
        std::string arguments, reason;
    };
    const Case cases[] = {
        {"--screenshot /dev/full", "No space left on device"},
        {"--audio-out /dev/full", "No space left on device"},
        {"--screenshot " + folder.File("no/such/folder/shot.png"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        const Result r = RunTavrel("--headless --frames 3 " + c.arguments);
        EXPECT_NE(r.code, 0) << c.arguments;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out.find("written to"), std::string::npos) << c.arguments << ": " << r.out;
    }
}

}  // namespace

namespace {

// --- Record and replay

TEST(TavrelProgram, AReplayGivesTheRecordedSummaryAndCatchesAnyChange) {
    TestSupport::TempFolder folder;
    const std::string record = folder.File("run.rec");
    const Result recorded =
        RunTavrel("--headless --mode classic --autoplay --seconds 12 --seed 11 --record " + record);
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    const Result replayed = RunTavrel("--headless --replay " + record);
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    std::string expected = recorded.out;
    expected.erase(0, expected.find('\n') + 1);  // "Run recorded to ..."
    EXPECT_EQ(replayed.out, expected);
    EXPECT_EQ(replayed.err.find("diverges"), std::string::npos) << replayed.err;

    // Any changed byte is caught by the record's own checksum, before anything runs.
    std::string bytes;
    int errorNumber = 0;
    ASSERT_TRUE(Host::ReadWholeFile(record, bytes, errorNumber));
    struct Case {
        std::string name, content, reason;
    };
    std::string flipped = bytes;
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x10);
    const Case cases[] = {
        {"flipped.rec", flipped, "damaged or truncated"},
        {"short.rec", bytes.substr(0, bytes.size() - 9), "damaged or truncated"},
        {"empty.rec", "", "not a Tavrel run record"},
        {"foreign.rec", "RIFF....WAVEfmt ", "not a Tavrel run record"},
        {"magic.rec", "TAVRELRC", "truncated"},
    };
    for (const Case& c : cases) {
        folder.Write(c.name, c.content);
        const Result r = RunTavrel("--headless --replay " + folder.File(c.name));
        EXPECT_EQ(r.code, 2) << c.name;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
    }
    const Result missing = RunTavrel("--headless --replay " + folder.File("none.rec"));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
}

// A record whose game state does not come out the same (here: a checksum changed, the file made
// whole again) stops at the first checksum that differs.
TEST(TavrelProgram, AReplayThatDivergesSaysWhereAndExits1) {
    TestSupport::TempFolder folder;
    const std::string record = folder.File("run.rec");
    ASSERT_EQ(RunTavrel("--headless --mode arcade --autoplay --seconds 5 --seed 2 --record " + record).code,
              0);
    App::RunRecord r;
    ASSERT_TRUE(ReadRecord(record, r));
    ASSERT_EQ(r.checksums.size(), 5u);  // 300 frames
    r.checksums[2] ^= 1;
    folder.Write("changed.rec", App::Encode(r));
    const Result replayed = RunTavrel("--headless --replay " + folder.File("changed.rec"));
    EXPECT_EQ(replayed.code, 1);
    EXPECT_NE(replayed.err.find("replay diverges at frame 180\n"), std::string::npos) << replayed.err;
}

TEST(RunRecord, EncodesAndDecodesEveryField) {
    App::RunRecord r;
    r.gameVersion = "test";
    r.mode = 1;
    r.seed = 0xFFFFFFFFFFFFFFFFULL;
    r.autoplay = true;
    r.seconds = 2.5;
    r.frames = 7;
    r.stoppedBy = "run end";
    r.input.push_back({1.0f / 60, 10, 20, 1, false, {27, 32}, {{3, 5, 6, 1}}});
    r.input.push_back({0.02f, 11, 21, 0, true, {}, {}});
    r.checksums = {42};
    App::RunRecord back;
    std::string error;
    ASSERT_TRUE(App::Decode(App::Encode(r), back, error)) << error;
    EXPECT_EQ(back.gameVersion, "test");
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_TRUE(back.autoplay);
    EXPECT_EQ(back.seconds, 2.5);
    EXPECT_EQ(back.frames, 7);
    EXPECT_EQ(back.stoppedBy, "run end");
    EXPECT_EQ(back.input, r.input);
    EXPECT_EQ(back.checksums, r.checksums);
    // Every truncation of a valid record is refused, none crashes or reads past its end.
    const std::string bytes = App::Encode(r);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(App::Decode(bytes.substr(0, n), back, error)) << n;
    }
}

}  // namespace

namespace {

int SummaryValue(const std::string& summary, const std::string& name) {
    const std::size_t at = summary.find(name + ": ");
    return at == std::string::npos ? -1 : std::stoi(summary.substr(at + name.size() + 2));
}

// A window that loses the focus pauses the run. Played from a record whose window lost the focus
// after 3 s (and that carries no checksums, since the state then differs on purpose): the items
// stop being thrown from there on.
TEST(TavrelProgram, LosingTheFocusPausesTheRun) {
    TestSupport::TempFolder folder;
    const std::string record = folder.File("run.rec");
    ASSERT_EQ(RunTavrel("--headless --mode classic --autoplay --seconds 20 --seed 8 --record " + record).code,
              0);
    App::RunRecord r;
    ASSERT_TRUE(ReadRecord(record, r));
    const Result whole = RunTavrel("--headless --replay " + record);
    for (std::size_t f = 180; f < r.input.size(); ++f) r.input[f].paused = true;
    r.checksums.clear();
    folder.Write("unfocused.rec", App::Encode(r));
    const Result unfocused = RunTavrel("--headless --replay " + folder.File("unfocused.rec"));
    ASSERT_EQ(unfocused.code, 0) << unfocused.err;
    EXPECT_EQ(SummaryValue(unfocused.out, "frames"), 1200);
    EXPECT_GT(SummaryValue(whole.out, "items launched"), SummaryValue(unfocused.out, "items launched") + 5)
        << whole.out << unfocused.out;
}

}  // namespace

namespace {

// Seeds 1..N over several workers: one row per run, in seed order, each the same run as a single
// headless run of that seed; a difficulty row per run and game second.
TEST(TavrelProgram, SimulateWritesOneRowPerSeedAsSingleRunsWouldPlay) {
    TestSupport::TempFolder folder;
    const Result r = RunTavrel("--simulate 5 --mode arcade --seconds 8 --jobs 2 --out " + folder.File("sim"));
    ASSERT_EQ(r.code, 0) << r.err;
    std::string runs, difficulty;
    int errorNumber = 0;
    ASSERT_TRUE(Host::ReadWholeFile(folder.File("sim/runs.csv"), runs, errorNumber));
    ASSERT_TRUE(Host::ReadWholeFile(folder.File("sim/difficulty.csv"), difficulty, errorNumber));
    std::vector<std::string> rows;
    for (std::size_t at = 0, end; (end = runs.find('\n', at)) != std::string::npos; at = end + 1)
        rows.push_back(runs.substr(at, end - at));
    ASSERT_EQ(rows.size(), 6u) << runs;
    EXPECT_EQ(rows[0], "seed,score,game_seconds,items,woods,bombs,combos,lives_lost,ended");
    for (int seed = 1; seed <= 5; ++seed)
        EXPECT_EQ(rows[seed].rfind(std::to_string(seed) + ",", 0), 0u) << rows[seed];
    const Result single = RunTavrel("--headless --mode arcade --autoplay --seconds 8 --seed 4");
    EXPECT_EQ(rows[4].rfind("4," + std::to_string(SummaryValue(single.out, "score")) + ",8.00,", 0), 0u)
        << rows[4] << "\n"
        << single.out;
    EXPECT_EQ(std::count(difficulty.begin(), difficulty.end(), '\n'), 1 + 5 * 8) << difficulty;
    EXPECT_FALSE(folder.Exists("sim/.runs-0.csv"));
}

}  // namespace

namespace {

// Play again after each end, in one process: the runs follow each other and --stats reports the
// start-up and the memory on stderr only.
TEST(TavrelProgram, RunsPlayBackToBackAndStatsGoToStderr) {
    const Result r = RunTavrel("--headless --mode arcade --autoplay --runs 2 --seed 3 --stats");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("runs played: 2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stopped by: run end\n"), std::string::npos) << r.out;
    // Two arcade runs: two countdowns, two minutes of clock, two end panels.
    EXPECT_GT(SummaryValue(r.out, "frames"), 2 * 63 * 60) << r.out;
    EXPECT_NE(r.err.find("start-up to first frame: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("resident memory after 10 s of play: "), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("memory"), std::string::npos);
}

}  // namespace
