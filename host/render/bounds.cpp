/*
 * Grows a centre-and-size box through its corners: on one axis, 0..2 taking in 5 becomes 0..5,
 * centre 2.5.
 */
#include "host/render/bounds.h"

#include <algorithm>

namespace Host {

void Bounds::Encapsulate(Vector3 p) noexcept {
    const Vector3 lo = Min(), hi = Max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

}  // namespace Host
