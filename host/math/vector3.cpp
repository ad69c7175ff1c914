#include "host/math/vector3.h"

#include "host/math/format_internal.h"
#include "host/math/vector_ops_internal.h"

namespace Host {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) noexcept {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) noexcept {
    return detail::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) noexcept {
    // atan2 of the cross and dot products keeps full precision for small angles, where acos of the
    // normalised dot product loses it; zero vectors give atan2(0, 0) = 0.
    return Mathf::Atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) noexcept {
    const float sqrMagnitude = onNormal.SqrMagnitude();
    if (!(sqrMagnitude > 0.0f)) return Zero();
    return onNormal * (Dot(v, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) noexcept {
    return v - Project(v, planeNormal);
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    detail::WriteFloats(os, "", {v.x, v.y, v.z});
    return os;
}

}  // namespace Host
