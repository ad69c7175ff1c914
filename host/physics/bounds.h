#pragma once
// Bounds: an axis-aligned box given by its centre and half-size (extents).

#include "host/math/vector3.h"

namespace Host {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    constexpr Bounds() noexcept = default;
    // From the centre and the full size.
    Bounds(const Vector3& centre, const Vector3& size) noexcept : center(centre), extents(size * 0.5f) {}
    // The smallest box holding both corners.
    [[nodiscard]] static Bounds FromMinMax(const Vector3& min, const Vector3& max) noexcept;

    [[nodiscard]] Vector3 Size() const noexcept { return extents * 2.0f; }
    [[nodiscard]] Vector3 Min() const noexcept { return center - extents; }
    [[nodiscard]] Vector3 Max() const noexcept { return center + extents; }
    // Points on the faces count as inside.
    [[nodiscard]] bool Contains(const Vector3& point) const noexcept;
    // Grows the box to hold `point`.
    void Encapsulate(const Vector3& point) noexcept;
};

}  // namespace Host
