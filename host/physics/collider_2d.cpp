/*
 * Links a collider component to the physics world. Enabling registers it and gives it a slot,
 * disabling gives the slot back, and in between setters report changes while queries are passed on
 * to the system. A slot of -1 means not in the world, and each call here that needs an entry
 * checks that first.
 */
#include "host/physics/collider_2d.h"

#include "host/core/engine.h"
#include "host/physics/physics_system.h"

namespace Host {

namespace {
std::uint64_t gNextSerial = 1;
}

Collider2D::Collider2D() : serial_(gNextSerial++) {}

// The slot is left at -1 on purpose: two colliders sharing one entry would remove each other's
// fixtures.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), serial_(gNextSerial++), offset_(other.offset_), isTrigger_(other.isTrigger_) {}

Collider2D::~Collider2D() {
    // Normally OnDisable took it out of the world already.
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Nothing is lost here, because AddCollider queues every new entry for building with the
    // settings of that time.
    if (slot_ < 0) return;
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->ColliderChanged(*this);
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (slot_ < 0) return false;
    PhysicsSystem* physics = PhysicsSystem::TryCurrent();
    return physics && physics->ColliderContains(*this, point);
}

Bounds Collider2D::Bounds() const {
    PhysicsSystem* physics = slot_ >= 0 ? PhysicsSystem::TryCurrent() : nullptr;
    return physics ? physics->ColliderBounds(*this) : Host::Bounds();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    PhysicsSystem* physics = slot_ >= 0 ? PhysicsSystem::TryCurrent() : nullptr;
    return physics ? physics->ColliderBody(*this) : nullptr;
}

void Collider2D::OnEnable() {
    // Only enabling creates the system; the other paths use TryCurrent, so they do nothing when it
    // is gone.
    Engine::Current().GetOrAddSystem<PhysicsSystem>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (slot_ < 0) return;
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveCollider(*this);
}

}  // namespace Host
