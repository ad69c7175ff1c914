// Host core: per-frame cost of behaviour updates and routine resumption.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "host/host.h"

namespace {

struct Empty : Host::Behaviour {
    void Update() override {}
};

// A frame of N behaviours with an empty Update; time per behaviour update.
void BM_BehaviourUpdate(benchmark::State& state) {
    Host::Engine engine;
    Host::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) Host::GameObject::Create("b")->AddComponent<Empty>();
    engine.Step(0.0f);  // runs the Starts
    const auto before = Bench::AllocationCount();
    for (auto _ : state) engine.Step(0.0f);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * n);
    Host::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_BehaviourUpdate)->Arg(10000);

// Floor for BM_BehaviourUpdate: the same virtual calls over the same number of objects in a plain
// loop, with the busy count each call keeps, and nothing else of the frame.
struct FloorHook {
    virtual ~FloorHook() = default;
    virtual void Update() = 0;
    int executing = 0;
};
struct EmptyFloorHook : FloorHook {
    void Update() override {}
};
void BM_BehaviourUpdateFloor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<FloorHook>> hooks;
    for (int i = 0; i < n; ++i) hooks.push_back(std::make_unique<EmptyFloorHook>());
    std::vector<FloorHook*> list;
    for (auto& h : hooks) list.push_back(h.get());
    for (auto _ : state) {
        for (FloorHook* h : list) {
            benchmark::DoNotOptimize(h);  // an unknown object: the call stays virtual, as the engine's
            ++h->executing;
            h->Update();
            --h->executing;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BehaviourUpdateFloor)->Arg(10000);

struct Host_ : Host::Behaviour {};

Host::Routine Forever(uint64_t* counter) {
    for (;;) {
        ++*counter;
        co_await Host::NextFrame();
    }
}

// A frame resuming N routines that wait for the next frame; time per resumption.
void BM_RoutineResume(benchmark::State& state) {
    Host::Engine engine;
    const int n = static_cast<int>(state.range(0));
    auto* owner = Host::GameObject::Create("owner")->AddComponent<Host_>();
    uint64_t counter = 0;
    for (int i = 0; i < n; ++i) owner->StartRoutine(Forever(&counter));
    engine.Step(0.016f);
    const auto before = Bench::AllocationCount();
    for (auto _ : state) engine.Step(0.016f);
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RoutineResume)->Arg(100000);

// Start and finish a routine from a warm frame pool; time per routine.
Host::Routine Once(uint64_t* counter) {
    ++*counter;
    co_return;
}
void BM_RoutineStart(benchmark::State& state) {
    Host::Engine engine;
    auto* owner = Host::GameObject::Create("owner")->AddComponent<Host_>();
    uint64_t counter = 0;
    owner->StartRoutine(Once(&counter));  // warms the frame pool
    const auto before = Bench::AllocationCount();
    for (auto _ : state) owner->StartRoutine(Once(&counter));
    state.counters["allocs/start"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoutineStart);

}  // namespace
