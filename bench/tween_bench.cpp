// Tween engine benchmarks: the per-frame step of many running tweens, and starting a tween from a
// warm pool.
//
//   BM_TweenStep/N      N float tweens 0 -> 1 over 1 s with QuadInOut, all started, then 60 frames of
//                       1/60 s through the host's frame loop. Items are tween-steps (N x 60).
//   BM_FloorLoop/N      the floor: the same 60 x N steps written by hand, no framework code (an array of
//                       {start, end, duration, elapsed}, quadratic in-out inline, values to an array).
//   BM_BareEaseLoop/N   the same loop blending through the easing picked once per run
//                       (Easing::EquationFor), so the cost of the easing call itself shows.
//   BM_TweenStart       Orvane::To<float> + Start from a warm pool. Items are tweens.
// The allocs/step and allocs/start counters count heap allocations in the timed part (0 when warm).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "host/core/engine.h"
#include "services/orvane.h"
#include "tween/easing.h"

namespace {

using OrvaneEngine::Orvane;
using OrvaneEngine::Interpolations::EaseTypes;
using OrvaneEngine::Interpolations::Easing;
using OrvaneEngine::Interpolations::InterpolablePtr;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 60;

void StartTweens(std::vector<float>& values) {
    for (float& slot : values)
        Orvane::To<float>(0.0f, 1.0f, 1.0f, [p = &slot](float v) { *p = v; })->SetEase(EaseTypes::QuadInOut).Start();
}

void BM_TweenStep(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    Host::Engine engine;
    Orvane::ResetClassState();
    std::vector<float> values(n, 0.0f);
    double checksum = 0.0;
    std::size_t allocations = 0;
    // Warm: one untimed round leaves the pools, the routine records and the queues at full size.
    StartTweens(values);
    engine.StepFrames(kFrames + 4, kDt);
    for (auto _ : state) {
        state.PauseTiming();
        StartTweens(values);
        const std::size_t before = Bench::AllocationCount();
        state.ResumeTiming();

        engine.StepFrames(kFrames, kDt);

        state.PauseTiming();
        allocations += Bench::AllocationCount() - before;
        for (float v : values) checksum += v;
        // Let every tween finish and go back to its pool, so the next round starts warm.
        engine.StepFrames(4, kDt);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kFrames);
    state.counters["checksum"] = checksum / static_cast<double>(state.iterations());
    state.counters["allocs/step"] = static_cast<double>(allocations) /
                                    static_cast<double>(state.iterations() * static_cast<int64_t>(n) * kFrames);
}
BENCHMARK(BM_TweenStep)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

struct FloorTween {
    float start, end, duration, elapsed;
};

void BM_FloorLoop(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<FloorTween> tweens(n, FloorTween{0.0f, 1.0f, 1.0f, 0.0f});
    std::vector<float> values(n, 0.0f);
    double checksum = 0.0;
    for (auto _ : state) {
        for (FloorTween& t : tweens) t.elapsed = 0.0f;
        for (int frame = 0; frame < kFrames; ++frame)
            for (size_t i = 0; i < n; ++i) {
                FloorTween& t = tweens[i];
                t.elapsed += kDt;
                const float x = t.elapsed >= t.duration ? 1.0f : t.elapsed / t.duration;
                const float change = t.end - t.start;
                const float u = 1.0f - x;
                values[i] = x < 0.5f ? t.start + 2.0f * change * x * x : t.end - 2.0f * change * u * u;
            }
        benchmark::DoNotOptimize(values.data());
        for (float v : values) checksum += v;
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kFrames);
}
BENCHMARK(BM_FloorLoop)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_BareEaseLoop(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<float> values(n, 0.0f), timers(n, 0.0f);
    double checksum = 0.0;
    for (auto _ : state) {
        std::fill(timers.begin(), timers.end(), 0.0f);
        const Easing::ScalarEase ease = Easing::EquationFor(EaseTypes::QuadInOut);
        for (int frame = 0; frame < kFrames; ++frame)
            for (size_t i = 0; i < n; ++i) {
                timers[i] += kDt;
                values[i] = ease(0.0f, 1.0f, timers[i] / 1.0f);
            }
        benchmark::DoNotOptimize(values.data());
        for (float v : values) checksum += v;
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kFrames);
}
BENCHMARK(BM_BareEaseLoop)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_TweenStart(benchmark::State& state) {
    constexpr size_t kBatch = 1000;
    Host::Engine engine;
    Orvane::ResetClassState();
    std::vector<float> values(kBatch, 0.0f);
    std::vector<InterpolablePtr> batch(kBatch);
    auto startBatch = [&] {
        for (size_t i = 0; i < kBatch; ++i) {
            auto tween = Orvane::To<float>(0.0f, 1.0f, 1.0f, [p = &values[i]](float v) { *p = v; });
            tween->Start();
            batch[i] = std::move(tween);
        }
    };
    auto endBatch = [&] {
        for (auto& tween : batch) {
            tween->Terminate();
            tween.reset();
        }
        engine.Step(kDt);  // the drivers see their run ended and give their frames back
    };
    // Warm: the pool, the routine records and the coroutine frames all exist after one round.
    startBatch();
    endBatch();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        startBatch();
        allocations += Bench::AllocationCount() - before;
        state.PauseTiming();
        endBatch();
        state.ResumeTiming();
    }
    state.counters["allocs/start"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kBatch);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatch));
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenStart);

}  // namespace
