// Headless mixing speed; the counter "realtime" is seconds of sound mixed per second.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "host/audio/audio.h"
#include "host/host.h"

namespace {

void BM_HeadlessMix(benchmark::State& state) {
    Host::Engine engine;
    auto& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    Host::HeadlessMixer& mixer = *audio.Headless();
    mixer.SetCaptureLimit(0);  // measure the mixing, not the growth of the kept output
    // 32 looping voices: mono and stereo clips, half at their own rate (copied), half re-pitched
    // (interpolated), as a busy moment of the game would have them.
    for (int v = 0; v < 32; ++v) {
        const int channels = v % 2 ? 2 : 1;
        std::vector<float> data(44100u * static_cast<size_t>(channels));
        for (size_t i = 0; i < data.size(); ++i) data[i] = 0.1f * std::sin(0.01f * static_cast<float>(i + v));
        auto clip = Host::AudioClip::Create("voice", 44100, channels, 44100, std::move(data));
        auto* source = Host::GameObject::Create("speaker")->AddComponent<Host::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetPitch(v % 4 < 2 ? 1.0f : 0.9f + 0.01f * static_cast<float>(v));
        source->Play();
    }
    constexpr int kBlock = 1024;
    for (auto _ : state) {
        mixer.Mix(kBlock);
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations()) * kBlock;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["realtime"] =
        benchmark::Counter(frames / Host::HeadlessMixer::kSampleRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessMix);

}  // namespace
