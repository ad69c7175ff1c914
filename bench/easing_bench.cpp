// Easing: the per-frame cost of one eased blend (every running tween pays it once a frame).

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "tween/easing.h"

namespace {

using OrvaneEngine::Interpolations::Easing;
using OrvaneEngine::Interpolations::EaseTypes;
using OrvaneEngine::Interpolations::kEaseTypeCount;
using OrvaneEngine::Interpolations::RotationModes;

template <class Blend>
void Measure(benchmark::State& state, Blend blend) {
    float t = 0.0f;
    int kind = 0;
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        t += 0.0137f;
        if (t >= 1.0f) t -= 1.0f;
        kind = kind + 1 == kEaseTypeCount ? 0 : kind + 1;
        benchmark::DoNotOptimize(blend(static_cast<EaseTypes>(kind), t));
    }
    state.counters["allocs/blend"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

// The scalar blend over all 42 kinds in turn.
void BM_EasingEquation(benchmark::State& state) {
    Measure(state, [](EaseTypes type, float t) { return Easing::Equation(type, 0.0f, 10.0f, t); });
}
BENCHMARK(BM_EasingEquation);

// A position tween's blend through the generic entry point.
void BM_EasingEaseVector3(benchmark::State& state) {
    Measure(state, [](EaseTypes type, float t) {
        return Easing::Ease<Host::Vector3>(type, {0, 0, 0}, {1, 2, 3}, t, nullptr, RotationModes::Fast);
    });
}
BENCHMARK(BM_EasingEaseVector3);

// A rotation tween with Euler-angle blending.
void BM_EasingEaseQuaternionAround360(benchmark::State& state) {
    const Host::Quaternion from = Host::Quaternion::Euler(10, 20, 350);
    const Host::Quaternion to = Host::Quaternion::Euler(80, 200, 10);
    Measure(state, [&](EaseTypes type, float t) {
        return Easing::Ease<Host::Quaternion>(type, from, to, t, nullptr, RotationModes::Around360);
    });
}
BENCHMARK(BM_EasingEaseQuaternionAround360);

// A custom curve of eight keys.
void BM_EasingCustomCurve(benchmark::State& state) {
    Host::AnimationCurve curve;
    for (int i = 0; i < 8; ++i) curve.AddKey(Host::Keyframe(i / 7.0f, (i % 2) ? 1.1f : 0.2f, 0.5f, -0.5f));
    Measure(state, [&](EaseTypes, float t) { return Easing::Ease(EaseTypes::Custom, 0.0f, 10.0f, t, &curve); });
}
BENCHMARK(BM_EasingCustomCurve);

}  // namespace
