#pragma once
// BoxCollider2D: a rectangle of Size() centred on the offset, turned and scaled with its object.

#include "host/physics/collider_2d.h"

namespace Host {

class BoxCollider2D : public Collider2D {
public:
    // Width and height in the object's own space; negative parts count as their size.
    [[nodiscard]] Vector2 Size() const noexcept { return size_; }
    void SetSize(const Vector2& size);

    void BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Host
