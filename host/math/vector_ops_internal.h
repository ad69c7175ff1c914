#pragma once
// Internal to host/math: the length-based operations Vector2, Vector3 and Vector4 share, written once.

#include "host/math/mathf.h"

namespace Host::detail {

template <class V>
[[nodiscard]] V MoveTowards(V current, V target, float maxDistanceDelta) noexcept {
    const V delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta * (maxDistanceDelta / Mathf::Sqrt(sqrDistance));
}

// A negative maxLength would flip the vector round; it clamps to zero length instead.
template <class V>
[[nodiscard]] V ClampMagnitude(V v, float maxLength) noexcept {
    if (!(maxLength > 0.0f)) return V{};
    const float sqrMagnitude = v.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) return v;
    return v * (maxLength / Mathf::Sqrt(sqrMagnitude));
}

}  // namespace Host::detail
