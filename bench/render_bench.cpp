// Rendering benchmarks: whole frames drawn headless by the software renderer.
//
//   BM_RenderFrame        500 sprites and 50 texts on a 1280 x 720 frame.
//   BM_TurnedQuads        the turned pictures of a busy play frame drawn into a 720 x 1280 software
//                         target: 220 particles of 24 x 24 pixels from a 64 x 64 picture, tinted and
//                         blended, and 55 opaque wood halves of 120 x 72, copied. Items are quads.
//   BM_TurnedQuadsFloor   a floor for it: the same number of pixels per quad sampled and blended (or
//                         copied) as plain loops over upright rectangles.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/draw_list.h"
#include "host/render/render.h"
#include "host/render/render_backend_internal.h"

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
        auto texture =
            Host::Texture::Solid(32, 32, Host::Color::HSVToRGB(static_cast<float>(i) / 8, 0.7f, 0.9f));
        sprites[i] = Host::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 64);
    }
    for (int i = 0; i < 500; ++i) {
        auto* go = Host::GameObject::Create("Sprite");
        go->GetTransform()->SetPosition(
            {Host::Random::Range(-8.5f, 8.5f), Host::Random::Range(-4.8f, 4.8f), 0});
        if (i % 5 == 0) go->GetTransform()->SetEulerAngles({0, 0, Host::Random::Range(0.0f, 90.0f)});
        auto* r = go->AddComponent<Host::SpriteRenderer>();
        r->SetSprite(sprites[i % 8]);
        r->SetSortingOrder(i % 3);
        r->SetColor({1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f});
    }
    for (int i = 0; i < 50; ++i) {
        auto* go = Host::GameObject::Create("Text");
        go->GetTransform()->SetPosition(
            {Host::Random::Range(-8.0f, 6.0f), Host::Random::Range(-4.5f, 4.5f), 0});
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

constexpr int kTargetW = 720, kTargetH = 1280;
constexpr int kParticles = 220, kWoods = 55;
constexpr int kParticleSide = 24, kWoodW = 120, kWoodH = 72;

// The particle's alpha falls off from its centre; the wood is opaque.
std::shared_ptr<Host::Texture> ParticlePicture() {
    auto t = Host::Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f) / 32.0f;
            t->SetPixel(x, y, {1.0f, 0.85f, 0.3f, std::max(0.0f, 1.0f - d)});
        }
    return t;
}

// Where quad `i` of `count` sits: spread over the frame, every one at its own angle.
Host::Vector2 Place(int i, int count) {
    return {60.0f + static_cast<float>((i * 131) % 600), 60.0f + static_cast<float>((i * 1160) / count)};
}

void AddTurned(Host::DrawList& list, const Host::Texture* texture, Host::Vector2 centre, float w, float h,
               float degrees, Host::Color tint) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const float hx[4] = {-w / 2, w / 2, w / 2, -w / 2}, hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    Host::Vector2 corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = {centre.x + hx[k] * c - hy[k] * s, centre.y + hx[k] * s + hy[k] * c};
    list.AddQuad(texture, corners, {0, 0, 1, 1}, tint);
}

void BM_TurnedQuads(benchmark::State& state) {
    Host::detail::SoftwareTarget target;
    if (!target.Resize(kTargetW, kTargetH)) {
        state.SkipWithError("no software target");
        return;
    }
    const auto particle = ParticlePicture();
    const auto wood = Host::Texture::Solid(kWoodW, kWoodH, {0.55f, 0.35f, 0.2f, 1});
    Host::DrawList list;
    for (int i = 0; i < kParticles; ++i)
        AddTurned(list, particle.get(), Place(i, kParticles), kParticleSide, kParticleSide, 7.0f + 37.0f * i,
                  {1, 1, 1, 0.8f});
    for (int i = 0; i < kWoods; ++i)
        AddTurned(list, wood.get(), Place(i * 4 + 1, kParticles), kWoodW, kWoodH, 5.0f + 23.0f * i,
                  Host::Color::White());
    Host::detail::SdlCanvas& canvas = target.Canvas();
    Host::detail::ClearCanvas(canvas, Host::Color::Black());
    for (auto _ : state) {
        Host::detail::DrawCommands(canvas, list);
        if (canvas.renderer) SDL_RenderFlush(canvas.renderer);
    }
    state.SetItemsProcessed(state.iterations() * (kParticles + kWoods));
}
BENCHMARK(BM_TurnedQuads)->Unit(benchmark::kMicrosecond);

void BM_TurnedQuadsFloor(benchmark::State& state) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kTargetW) * kTargetH, 0xff000000u);
    std::vector<std::uint32_t> particle(64 * 64),
        wood(static_cast<std::size_t>(kWoodW) * kWoodH, 0xff8c5933u);
    for (int i = 0; i < 64 * 64; ++i)
        particle[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i % 256) << 24 | 0xffd94du;
    // One quad as an upright w x h rectangle at (x0, y0): nearest texels stepped in 16.16 fixed point,
    // then blended with (s * a + d * (255 - a)) / 255 or copied.
    auto draw = [&](const std::vector<std::uint32_t>& tex, int tw, int th, int x0, int y0, int w, int h,
                    bool blend) {
        const int du = (tw << 16) / w, dv = (th << 16) / h;
        for (int y = 0, v = 0; y < h; ++y, v += dv) {
            std::uint32_t* out = frame.data() + static_cast<std::size_t>(y0 + y) * kTargetW + x0;
            const std::uint32_t* row =
                tex.data() + static_cast<std::size_t>(v >> 16) * static_cast<std::size_t>(tw);
            for (int x = 0, u = 0; x < w; ++x, u += du) {
                const std::uint32_t s = row[u >> 16];
                if (!blend) {
                    out[x] = s;
                    continue;
                }
                const std::uint32_t a = (s >> 24) * 204 / 255, ia = 255 - a, d = out[x];
                std::uint32_t p = 0xff000000u;
                for (int shift = 0; shift < 24; shift += 8)
                    p |= ((((s >> shift) & 0xffu) * a + ((d >> shift) & 0xffu) * ia) / 255) << shift;
                out[x] = p;
            }
        }
    };
    // A turned quad of w x h covers w * h pixels: the floor's rectangles cover as many.
    for (auto _ : state) {
        for (int i = 0; i < kParticles; ++i) {
            const Host::Vector2 p = Place(i, kParticles);
            draw(particle, 64, 64, static_cast<int>(p.x) - 12, kTargetH - static_cast<int>(p.y) - 12,
                 kParticleSide, kParticleSide, true);
        }
        for (int i = 0; i < kWoods; ++i) {
            const Host::Vector2 p = Place(i * 4 + 1, kParticles);
            const int x0 = std::clamp(static_cast<int>(p.x) - kWoodW / 2, 0, kTargetW - kWoodW);
            const int y0 = std::clamp(kTargetH - static_cast<int>(p.y) - kWoodH / 2, 0, kTargetH - kWoodH);
            draw(wood, kWoodW, kWoodH, x0, y0, kWoodW, kWoodH, false);
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * (kParticles + kWoods));
}
BENCHMARK(BM_TurnedQuadsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
