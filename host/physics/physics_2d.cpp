/*
 * Forwards static calls to the current engine's physics system. Queries and syncing do nothing
 * without one, while the gravity calls create it, so gravity can be set before the first collider
 * exists.
 */
#include "host/physics/physics_2d.h"

#include "host/core/engine.h"
#include "host/physics/physics_system.h"

namespace Host {

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> results;
    OverlapPointNonAlloc(point, results, layerMask);
    return results;
}

int Physics2D::OverlapPointNonAlloc(const Vector2& point, std::vector<Collider2D*>& results, int layerMask) {
    // Cleared here too, so no old hits remain when there is no system.
    results.clear();
    PhysicsSystem* physics = PhysicsSystem::TryCurrent();
    return physics ? physics->OverlapPoint(point, layerMask, results) : 0;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    // Scratch list kept per thread to reuse its capacity; all hits are still gathered and sorted
    // before the first is taken.
    thread_local std::vector<Collider2D*> results;
    return OverlapPointNonAlloc(point, results, layerMask) > 0 ? results.front() : nullptr;
}

Vector2 Physics2D::Gravity() {
    return Engine::Current().GetOrAddSystem<PhysicsSystem>().Gravity();
}

void Physics2D::SetGravity(const Vector2& gravity) {
    Engine::Current().GetOrAddSystem<PhysicsSystem>().SetGravity(gravity);
}

void Physics2D::SyncTransforms() {
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->SyncTransforms();
}

}  // namespace Host
