/*
 * Draws pictures from code: shapes are signed distance functions with a bounding box, shaders give
 * a colour per point, and a Canvas combines the two pixel by pixel. Distances are in pixels,
 * negative inside, and y grows downwards. ForBounds visits only a shape's box, so each shape
 * builder must return a box that encloses the whole outline. Canvas pixels hold colour already
 * multiplied by alpha; every drawing step has to keep that form, and ToTexture divides it out at
 * the end. Drawing calls act at once, so their order is the stacking order.
 */
#include "game/content/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/math/color.h"
#include "host/render/texture.h"

namespace Tavrel::Content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vector2 Sub(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
// A positive angle turns +x towards +y, which is clockwise on the canvas. Shapes pass -angle to
// bring a point into their own unrotated axes.
Vector2 Rotate(Vector2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Distance from p to the segment a-b and the position t (0..1) of the nearest point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float& t) {
    const Vector2 pa = Sub(p, a), ba = Sub(b, a);
    const float len2 = Dot(ba, ba);
    // A segment of zero length counts as the point a, which avoids dividing by zero.
    t = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length({pa.x - ba.x * t, pa.y - ba.y * t});
}

// Each step can be undone, so different inputs give different outputs; 0 stays 0.
std::uint32_t Mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

}  // namespace

Rgba Scale(Rgba c, float k) {
    // Only the upper end is limited, and alpha is left alone.
    return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

Rgba WithAlpha(Rgba c, float a) {
    c.a = a;
    return c;
}

// The nesting makes argument order matter, so (1, 2) and (2, 1) give unrelated values. The top 24
// bits fit a float exactly, and dividing by 2^24 - 1 gives 0..1 with both ends included.
float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::uint32_t h = Mix32(a * 0x9E3779B1U ^ Mix32(b * 0x85EBCA77U ^ Mix32(c + 0x27d4eb2fU)));
    return static_cast<float>(h >> 8) / 16777215.0f;
}

float Noise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Going through a signed integer keeps negative coordinates defined; a negative float cast
    // straight to unsigned is not. Cell -1 then wraps to the largest value, and ix + 1 wraps back
    // to 0.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
    const float tx = x - fx, ty = y - fy;
    // The smooth curve has zero slope at both ends, so no creases show along cell borders: 0.25
    // becomes 0.0625 x 2.5 = 0.156.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // One mixing round per lattice corner (Hash01's three would triple the cost of every noise).
    const std::uint32_t s = seed * 0xC2B2AE3DU;
    auto corner = [s](std::uint32_t x, std::uint32_t y) {
        return static_cast<float>(Mix32(x * 0x9E3779B1U ^ y * 0x85EBCA77U ^ s) >> 8) / 16777215.0f;
    };
    const float a = corner(ix, iy), b = corner(ix + 1, iy);
    const float c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Adds noise at doubling frequency and halving weight, then divides by the total weight to stay in
// 0..1: three octaves weigh 0.5 + 0.25 + 0.125 = 0.875. Each octave has its own seed so their
// patterns do not line up. No octaves gives 0.
float Fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise(x, y, seed + static_cast<std::uint32_t>(i) * 131U) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    return total > 0 ? sum / total : 0;
}

// ---------------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------------

Shape Circle(Vector2 c, float r) {
    return {[c, r](Vector2 p) { return Length(Sub(p, c)) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
}

Shape Ellipse(Vector2 c, Vector2 radii, float angle) {
    // A square box of the larger radius holds the ellipse at any angle.
    const float reach = std::max(radii.x, radii.y);
    // Distance estimate: the implicit function divided by its gradient's length, which is exact on
    // the outline and close enough within a few pixels of it (all an anti-aliased edge needs).
    return {[c, radii, angle](Vector2 p) {
                const Vector2 q = Rotate(Sub(p, c), -angle);
                const float kx = q.x / radii.x, ky = q.y / radii.y;
                const float k = std::sqrt(kx * kx + ky * ky);
                const float gx = q.x / (radii.x * radii.x), gy = q.y / (radii.y * radii.y);
                const float g = std::sqrt(gx * gx + gy * gy);
                // At the centre the gradient vanishes, so the depth there is given directly as the
                // smaller radius.
                return g > 1e-6f ? k * (k - 1) / g : -std::min(radii.x, radii.y);
            },
            c.x - reach, c.y - reach, c.x + reach, c.y + reach};
}

Shape RoundBox(Vector2 c, Vector2 half, float radius, float angle) {
    // The half diagonal reaches every corner whatever the angle: half sizes 3 and 4 give 5.
    const float reach = Length(half);
    return {[c, half, radius, angle](Vector2 p) {
                const Vector2 q = Rotate(Sub(p, c), -angle);
                // The box is shrunk by the radius and grown back, so `half` includes the rounding.
                // With half 10 x 10 and radius 2, the point (12, 0) has dx = 4, dy = -8 and
                // distance 4 - 2 = 2.
                const float dx = std::abs(q.x) - half.x + radius, dy = std::abs(q.y) - half.y + radius;
                const float outside = Length({std::max(dx, 0.0f), std::max(dy, 0.0f)});
                return outside + std::min(std::max(dx, dy), 0.0f) - radius;
            },
            c.x - reach, c.y - reach, c.x + reach, c.y + reach};
}

Shape Capsule(Vector2 a, Vector2 b, float r) {
    return Taper(a, b, r, r);
}

Shape Taper(Vector2 a, Vector2 b, float ra, float rb) {
    const float reach = std::max(ra, rb);
    return {[a, b, ra, rb](Vector2 p) {
                float t = 0;
                const float d = SegmentDistance(p, a, b, t);
                // The radius runs from ra at a to rb at b: 4 and 2 give 3 half-way. With unequal
                // radii this is an estimate, close to the true distance when the taper is gentle.
                return d - (ra + (rb - ra) * t);
            },
            std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
            std::max(a.y, b.y) + reach};
}

Shape Polygon(std::vector<Vector2> points) {
    Shape s;
    // The box starts inside out, so the first point sets all four sides; with no points it stays
    // that way and ForBounds visits nothing.
    s.left = s.top = 1e9f;
    s.right = s.bottom = -1e9f;
    for (Vector2 p : points) {
        s.left = std::min(s.left, p.x);
        s.right = std::max(s.right, p.x);
        s.top = std::min(s.top, p.y);
        s.bottom = std::max(s.bottom, p.y);
    }
    // The points are moved into the function only after the loop above has measured them.
    s.distance = [pts = std::move(points)](Vector2 p) {
        float best = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            float t = 0;
            best = std::min(best, SegmentDistance(p, pts[j], pts[i], t));
            const Vector2 a = pts[i], b = pts[j];
            // Counts edges crossed to the right of p; an odd number means inside, so doubly
            // covered areas are holes. Level edges fail the first test, which also keeps the
            // division from meeting zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
    return s;
}

Shape Star(Vector2 c, int points, float outer, float inner, float angle) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Even corners are tips and odd ones notches. Five points give a corner every 36 degrees,
        // and angle 0 puts the first tip straight up.
        const float a = angle + kPi * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return Polygon(std::move(pts));
}

// The band is centred on the radius: radius 20 and width 4 cover 18 to 22.
Shape Ring(Vector2 c, float radius, float width) {
    const float reach = radius + width * 0.5f;
    return {[c, radius, width](Vector2 p) { return std::abs(Length(Sub(p, c)) - radius) - width * 0.5f; },
            c.x - reach, c.y - reach, c.x + reach, c.y + reach};
}

Shape Union(Shape a, Shape b) {
    Shape s{nullptr, std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
    s.distance = [da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) {
        return std::min(da(p), db(p));
    };
    return s;
}

Shape Subtract(Shape a, Shape b) {
    // Cutting away can only make a smaller, so its box still holds.
    Shape s{nullptr, a.left, a.top, a.right, a.bottom};
    s.distance = [da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) {
        return std::max(da(p), -db(p));
    };
    return s;
}

Shape Intersect(Shape a, Shape b) {
    // Boxes well apart give a left beyond the right, which ForBounds treats as empty.
    Shape s{nullptr, std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
    s.distance = [da = std::move(a.distance), db = std::move(b.distance)](Vector2 p) {
        return std::max(da(p), db(p));
    };
    return s;
}

Shape Grow(Shape s, float pixels) {
    // The box grows with the outline, or the added rim would be cut off; negative pixels shrink
    // both.
    Shape g{nullptr, s.left - pixels, s.top - pixels, s.right + pixels, s.bottom + pixels};
    g.distance = [d = std::move(s.distance), pixels](Vector2 p) { return d(p) - pixels; };
    return g;
}

Shader Flat(Rgba c) {
    return [c](Vector2) { return c; };
}

Shader Linear(Vector2 a, Rgba from, Vector2 b, Rgba to) {
    const Vector2 ab = Sub(b, a);
    // The lower limit keeps the division defined when a and b coincide.
    const float len2 = std::max(Dot(ab, ab), 1e-6f);
    return [a, ab, len2, from, to](Vector2 p) { return Mix(from, to, Dot(Sub(p, a), ab) / len2); };
}

Shader Radial(Vector2 c, float radius, Rgba inner, Rgba outer) {
    return [c, radius, inner, outer](Vector2 p) { return Mix(inner, outer, Length(Sub(p, c)) / radius); };
}

// ---------------------------------------------------------------------------------------------
// Canvas
// ---------------------------------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

// Calls `visit` with the pixel's index, its centre and its distance for the shape's box, widened
// by `pad` and clipped to the canvas. The padding must cover the soft edge lying outside the
// outline, otherwise it ends in a straight line.
template <class F>
void Canvas::ForBounds(const Shape& shape, float pad, F&& visit) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.left - pad)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.top - pad)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.right + pad)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bottom + pad)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            visit(
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x),
                p, shape.distance(p));
        }
    }
}

// Draws c, whose colour is not yet multiplied, over the stored pixel. White at half alpha over an
// empty pixel stores 0.5 in all four channels; a second coat gives 0.5 + 0.5 x 0.5 = 0.75.
void Canvas::Blend(std::size_t index, Rgba c, float coverage) {
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    Rgba& d = pixels_[index];
    const float keep = 1 - a;
    d.r = c.r * a + d.r * keep;
    d.g = c.g * a + d.g * keep;
    d.b = c.b * a + d.b * keep;
    d.a = a + d.a * keep;
}

void Canvas::Fill(const Shape& shape, const Shader& shader, float edge, float opacity) {
    edge = std::max(edge, 0.01f);
    ForBounds(shape, edge, [&](std::size_t i, Vector2 p, float d) {
        // Coverage is half on the outline and fades across `edge` pixels around it: with edge 2, a
        // distance of 0.5 gives 0.5 - 0.25 = 0.25. The limit above prevents a division by zero.
        const float coverage = Clamp01(0.5f - d / edge);
        if (coverage > 0) Blend(i, shader(p), coverage * opacity);
    });
}

void Canvas::Stroke(const Shape& shape, float width, Rgba colour, float edge) {
    ForBounds(shape, 1, [&](std::size_t i, Vector2, float d) {
        // Inside the outline and no deeper than `width`.
        const float coverage = Clamp01(0.5f - d / edge) * Clamp01(0.5f + (d + width) / edge);
        if (coverage > 0) Blend(i, colour, coverage);
    });
}

// The blur is just a wide edge passed to Fill, centred on the moved outline. Call this before
// drawing the shape that should lie on top.
void Canvas::Shadow(const Shape& shape, Vector2 offset, float blur, Rgba colour) {
    Shape moved{nullptr, shape.left + offset.x, shape.top + offset.y, shape.right + offset.x,
                shape.bottom + offset.y};
    // Holding the shape by reference is enough because Fill finishes before this function returns.
    moved.distance = [&shape, offset](Vector2 p) { return shape.distance(Sub(p, offset)); };
    Fill(moved, Flat(colour), blur);
}

void Canvas::Cover(const Shader& shader) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Blend(
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x),
                shader({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1);
        }
    }
}

// Adds light instead of covering, so overlapping glows brighten up to 1 and dark colours have no
// effect on the channels.
void Canvas::Add(const Shape& shape, Rgba colour, float edge) {
    edge = std::max(edge, 0.01f);
    ForBounds(shape, edge, [&](std::size_t i, Vector2, float d) {
        const float k = Clamp01(0.5f - d / edge) * colour.a;
        if (k <= 0) return;
        Rgba& px = pixels_[i];
        px.r = std::min(px.r + colour.r * k, 1.0f);
        px.g = std::min(px.g + colour.g * k, 1.0f);
        px.b = std::min(px.b + colour.b * k, 1.0f);
        // Alpha rises to at least the brightest channel, so no colour exceeds its alpha and
        // ToTexture's division stays within 1. Light of 0.5 red on an empty pixel stores alpha 0.5
        // and comes out as full red, half opaque.
        px.a = std::min(std::max(px.a, std::max({px.r, px.g, px.b})), 1.0f);
    });
}

// Erases one side of the endless line through a and b, not just the stretch between them, and
// tints a band along the cut. When a to b runs towards +x, keepLeft keeps the larger y.
void Canvas::CutAlong(Vector2 a, Vector2 b, bool keepLeft, Rgba face, float faceWidth) {
    const Vector2 ab = Sub(b, a);
    const float len = std::max(Length(ab), 1e-6f);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Signed distance to the cut line, positive on the kept side.
            float side = (ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / len;
            if (!keepLeft) side = -side;
            Rgba& px = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)];
            // A one-pixel ramp across the line smooths the cut: half on it, nothing from half a
            // pixel beyond. It is applied after the tint so the band gets the same smooth edge.
            const float keep = Clamp01(side + 0.5f);
            if (px.a > 0 && side < faceWidth) {
                // The fresh cut: the piece's own opacity, the face's colour, shaded darker towards the
                // inside so the band reads as a bevel.
                const float k = Clamp01(0.5f + faceWidth - side) * face.a;
                const float shade = 0.85f + 0.15f * Clamp01(1 - side / faceWidth);
                px.r = px.r + (face.r * shade * px.a - px.r) * k;
                px.g = px.g + (face.g * shade * px.a - px.g) * k;
                px.b = px.b + (face.b * shade * px.a - px.b) * k;
            }
            px.r *= keep;
            px.g *= keep;
            px.b *= keep;
            px.a *= keep;
        }
    }
}

// Scaling all four channels alike fades the picture without changing its hue.
void Canvas::Fade(float k) {
    for (Rgba& px : pixels_) {
        px.r *= k;
        px.g *= k;
        px.b *= k;
        px.a *= k;
    }
}

// Outside the canvas the answer is a default Rgba; inside, the colour is still multiplied by
// alpha.
Rgba Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

// Divides alpha out of the colour: stored red 0.25 at alpha 0.5 becomes red 0.5 at alpha 0.5. Rows
// keep their order, top first, and the canvas is unchanged, so drawing can go on afterwards.
std::shared_ptr<Host::Texture> Canvas::ToTexture(const std::string& name) const {
    std::vector<Host::Color32> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        // Fully transparent pixels keep their colour at 0 so bilinear filtering fetches no stray hue.
        const float inv = p.a > 1e-4f ? 1.0f / p.a : 0.0f;
        out[i] = Host::Color32(Host::Color(p.r * inv, p.g * inv, p.b * inv, p.a));
    }
    auto texture = Host::Texture::Create(width_, height_);
    texture->SetPixels(std::move(out));
    texture->SetName(name);
    return texture;
}

}  // namespace Tavrel::Content
