// Scene decorations: the software blending effect over a whole phone frame.
//
//   BM_BlendingEffect/C   the effect's pass over a 720 x 1280 frame, C percent of it blended
//   BM_BlendFloor/C       the same blend written as one plain loop over the pixel arrays (bilinear
//                         samples inlined, no texture or material calls): the floor for the above

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/blending_effect.h"
#include "host/host.h"
#include "host/render/texture.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// Both benchmarks use these three settings, so the effect and its floor are measured on the same
// blend.
constexpr float kDistortion = 0.05f;
constexpr float kSeeThrough = 0.2f;
constexpr float kSharpness = 4.0f;

// A blend texture whose brightness falls from left to right, so an amount covers a known share.
std::shared_ptr<Host::Texture> Ramp() {
    auto t = Host::Texture::Create(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Taken at texel centres, so the ends stay just inside 0 and 1: 0.998 at x = 0 and
            // 0.002 at x = 255.
            const float b = 1.0f - (x + 0.5f) / 256.0f;
            t->SetPixel(x, y, {b, b, 1.0f, 1.0f});
        }
    return t;
}

// Stands in for a normal map: red waves along x and green along y, each shifted from -1..1 into
// 0..1, with a period of about 31 texels.
std::shared_ptr<Host::Texture> Ripples() {
    auto t = Host::Texture::Create(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            t->SetPixel(x, y,
                        {0.5f + 0.5f * std::sin(x * 0.2f), 0.5f + 0.5f * std::cos(y * 0.2f), 1.0f, 1.0f});
    return t;
}

std::shared_ptr<Host::Texture> Scene() {
    auto t = Host::Texture::Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) t->SetPixel(x, y, {(x % 64) / 64.0f, (y % 32) / 32.0f, 0.3f, 1.0f});
    return t;
}

// The amount that covers `percent` of the ramp's width (brightness 1 - u is reached while
// amount x (1 + 1/s) >= u).
float AmountFor(int percent) {
    // Undoes the widening by 1 + 1/sharpness that the floor applies to get its reach: 50 percent
    // gives 0.5 / 1.25 = 0.4, and 0.4 x 1.25 is 0.5 again.
    return static_cast<float>(percent) / 100.0f / (1.0f + 1.0f / kSharpness);
}

void BM_BlendingEffect(benchmark::State& state) {
    Host::Engine engine;
    auto* effect = Host::GameObject::Create("camera")->AddComponent<OrvaneEngine::BlendingEffect>();
    effect->SetMainTexture(Ramp());
    effect->SetNormalTexture(Ripples());
    effect->SetAmount(AmountFor(static_cast<int>(state.range(0))));
    effect->SetDistortion(kDistortion);
    effect->SetSeeThroughness(kSeeThrough);
    effect->SetEdgeSharpness(kSharpness);
    const auto source = Scene();
    // Copied from the source to get a target of the same size; its first contents do not matter.
    Host::Texture out(*source);
    for (auto _ : state) {
        // Called directly rather than through an engine step, so only the pass itself is timed.
        effect->OnRenderImage(*source, out);
        benchmark::DoNotOptimize(out.Pixels().data());
    }
    // Items are pixels, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BlendingEffect)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// --- The floor: the same arithmetic straight over the arrays.

struct Rgba {
    float r, g, b, a;
};

struct Plain {
    int w, h;
    std::vector<Rgba> px;  // bottom row first, 0..1
    // w and h are declared before px and so are set first, which the size of px relies on.
    explicit Plain(const Host::Texture& t) : w(t.Width()), h(t.Height()), px(static_cast<size_t>(w) * h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Host::Color c = t.GetPixel(x, y);
                px[static_cast<size_t>(y) * w + x] = {c.r, c.g, c.b, c.a};
            }
    }
    [[nodiscard]] Rgba Sample(float u, float v) const {
        // Texel centres lie at (i + 0.5) / w, hence the half texel taken off: u = 0.5 over 256
        // texels gives 127.5, halfway between texels 127 and 128. The clamp repeats the edge texel
        // for coordinates outside 0..1 and keeps fx non-negative, so the cast below rounds down.
        const float fx = std::clamp(u * w - 0.5f, 0.0f, static_cast<float>(w - 1));
        const float fy = std::clamp(v * h - 0.5f, 0.0f, static_cast<float>(h - 1));
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        // On the last column or row the neighbour is the texel itself, which keeps the index
        // inside the array.
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float tx = fx - x0, ty = fy - y0;
        const Rgba& a = px[static_cast<size_t>(y0) * w + x0];
        const Rgba& b = px[static_cast<size_t>(y0) * w + x1];
        const Rgba& c = px[static_cast<size_t>(y1) * w + x0];
        const Rgba& d = px[static_cast<size_t>(y1) * w + x1];
        auto mix = [&](float Rgba::*f) {
            const float bottom = a.*f + (b.*f - a.*f) * tx;
            const float top = c.*f + (d.*f - c.*f) * tx;
            return bottom + (top - bottom) * ty;
        };
        return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
    }
};

void BM_BlendFloor(benchmark::State& state) {
    // The textures are unpacked into plain arrays before the timed loop, so texture calls cost the
    // floor nothing.
    const Plain blend(*Ramp());
    const Plain bumps(*Ripples());
    const Plain image(*Scene());
    const float amount = AmountFor(static_cast<int>(state.range(0)));
    const float reach = amount * (1.0f + 1.0f / kSharpness);
    const float cover = 1.0f - kSeeThrough;
    std::vector<Rgba> out(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y) {
            const float v = (y + 0.5f) / kHeight;
            for (int x = 0; x < kWidth; ++x) {
                const float u = (x + 0.5f) / kWidth;
                const Rgba t = blend.Sample(u, v);
                const float bright = 0.299f * t.r + 0.587f * t.g + 0.114f * t.b;
                // The weight climbs from 0 to 1 over a brightness span of 1 / sharpness = 0.25.
                // With reach 0.5, brightness 0.5 gives 0, 0.6 gives 0.4, and 0.75 or more gives 1.
                const float w = std::clamp((reach - (1.0f - bright)) * kSharpness, 0.0f, 1.0f);
                Rgba& o = out[static_cast<size_t>(y) * kWidth + x];
                // Unblended pixels are copied by index without sampling, which works because the
                // image and the output have the same size. With an amount of 0 every pixel takes
                // this path.
                if (w <= 0.0f) {
                    o = image.px[static_cast<size_t>(y) * kWidth + x];
                    continue;
                }
                const Rgba n = bumps.Sample(u, v);
                // Maps the ripple from 0..1 back to -1..1. The shift is at most 0.05 of the frame,
                // 36 pixels across or 64 up and down, and fades with the weight; Sample clamps
                // what falls outside.
                const float bu = u + (n.r * 2 - 1) * kDistortion * w,
                            bv = v + (n.g * 2 - 1) * kDistortion * w;
                const Rgba s = image.Sample(bu, bv);
                const Rgba l = blend.Sample(bu, bv);
                // Even at full weight k stops at 0.8, so a fifth of the scene shows through.
                const float k = w * cover;
                o = {s.r + (l.r - s.r) * k, s.g + (l.g - s.g) * k, s.b + (l.b - s.b) * k,
                     s.a + (l.a - s.a) * k};
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
// Same arguments as BM_BlendingEffect, so the results pair up line by line.
BENCHMARK(BM_BlendFloor)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
