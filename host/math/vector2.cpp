#include "host/math/vector2.h"

#include "host/math/format_internal.h"
#include "host/math/vector_ops_internal.h"

namespace Host {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) noexcept {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) noexcept {
    return detail::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(Vector2 from, Vector2 to) noexcept {
    return Mathf::Abs(SignedAngle(from, to));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) noexcept {
    // atan2 of the cross and dot products keeps full precision for small angles, where acos of the
    // normalised dot product loses it; zero vectors give atan2(0, 0) = 0.
    const float cross = from.x * to.y - from.y * to.x;
    return Mathf::Atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    detail::WriteFloats(os, "", {v.x, v.y});
    return os;
}

}  // namespace Host
