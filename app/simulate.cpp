/*
 * Plays many seeded headless runs in parallel processes and merges their figures into two CSV
 * files, one row per run and one per game second. Simulate forks the workers, each plays its share
 * of the seeds through SimulateOne into a temporary file, and the parent waits for them all before
 * it reads and removes those files. The merge sorts by seed, so the number of workers does not
 * change the order of the rows. A single failed worker makes the whole simulation fail, with no
 * result file written.
 */
#include "app/simulate.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "app/game_run.h"
#include "game/game_item.h"
#include "game/model.h"
#include "game/tavrel_game.h"
#include "host/core/game_object.h"
#include "host/math/random.h"
#include "host/platform/file_io.h"

namespace App {

namespace {

constexpr int kFramesPerSecond = 60;

// The model's wave size bound without moving the game's random generator on.
int WaveSizeBound(Tavrel::Model& model) {
    // Asking for the bound may draw random numbers. Without putting the generator back, logging a
    // second would change what the run launches afterwards.
    const Host::Rng saved = Host::Random::Generator();
    const int bound = model.MaxItemToLaunch();
    Host::Random::Generator() = saved;
    return bound;
}

// Worker and parent both build the path here, so the two agree on it. The mode in the name keeps
// the files of different modes apart in one folder.
std::string WorkerFile(const std::filesystem::path& dir, const char* mode, int worker) {
    return (dir / (std::string(".") + mode + "-worker-" + std::to_string(worker) + ".csv")).string();
}

// A worker's file holds its runs one after another, each as its run row, then its second rows, then
// an empty line.
bool RunWorker(Tavrel::GameModes mode, int worker, int jobs, int runs, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Workers stride through the seeds, so each seed is played once: with 3 jobs and 8 runs,
    // worker 0 takes 1, 4, 7, worker 1 takes 2, 5, 8 and worker 2 takes 3, 6. A failed write ends
    // the loop early.
    for (int seed = worker + 1; seed <= runs && file; seed += jobs) {
        const SimulatedRun run = SimulateOne(mode, static_cast<std::uint64_t>(seed));
        file << run.runRow << run.secondRows << '\n';
    }
    // Closing flushes the last rows, so the stream is judged only afterwards; a disk that fills up
    // at the end still counts as a failure.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

// Fills both parts of the result: the observer adds a row per game second while Execute runs, and
// the run row is made from the final figures after it.
SimulatedRun SimulateOne(Tavrel::GameModes mode, std::uint64_t seed) {
    CommandLine line;
    line.headless = true;
    line.autoplay = true;
    line.mode = mode;
    line.seed = seed;
    GameRun run(line);
    SimulatedRun out;
    char row[160];
    run.SetFrameObserver([&](const GameRun& r) {
        // Frames are 1/60 s long here, so every 60th closes a game second: frame 180 gives the row
        // for second 3.
        if (r.Frames() % kFramesPerSecond != 0) return;
        const Tavrel::RunSummary& summary = Tavrel::CurrentRun();
        Tavrel::Model* model = Host::GameObject::FindObjectOfType<Tavrel::Model>();
        // Seconds before the model has started or after the run has ended get no row, so a run may
        // have fewer rows than seconds.
        if (!model || !model->IsStarted() || summary.ended != Tavrel::RunEnd::Running) return;
        const std::size_t flying = Host::GameObject::FindObjectsOfType<Tavrel::GameItem>().size();
        std::snprintf(row, sizeof row, "%llu,%llu,%d,%d,%d,%.2f,%d,%zu\n",
                      static_cast<unsigned long long>(seed),
                      static_cast<unsigned long long>(r.Frames() / kFramesPerSecond), model->Score(),
                      model->Life(), WaveSizeBound(*model), static_cast<double>(model->BombProbability()),
                      model->MaxBombToLaunch(), flying);
        out.secondRows += row;
    });
    (void)run.Execute();
    // Read after Execute returns, so the counts and the ending are final.
    const Tavrel::RunSummary& s = Tavrel::CurrentRun();
    std::snprintf(row, sizeof row, "%llu,%d,%.2f,%d,%d,%d,%d,%d,%s\n", static_cast<unsigned long long>(seed),
                  run.Score(), run.GameSeconds(), s.itemsLaunched, s.woodsSliced, s.bombsSliced, s.combos,
                  s.livesLost, Tavrel::RunEndName(s.ended));
    out.runRow = row;
    return out;
}

int Simulate(const CommandLine& line) {
    const auto started = std::chrono::steady_clock::now();
    const Tavrel::GameModes mode = line.mode.value_or(Tavrel::GameModes::Classic);
    const char* modeName = Tavrel::ModeName(mode);
    const int runs = line.simulate;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more workers than runs, as the others would have no seed: 3 runs on 16 cores use 3. The
    // number of runs must be at least 1, because clamp needs an upper bound not below its lower
    // one.
    const int jobs = std::clamp(line.jobs > 0 ? line.jobs : cores, 1, runs);
    const std::filesystem::path dir = line.out.empty() ? "simulation" : line.out;
    std::error_code failed;
    // A folder that exists already is no error; this overload reports through the code instead of
    // throwing.
    std::filesystem::create_directories(dir, failed);
    if (failed) {
        std::fprintf(stderr, "tavrel: cannot make the folder %s: %s\n", dir.string().c_str(),
                     failed.message().c_str());
        return 1;
    }

    // Nothing buffered may be written twice by the workers.
    std::fflush(nullptr);
    std::vector<pid_t> workers;
    for (int w = 0; w < jobs; ++w) {
        // The child gets 0 and must leave inside that branch; if it went on with the loop it would
        // fork workers of its own.
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The worker leaves without the parent's exit handlers and buffers.
            ::_exit(RunWorker(mode, w, jobs, runs, WorkerFile(dir, modeName, w)) ? 0 : 1);
        }
        // Workers started before the failure are still waited for below, and the short list then
        // marks the simulation as failed.
        if (pid < 0) {
            std::perror("tavrel: cannot start a simulation worker");
            break;
        }
        workers.push_back(pid);
    }
    bool ok = static_cast<int>(workers.size()) == jobs;
    for (const pid_t pid : workers) {
        int status = 0;
        // A signal can interrupt the wait, which is then simply repeated.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A worker killed by a signal has no exit code and counts as failed. The loop goes on
        // regardless, so none is still writing when its file is removed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }

    // Merge: a seed's rows stay together, seeds ascend.
    std::map<std::uint64_t, std::pair<std::string, std::string>> bySeed;
    // Runs through all files even after a failure, when they are only removed and not read.
    for (int w = 0; w < jobs; ++w) {
        const std::string path = WorkerFile(dir, modeName, w);
        std::string bytes;
        int errorNumber = 0;
        if (ok && Host::ReadWholeFile(path, bytes, errorNumber)) {
            std::size_t at = 0;
            while (at < bytes.size()) {
                // The empty line closes a run. In "7,a", "7,b" and an empty line, the double
                // newline is found at 7, the chunk is the first 8 characters, and the next run
                // starts at 9.
                std::size_t end = bytes.find("\n\n", at);
                if (end == std::string::npos) end = bytes.size();
                const std::string chunk = bytes.substr(at, end + 1 - at);
                const std::size_t firstEnd = chunk.find('\n');
                // The conversion stops at the first comma, so it yields the seed that opens the
                // run row.
                const std::uint64_t seed = std::stoull(chunk);
                bySeed[seed] = {chunk.substr(0, firstEnd + 1), chunk.substr(firstEnd + 1)};
                at = end + 2;
            }
        }
        std::filesystem::remove(path, failed);
    }
    // Also catches workers that ended well but left a seed out or a file that could not be read.
    if (!ok || static_cast<int>(bySeed.size()) != runs) {
        std::fprintf(stderr, "tavrel: the simulation failed: %zu of %d runs came back\n", bySeed.size(),
                     runs);
        return 1;
    }
    std::string runRows = kRunsHeader, secondRows = kSecondsHeader;
    for (const auto& [seed, rows] : bySeed) {
        runRows += rows.first;
        secondRows += rows.second;
    }
    const std::string runsPath = (dir / (std::string(modeName) + "-runs.csv")).string();
    const std::string secondsPath = (dir / (std::string(modeName) + "-seconds.csv")).string();
    std::string error;
    for (const auto& [path, bytes] : {std::pair{runsPath, runRows}, std::pair{secondsPath, secondRows}}) {
        if (!Host::WriteFileAtomically(path, bytes, error)) {
            std::fprintf(stderr, "tavrel: cannot write %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("simulated %d %s runs over %d workers in %.2f s: %s, %s\n", runs, modeName, jobs, wall,
                runsPath.c_str(), secondsPath.c_str());
    return 0;
}

}  // namespace App
