#pragma once
// The two physics calls of the game, in a unit of their own: the host's physics and rendering headers
// each declare a Host::Bounds of their own and cannot meet in one source file.

#include <vector>

#include "host/core/game_object.h"
#include "host/math/vector2.h"

namespace Tavrel::detail {

// The objects of every collider on a layer of `layerMask` that contains `point`, in the query's
// order, into `out` (cleared first, its capacity kept).
void ObjectsAtPoint(Host::Vector2 point, int layerMask, std::vector<Host::GameObject*>& out);

// The 2D collider of `go` (as a behaviour, to switch), or null.
[[nodiscard]] Host::Behaviour* ColliderOf(const Host::GameObject* go);

// A circular 2D trigger of `radius` world units on `go`.
void AddCircleCollider(Host::GameObject* go, float radius);

}  // namespace Tavrel::detail
