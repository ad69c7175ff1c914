#pragma once
// Bounds: an axis-aligned box, in world units, kept as its centre and its full size. Colliders answer
// the box around their shape, renderers the box around what they draw.
//
//   Bounds b({0, 0, 0}, {2, 2, 2});     // centre, size: from (-1, -1, -1) to (1, 1, 1)
//   b.Encapsulate({3, 0, 0});           // now up to x = 3: centre (1, 0, 0), size (4, 2, 2)

#include "host/math/vector3.h"

namespace Host {

struct Bounds {
    Vector3 center{};
    Vector3 size{};

    constexpr Bounds() noexcept = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) noexcept : center(center_), size(size_) {}
    // The box between two corners, given in either order.
    [[nodiscard]] static Bounds FromMinMax(Vector3 a, Vector3 b) noexcept;

    // Half the size.
    [[nodiscard]] constexpr Vector3 Extents() const noexcept { return size * 0.5f; }
    [[nodiscard]] constexpr Vector3 Min() const noexcept { return center - Extents(); }
    [[nodiscard]] constexpr Vector3 Max() const noexcept { return center + Extents(); }
    // Both faces count as inside.
    [[nodiscard]] constexpr bool Contains(Vector3 p) const noexcept {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to take in `p`; a point already inside changes nothing.
    void Encapsulate(Vector3 p) noexcept;
    // `min` must not exceed `max` on any axis (FromMinMax sorts them).
    void SetMinMax(Vector3 min, Vector3 max) noexcept {
        center = (min + max) * 0.5f;
        size = max - min;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) noexcept = default;
};

}  // namespace Host
