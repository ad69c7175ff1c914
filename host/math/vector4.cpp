/*
 * Forwards Vector4's length-based operations to the shared templates, where w counts towards the
 * length like x, y and z, and streams the components in x, y, z, w order.
 */
#include "host/math/vector4.h"

#include "host/math/format_internal.h"
#include "host/math/vector_ops_internal.h"

namespace Host {

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) noexcept {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::ClampMagnitude(Vector4 v, float maxLength) noexcept {
    return detail::ClampMagnitude(v, maxLength);
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    detail::WriteFloats(os, "", {v.x, v.y, v.z, v.w});
    return os;
}

}  // namespace Host
