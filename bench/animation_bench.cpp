// Quick notification benchmarks: a burst of pop-ups as a busy run makes them, headless.
//
//   BM_NotificationBurst      100 scalable notifications created and shown per second of game time for
//                             10 s (60 frames a second), each growing in over 0.5 s, staying 1 s and
//                             going back to its pool by itself; pools warmed by one burst first. Items
//                             are notifications shown; the time covers the whole frame loop.
//                             allocs/show counts heap allocations inside ShowNotification,
//                             allocs/create inside CreateScalableNotication, allocs/notification
//                             everything in the timed part (the return to the pool included).
//   BM_NotificationBurstFloor the same work written by hand over a plain array: a free list of
//                             records, the same projection to the canvas, a short text per record, a
//                             linear scale-in and a countdown back to the free list.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "animation/notification_content.h"
#include "animation/quick_notification.h"
#include "animation/quick_notification_manager.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/input/screen.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "services/orvane.h"

namespace {

using OrvaneEngine::Interpolations::NotificationOptions;
using OrvaneEngine::Interpolations::QuickNotificationManager;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFrames = 600;  // 10 s
constexpr int kPerSecond = 100;
constexpr int kShown = kFrames * kPerSecond / 60;

// How many notifications frame `frame` shows: 100 a second, spread evenly.
int DueOn(int frame) {
    return (frame + 1) * kPerSecond / 60 - frame * kPerSecond / 60;
}

Host::Vector3 WorldPointOf(int i) {
    return {static_cast<float>(i % 17) * 0.5f - 4.0f, static_cast<float>(i % 7) - 3.0f, 0};
}

struct BurstScene {
    BurstScene() {
        Host::Screen::SetSize(1280, 720);
        OrvaneEngine::Orvane::ResetClassState();
        Host::GameObject* eye = Host::GameObject::Create("Main Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Host::Camera>();
        Host::GameObject* ui = Host::GameObject::Create("Canvas");
        ui->AddComponent<Host::RectTransform>();
        auto* canvas = ui->AddComponent<Host::Canvas>();
        auto* manager = Host::GameObject::Create("Notifications")->AddComponent<QuickNotificationManager>();
        manager->templates = {OrvaneEngine::Interpolations::RegisterNotificationTemplate()};
        manager->canvasRectTransform = canvas->GetRectTransform();
        manager->_camera = camera;
        options.SetEntryDuration(0.5f).SetCloseDelay(1.0f);
    }
    ~BurstScene() { Host::Screen::Reset(); }

    // One burst, counting the allocations made inside the creations and inside ShowNotification.
    void Run() {
        int made = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int k = DueOn(frame); k > 0; --k, ++made) {
                const std::size_t beforeCreate = Bench::AllocationCount();
                auto* n = QuickNotificationManager::CreateScalableNotication("Notification", options, 1.5f);
                const std::size_t beforeShow = Bench::AllocationCount();
                n->ShowNotification("+10", WorldPointOf(made));
                inShow += Bench::AllocationCount() - beforeShow;
                inCreate += beforeShow - beforeCreate;
            }
            engine.Step(kDt);
        }
        engine.StepFrames(100, kDt);  // every notification back in its pool
    }

    Host::Engine engine;
    NotificationOptions options;
    std::size_t inShow = 0, inCreate = 0;
};

void BM_NotificationBurst(benchmark::State& state) {
    BurstScene scene;
    scene.Run();  // warm the object pool and the tween pool
    scene.inShow = scene.inCreate = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        scene.Run();
        allocations += Bench::AllocationCount() - before;
    }
    const double shown = static_cast<double>(state.iterations()) * kShown;
    state.SetItemsProcessed(state.iterations() * kShown);
    state.counters["allocs/show"] = static_cast<double>(scene.inShow) / shown;
    state.counters["allocs/create"] = static_cast<double>(scene.inCreate) / shown;
    state.counters["allocs/notification"] = static_cast<double>(allocations) / shown;
}
BENCHMARK(BM_NotificationBurst)->Unit(benchmark::kMillisecond);

// The floor: what the burst has to do, without the scene, the pools and the tweens.
struct Popup {
    std::string text;
    float x = 0, y = 0, scale = 0, age = 0;
    bool live = false;
};

void BM_NotificationBurstFloor(benchmark::State& state) {
    Host::Screen::SetSize(1280, 720);
    Host::Engine engine;
    auto* camera = Host::GameObject::Create("Main Camera")->AddComponent<Host::Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    std::vector<Popup> popups(200);
    std::vector<int> free;
    for (int i = 199; i >= 0; --i) free.push_back(i);
    double checksum = 0.0;
    for (auto _ : state) {
        int made = 0;
        for (int frame = 0; frame < kFrames + 100; ++frame) {
            for (int k = frame < kFrames ? DueOn(frame) : 0; k > 0; --k, ++made) {
                Popup& p = popups[static_cast<size_t>(free.back())];
                free.pop_back();
                const Host::Vector3 world = WorldPointOf(made);
                const Host::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
                p.text = "+10";
                p.x = screen.x - 640.0f;
                p.y = screen.y - 360.0f;
                p.scale = 0.0f;
                p.age = 0.0f;
                p.live = true;
            }
            for (size_t i = 0; i < popups.size(); ++i) {
                Popup& p = popups[i];
                if (!p.live) continue;
                p.age += kDt;
                p.scale = p.age < 0.5f ? 1.5f * p.age / 0.5f : 1.5f;
                if (p.age >= 1.5f) {
                    p.live = false;
                    free.push_back(static_cast<int>(i));
                }
                checksum += p.scale;
            }
        }
        benchmark::DoNotOptimize(popups.data());
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kShown);
    Host::Screen::Reset();
}
BENCHMARK(BM_NotificationBurstFloor)->Unit(benchmark::kMillisecond);

}  // namespace
