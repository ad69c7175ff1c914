/*
 * Moves between corner form and the stored centre and half-size: both the containment test and the
 * growth work on corners, and growth goes back through FromMinMax.
 */
#include "host/physics/bounds.h"

#include <algorithm>

namespace Host {

// Each axis is sorted on its own, so the corners may come in any order: x of 3 and 1 gives centre
// 2 and extent 1.
Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) noexcept {
    Vector3 lo(std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z));
    Vector3 hi(std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z));
    Bounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

bool Bounds::Contains(const Vector3& p) const noexcept {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& p) noexcept {
    Vector3 lo = Min(), hi = Max();
    *this = FromMinMax(Vector3(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)),
                       Vector3(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)));
}

}  // namespace Host
