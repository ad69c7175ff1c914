#pragma once
// Internal: splitting polygon outlines into the convex pieces the physics world can hold.

#include <span>
#include <vector>

#include "host/math/vector2.h"

namespace Host::detail {

enum class PartitionResult {
    Ok,            // `pieces` cover the outline (nothing for fewer than three distinct corners)
    SelfCrossing,  // two edges cross: `pieces` is empty
};

// Splits the closed outline (either winding, possibly concave) into convex pieces of at most
// `maxPoints` corners, each counter-clockwise. Repeated and collinear corners are dropped first.
// Convex outlines become a fan of as few pieces as fit; concave ones are ear-clipped into triangles.
[[nodiscard]] PartitionResult PartitionPolygon(std::span<const Vector2> outline, int maxPoints,
                                               std::vector<std::vector<Vector2>>& pieces);

// Twice the signed area: positive for counter-clockwise corners.
[[nodiscard]] double SignedArea2(std::span<const Vector2> points) noexcept;

}  // namespace Host::detail
