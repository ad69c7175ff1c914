// Triangles into an ARGB8888 surface, pixel for pixel as SDL 2.26's software renderer draws them
// (see software_raster_internal.h for what is kept and why).
//
// SDL evaluates three edge functions and two (up to six, with colours) 64-bit divisions at every
// pixel of the triangle's bounding box. Here each row's span comes from bounds stepped from row to
// row, and every interpolated quantity floor(N / area) is stepped along the span, as a product with
// the area's reciprocal where the numbers allow it, else as a quotient and remainder: a pixel costs
// a few additions besides its blend. The results are the same integers.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "host/render/software_raster_internal.h"

namespace Host::detail {

namespace {

using i64 = std::int64_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Positions are clamped to this many pixels either way: with SDL's one fraction bit the edge
// products stay below 2^47 and the texel numerators (times a side up to 2^16) below 2^63.
constexpr float kPositionLimit = 1048576.0f;

// floor(x / 255) for every x in 0..65535, the products of two bytes.
constexpr u32 Div255(u32 x) noexcept {
    return (x + 1 + (x >> 8)) >> 8;
}
// The same for two such products side by side in the 16-bit halves of `x` (neither half carries
// into the other: x + 1 + x / 256 stays below 65536 for x <= 65025).
constexpr u32 Div255Pair(u32 x) noexcept {
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

constexpr i64 FloorDiv(i64 n, i64 d) noexcept {  // d > 0
    const i64 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// A point in half pixels (SDL's fixed point): whole device pixels, doubled.
struct Point {
    i64 x, y;
};

Point ToHalfPixels(SDL_FPoint p) noexcept {
    // SDL casts to int, which cuts toward zero.
    const float x = std::clamp(p.x, -kPositionLimit, kPositionLimit);
    const float y = std::clamp(p.y, -kPositionLimit, kPositionLimit);
    return {static_cast<i64>(static_cast<int>(x)) * 2, static_cast<i64>(static_cast<int>(y)) * 2};
}

// Twice the signed area of a, b, c (c given by coordinates): positive when clockwise on screen.
constexpr i64 Cross(Point a, Point b, i64 cx, i64 cy) noexcept {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Whether edge a->b is a top or left edge, whose pixels the triangle owns.
constexpr bool TopLeft(Point a, Point b, bool clockwise) noexcept {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(N / area) along a span, N growing by `step` per pixel: q the quotient, r the remainder.
// The step is split once per triangle, the start once per row.
struct Stepper {
    i64 q = 0, r = 0, dq = 0, dr = 0;
    i64 step = 0;
    static Stepper Along(i64 step, i64 area) noexcept {
        Stepper s;
        s.step = step;
        s.dq = FloorDiv(step, area);
        s.dr = step - s.dq * area;
        return s;
    }
    void Start(i64 n, i64 area) noexcept {
        q = FloorDiv(n, area);
        r = n - q * area;
    }
    void Next(i64 area) noexcept {
        r += dr;
        const bool carry = r >= area;
        r -= carry ? area : 0;
        q += dq + (carry ? 1 : 0);
    }
};

// One interpolated quantity over the triangle: N = w0 * k0 + w1 * k1 + area * base, where w0, w1
// are the first two edge functions and floor(N / area) the value.
struct Varying {
    i64 k0 = 0, k1 = 0, base = 0;
    [[nodiscard]] i64 At(i64 w0, i64 w1, i64 area) const noexcept { return w0 * k0 + w1 * k1 + base * area; }
    [[nodiscard]] i64 Step(i64 s0, i64 s1) const noexcept { return s0 * k0 + s1 * k1; }
};

Varying Between(i64 v0, i64 v1, i64 v2) noexcept {
    return {v0 - v2, v1 - v2, v2};
}

// SDL's blit equation for one pixel: the texel tinted by (mr, mg, mb, ma), then copied or blended
// with SDL_BLENDMODE_BLEND: premultiplied by its alpha, the destination kept by 255 - alpha, every
// product divided by 255 and cut, as SDL's own loop does. Red and blue (and green with alpha) go
// through the divisions in pairs. `kTinted`: some tint channel is below 255.
template <bool kBlend, bool kTinted>
[[gnu::always_inline]] inline void Put(u32& d, u32 s, u32 mr, u32 mg, u32 mb, u32 ma) noexcept {
    u32 a = s >> 24;
    u32 rb = s & 0x00ff00ffu, g = (s >> 8) & 0xffu;
    if constexpr (kTinted) {
        a = Div255(a * ma);
        rb = Div255(((rb >> 16) * mr)) << 16 | Div255((rb & 0xffu) * mb);
        g = Div255(g * mg);
    }
    if constexpr (kBlend) {
        if (a == 0) return;
        if (a < 255) {
            rb = Div255Pair(rb * a);
            g = Div255(g * a);
        }
        const u32 ia = 255 - a;
        rb += Div255Pair((d & 0x00ff00ffu) * ia);
        const u32 ga = Div255Pair(((d >> 8) & 0x00ff00ffu) * ia);  // green low, alpha high
        d = ((a + (ga >> 16)) << 24) | rb | ((g + (ga & 0xffu)) << 8);
    } else {
        d = (a << 24) | rb | (g << 8);
    }
}

// A triangle set up for its rows: edge functions at the first pixel of the clipped box and their
// steps, the interpolated texel position and colour.
struct Setup {
    SDL_Rect box;
    i64 area;
    i64 w[3], dx[3], dy[3], bias[3];
    Varying u, v, colour[4];              // colour: r, g, b, a
    Stepper uStep, vStep, colourStep[4];  // their steps per pixel
    // Division by the area as a multiplication (Granlund and Montgomery): for 0 <= N < 2^k and
    // shift = k + ceil(log2 area), floor(N / area) == (N * ceil(2^shift / area)) >> shift. Usable
    // when every texel numerator is below 2^31, so that N * multiplier fits 64 bits.
    struct {
        bool usable = false;
        int shift = 0;
        u64 multiplier = 0;
    } reciprocal;
    SDL_Color flat;
    bool varyingColour;
};

template <bool kTextured, bool kBlend, bool kVaryingColour, bool kTinted>
[[gnu::noinline]] void Rows(const RasterTarget& target, const RasterTexture* texture, const Setup& t) {
    const i64 area = t.area;
    const u32* __restrict texels = kTextured ? texture->pixels : nullptr;
    const i64 texW = kTextured ? texture->width : 0;
    // Each edge bounds the rows' spans from one side (edge function + bias >= 0): the left bound
    // ceil(-n / dx) when it grows to the right, the right bound floor(n / -dx) when it falls, with n
    // moving by dy from row to row. The bounds are stepped like the texels, without a division.
    enum class Side : std::uint8_t { Left, Right, Level };
    Side side[3];
    Stepper bound[3];
    i64 divisor[3], level[3];
    for (int i = 0; i < 3; ++i) {
        const i64 n = t.w[i] + t.bias[i];
        level[i] = n;
        if (t.dx[i] > 0) {
            side[i] = Side::Left;
            divisor[i] = t.dx[i];
            bound[i] = Stepper::Along(-t.dy[i], divisor[i]);
            bound[i].Start(-n + divisor[i] - 1, divisor[i]);
        } else if (t.dx[i] < 0) {
            side[i] = Side::Right;
            divisor[i] = -t.dx[i];
            bound[i] = Stepper::Along(t.dy[i], divisor[i]);
            bound[i].Start(n, divisor[i]);
        } else {
            side[i] = Side::Level;
            divisor[i] = 1;
        }
    }
    i64 w0 = t.w[0], w1 = t.w[1];
    const int last = t.box.w - 1;
    for (int y = 0; y < t.box.h; ++y, w0 += t.dy[0], w1 += t.dy[1]) {
        i64 lo = 0, hi = last;
        for (int i = 0; i < 3; ++i) {
            if (side[i] == Side::Left)
                lo = std::max(lo, bound[i].q);
            else if (side[i] == Side::Right)
                hi = std::min(hi, bound[i].q);
            else if (level[i] < 0)
                hi = -1;
            bound[i].Next(divisor[i]);
            level[i] += t.dy[i];
        }
        if (lo > hi) continue;
        const i64 a0 = w0 + lo * t.dx[0], a1 = w1 + lo * t.dx[1];
        u32* __restrict out = target.pixels + static_cast<i64>(t.box.y + y) * target.pitch + t.box.x + lo;
        u32* const end = out + (hi - lo + 1);

        Stepper sc[4];
        u32 mr = t.flat.r, mg = t.flat.g, mb = t.flat.b, ma = t.flat.a;
        if constexpr (kVaryingColour) {
            for (int i = 0; i < 4; ++i) {
                sc[i] = t.colourStep[i];
                sc[i].Start(t.colour[i].At(a0, a1, area), area);
            }
        }
        auto nextColour = [&] {
            if constexpr (kVaryingColour) {
                mr = static_cast<u32>(sc[0].q);
                mg = static_cast<u32>(sc[1].q);
                mb = static_cast<u32>(sc[2].q);
                ma = static_cast<u32>(sc[3].q);
                for (Stepper& s : sc) s.Next(area);
            }
        };
        if constexpr (!kTextured) {
            for (; out != end; ++out) {
                nextColour();
                Put<kBlend, kTinted>(*out, 0xffffffffu, mr, mg, mb, ma);
            }
            continue;
        }
        const i64 nu = t.u.At(a0, a1, area), nv = t.v.At(a0, a1, area);
        if (t.reciprocal.usable) {
            // floor(N / area) as (N * m) >> shift, N * m stepped by a constant: one addition each.
            const u64 m = t.reciprocal.multiplier;
            const int shift = t.reciprocal.shift;
            u64 au = static_cast<u64>(nu) * m, av = static_cast<u64>(nv) * m;
            const u64 dau = static_cast<u64>(t.uStep.step) * m, dav = static_cast<u64>(t.vStep.step) * m;
            for (; out != end; ++out, au += dau, av += dav) {
                nextColour();
                const u32 texel =
                    texels[static_cast<i64>(av >> shift) * texW + static_cast<i64>(au >> shift)];
                Put<kBlend, kTinted>(*out, texel, mr, mg, mb, ma);
            }
            continue;
        }
        // The texel index steps as one number: u's quotient plus v's times the row length, each
        // carry of a remainder adding one texel or one row.
        Stepper su = t.uStep, sv = t.vStep;
        su.Start(nu, area);
        sv.Start(nv, area);
        i64 index = sv.q * texW + su.q, ru = su.r, rv = sv.r;
        const i64 indexStep = sv.dq * texW + su.dq, dru = su.dr, drv = sv.dr;
        for (; out != end; ++out) {
            nextColour();
            const u32 texel = texels[index];
            // Without branches (the carries are as good as random from pixel to pixel): the masks
            // are all ones when a remainder reached the area.
            ru += dru;
            rv += drv;
            const i64 cu = (area - 1 - ru) >> 63, cv = (area - 1 - rv) >> 63;
            ru -= area & cu;
            rv -= area & cv;
            index += indexStep - cu + (texW & cv);
            Put<kBlend, kTinted>(*out, texel, mr, mg, mb, ma);
        }
    }
}

template <bool kTextured, bool kBlend>
void DrawRows(const RasterTarget& target, const RasterTexture* texture, const Setup& t) {
    const SDL_Color f = t.flat;
    if (t.varyingColour)
        Rows<kTextured, kBlend, true, true>(target, texture, t);
    else if (f.r != 255 || f.g != 255 || f.b != 255 || f.a != 255)
        Rows<kTextured, kBlend, false, true>(target, texture, t);
    else
        Rows<kTextured, kBlend, false, false>(target, texture, t);
}

bool SameColour(SDL_Color a, SDL_Color b) noexcept {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void Triangle(const RasterTarget& target, const SDL_Rect& clip, const RasterTexture* texture,
              RasterBlend blend, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    for (const SDL_Vertex* v : {&v0, &v1, &v2})
        if (std::isnan(v->position.x) || std::isnan(v->position.y)) return;
    const Point d0 = ToHalfPixels(v0.position), d1 = ToHalfPixels(v1.position),
                d2 = ToHalfPixels(v2.position);
    i64 area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;

    Setup t{};
    const i64 minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const i64 minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    // Every pixel whose centre can lie inside; positions are clamped, so these fit an int.
    t.box = {static_cast<int>(minX >> 1), static_cast<int>(minY >> 1), static_cast<int>((maxX - minX) >> 1),
             static_cast<int>((maxY - minY) >> 1)};
    if (const SDL_Rect box = t.box; !SDL_IntersectRect(&box, &clip, &t.box)) return;

    const bool clockwise = area > 0;
    const i64 sign = clockwise ? 1 : -1;
    t.area = area * sign;
    // Steps of w0, w1, w2 per pixel to the right and per row down (two half pixels each).
    t.dx[0] = (d1.y - d2.y) * 2 * sign;
    t.dx[1] = (d2.y - d0.y) * 2 * sign;
    t.dx[2] = (d0.y - d1.y) * 2 * sign;
    t.dy[0] = (d2.x - d1.x) * 2 * sign;
    t.dy[1] = (d0.x - d2.x) * 2 * sign;
    t.dy[2] = (d1.x - d0.x) * 2 * sign;
    const i64 px = static_cast<i64>(t.box.x) * 2 + 1, py = static_cast<i64>(t.box.y) * 2 + 1;  // pixel centre
    t.w[0] = Cross(d1, d2, px, py) * sign;
    t.w[1] = Cross(d2, d0, px, py) * sign;
    t.w[2] = Cross(d0, d1, px, py) * sign;
    t.bias[0] = TopLeft(d1, d2, clockwise) ? 0 : -1;
    t.bias[1] = TopLeft(d2, d0, clockwise) ? 0 : -1;
    t.bias[2] = TopLeft(d0, d1, clockwise) ? 0 : -1;

    if (texture) {
        // SDL's texel positions: tex_coord times the size, cut to integers, and the largest pulled in
        // by one (the interpolation reaches it). Clamped too: all at 1 would name the texel past the
        // edge.
        i64 sx[3], sy[3];
        const SDL_Vertex* v[3] = {&v0, &v1, &v2};
        for (int i = 0; i < 3; ++i) {
            sx[i] = static_cast<int>(v[i]->tex_coord.x * static_cast<float>(texture->width));
            sy[i] = static_cast<int>(v[i]->tex_coord.y * static_cast<float>(texture->height));
        }
        auto pullIn = [](i64(&s)[3], i64 side) {
            const i64 lo = std::min({s[0], s[1], s[2]}), hi = std::max({s[0], s[1], s[2]});
            for (i64& c : s) {
                if (hi > lo && c == hi) --c;
                c = std::clamp<i64>(c, 0, side - 1);
            }
        };
        pullIn(sx, texture->width);
        pullIn(sy, texture->height);
        t.u = Between(sx[0], sx[1], sx[2]);
        t.v = Between(sy[0], sy[1], sy[2]);
        t.uStep = Stepper::Along(t.u.Step(t.dx[0], t.dx[1]), t.area);
        t.vStep = Stepper::Along(t.v.Step(t.dx[0], t.dx[1]), t.area);
        // Inside the triangle N = w0 s0 + w1 s1 + w2 s2 with the w summing to the area.
        const i64 largest = std::max({sx[0], sx[1], sx[2], sy[0], sy[1], sy[2], i64{1}});
        const int k = std::bit_width(static_cast<u64>(t.area * largest));
        const int ceilLog2 = std::bit_width(static_cast<u64>(t.area - 1));
        if (k <= 31 && k + ceilLog2 <= 63) {
            t.reciprocal.usable = true;
            t.reciprocal.shift = k + ceilLog2;
            t.reciprocal.multiplier = ((u64{1} << t.reciprocal.shift) - 1) / static_cast<u64>(t.area) + 1;
        }
    }
    t.flat = v0.color;
    t.varyingColour = !SameColour(v0.color, v1.color) || !SameColour(v1.color, v2.color);
    if (t.varyingColour) {
        t.colour[0] = Between(v0.color.r, v1.color.r, v2.color.r);
        t.colour[1] = Between(v0.color.g, v1.color.g, v2.color.g);
        t.colour[2] = Between(v0.color.b, v1.color.b, v2.color.b);
        t.colour[3] = Between(v0.color.a, v1.color.a, v2.color.a);
        for (int i = 0; i < 4; ++i)
            t.colourStep[i] = Stepper::Along(t.colour[i].Step(t.dx[0], t.dx[1]), t.area);
    }
    const bool copy = blend == RasterBlend::Copy;
    if (texture) {
        if (copy)
            DrawRows<true, false>(target, texture, t);
        else
            DrawRows<true, true>(target, texture, t);
    } else {
        if (copy)
            DrawRows<false, false>(target, texture, t);
        else
            DrawRows<false, true>(target, texture, t);
    }
}

bool InUnitRange(float c) noexcept {
    return c >= 0.0f && c <= 1.0f;  // false for NaN
}

}  // namespace

bool RasterTriangles(const RasterTarget& target, const RasterTexture* texture, RasterBlend blend,
                     const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (texture) {
        if (texture->width > kRasterMaxTextureSide || texture->height > kRasterMaxTextureSide) return false;
        if (!texture->pixels || texture->width < 1 || texture->height < 1) return true;
        for (int i = 0; i < vertexCount; ++i)
            if (!InUnitRange(vertices[i].tex_coord.x) || !InUnitRange(vertices[i].tex_coord.y)) return true;
    }
    if (!target.pixels || target.width < 1 || target.height < 1) return true;
    const SDL_Rect whole{0, 0, target.width, target.height};
    SDL_Rect clip;
    if (!SDL_IntersectRect(&whole, &target.clip, &clip)) return true;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= vertexCount) continue;
        Triangle(target, clip, texture, blend, vertices[a], vertices[b], vertices[c]);
    }
    return true;
}

}  // namespace Host::detail
