#pragma once
// GameRun: one run of the `tavrel` program, in a window or headless, from a parsed command line.
//
//   App::GameRun run(line);
//   const int code = run.Execute();   // builds the game, runs the frames, writes the files
//   std::fputs(run.Summary().c_str(), stdout);
//
// The window path opens a resizable portrait window sized to fit the display, keeps the game's 9:16
// picture with bars when resized, toggles fullscreen on F11, plays sound on the device and pauses the
// game when the window loses focus (the host reports that as an application pause). The headless path
// steps frames at exactly 1/60 s with no render or audio device: a screenshot draws the last frame
// only, and sound is mixed into memory only when it is to be written. Nothing of the machine's clock
// reaches the game there, and a headless run keeps its scores in a private store of its own (unless
// ORVANE_PERSISTENT_DIR names one), so the same arguments give the same summary on every run.

#include <cstdint>
#include <string>
#include <vector>

namespace Host {
class Engine;
}

#include "app/command_line.h"
#include "app/run_record.h"

namespace App {

class GameRun {
public:
    explicit GameRun(CommandLine line);

    // When the process started, for the start-up time of --stats (main() sets it first thing).
    static void SetProcessStart(double steadySeconds) noexcept;

    // Answers the exit code: 0; 1 when a file could not be written or a replay diverged; 2 when the
    // record to replay cannot be read (the reason is on stderr).
    int Execute();

    // One `name: value` line per figure of the run; the same for the same arguments and seed.
    [[nodiscard]] std::string Summary() const;
    // The run as one CSV row: seed, score, game seconds, items, woods, bombs, combos, lives lost,
    // how it ended (kCsvHeader names the columns).
    static constexpr const char* kCsvHeader =
        "seed,score,game_seconds,items,woods,bombs,combos,lives_lost,ended";
    [[nodiscard]] std::string CsvRow() const;
    // Once a game second, appends a row of the difficulty the model sets (kDifficultyHeader) to `rows`.
    static constexpr const char* kDifficultyHeader =
        "seed,second,score,items_in_air,bomb_probability,bomb_limit";
    void LogDifficulty(std::vector<std::string>* rows) noexcept { difficulty_ = rows; }

    // Checksum of the game's state: score, lives, clock, and every flying item's position and state.
    [[nodiscard]] static std::uint64_t StateChecksum();

    // Game seconds per second of the machine's time, for stderr only (it depends on the machine).
    [[nodiscard]] double SimulationSpeed() const noexcept { return speed_; }
    [[nodiscard]] bool RanInWindow() const noexcept { return inWindow_; }
    // False when Execute stopped before the game started (a record that cannot be replayed).
    [[nodiscard]] bool Ran() const noexcept { return ran_; }

    // Headless limits when none is given: a run ends long before, the menu shows for a moment.
    static constexpr double kDefaultRunSeconds = 600;
    static constexpr double kDefaultMenuSeconds = 10;
    // How long the end panel is given to open before a run that ended stops.
    static constexpr double kEndPanelSeconds = 1.0;

private:
    [[nodiscard]] bool StopWanted();
    [[nodiscard]] bool LoadReplay();
    void StartReplayInput(Host::Engine& engine);
    // The frame length to step next: the recorded one in a replay (which also replays the
    // application's pauses), else `seconds`.
    [[nodiscard]] float NextFrameSeconds(Host::Engine& engine, float seconds);
    void RecordFrame();
    [[nodiscard]] int WriteRecord() const;

    void SampleMemory();
    void PrintStats() const;

    CommandLine line_;
    int runsPlayed_ = 0;
    // --stats: resident memory (kB) after 10 s of play, and its peak in each game hour so far; the
    // peak count of scene objects per game hour (pooled instances are scene objects, so a pool that
    // keeps growing shows here).
    double firstFrameMs_ = -1;
    long memoryAfter10s_ = 0;
    std::vector<long> hourPeaks_;
    std::vector<std::size_t> hourObjectPeaks_;
    std::uint64_t seed_ = 1;
    std::uint64_t frames_ = 0;
    double gameSeconds_ = 0;
    double speed_ = 0;
    std::uint64_t endFrame_ = 0;  // the frame the end panel opened on (0: not yet)
    RunRecord record_;            // being written (--record) or played (--replay)
    bool recording_ = false;
    bool replaying_ = false;
    bool replayPaused_ = false;
    bool focused_ = true;
    std::vector<std::string>* difficulty_ = nullptr;
    std::uint64_t divergedAt_ = 0;  // the first frame whose checksum differs (0: none)
    std::string stoppedBy_ = "quit";
    int score_ = 0;
    int best_ = 0;
    bool inWindow_ = false;
    bool ran_ = false;
};

}  // namespace App
