// Point queries: the slicing hit test of the game against a crowded world.

#include <benchmark/benchmark.h>

#include <vector>

#include "host/host.h"
#include "host/physics/physics.h"

namespace {

constexpr int kItemLayer = 8;

// 200 colliders on the queried layer and 10,000 on the others, all over the same 20 x 20 area, so a
// query that looked at every layer would meet about fifty times as many candidates.
struct CrowdedWorld {
    Host::Engine engine;
    std::vector<Host::GameObject*> items;
    std::vector<Host::Vector2> points;

    CrowdedWorld() {
        Host::Rng rng(42);
        for (int i = 0; i < 10200; ++i) {
            Host::GameObject* go = Host::GameObject::Create("c");
            go->GetTransform()->SetPosition({rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f), 0});
            go->GetTransform()->SetEulerAngles({0, 0, rng.Range(0.0f, 360.0f)});
            const bool item = i % 51 == 0;
            go->SetLayer(item ? kItemLayer : (i % 8));
            if (i % 2)
                go->AddComponent<Host::CircleCollider2D>()->SetRadius(rng.Range(0.2f, 0.6f));
            else
                go->AddComponent<Host::BoxCollider2D>()->SetSize(
                    {rng.Range(0.4f, 1.2f), rng.Range(0.4f, 1.2f)});
            if (item) items.push_back(go);
        }
        for (int i = 0; i < 1024; ++i)
            points.emplace_back(rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f));
        Host::Physics2D::SyncTransforms();
    }
};

void BM_PointQuery(benchmark::State& state) {
    CrowdedWorld world;
    std::vector<Host::Collider2D*> hits;
    hits.reserve(64);
    size_t i = 0, found = 0;
    for (auto _ : state) {
        found += static_cast<size_t>(
            Host::Physics2D::OverlapPointNonAlloc(world.points[i++ & 1023], hits, 1 << kItemLayer));
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointQuery);

// The game's frame: its flying items moved by their own code, then one query. Moving anything makes
// the next query compare every body with its object once.
void BM_PointQueryAfterItemsMoved(benchmark::State& state) {
    CrowdedWorld world;
    std::vector<Host::Collider2D*> hits;
    hits.reserve(64);
    size_t i = 0;
    for (auto _ : state) {
        for (Host::GameObject* go : world.items) go->GetTransform()->Translate({0.001f, 0, 0});
        Host::Physics2D::OverlapPointNonAlloc(world.points[i++ & 1023], hits, 1 << kItemLayer);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_PointQueryAfterItemsMoved);

}  // namespace
