// Game benchmarks: one frame of a busy classic run, headless.
//
//   BM_GameFrame          the classic play scene with at least 20 items in the air, about 10
//                         notifications showing, 30 extra looping tweens and a slice every frame; no
//                         rendering, no audio output. Items are frames.
//   BM_GameFrameFloor     the same per-frame arithmetic written as plain loops over arrays (item
//                         flight, 30 + 10 blends, a point test against every item, the blade's follow):
//                         what a frame cannot cost less than.
//   BM_RenderPlayFrame    the same scene also rendered into 720 x 1280 off-screen. Items are frames.
//   BM_RenderPlayFloor    a floor for it: the frame cleared, the background copied and every visible
//                         picture alpha-blended as a plain rectangle loop over the same areas.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/content.h"
#include "game/controller.h"
#include "game/game_item.h"
#include "game/model.h"
#include "game/r.h"
#include "game/tavrel_game.h"
#include "game/view.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/platform/application.h"
#include "host/render/camera.h"
#include "host/render/render_system.h"
#include "host/render/texture.h"
#include "persistence/vp.h"
#include "services/orvane.h"
#include "services/pool_manager.h"

namespace {

namespace R = OrvaneEngine::ResourceManagement::R;
using OrvaneEngine::Orvane;
using OrvaneEngine::ResourceManagement::PoolManager;

constexpr float kDt = 1.0f / 60.0f;
constexpr int kItems = 26;
constexpr int kTweens = 30;

// The classic scene kept busy frame after frame (see the file comment).
class BusyRun {
public:
    explicit BusyRun(bool render) : folder_(std::filesystem::temp_directory_path() / "tavrel-bench") {
        std::filesystem::create_directories(folder_);
        Host::Application::SetPersistentDataPath(folder_.string());
        OrvaneEngine::Serialization::VP::Unload();
        Orvane::ResetClassState();
        Host::Random::SetSeed(5);
        Host::Screen::SetSize(720, 1280);
        if (render) render_ = &engine_.AddSystem<Host::RenderSystem>();
        input_ = &engine_.GetOrAddSystem<Host::InputSystem>();
        Tavrel::Content::RegisterAll();
        Tavrel::RegisterScenes();
        Host::SceneManager::LoadScene(Tavrel::Scenes::kClassic);
        engine_.Step(kDt);
        for (int i = 0; i < kTweens; ++i)
            Orvane::To<float>(0.0f, 1.0f, 0.5f + 0.01f * i,
                              [p = &tweened_[static_cast<size_t>(i)]](float v) { *p = v; })
                ->SetRepeat(-1, OrvaneEngine::Interpolations::LoopTypes::Reverse)
                .Start();
        for (int i = 0; i < 120; ++i) Frame();  // the pools, routines and notifications warm up
    }
    ~BusyRun() {
        Host::Screen::Reset();
        OrvaneEngine::Serialization::VP::Unload();
        Host::Application::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Frame() {
        Tavrel::IGameModel* model = Tavrel::Controller::Current()->GetModel();
        // Lives and score held where the run neither ends nor brings bombs.
        model->SetLife(1000);
        model->SetScore(0);
        for (int i = 0; i < kItems; ++i) {
            Tavrel::GameItem*& item = items_[static_cast<size_t>(i)];
            if (!item || !item->GetGameObject()->ActiveSelf()) item = Throw(i);
        }
        if (frame_ % 9 == 0) Tavrel::View::ShowNotification("3 WOOD\nCOMBO\nX3", {0.3f, 1.2f, 0});
        // The pointer jumps onto an untouched item each frame, so every frame slices.
        Tavrel::GameItem* target = nullptr;
        for (Tavrel::GameItem* item : items_)
            if (item && !item->IsTouched()) {
                target = item;
                break;
            }
        if (target) {
            const Host::Vector3 p =
                Host::Camera::Main()->WorldToScreenPoint(target->GetTransform()->Position());
            input_->PointerMoved({p.x + (frame_ % 2 ? 1.0f : -1.0f), p.y});
            input_->PointerButton(0, true);
        }
        engine_.Step(kDt);
        ++frame_;
    }
    [[nodiscard]] int InAir() const {
        int n = 0;
        for (Tavrel::GameItem* item : items_) n += item && item->GetGameObject()->ActiveSelf();
        return n;
    }
    [[nodiscard]] Host::RenderSystem* Render() const noexcept { return render_; }

private:
    Tavrel::GameItem* Throw(int i) {
        Host::GameObject* prefabs[] = {R::gameobject::WoodA(), R::gameobject::WoodB(),
                                       R::gameobject::WoodC(), R::gameobject::WoodD(),
                                       R::gameobject::WoodE(), R::gameobject::GoldenWood()};
        Host::GameObject* go = PoolManager::Pop(prefabs[i % 6]);
        auto* item = go->GetComponent<Tavrel::GameItem>();
        const float x = -0.8f + 1.6f * static_cast<float>(i) / kItems;
        item->Launch(2.2f + 0.02f * static_cast<float>(i % 20), 0.1f * static_cast<float>(i % 5 - 2), x);
        return item;
    }

    std::filesystem::path folder_;
    Host::Engine engine_;
    Host::RenderSystem* render_ = nullptr;
    Host::InputSystem* input_ = nullptr;
    std::array<Tavrel::GameItem*, kItems> items_{};
    std::array<float, kTweens> tweened_{};
    uint64_t frame_ = 0;
};

void BM_GameFrame(benchmark::State& state) {
    BusyRun run(false);
    int inAir = 1 << 30;
    for (auto _ : state) {
        run.Frame();
        inAir = std::min(inAir, run.InAir());
    }
    state.counters["min items in air"] = inAir;
    state.counters["woods sliced"] = Tavrel::CurrentRun().woodsSliced;
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

// What one frame of that run computes, as plain loops: the flight of 26 items, 40 blends (30 tweens
// and 10 notification scales), a point-in-circle test against every item and the blade's follow.
void BM_GameFrameFloor(benchmark::State& state) {
    struct Item {
        float x, y, vx, vy;
    };
    std::array<Item, kItems> items{};
    for (int i = 0; i < kItems; ++i) items[static_cast<size_t>(i)] = {0.1f * i, 0, 0.2f, 2.5f};
    std::array<float, 40> blends{};
    float t = 0, bladeX = 0, bladeY = 0;
    int hits = 0;
    for (auto _ : state) {
        t += kDt;
        for (Item& it : items) {
            it.vy -= 2.0f * kDt;
            it.x += it.vx * kDt;
            it.y += it.vy * kDt;
            if (it.y <= -1) it = {it.x, 0, it.vx, 2.5f};
        }
        const float u = t - std::floor(t);
        for (size_t i = 0; i < blends.size(); ++i)
            blends[i] = u * u * (3 - 2 * u) + 0.001f * static_cast<float>(i);
        const float px = items[0].x, py = items[0].y;
        for (const Item& it : items)
            hits += (it.x - px) * (it.x - px) + (it.y - py) * (it.y - py) <= 0.17f * 0.17f;
        bladeX += (px - bladeX) * 0.5f;
        bladeY += (py - bladeY) * 0.5f;
        benchmark::DoNotOptimize(blends.data());
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(bladeX + bladeY);
    }
}
BENCHMARK(BM_GameFrameFloor)->Unit(benchmark::kMicrosecond);

void BM_RenderPlayFrame(benchmark::State& state) {
    BusyRun run(true);
    for (auto _ : state) run.Frame();
    state.counters["commands"] = run.Render()->LastFrameStats().commands;
}
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond);

// The frame's pixels as plain loops: clear, the full-screen background copied, then 40 pictures of
// 120 x 120 pixels (the items and their effects) and the HUD's 12 labels and buttons of 200 x 90
// alpha-blended, all over a 720 x 1280 RGBA8 array.
void BM_RenderPlayFloor(benchmark::State& state) {
    constexpr int kW = 720, kH = 1280;
    std::vector<uint32_t> frame(static_cast<size_t>(kW) * kH), background(frame.size(), 0xff406080u);
    std::vector<uint32_t> picture(120 * 120, 0x80c08040u);
    auto blend = [&](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h && y < kH; ++y)
            for (int x = x0; x < x0 + w && x < kW; ++x) {
                uint32_t& d = frame[static_cast<size_t>(y) * kW + static_cast<size_t>(x)];
                const uint32_t s =
                    picture[static_cast<size_t>((y - y0) % 120) * 120 + static_cast<size_t>((x - x0) % 120)];
                const uint32_t a = s >> 24, ia = 255 - a;
                uint32_t out = 0xff000000u;
                for (int shift = 0; shift < 24; shift += 8) {
                    const uint32_t c = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * ia) / 255;
                    out |= c << shift;
                }
                d = out;
            }
    };
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), 0xff000000u);
        std::copy(background.begin(), background.end(), frame.begin());
        for (int i = 0; i < 40; ++i) blend((i * 97) % 600, (i * 211) % 1160, 120, 120);
        for (int i = 0; i < 12; ++i) blend((i * 53) % 520, 1100 - (i % 4) * 90, 200, 90);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_RenderPlayFloor)->Unit(benchmark::kMillisecond);

}  // namespace
