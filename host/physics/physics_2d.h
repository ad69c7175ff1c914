#pragma once
// Physics2D: queries over the two-dimensional world of the current engine and its settings.
//
//   int mask = Host::LayerMask::GetMask("GameItem");
//   for (Host::Collider2D* c : Host::Physics2D::OverlapPointAll(point, mask)) ...
//
// Queries see every collider where its object is now: transforms moved since the last fixed step are
// picked up first. Results are in the order the colliders were made (a copy made by Instantiate counts
// as made when copied). The pointers are good until a collider is destroyed: use them at once or keep
// Refs.

#include <vector>

#include "host/math/vector2.h"

namespace Host {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // Every enabled collider on a layer in `layerMask` whose shape contains `point`.
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                                  int layerMask = kAllLayers);
    // The same into `results` (cleared first, its capacity kept); answers the count.
    static int OverlapPointNonAlloc(const Vector2& point, std::vector<Collider2D*>& results,
                                    int layerMask = kAllLayers);
    // The first of OverlapPointAll, or null.
    [[nodiscard]] static Collider2D* OverlapPoint(const Vector2& point, int layerMask = kAllLayers);

    // World gravity, (0, -9.81) by default.
    [[nodiscard]] static Vector2 Gravity();
    static void SetGravity(const Vector2& gravity);
    // Brings every body and collider to where its object is now (queries and steps do this themselves).
    static void SyncTransforms();
};

}  // namespace Host
