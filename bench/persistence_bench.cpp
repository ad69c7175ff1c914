// Preference store: lookups and updates must stay flat as the store grows (an index beside each list),
// and a whole save + load must cost a small, steady time per entry.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/platform/application.h"
#include "persistence/vp.h"

using OrvaneEngine::Serialization::PrefType;
using OrvaneEngine::Serialization::VP;

namespace {

// A private persistent folder for the store, removed at the end.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
        Host::Application::SetPersistentDataPath(path_);
        VP::Unload();
    }
    ~StoreFolder() {
        VP::Unload();
        Host::Application::SetPersistentDataPath("");
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

private:
    std::string path_;
};

std::vector<std::string> IntKeys(int count) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys.push_back("score_" + std::to_string(i));
        VP::SetInt(keys.back(), i);
    }
    return keys;
}

void BM_PrefGetInt(benchmark::State& state) {
    StoreFolder folder;
    const std::vector<std::string> keys = IntKeys(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(VP::GetInt(keys[i]));
        // A stride through the keys so the hash table is not read in cache-friendly order.
        i = (i + 7919) % keys.size();
    }
}
BENCHMARK(BM_PrefGetInt)->Arg(1000)->Arg(100000);

void BM_PrefSetInt(benchmark::State& state) {
    StoreFolder folder;
    const std::vector<std::string> keys = IntKeys(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    int32_t value = 0;
    for (auto _ : state) {
        VP::SetInt(keys[i], ++value);
        i = (i + 7919) % keys.size();
    }
}
BENCHMARK(BM_PrefSetInt)->Arg(1000)->Arg(100000);

// Save, then load from the file; reported per entry (the "per_entry" counter is seconds per entry).
void BM_PrefSaveLoad(benchmark::State& state) {
    StoreFolder folder;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const std::string key = "key_" + std::to_string(i);
        switch (i % 5) {
            case 0: VP::SetInt(key, i); break;
            case 1: VP::SetFloat(key, static_cast<float>(i) * 0.5f); break;
            case 2: VP::SetString(key, "value " + std::to_string(i)); break;
            case 3: VP::SetBool(key, i % 2 == 0); break;
            default: VP::SetVector3(key, Host::Vector3(1, 2, static_cast<float>(i))); break;
        }
    }
    for (auto _ : state) {
        VP::Save();
        VP::Unload();
        benchmark::DoNotOptimize(VP::HasKey(PrefType::Integer, "key_0"));  // loads the file
    }
    state.counters["per_entry"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrefSaveLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
