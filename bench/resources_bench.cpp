// Resource catalogue: the cost of one lookup, as every generated accessor pays it on every read.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "host/audio/audio_clip.h"
#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/resources.h"
#include "resources/zul_resource.h"

namespace {

using namespace OrvaneEngine::ResourceManagement;

constexpr int kNames = 60;

std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kNames; ++i) names.push_back("blade-swipe-" + std::to_string(i));
    return names;
}

// Looks up each of the 60 names in turn; time per lookup.
void RunLookups(benchmark::State& state, const std::vector<std::string>& names) {
    std::size_t next = 0;
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        auto clip = ZULResource::Find<Host::AudioClip>(Res::AudioClip, names[next]);
        benchmark::DoNotOptimize(clip);
        next = next + 1 == names.size() ? 0 : next + 1;
    }
    state.counters["allocs/lookup"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}

// The built game: the release catalogue, brought into the scene by the first lookup, answers.
void BM_CatalogueFind(benchmark::State& state) {
    Host::Engine engine;
    Host::Log::SetConsoleEnabled(false);
    Host::Application::SetMode(Host::ApplicationMode::Player);
    const std::vector<std::string> names = SoundNames();
    ReleaseDatabase* stored = ReleaseDatabase::CreateTemplate();
    for (const std::string& name : names)
        stored->Lists().Append(Res::AudioClip, name, Host::AudioClip::Create(name, 1, 1, 44100));
    for (int i = 0; i < 200; ++i) Host::GameObject::Create("scenery");  // lookups must not search the scene
    RunLookups(state, names);
    Host::Resources::Clear();
    Host::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_CatalogueFind);

// The editor: the authoring catalogue answers.
void BM_CatalogueFindAuthoring(benchmark::State& state) {
    Host::Engine engine;
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    ZULResource::Unload();
    const std::vector<std::string> names = SoundNames();
    for (const std::string& name : names)
        ZULResource::Add(Res::AudioClip, name, Host::AudioClip::Create(name, 1, 1, 44100));
    RunLookups(state, names);
    ZULResource::Unload();
    Host::Application::SetMode(Host::ApplicationMode::Player);
}
BENCHMARK(BM_CatalogueFindAuthoring);

}  // namespace
