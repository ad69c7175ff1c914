/*
 * Keeps the outlines as given and, beside them, a cache of convex pieces cut from them. Each
 * setter that changes the outlines ends in Retriangulate, which rebuilds the whole cache and then
 * calls ShapeChanged; new code that edits the paths must do the same or the pieces go stale.
 * BuildPieces works from the cache and applies offset and scale on each call, so neither of them
 * needs a new partition.
 */
#include "host/physics/polygon_collider_2d.h"

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/physics/polygon_partition_internal.h"

namespace Host {

namespace {
// Lives at namespace scope so that the references handed out for a missing path outlive the call.
const std::vector<Vector2> kNoPath;
}

const std::vector<Vector2>& PolygonCollider2D::Points() const {
    return paths_.empty() ? kNoPath : paths_[0];
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Path 0 is missing after SetPathCount(0); any further paths are kept.
    if (paths_.empty()) paths_.resize(1);
    paths_[0] = std::move(points);
    Retriangulate();
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Log::Error("PolygonCollider2D::SetPathCount: the path count cannot be negative (" +
                       std::to_string(count) + ").",
                   GetGameObject());
        return;
    }
    paths_.resize(static_cast<size_t>(count));
    Retriangulate();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) {
        Log::Error("PolygonCollider2D::GetPath: no path " + std::to_string(index) + " (the collider has " +
                       std::to_string(PathCount()) + ").",
                   GetGameObject());
        return kNoPath;
    }
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= PathCount()) {
        Log::Error("PolygonCollider2D::SetPath: no path " + std::to_string(index) + " (the collider has " +
                       std::to_string(PathCount()) + "); set the path count first.",
                   GetGameObject());
        return;
    }
    paths_[static_cast<size_t>(index)] = std::move(points);
    Retriangulate();
}

int PolygonCollider2D::GetTotalPointCount() const noexcept {
    size_t total = 0;
    for (const auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

void PolygonCollider2D::Retriangulate() {
    pieces_.clear();
    std::vector<std::vector<Vector2>> pathPieces;
    for (size_t i = 0; i < paths_.size(); ++i) {
        // BuildPieces copies into a fixed points array without a bounds check, so it relies on
        // this limit.
        if (detail::PartitionPolygon(paths_[i], detail::ShapePiece::kMaxPoints, pathPieces) ==
            detail::PartitionResult::SelfCrossing) {
            Log::Warning("PolygonCollider2D: path " + std::to_string(i) +
                             " crosses itself (or has a corner that is not a number) and covers nothing.",
                         GetGameObject());
            continue;
        }
        for (auto& piece : pathPieces) pieces_.push_back(std::move(piece));
    }
    // Comes last, once the new set is complete, and also runs when no piece is left.
    ShapeChanged();
}

void PolygonCollider2D::BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const {
    const Vector2 o = Offset();
    for (const auto& src : pieces_) {
        detail::ShapePiece piece;
        piece.count = static_cast<int>(src.size());
        // The offset is added before scaling, so it scales too: x = 1 with offset 1 and scale 2
        // gives 4, not 3.
        for (size_t k = 0; k < src.size(); ++k) piece.points[k] = Vector2::Scale(src[k] + o, scale);
        out.push_back(piece);
    }
}

}  // namespace Host
