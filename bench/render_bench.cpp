// Rendering benchmarks: whole frames drawn headless by the software renderer.

#include <benchmark/benchmark.h>

#include <string>

#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/render.h"

namespace {

// 500 sprites (a fifth of them turned) and 50 world texts on a 1280 x 720 frame, every frame
// drawn from scratch: the cost of one frame of a busy scene on one core.
void BM_RenderFrame(benchmark::State& state) {
    Host::Engine engine;
    Host::Screen::SetSize(1280, 720);
    Host::Random::SetSeed(7);
    auto& render = engine.AddSystem<Host::RenderSystem>();
    auto* cameraObject = Host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Host::Camera>()->SetBackgroundColor({0.1f, 0.1f, 0.15f, 1});

    std::shared_ptr<Host::Sprite> sprites[8];
    for (int i = 0; i < 8; ++i) {
        auto texture = Host::Texture::Solid(32, 32, Host::Color::HSVToRGB(static_cast<float>(i) / 8, 0.7f, 0.9f));
        sprites[i] = Host::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 64);
    }
    for (int i = 0; i < 500; ++i) {
        auto* go = Host::GameObject::Create("Sprite");
        go->GetTransform()->SetPosition({Host::Random::Range(-8.5f, 8.5f), Host::Random::Range(-4.8f, 4.8f), 0});
        if (i % 5 == 0) go->GetTransform()->SetEulerAngles({0, 0, Host::Random::Range(0.0f, 90.0f)});
        auto* r = go->AddComponent<Host::SpriteRenderer>();
        r->SetSprite(sprites[i % 8]);
        r->SetSortingOrder(i % 3);
        r->SetColor({1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f});
    }
    for (int i = 0; i < 50; ++i) {
        auto* go = Host::GameObject::Create("Text");
        go->GetTransform()->SetPosition({Host::Random::Range(-8.0f, 6.0f), Host::Random::Range(-4.5f, 4.5f), 0});
        auto* t = go->AddComponent<Host::TextMesh>();
        t->SetText("Score " + std::to_string(i * 37));
        t->SetFontSize(24);
        t->SetCharacterSize(0.25f);
    }
    engine.Step(1.0f / 60.0f);  // warm the device copies of textures and texts
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(render.LastFrameStats().commands);
    }
    state.counters["commands"] = render.LastFrameStats().commands;
    Host::Screen::Reset();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace
