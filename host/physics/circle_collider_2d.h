#pragma once
// CircleCollider2D: a disc of Radius() around the offset. The radius scales with the larger of the
// object's x and y scales, so the shape stays a circle.

#include "host/physics/collider_2d.h"

namespace Host {

class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float Radius() const noexcept { return radius_; }
    // Negative radii are stored as 0.
    void SetRadius(float radius);

    void BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Host
