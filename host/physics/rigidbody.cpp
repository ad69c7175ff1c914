/*
 * Moves an object through its transform, at once or on request. SetPosition and SetRotation write
 * the transform directly, while MovePosition and MoveRotation only store a target that ApplyMoves
 * later writes and clears. OnEnable adds the body to the PhysicsSystem; OnDisable and the
 * destructor take it out while registered_ is set.
 */
#include "host/physics/rigidbody.h"

#include <cmath>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/physics/physics_system.h"

namespace Host {

namespace {
bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// The length check keeps Normalize from dividing by nearly zero: (0,0,0,0) is refused, (0,0,0,2)
// passes.
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w) > 1e-12f;
}
}  // namespace

// registered_ and the pending moves keep their defaults. A copied registered_ would make the copy
// ask for the removal of a body that was never added.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), isKinematic_(other.isKinematic_) {}

Rigidbody::~Rigidbody() {
    if (registered_)
        if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveBody3D(*this);
}

void Rigidbody::OnEnable() {
    Engine::Current().GetOrAddSystem<PhysicsSystem>().AddBody3D(*this);
}

// Uses TryCurrent, so leaving never creates a physics system, whereas OnEnable may add one.
void Rigidbody::OnDisable() {
    if (!registered_) return;
    if (PhysicsSystem* physics = PhysicsSystem::TryCurrent()) physics->RemoveBody3D(*this);
}

Vector3 Rigidbody::Position() const {
    return GetTransform()->Position();
}
Quaternion Rigidbody::Rotation() const {
    return GetTransform()->Rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody::SetPosition: the position must be finite.", GetGameObject());
        return;
    }
    // A pending MovePosition is not cancelled, so ApplyMoves still overrides this position.
    GetTransform()->SetPosition(position);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (!Finite(rotation)) {
        Log::Error("Rigidbody::SetRotation: the rotation must be a finite, non-zero quaternion.",
                   GetGameObject());
        return;
    }
    GetTransform()->SetRotation(Quaternion::Normalize(rotation));
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody::MovePosition: the position must be finite.", GetGameObject());
        return;
    }
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!Finite(rotation)) {
        Log::Error("Rigidbody::MoveRotation: the rotation must be a finite, non-zero quaternion.",
                   GetGameObject());
        return;
    }
    moveRotation_ = Quaternion::Normalize(rotation);
}

// Position and rotation are independent: a request for one leaves the other alone. Clearing both
// makes each request count once, so later changes to the transform are not undone.
void Rigidbody::ApplyMoves() {
    if (movePosition_) GetTransform()->SetPosition(*movePosition_);
    if (moveRotation_) GetTransform()->SetRotation(*moveRotation_);
    movePosition_.reset();
    moveRotation_.reset();
}

}  // namespace Host
