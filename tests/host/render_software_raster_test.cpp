// Our triangles against SDL's: every case is drawn by RasterTriangles into one surface and by SDL's
// software renderer (SDL_RenderGeometry, one triangle per call so SDL never turns a pair into a
// rectangle blit) into another holding the same pixels, and the two are compared.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "host/render/draw_list.h"
#include "host/render/render_backend_internal.h"
#include "host/render/software_raster_internal.h"
#include "host/render/texture.h"

using namespace Host;
using namespace Host::detail;

namespace {

constexpr int kW = 160, kH = 120;
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

// A background with every channel and the alpha varying, so blending shows in each of them.
std::uint32_t Background(int x, int y) {
    const auto a = static_cast<std::uint32_t>(128 + (x * 7 + y * 3) % 128);
    return (a << 24) | static_cast<std::uint32_t>((x * 5) % 256) << 16 |
           static_cast<std::uint32_t>((y * 9) % 256) << 8 | static_cast<std::uint32_t>((x * y) % 256);
}

// A picture like the particle: alpha falling from the centre, every texel different.
std::vector<std::uint32_t> Picture(int w, int h, bool opaque) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const int a =
                opaque ? 255 : std::max(0, 255 - static_cast<int>(std::sqrt(dx * dx + dy * dy) * 510));
            p[static_cast<std::size_t>(y * w + x)] =
                static_cast<std::uint32_t>(a) << 24 |
                static_cast<std::uint32_t>(x * 255 / std::max(w - 1, 1)) << 16 |
                static_cast<std::uint32_t>(y * 255 / std::max(h - 1, 1)) << 8 | 0x40u;
        }
    return p;
}

struct Surface {
    Surface() : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888)) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) At(x, y) = Background(x, y);
    }
    ~Surface() { SDL_FreeSurface(surface); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    std::uint32_t& At(int x, int y) {
        return static_cast<std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    RasterTarget Target(SDL_Rect clip) {
        return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, kW, kH, clip};
    }
    SDL_Surface* surface;
};

struct QuadCase {
    const char* name;
    float cx, cy, w, h, degrees;  // centre and size in device pixels
    float u0, v0, u1, v1;         // tex_coord of the first and third corner (swap to mirror)
    SDL_Color tint;
    bool vertexColours;  // each corner its own colour instead of the tint
    bool textured;
    bool copy;
    SDL_Rect clip;  // w == 0: the whole target
    int texW = 64, texH = 64;
};

void Corners(const QuadCase& c, SDL_Vertex v[4]) {
    const float r = c.degrees * static_cast<float>(M_PI) / 180.0f, cs = std::cos(r), sn = std::sin(r);
    const float hx[4] = {-c.w / 2, c.w / 2, c.w / 2, -c.w / 2},
                hy[4] = {-c.h / 2, -c.h / 2, c.h / 2, c.h / 2};
    const SDL_FPoint uv[4] = {{c.u0, c.v0}, {c.u1, c.v0}, {c.u1, c.v1}, {c.u0, c.v1}};
    const SDL_Color colours[4] = {
        {255, 40, 40, 255}, {40, 255, 40, 200}, {40, 40, 255, 90}, {255, 255, 255, 30}};
    for (int i = 0; i < 4; ++i)
        v[i] = {{c.cx + hx[i] * cs - hy[i] * sn, c.cy + hx[i] * sn + hy[i] * cs},
                c.vertexColours ? colours[i] : c.tint,
                uv[i]};
}

struct Difference {
    int pixels = 0;                          // pixels whose values differ
    int largest = 0;                         // the largest channel difference
    int oursCovered = 0, theirsCovered = 0;  // pixels changed from the background
};

Difference Compare(Surface& ours, Surface& theirs) {
    Difference d;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t a = ours.At(x, y), b = theirs.At(x, y);
            d.oursCovered += a != Background(x, y);
            d.theirsCovered += b != Background(x, y);
            if (a == b) continue;
            ++d.pixels;
            for (int shift = 0; shift < 32; shift += 8)
                d.largest = std::max(d.largest, std::abs(static_cast<int>((a >> shift) & 0xff) -
                                                         static_cast<int>((b >> shift) & 0xff)));
        }
    return d;
}

// Draws `c` into `theirs` through SDL's software renderer, one triangle per call.
void DrawWithSdl(Surface& theirs, const QuadCase& c, const std::vector<std::uint32_t>& pixels,
                 const SDL_Vertex* v, int vertexCount = 4, const int* indices = kQuad, int indexCount = 6) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = nullptr;
    if (c.textured) {
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.texW, c.texH);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), c.texW * 4);
        SDL_SetTextureBlendMode(texture, c.copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (c.clip.w > 0) SDL_RenderSetClipRect(renderer, &c.clip);
    for (int i = 0; i + 2 < indexCount; i += 3)
        SDL_RenderGeometry(renderer, texture, v, vertexCount, indices + i, 3);
    SDL_RenderFlush(renderer);
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

}  // namespace

TEST(SoftwareRaster, DivisionByTwoFiftyFiveIsExactForEveryByteProduct) {
    // The blend's divisions (red and blue go through them as a pair, green with alpha) checked
    // through a one-pixel blend of every alpha and channel value over a pixel of four different
    // channels: each result is floor(c * a / 255) + floor(d * (255 - a) / 255).
    Surface s;
    const std::uint32_t under[4] = {64, 255, 200, 128};  // a, r, g, b
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[3] = {{{0, 0}, white, {0, 0}}, {{2, 0}, white, {0, 0}}, {{0, 2}, white, {0, 0}}};
    const int tri[3] = {0, 1, 2};
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t c = 0; c < 256; ++c) {
            const std::uint32_t channels[3] = {c, 255 - c, c ^ 0x55u};  // r, g, b
            const std::uint32_t texel = a << 24 | channels[0] << 16 | channels[1] << 8 | channels[2];
            const RasterTexture texture{&texel, 1, 1};
            const std::uint32_t before = under[0] << 24 | under[1] << 16 | under[2] << 8 | under[3];
            s.At(0, 0) = before;
            RasterTriangles(s.Target({0, 0, 1, 1}), &texture, RasterBlend::Blend, v, 3, tri, 3);
            std::uint32_t expected = before;
            if (a > 0) {
                expected = (a + under[0] * (255 - a) / 255) << 24;
                for (int i = 0; i < 3; ++i)
                    expected |= (channels[i] * a / 255 + under[i + 1] * (255 - a) / 255) << (16 - 8 * i);
            }
            ASSERT_EQ(s.At(0, 0), expected) << "c " << c << " a " << a;
        }
    }
}

// Textured triangles are SDL's integers step for step, so every pixel is equal. Untextured ones use
// SDL's blit equation where SDL itself fills through a temporary surface and a blitter that rounds
// with a shift (x >> 8 instead of x / 255): coverage is the same, values differ by at most two
// steps, and only where the colour is neither opaque nor transparent.
TEST(SoftwareRaster, TurnedQuadsMatchSdlsSoftwareTriangles) {
    const SDL_Color white{255, 255, 255, 255}, halfRed{255, 90, 90, 128}, faint{200, 230, 255, 20};
    const SDL_Rect all{0, 0, 0, 0}, box{40, 30, 50, 40};
    const QuadCase cases[] = {
        {"upright particle", 80, 60, 24, 24, 0, 0, 0, 1, 1, white, false, true, false, all},
        {"45 degrees", 80, 60, 24, 24, 45, 0, 0, 1, 1, white, false, true, false, all},
        {"90 degrees", 80, 60, 30, 18, 90, 0, 0, 1, 1, white, false, true, false, all},
        {"odd angle, large", 80, 60, 200, 120, 17.3f, 0, 0, 1, 1, white, false, true, false, all},
        {"odd angle, tiny", 80.4f, 60.7f, 3, 3, 33.3f, 0, 0, 1, 1, white, false, true, false, all},
        {"negative angle, fractional", 71.3f, 52.9f, 37.5f, 21.25f, -128.4f, 0, 0, 1, 1, white, false, true,
         false, all},
        {"mirrored in u", 80, 60, 40, 26, 30, 1, 0, 0, 1, white, false, true, false, all},
        {"mirrored in both", 80, 60, 40, 26, 210, 1, 1, 0, 0, white, false, true, false, all},
        {"part of the picture", 80, 60, 50, 50, 12, 0.25f, 0.5f, 0.75f, 1, white, false, true, false, all},
        {"tinted with alpha", 80, 60, 60, 35, 61, 0, 0, 1, 1, halfRed, false, true, false, all},
        {"nearly transparent", 80, 60, 60, 35, 61, 0, 0, 1, 1, faint, false, true, false, all},
        {"vertex colours", 80, 60, 70, 50, 23, 0, 0, 1, 1, white, true, true, false, all},
        {"wood half copied", 80, 60, 120, 72, 41, 0, 0, 1, 1, white, false, true, true, all, 120, 72},
        {"copied and tinted",
         80,
         60,
         120,
         72,
         -14,
         0,
         0,
         1,
         1,
         {200, 160, 120, 255},
         false,
         true,
         true,
         all,
         120,
         72},
        {"off the left and top", 5, 4, 60, 40, 27, 0, 0, 1, 1, white, false, true, false, all},
        {"off the right and bottom", 155, 117, 60, 40, 27, 0, 0, 1, 1, halfRed, false, true, false, all},
        {"across the clip", 45, 35, 60, 40, 38, 0, 0, 1, 1, white, false, true, false, box},
        {"wholly outside", -80, 60, 40, 40, 10, 0, 0, 1, 1, white, false, true, false, all},
        {"degenerate", 80, 60, 0, 40, 33, 0, 0, 1, 1, white, false, true, false, all},
        {"a texel wide strip", 80, 60, 90, 20, 15, 0.5f, 0, 0.5f, 1, white, false, true, false, all},
        {"uv beyond 1 (refused)", 80, 60, 30, 30, 20, 0, 0, 1.5f, 1, white, false, true, false, all},
        {"solid opaque", 80, 60, 50, 30, 33, 0, 0, 1, 1, {30, 200, 90, 255}, false, false, false, all},
        {"solid translucent", 80, 60, 50, 30, 33, 0, 0, 1, 1, halfRed, false, false, false, all},
        {"solid vertex colours", 80, 60, 90, 60, -20, 0, 0, 1, 1, white, true, false, false, box},
        {"solid huge", 80, 60, 5000, 3000, 7, 0, 0, 1, 1, halfRed, false, false, false, all},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> pixels = Picture(c.texW, c.texH, c.copy);
        SDL_Vertex v[4];
        Corners(c, v);
        Surface ours, theirs;
        const RasterTexture texture{pixels.data(), c.texW, c.texH};
        EXPECT_TRUE(RasterTriangles(ours.Target(c.clip.w > 0 ? c.clip : SDL_Rect{0, 0, kW, kH}),
                                    c.textured ? &texture : nullptr,
                                    c.copy ? RasterBlend::Copy : RasterBlend::Blend, v, 4, kQuad, 6));
        DrawWithSdl(theirs, c, pixels, v);
        const Difference d = Compare(ours, theirs);
        EXPECT_EQ(d.oursCovered, d.theirsCovered);
        if (c.textured) {
            EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
        } else {
            EXPECT_LE(d.largest, 2);
        }
        if (c.clip.w > 0) {
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool inside =
                        x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
                    if (!inside) {
                        ASSERT_EQ(ours.At(x, y), Background(x, y)) << x << "," << y;
                    }
                }
        }
    }
}

// Triangles large enough against their texture that the texel arithmetic leaves 32 bits take the
// exact division path instead of the multiplication by the reciprocal; they match SDL as well.
// (The third corner samples texel 0, so SDL's own int products stay in range.)
TEST(SoftwareRaster, LargeTrianglesOverWidePicturesMatchSdlToo) {
    constexpr int kTexW = 4096, kTexH = 8;
    const std::vector<std::uint32_t> pixels = Picture(kTexW, kTexH, false);
    const RasterTexture texture{pixels.data(), kTexW, kTexH};
    struct Case {
        const char* name;
        SDL_FPoint a, b, c;
        SDL_Color tint;
        bool copy;
    };
    const Case cases[] = {
        {"clockwise", {-150, -120}, {330, 20}, {40, 260}, {255, 255, 255, 255}, false},
        {"anticlockwise, tinted", {-150, -120}, {40, 260}, {330, 20}, {255, 128, 60, 170}, false},
        {"copied", {400, -200}, {-250, 40}, {150, 300}, {255, 255, 255, 255}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SDL_Vertex v[3] = {{k.a, k.tint, {1, 0.3f}}, {k.b, k.tint, {0.4f, 1}}, {k.c, k.tint, {0, 0}}};
        const int tri[3] = {0, 1, 2};
        Surface ours, theirs;
        RasterTriangles(ours.Target({0, 0, kW, kH}), &texture,
                        k.copy ? RasterBlend::Copy : RasterBlend::Blend, v, 3, tri, 3);
        QuadCase settings{};
        settings.textured = true;
        settings.copy = k.copy;
        settings.texW = kTexW;
        settings.texH = kTexH;
        DrawWithSdl(theirs, settings, pixels, v, 3, tri, 3);
        const Difference d = Compare(ours, theirs);
        EXPECT_GT(d.theirsCovered, kW * kH / 4);
        EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    }
}

// The fill rule: pixels on an edge two triangles share are drawn by one of them only, so a
// half-transparent fill (or picture) over one colour comes out as one value, with no darker seam.
TEST(SoftwareRaster, SharedEdgesAreDrawnOnce) {
    const std::uint32_t grey = 0xff808080u;
    for (const bool textured : {false, true}) {
        for (const float degrees : {0.0f, 30.0f, 45.0f, 90.0f, 137.0f}) {
            SCOPED_TRACE(testing::Message() << (textured ? "textured " : "solid ") << degrees);
            Surface s;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) s.At(x, y) = grey;
            const std::uint32_t texel = 0x80ff0000u;
            const RasterTexture texture{&texel, 1, 1};
            QuadCase c{"", 80.5f, 60.25f,           70,    45,       degrees, 0, 0,
                       1,  1,     {255, 0, 0, 128}, false, textured, false,   {}};
            if (textured) c.tint = {255, 255, 255, 255};
            SDL_Vertex v[4];
            Corners(c, v);
            // A fan beside it too: six triangles meeting in one point.
            SDL_Vertex fan[7];
            fan[0] = {{28, 90}, c.tint, {0, 0}};
            for (int i = 0; i < 6; ++i) {
                const float r = (degrees + 60.0f * static_cast<float>(i)) * static_cast<float>(M_PI) / 180.0f;
                fan[i + 1] = {{28 + 22 * std::cos(r), 90 + 22 * std::sin(r)}, c.tint, {0, 0}};
            }
            const int fanIndices[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1};
            RasterTriangles(s.Target({0, 0, kW, kH}), textured ? &texture : nullptr, RasterBlend::Blend, v, 4,
                            kQuad, 6);
            RasterTriangles(s.Target({0, 0, kW, kH}), textured ? &texture : nullptr, RasterBlend::Blend, fan,
                            7, fanIndices, 18);
            std::uint32_t once = 0;
            int covered = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const std::uint32_t p = s.At(x, y);
                    if (p == grey) continue;
                    ++covered;
                    if (once == 0) once = p;
                    ASSERT_EQ(p, once) << "at " << x << "," << y;
                }
            EXPECT_GT(covered, 70 * 45 * 9 / 10);
        }
    }
}

// Nothing a caller can pass writes outside the target and its clip, nor takes long: NaN, infinite
// and huge corners, zero-area triangles, bad indices.
TEST(SoftwareRaster, AbsurdCornersStayInsideTheClipAndEndQuickly) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const SDL_FPoint absurd[][3] = {
        {{kNaN, 10}, {50, 10}, {20, 60}},           {{10, 10}, {50, kNaN}, {20, 60}},
        {{-kInf, -kInf}, {kInf, -kInf}, {0, kInf}}, {{-1e9f, -1e9f}, {1e9f, -3e8f}, {4e8f, 2e9f}},
        {{-3e38f, 5}, {3e38f, 5}, {0, 3e38f}},      {{10, 10}, {10, 10}, {10, 10}},
        {{0, 0}, {100, 100}, {200, 200}},           {{-2e6f, 60}, {2e6f, 61}, {0, 59}},
    };
    // The target sits inside a larger buffer whose margin must stay untouched.
    constexpr int kMargin = 8, kPitch = kW + 2 * kMargin;
    constexpr std::uint32_t kPoison = 0x5a5a5a5au, kBack = 0xff000000u;
    const std::vector<std::uint32_t> texels = Picture(8, 8, false);
    const RasterTexture texture{texels.data(), 8, 8};
    const SDL_Rect clip{20, 15, 100, 80};
    for (const auto& tri : absurd) {
        for (const bool textured : {false, true}) {
            std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kPitch) * (kH + 2 * kMargin), kPoison);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    buffer[static_cast<std::size_t>((y + kMargin) * kPitch + x + kMargin)] = kBack;
            const RasterTarget target{buffer.data() + kMargin * kPitch + kMargin, kPitch, kW, kH, clip};
            SDL_Vertex v[3];
            for (int i = 0; i < 3; ++i)
                v[i] = {tri[i], {255, 200, 100, 180}, {i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f}};
            const int indices[9] = {0, 1, 2, 2, 1, 0, 0, 7, -1};  // the last triangle names no vertex
            const auto start = std::chrono::steady_clock::now();
            RasterTriangles(target, textured ? &texture : nullptr, RasterBlend::Blend, v, 3, indices, 9);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
            for (int y = -kMargin; y < kH + kMargin; ++y)
                for (int x = -kMargin; x < kW + kMargin; ++x) {
                    const std::uint32_t p =
                        buffer[static_cast<std::size_t>((y + kMargin) * kPitch + x + kMargin)];
                    const bool inTarget = x >= 0 && x < kW && y >= 0 && y < kH;
                    const bool inClip =
                        x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                    if (!inTarget) {
                        ASSERT_EQ(p, kPoison) << x << "," << y;
                    } else if (!inClip) {
                        ASSERT_EQ(p, kBack) << x << "," << y;
                    }
                }
        }
    }
}

// Through the canvas of a software target: SDL's own drawing (rectangle blits) and our triangles
// land in the order of the list, clips hold for both, and quads turned by a right angle are turned
// (SDL's software renderer would take their two triangles for an unturned rectangle blit).
TEST(SoftwareRaster, CanvasLayersSdlBlitsAndOwnTrianglesInListOrder) {
    SoftwareTarget target;
    ASSERT_TRUE(target.Resize(200, 100));
    SdlCanvas& canvas = target.Canvas();
    ClearCanvas(canvas, Color::Black());
    auto pair = Texture::Create(8, 1);  // left half red, right half green
    for (int x = 0; x < 8; ++x) pair->SetPixel(x, 0, x < 4 ? Color::Red() : Color::Green());
    DrawList list;
    list.AddRect({10, 10, 80, 80}, Color::Blue());  // SDL fill
    const Vector2 diamond[4] = {{50, 20}, {80, 50}, {50, 80}, {20, 50}};
    list.AddQuad(nullptr, diamond, {0, 0, 1, 1}, Color::White());  // ours, over it
    list.AddRect({45, 45, 10, 10}, Color::Red());                  // SDL, over both
    list.PushClip({100, 0, 50, 100});
    const Vector2 wide[4] = {{90, 60}, {90, 40}, {190, 40}, {190, 60}};  // a bar, corners turned a quarter
    list.AddQuad(nullptr, wide, {0, 0, 1, 1}, Color::White());
    list.PopClip();
    // The two-coloured picture turned a quarter to the left.
    const Vector2 quarter[4] = {{190, 10}, {190, 30}, {150, 30}, {150, 10}};
    list.AddQuad(pair.get(), quarter, {0, 0, 1, 1}, Color::White());
    DrawCommands(canvas, list);
    auto frame = Texture::Create(1, 1);
    ASSERT_TRUE(target.Read(*frame));
    auto px = [&](int x, int y) { return frame->GetPixel32(x, y); };
    EXPECT_EQ(px(15, 15), Color32(0, 0, 255, 255));      // the blue rect
    EXPECT_EQ(px(35, 50), Color32(255, 255, 255, 255));  // the diamond over it
    EXPECT_EQ(px(50, 50), Color32(255, 0, 0, 255));      // the red rect over the diamond
    EXPECT_EQ(px(95, 50), Color32(0, 0, 0, 255));        // left of the clip
    EXPECT_EQ(px(120, 50), Color32(255, 255, 255, 255));
    EXPECT_EQ(px(160, 50), Color32(0, 0, 0, 255));  // right of the clip
    // bl (190, 10) -> br (190, 30) -> tr (150, 30): the texture's x runs up the screen, its left
    // (red) half at the bottom, its right (green) half at the top.
    EXPECT_EQ(px(170, 14), Color32(255, 0, 0, 255));
    EXPECT_EQ(px(170, 26), Color32(0, 255, 0, 255));
}
