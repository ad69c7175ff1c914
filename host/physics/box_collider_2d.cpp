/*
 * Turns a size and offset into one four-cornered piece for the physics system, which asks for it
 * again after a real change of size.
 */
#include "host/physics/box_collider_2d.h"

#include <cmath>

namespace Host {

void BoxCollider2D::SetSize(const Vector2& size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const {
    // Halves the size without its sign. Size (1, 2) at scale (2, 1) and no offset gives corners
    // from (-1, -1) to (1, 1); a negative scale only mirrors them.
    const float hx = std::abs(size_.x) * 0.5f, hy = std::abs(size_.y) * 0.5f;
    const Vector2 o = Offset();
    detail::ShapePiece piece;
    piece.count = 4;
    piece.points[0] = Vector2::Scale(o + Vector2(-hx, -hy), scale);
    piece.points[1] = Vector2::Scale(o + Vector2(hx, -hy), scale);
    piece.points[2] = Vector2::Scale(o + Vector2(hx, hy), scale);
    piece.points[3] = Vector2::Scale(o + Vector2(-hx, hy), scale);
    out.push_back(piece);
}

}  // namespace Host
