/*
 * Wraps the host's 2D collider calls so that callers handle only game objects and behaviours.
 */
#include "game/item_physics.h"

#include "host/physics/circle_collider_2d.h"
#include "host/physics/collider_2d.h"
#include "host/physics/physics_2d.h"

namespace Tavrel::detail {

void ObjectsAtPoint(Host::Vector2 point, int layerMask, std::vector<Host::GameObject*>& out) {
    // Kept per thread so its capacity survives between queries. An object with two colliders under
    // the point appears twice in the result.
    thread_local std::vector<Host::Collider2D*> hits;
    Host::Physics2D::OverlapPointNonAlloc(point, hits, layerMask);
    out.clear();
    for (Host::Collider2D* collider : hits) out.push_back(collider->GetGameObject());
}

Host::Behaviour* ColliderOf(const Host::GameObject* go) {
    return go ? go->GetComponent<Host::Collider2D>() : nullptr;
}

void AddCircleCollider(Host::GameObject* go, float radius) {
    auto* collider = go->AddComponent<Host::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
}

}  // namespace Tavrel::detail
