/*
 * Builds and grows boxes by sorting corners axis by axis, then has SetMinMax turn them into centre
 * and size.
 */
#include "host/math/bounds.h"

#include <algorithm>

namespace Host {

Bounds Bounds::FromMinMax(Vector3 a, Vector3 b) noexcept {
    Bounds box;
    box.SetMinMax({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                  {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)});
    return box;
}

void Bounds::Encapsulate(Vector3 p) noexcept {
    // Copied first, because SetMinMax overwrites the fields they derive from.
    const Vector3 lo = Min(), hi = Max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

}  // namespace Host
