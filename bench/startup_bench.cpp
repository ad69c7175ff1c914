// The `tavrel` program's start-up and memory, measured on the built program as a user starts it.
//
//   BM_TavrelStartUp          `tavrel --headless --mode arcade --frames 1 --stats`: process start to exit
//                             (wall time per iteration), with the program's own start-up to first
//                             frame as the counter first_frame_ms. Target: under 300 ms.
//   BM_ProcessStartFloor      the same fork, exec and wait of /bin/true: what starting any process costs
//                             on this machine.
//   BM_TavrelResidentAfter10s 10 s of arcade autoplay with --stats: the resident memory the program
//                             reports then (counter resident_mb; target under 80 MB), beside the floor
//                             counter content_mb: the pixels and samples of every sprite and clip the
//                             game makes, which it cannot hold less than.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "game/content/content.h"
#include "host/audio/audio_clip.h"
#include "host/core/engine.h"
#include "host/platform/resources.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"

// Built only beside the program (bench/CMakeLists.txt names it).
#ifdef TAVREL_PROGRAM

extern char** environ;

namespace {

// Runs `command` through the shell and answers its stderr and stdout together; "" when it fails.
std::string Run(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    return ::pclose(pipe) == 0 ? out : std::string();
}

// The number after `name: ` in the program's output (0 when missing).
double Figure(const std::string& out, const std::string& name) {
    const std::size_t at = out.find(name + ": ");
    return at == std::string::npos ? 0 : std::atof(out.c_str() + at + name.size() + 2);
}

const std::string kProgram = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + TAVREL_PROGRAM;

void BM_TavrelStartUp(benchmark::State& state) {
    double firstFrame = 0;
    for (auto _ : state) {
        const std::string out = Run(kProgram + " --headless --mode arcade --frames 1 --stats");
        if (out.empty()) {
            state.SkipWithError("tavrel failed");
            return;
        }
        firstFrame += Figure(out, "start-up to first frame");
    }
    state.counters["first_frame_ms"] = firstFrame / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TavrelStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_ProcessStartFloor(benchmark::State& state) {
    char* argv[] = {const_cast<char*>("/bin/true"), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (::posix_spawn(&pid, "/bin/true", nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start /bin/true");
            return;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}
BENCHMARK(BM_ProcessStartFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TavrelResidentAfter10s(benchmark::State& state) {
    double resident = 0;
    for (auto _ : state) {
        const std::string out = Run(kProgram + " --headless --mode arcade --autoplay --seconds 10 --stats");
        resident = Figure(out, "resident memory after 10 s of play");
    }
    // The floor: what the made content occupies as plain pixels and samples.
    Host::Engine engine;
    Tavrel::Content::RegisterAll();
    double bytes = 0;
    std::set<const Host::Texture*> textures;  // sprites may share one
    for (const auto& sprite : Host::Resources::LoadAll<Host::Sprite>()) {
        const Host::Texture* texture = sprite ? sprite->Texture().get() : nullptr;
        if (texture && textures.insert(texture).second) bytes += 4.0 * texture->Width() * texture->Height();
    }
    for (const auto& clip : Host::Resources::LoadAll<Host::AudioClip>())
        if (clip) bytes += sizeof(float) * static_cast<double>(clip->Samples()) * clip->Channels();
    state.counters["resident_mb"] = resident;
    state.counters["content_mb"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_TavrelResidentAfter10s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

#endif  // TAVREL_PROGRAM
