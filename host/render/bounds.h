#pragma once
// Bounds: an axis-aligned box from its centre and size, in world units.

#include "host/math/vector3.h"

namespace Host {

struct Bounds {
    Vector3 center{};
    Vector3 size{};

    constexpr Bounds() noexcept = default;
    constexpr Bounds(Vector3 center_, Vector3 size_) noexcept : center(center_), size(size_) {}

    [[nodiscard]] constexpr Vector3 Extents() const noexcept { return size * 0.5f; }
    [[nodiscard]] constexpr Vector3 Min() const noexcept { return center - Extents(); }
    [[nodiscard]] constexpr Vector3 Max() const noexcept { return center + Extents(); }
    // Both faces count as inside.
    [[nodiscard]] constexpr bool Contains(Vector3 p) const noexcept {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box to take in `p`.
    void Encapsulate(Vector3 p) noexcept;
    void SetMinMax(Vector3 min, Vector3 max) noexcept {
        center = (min + max) * 0.5f;
        size = max - min;
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) noexcept = default;
};

}  // namespace Host
