#pragma once
// Painter: the small raster library the game's pictures are drawn with at start-up.
//
//   Canvas canvas(128, 64);
//   canvas.Fill(Circle({64, 32}, 20), [](Vector2) { return Hex(0x8B5A2B); });
//   std::shared_ptr<Host::Texture> texture = canvas.ToTexture("log");
//
// Shapes are signed distance functions in pixels (negative inside); a fill covers each pixel by how
// far its centre lies inside the edge, which gives anti-aliased outlines without supersampling, and
// a wider `edge` blurs the outline into a glow. Coordinates have y down, (0, 0) the top-left corner
// of the top-left pixel, pixel centres at +0.5: the order textures store their rows in.
//
// The canvas holds premultiplied floats, so layered translucent fills compose without fringes; the
// texture it makes holds straight (non-premultiplied) 8-bit colour, as the renderer expects.
//
// Cost: a fill evaluates its distance and shader once per pixel of the shape's bounds only; every
// picture of the game is drawn in a few milliseconds in all.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/math/vector2.h"

namespace Host {
class Texture;
}

namespace Tavrel::Content {

using Host::Vector2;

// Straight (non-premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with the given opacity.
[[nodiscard]] constexpr Rgba Hex(std::uint32_t rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}
// Inline: shaders call these once or more per pixel.
[[nodiscard]] constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
[[nodiscard]] constexpr float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}
[[nodiscard]] constexpr Rgba Mix(Rgba from, Rgba to, float t) {
    t = Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
// Multiplies the colour channels by `k` (below 1 darker, above 1 lighter, clamped to 1).
[[nodiscard]] Rgba Scale(Rgba c, float k);
[[nodiscard]] Rgba WithAlpha(Rgba c, float a);

// --- Noise (deterministic, seeded, no global state)
// Smooth value noise in 0..1 with features about one unit apart.
[[nodiscard]] float Noise(float x, float y, std::uint32_t seed);
// Sum of `octaves` noises, each twice as fine and half as strong; 0..1.
[[nodiscard]] float Fbm(float x, float y, std::uint32_t seed, int octaves);
// A hash of integers into 0..1, for scattering details.
[[nodiscard]] float Hash01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

// --- Shapes: a signed distance in pixels and bounds to evaluate it in.
struct Shape {
    std::function<float(Vector2)> distance;
    float left = 0, top = 0, right = 0, bottom = 0;
};

[[nodiscard]] Shape Circle(Vector2 centre, float radius);
[[nodiscard]] Shape Ellipse(Vector2 centre, Vector2 radii, float angleRadians = 0);
// A box of half size `half` with corners rounded by `radius`, turned by `angleRadians` about its centre.
[[nodiscard]] Shape RoundBox(Vector2 centre, Vector2 half, float radius, float angleRadians = 0);
// A segment from a to b thickened by `radius` (round ends).
[[nodiscard]] Shape Capsule(Vector2 a, Vector2 b, float radius);
// A segment whose thickness goes from ra at a to rb at b.
[[nodiscard]] Shape Taper(Vector2 a, Vector2 b, float ra, float rb);
// A closed polygon (any winding, may be concave).
[[nodiscard]] Shape Polygon(std::vector<Vector2> points);
// A star of `points` tips between the radii `inner` and `outer`, first tip at `angleRadians` (0: up).
[[nodiscard]] Shape Star(Vector2 centre, int points, float outer, float inner, float angleRadians = 0);
// A ring: the band of `width` pixels around a circle of `radius`.
[[nodiscard]] Shape Ring(Vector2 centre, float radius, float width);
// Set operations.
[[nodiscard]] Shape Union(Shape a, Shape b);
[[nodiscard]] Shape Subtract(Shape a, Shape b);
[[nodiscard]] Shape Intersect(Shape a, Shape b);
// The shape grown (positive) or shrunk (negative) by `pixels`.
[[nodiscard]] Shape Grow(Shape s, float pixels);

using Shader = std::function<Rgba(Vector2)>;
[[nodiscard]] Shader Flat(Rgba c);
// A linear gradient from `from` at point a to `to` at point b.
[[nodiscard]] Shader Linear(Vector2 a, Rgba from, Vector2 b, Rgba to);
// A radial gradient from `inner` at the centre to `outer` at `radius`.
[[nodiscard]] Shader Radial(Vector2 centre, float radius, Rgba inner, Rgba outer);

class Canvas {
public:
    Canvas(int width, int height);

    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }

    // Paints `shader` over the shape. `edge` is the width of the soft border in pixels (1: a crisp,
    // anti-aliased outline; more: feathered). `opacity` scales the shader's alpha.
    void Fill(const Shape& shape, const Shader& shader, float edge = 1.0f, float opacity = 1.0f);
    // Paints the band of `width` pixels just inside the shape's edge (outlines, rims).
    void Stroke(const Shape& shape, float width, Rgba colour, float edge = 1.0f);
    // Paints a soft shadow: the shape moved by `offset`, feathered over `blur` pixels.
    void Shadow(const Shape& shape, Vector2 offset, float blur, Rgba colour);
    // Paints `shader` over every pixel (backgrounds).
    void Cover(const Shader& shader);
    // Adds light: colour × intensity added to what is there, inside the shape (glints, glows).
    void Add(const Shape& shape, Rgba colour, float edge = 1.0f);

    // Keeps only the part of the picture on one side of the line through a and b (the side where
    // the cross product (b − a) × (p − a) is positive when `keepLeft`), anti-aliased along the cut,
    // and paints `cutFace` over a band of `faceWidth` pixels along it: one half of a sliced piece.
    void CutAlong(Vector2 a, Vector2 b, bool keepLeft, Rgba cutFace, float faceWidth);
    // Scales the alpha of every pixel by `k`.
    void Fade(float k);

    // The picture as a texture (straight alpha, top row first).
    [[nodiscard]] std::shared_ptr<Host::Texture> ToTexture(const std::string& name) const;
    // The premultiplied pixel at x, y (y down); out of range reads transparent.
    [[nodiscard]] Rgba At(int x, int y) const;

private:
    void Blend(std::size_t index, Rgba straight, float coverage);
    template <class F>
    void ForBounds(const Shape& shape, float pad, F&& visit);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace Tavrel::Content
