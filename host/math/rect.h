#pragma once
// Rect: an axis-aligned rectangle from its corner (x, y) and its size, in 32-bit float.
//
// A negative width or height is kept as given (layout code may pass through one); such a rect
// contains no point and overlaps nothing.

#include <iosfwd>

#include "host/math/vector2.h"

namespace Host {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() noexcept = default;
    constexpr Rect(float x_, float y_, float width_, float height_) noexcept
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) noexcept
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    [[nodiscard]] static constexpr Rect Zero() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) noexcept {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    [[nodiscard]] constexpr float XMin() const noexcept { return x; }
    [[nodiscard]] constexpr float YMin() const noexcept { return y; }
    [[nodiscard]] constexpr float XMax() const noexcept { return x + width; }
    [[nodiscard]] constexpr float YMax() const noexcept { return y + height; }
    [[nodiscard]] constexpr Vector2 Position() const noexcept { return {x, y}; }
    [[nodiscard]] constexpr Vector2 Size() const noexcept { return {width, height}; }
    [[nodiscard]] constexpr Vector2 Center() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr Vector2 Min() const noexcept { return {XMin(), YMin()}; }
    [[nodiscard]] constexpr Vector2 Max() const noexcept { return {XMax(), YMax()}; }

    // Edge setters keep the opposite edge where it is.
    constexpr void SetXMin(float v) noexcept {
        const float xMax = XMax();
        x = v;
        width = xMax - v;
    }
    constexpr void SetYMin(float v) noexcept {
        const float yMax = YMax();
        y = v;
        height = yMax - v;
    }
    constexpr void SetXMax(float v) noexcept { width = v - x; }
    constexpr void SetYMax(float v) noexcept { height = v - y; }
    constexpr void SetMin(Vector2 v) noexcept {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    constexpr void SetMax(Vector2 v) noexcept {
        SetXMax(v.x);
        SetYMax(v.y);
    }
    // These move the rect and keep its size.
    constexpr void SetPosition(Vector2 v) noexcept {
        x = v.x;
        y = v.y;
    }
    constexpr void SetCenter(Vector2 c) noexcept {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    constexpr void SetSize(Vector2 s) noexcept {
        width = s.x;
        height = s.y;
    }

    // The min edges are inside, the max edges outside, so rects that tile a plane never share a point.
    [[nodiscard]] constexpr bool Contains(Vector2 p) const noexcept {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // True when the two rects share some area (touching edges do not count).
    [[nodiscard]] constexpr bool Overlaps(Rect o) const noexcept {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    friend constexpr bool operator==(Rect, Rect) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, Rect r);

}  // namespace Host
