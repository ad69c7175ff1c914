// Start-up cost of the game's content: every picture drawn and every sound synthesised, as
// Content::RegisterAll does once per process. The floor writes the same pixels (four floats each,
// as the canvases hold them) and the same samples with a trivial value, on one thread.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/content/content.h"
#include "game/content/sprites.h"
#include "host/audio/audio_clip.h"

namespace {

void BM_ContentMakeAll(benchmark::State& state) {
    for (auto _ : state) {
        Tavrel::Content::Assets assets = Tavrel::Content::MakeAll(static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(assets.sprites.data());
    }
}
BENCHMARK(BM_ContentMakeAll)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContentMakeAllFloor(benchmark::State& state) {
    std::size_t pixels = 0, samples = 0;
    for (const Tavrel::Content::SpriteArt& art : Tavrel::Content::SpriteArts())
        pixels += static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height);
    for (const auto& [name, clip] : Tavrel::Content::MakeAll().clips) samples += clip->Data().size();
    for (auto _ : state) {
        std::vector<float> canvas(pixels * 4);
        for (std::size_t i = 0; i < canvas.size(); ++i)
            canvas[i] = static_cast<float>(i & 255) * (1.0f / 255);
        std::vector<float> wave(samples);
        for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = static_cast<float>(i & 1023) * (1.0f / 1023);
        benchmark::DoNotOptimize(canvas.data());
        benchmark::DoNotOptimize(wave.data());
    }
}
BENCHMARK(BM_ContentMakeAllFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
