/*
 * Describes a disc as a single circle piece and asks for a rebuild when the stored radius really
 * changes.
 */
#include "host/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace Host {

void CircleCollider2D::SetRadius(float radius) {
    // NaN and infinity also become 0, before the comparison, so repeating a bad value triggers no
    // rebuild.
    radius = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const {
    detail::ShapePiece piece;
    piece.circle = true;
    piece.center = Vector2::Scale(Offset(), scale);
    // Radius 0.5 at scale (2, -3) gives 1.5.
    piece.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    out.push_back(piece);
}

}  // namespace Host
