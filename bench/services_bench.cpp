// Services: pooling and sound effects on the hot paths of a run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "host/audio/audio.h"
#include "host/host.h"
#include "services/pool_manager.h"
#include "services/sound_manager.h"

namespace {

struct Piece : Host::Behaviour {
    int value = 0;
};

// A part whose class has enable and disable hooks: game code runs on every activation, so the engine
// walks the instance over weak references.
struct LitPiece : Host::Behaviour {
    int lit = 0;

protected:
    void OnEnable() override { ++lit; }
    void OnDisable() override { --lit; }
};

// Pops an instance of `tpl` from a warm pool and pushes it back: time per pair.
void PopPushPairs(benchmark::State& state, Host::Engine& engine, Host::GameObject* tpl) {
    using OrvaneEngine::ResourceManagement::PoolManager;
    // Make the pool and let one instance live a frame, so it has had its Start and the engine knows
    // it needs no per-frame hooks; that instance is the top of the stack from then on.
    Host::GameObject* warm = PoolManager::Pop(tpl);
    engine.Step(0.016f);
    PoolManager::Push(warm);
    engine.Step(0.016f);
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        Host::GameObject* go = PoolManager::Pop(tpl);
        PoolManager::Push(go);
        benchmark::DoNotOptimize(go);
    }
    state.counters["allocs/pair"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

// A 10-component template: the transform and nine parts without hooks.
void BM_PoolPopPush(benchmark::State& state) {
    Host::Engine engine;
    Host::GameObject* tpl = Host::GameObject::CreateTemplate("Wood");
    for (int i = 0; i < 9; ++i) tpl->AddComponent<Piece>();  // the transform makes ten
    PopPushPairs(state, engine, tpl);
}
BENCHMARK(BM_PoolPopPush);

// The same with one of the nine parts hooked.
void BM_PoolPopPushHooked(benchmark::State& state) {
    Host::Engine engine;
    Host::GameObject* tpl = Host::GameObject::CreateTemplate("Wood");
    for (int i = 0; i < 8; ++i) tpl->AddComponent<Piece>();
    tpl->AddComponent<LitPiece>();
    PopPushPairs(state, engine, tpl);
}
BENCHMARK(BM_PoolPopPushHooked);

// The floor for the pairs above: a hand-written stack of ten-part objects, each part a virtual
// enable/disable call and a flag, the object placed at the origin under an unmoved parent.
struct FloorPart {
    virtual ~FloorPart() = default;
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    bool enabled = false;
};
struct FloorObject {
    std::vector<std::unique_ptr<FloorPart>> parts;
    Host::Vector3 local;
    bool active = false;
};
void BM_PoolPopPushFloor(benchmark::State& state) {
    FloorObject object;
    for (int i = 0; i < 10; ++i) object.parts.push_back(std::make_unique<FloorPart>());
    std::vector<FloorObject*> stack{&object};
    const Host::Vector3 parentPosition{0, 0, 0};
    for (auto _ : state) {
        FloorObject* go = stack.back();
        stack.pop_back();
        go->local = Host::Vector3::Zero() - parentPosition;
        go->active = true;
        for (auto& p : go->parts) {
            p->enabled = true;
            p->OnEnable();
        }
        stack.push_back(go);
        go->active = false;
        for (auto it = go->parts.rbegin(); it != go->parts.rend(); ++it) {
            (*it)->enabled = false;
            (*it)->OnDisable();
        }
        benchmark::DoNotOptimize(go);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolPopPushFloor);

// A non-positional effect on the headless mixer: time per call.
void BM_PlayEffect(benchmark::State& state) {
    Host::Engine engine;
    auto& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    std::vector<float> samples(4410, 0.1f);
    auto clip = Host::AudioClip::Create("hit", 4410, 1, 44100, samples);
    OrvaneEngine::SoundManager::PlayEffect(clip);
    int calls = 0;
    for (auto _ : state) {
        OrvaneEngine::SoundManager::PlayEffect(clip);
        // Keep the voice list and the play record bounded, as frames would.
        if (++calls % 64 == 0) {
            state.PauseTiming();
            audio.StopAll();
            if (auto* mixer = audio.Headless()) mixer->ClearPlays();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayEffect);

}  // namespace
