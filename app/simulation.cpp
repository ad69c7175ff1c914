/*
 * Plays many autoplay seeds in forked processes and merges their results into two sorted CSV
 * files. The parent makes the output folder and the assets, forks, and waits for every worker it
 * started before it reads any rows. Each worker strides through its own seeds and hands its rows
 * back through part files, since memory written after the fork is not shared. The merge runs only
 * if all workers started and exited with 0.
 */
#include "app/simulation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_run.h"
#include "game/content/content.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/platform/file_io.h"

namespace App {

namespace {

// The worker number keeps the processes off each other's files, and Merge rebuilds the same name
// to find them: folder out, kind runs, worker 2 gives out/.runs-2.csv.
std::string PartFile(const std::string& folder, const char* kind, unsigned worker) {
    return folder + "/." + kind + "-" + std::to_string(worker) + ".csv";
}

// One worker: the seeds first, first + step, ... up to `count`, each run in this process after the
// other; its rows go to its own part files.
int Work(const CommandLine& line, unsigned worker, unsigned jobs) {
    // The framework's logs of a run (a missing sprite, a full pool) would repeat N times.
    Host::Log::SetConsoleEnabled(false);
    std::string runs, difficulty;
    // The strides split the seeds without gaps or overlap: with 8 seeds and 3 jobs, worker 0 plays
    // 1, 4, 7, worker 1 plays 2, 5, 8 and worker 2 plays 3, 6.
    for (unsigned seed = worker + 1; seed <= static_cast<unsigned>(line.simulate); seed += jobs) {
        CommandLine one;
        one.headless = true;
        one.autoplay = true;
        one.mode = line.mode;
        one.seed = seed;
        one.seconds = line.seconds;
        // Declared before run, which is given its address, so that it is destroyed after run.
        std::vector<std::string> seconds;
        GameRun run(one);
        run.LogDifficulty(&seconds);
        if (run.Execute() != 0) return 1;
        runs += run.CsvRow() + "\n";
        for (const std::string& row : seconds) difficulty += row + "\n";
    }
    std::string error;
    if (!Host::WriteFileAtomically(PartFile(line.out, "runs", worker), runs, error) ||
        !Host::WriteFileAtomically(PartFile(line.out, "difficulty", worker), difficulty, error)) {
        std::fprintf(stderr, "tavrel: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// The rows of every part, ordered by their first two numbers (seed, then second).
bool Merge(const std::string& folder, const char* kind, unsigned jobs, const char* header,
           std::string& error) {
    std::map<std::pair<unsigned long long, unsigned long long>, std::string> rows;
    for (unsigned w = 0; w < jobs; ++w) {
        const std::string part = PartFile(folder, kind, w);
        std::string text;
        int errorNumber = 0;
        if (!Host::ReadWholeFile(part, text, errorNumber)) {
            error = "a worker wrote no " + std::string(kind) + " rows";
            return false;
        }
        std::remove(part.c_str());
        for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            // A last row without a newline still counts: "1,0\n2,0" gives ends 3 and 7, then at
            // becomes 8 and the loop stops.
            if (end == std::string::npos) end = text.size();
            const std::string row = text.substr(at, end - at);
            unsigned long long seed = 0, second = 0;
            std::sscanf(row.c_str(), "%llu,%llu", &seed, &second);
            rows.emplace(std::make_pair(seed, second), row);
        }
    }
    std::string out = std::string(header) + "\n";
    for (const auto& [key, row] : rows) out += row + "\n";
    return Host::WriteFileAtomically(folder + "/" + kind + ".csv", out, error);
}

}  // namespace

int RunSimulation(const CommandLine& line) {
    const auto started = std::chrono::steady_clock::now();
    std::error_code failed;
    std::filesystem::create_directories(line.out, failed);
    if (failed) {
        std::fprintf(stderr, "tavrel: cannot make the folder %s: %s\n", line.out.c_str(),
                     failed.message().c_str());
        return 1;
    }
    // hardware_concurrency may answer 0 when the number is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // No more workers than seeds: 3 seeds on 8 cores start 3 processes, so none is left without a
    // run.
    const unsigned jobs = std::min<unsigned>(line.jobs > 0 ? static_cast<unsigned>(line.jobs) : cores,
                                             static_cast<unsigned>(line.simulate));
    {
        // The assets are made once here; every forked worker inherits them.
        Host::Engine warmUp;
        (void)Tavrel::Content::RegisterAll();
    }
    // Text still buffered here would be copied into each child and could be printed again from
    // there.
    std::fflush(stdout);
    std::vector<pid_t> workers;
    for (unsigned w = 0; w < jobs; ++w) {
        const pid_t pid = ::fork();
        // _exit leaves out the exit handlers and static destructors inherited from the parent.
        if (pid == 0) ::_exit(Work(line, w, jobs));
        if (pid < 0) {
            std::fprintf(stderr, "tavrel: cannot start a worker process\n");
            // The workers already started are still waited for below; the short list then makes
            // the exit code 1.
            break;
        }
        workers.push_back(pid);
    }
    int code = workers.size() == jobs ? 0 : 1;
    for (pid_t pid : workers) {
        int status = 0;
        // A worker killed by a signal has no exit code and counts as failed. The loop goes on, so
        // the others are reaped too.
        if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) code = 1;
    }
    std::string error;
    if (code == 0 && (!Merge(line.out, "runs", jobs, GameRun::kCsvHeader, error) ||
                      !Merge(line.out, "difficulty", jobs, GameRun::kDifficultyHeader, error))) {
        std::fprintf(stderr, "tavrel: %s\n", error.c_str());
        code = 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (code == 0) {
        std::printf("Simulated %d %s runs in %.1f s on %u workers: %s/runs.csv, %s/difficulty.csv\n",
                    line.simulate, *line.mode == Tavrel::GameModes::Arcade ? "arcade" : "classic", seconds,
                    jobs, line.out.c_str(), line.out.c_str());
    }
    return code;
}

}  // namespace App
