/*
 * Gives an object's settings, velocity and placement a single interface whether or not its body is
 * in the physics world. slot_ decides the path: at 0 or above, calls go to the PhysicsSystem;
 * below 0, or when no system exists, the component's own fields and the transform serve instead.
 * OnEnable adds the body, and OnDisable and the destructor remove it. Float and vector inputs are
 * checked for finiteness first, and a bad value is logged and dropped without changing anything.
 */
#include "host/physics/rigidbody_2d.h"

#include <cmath>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/physics/physics_system.h"

namespace Host {

namespace {
bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

// The velocities are read through the getters, because for a body in the world the simulation
// holds the current ones and the fields may be behind. slot_ and the pending moves keep their
// defaults, so the copy does not claim the original's entry.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      gravityScale_(other.gravityScale_),
      simulated_(other.simulated_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

// Covers a body destroyed while still in the world. Without the removal the physics system could
// be left with an entry for a dead component.
Rigidbody2D::~Rigidbody2D() {
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    Engine::Current().GetOrAddSystem<PhysicsSystem>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (slot_ < 0) return;
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveBody(*this);
}

// Called after a setting's field has been written, so that the physics system can read the new
// value from the component. Outside the world the field alone keeps it.
void Rigidbody2D::Push() {
    if (slot_ < 0) return;
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->BodySettingsChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // An unchanged type is not pushed, which spares the body a needless update.
    if (bodyType_ == type) return;
    bodyType_ = type;
    Push();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    Push();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Error("Rigidbody2D::SetGravityScale: the scale must be a finite number.", GetGameObject());
        return;
    }
    // Zero and negative scales are accepted; only non-finite ones are refused.
    gravityScale_ = scale;
    Push();
}

Vector2 Rigidbody2D::Velocity() const {
    PhysicsSystem* physics = slot_ >= 0 ? PhysicsSystem::TryCurrent() : nullptr;
    return physics ? physics->BodyVelocity(*this) : velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (!Finite(velocity)) {
        Log::Error("Rigidbody2D::SetVelocity: the velocity must be finite.", GetGameObject());
        return;
    }
    // The field is written even for a body in the world, so Velocity has a value to fall back on
    // when no physics system can be reached.
    velocity_ = velocity;
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->SetBodyVelocity(*this, velocity);
}

float Rigidbody2D::AngularVelocity() const {
    PhysicsSystem* physics = slot_ >= 0 ? PhysicsSystem::TryCurrent() : nullptr;
    return physics ? physics->BodyAngularVelocity(*this) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Error("Rigidbody2D::SetAngularVelocity: the angular velocity must be finite.", GetGameObject());
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent())
            physics->SetBodyAngularVelocity(*this, degreesPerSecond);
}

Vector2 Rigidbody2D::Position() const {
    // The const_cast is there because BodyPosition takes a non-const body, although this getter is
    // const.
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent())
            return physics->BodyPosition(const_cast<Rigidbody2D&>(*this));
    Vector3 p = GetTransform()->Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent())
            return physics->BodyRotation(const_cast<Rigidbody2D&>(*this));
    return GetTransform()->EulerAngles().z;
}

void Rigidbody2D::SetPosition(const Vector2& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody2D::SetPosition: the position must be finite.", GetGameObject());
        return;
    }
    // The null pointer stands for the rotation, which this call does not set. The return skips the
    // transform code below, which is for bodies outside the world.
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent())
            return physics->PlaceBody(*this, &position, nullptr);
    // Only x and y are replaced: an object at (1, 2, 5) set to (3, 4) ends at (3, 4, 5).
    Vector3 p = GetTransform()->Position();
    GetTransform()->SetPosition({position.x, position.y, p.z});
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D::SetRotation: the rotation must be finite.", GetGameObject());
        return;
    }
    if (slot_ >= 0)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent())
            return physics->PlaceBody(*this, nullptr, &degrees);
    // The tilt about x and y is kept; only the angle about z changes.
    Vector3 e = GetTransform()->EulerAngles();
    GetTransform()->SetEulerAngles({e.x, e.y, degrees});
}

void Rigidbody2D::MovePosition(const Vector2& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody2D::MovePosition: the position must be finite.", GetGameObject());
        return;
    }
    // Only recorded: Position gives the old place until the request is carried out, and a second
    // call replaces the first.
    movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D::MoveRotation: the rotation must be finite.", GetGameObject());
        return;
    }
    // Stored apart from the position request, so either can be pending without the other.
    moveRotation_ = degrees;
}

}  // namespace Host
