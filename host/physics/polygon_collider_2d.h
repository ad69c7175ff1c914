#pragma once
// PolygonCollider2D: one or more closed outlines (paths) in the object's own space. Each path may be
// concave and have any number of points; it is split into convex pieces when it changes. A point is
// inside the collider when it is inside any of its paths. A path with fewer than three distinct points
// or one that crosses itself covers nothing (the latter is reported).
//
//   auto* poly = go->AddComponent<Host::PolygonCollider2D>();
//   poly->SetPoints({{-1, -1}, {1, -1}, {0, 1}});

#include <vector>

#include "host/physics/collider_2d.h"

namespace Host {

class PolygonCollider2D : public Collider2D {
public:
    // Path 0.
    [[nodiscard]] const std::vector<Vector2>& Points() const;
    void SetPoints(std::vector<Vector2> points);

    [[nodiscard]] int PathCount() const noexcept { return static_cast<int>(paths_.size()); }
    // Adds empty paths or drops the last ones; negative counts are refused with a message.
    void SetPathCount(int count);
    // Path `index`; an index out of range is reported and answers an empty path.
    [[nodiscard]] const std::vector<Vector2>& GetPath(int index) const;
    // Sets path `index`; an index out of range is reported and changes nothing.
    void SetPath(int index, std::vector<Vector2> points);
    [[nodiscard]] int GetTotalPointCount() const noexcept;

    void BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const override;

private:
    void Retriangulate();

    std::vector<std::vector<Vector2>> paths_{1};
    // Convex pieces of all paths in the object's own space (offset not applied), rebuilt on change.
    std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace Host
