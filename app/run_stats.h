#pragma once
// RunStats: what a run costs the machine, for `--stats`: the time from the process's start to its
// first rendered frame, the resident memory after 10 s of play, and over long runs (`--runs`) the
// peak resident memory of the first and of the last hour of game time, which show whether memory
// stays flat, with the first and last hour's largest number of pooled objects, which show whether
// the pools stay bounded.
//
//   RunStats stats;
//   run.SetFrameObserver([&](const GameRun& r) { stats.Frame(r.Frames(), r.GameSeconds()); });
//   ... run.Execute() ...
//   std::fputs(stats.StartupReport().c_str(), stdout);
//
// Memory is read from /proc/self (Linux); where that is missing the figures read 0.

#include <cstdint>
#include <deque>
#include <string>

namespace App {

// Seconds since this process was started by the system (its start time in /proc/self/stat, which
// counts from before the program's own code ran); 10 ms resolution. Negative when unknown.
[[nodiscard]] double ProcessAgeSeconds();
// Resident memory of this process now, in bytes (0 when unknown).
[[nodiscard]] std::int64_t ResidentBytes();

class RunStats {
public:
    static constexpr int kFramesPerSample = 60;  // one sample a game second at 60 frames a second
    static constexpr double kPlaySeconds = 10;   // the "after 10 s of play" figure
    static constexpr double kHour = 3600;

    // After every frame: `frames` frames stepped so far, `gameSeconds` of game time in them.
    void Frame(std::uint64_t frames, double gameSeconds);

    [[nodiscard]] double StartupSeconds() const noexcept { return startup_; }
    [[nodiscard]] std::int64_t ResidentAfterPlay() const noexcept { return afterPlay_; }
    [[nodiscard]] std::int64_t FirstHourPeak() const noexcept { return firstHourPeak_; }
    [[nodiscard]] std::int64_t LastHourPeak() const;
    [[nodiscard]] int FirstHourPooled() const noexcept { return firstHourPooled_; }
    [[nodiscard]] int LastHourPooled() const;
    // `name: value` lines: start-up and memory after 10 s of play.
    [[nodiscard]] std::string StartupReport() const;
    // The first and last hour's peaks, once the run has lasted two hours of game time (else empty).
    [[nodiscard]] std::string HoursReport() const;

private:
    double startup_ = -1;
    std::int64_t afterPlay_ = 0;
    std::int64_t firstHourPeak_ = 0;
    int firstHourPooled_ = 0;
    double lastSample_ = 0;
    struct Sample {
        double gameSeconds;
        std::int64_t resident;
        int pooled;
    };
    std::deque<Sample> lastHour_;  // one a game second, an hour long
};

}  // namespace App
