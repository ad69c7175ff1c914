#pragma once
// Rigidbody: a three-dimensional body that is moved, not simulated. MovePosition and MoveRotation
// place the object at the next fixed step (while it is active); Position and Rotation are where it is now.
//
//   auto* body = go->AddComponent<Host::Rigidbody>();
//   body->MovePosition({0, 2, 0});   // the transform is there after the next fixed step

#include <cstdint>
#include <optional>

#include "host/core/component.h"
#include "host/math/quaternion.h"
#include "host/math/vector3.h"

namespace Host {

class PhysicsSystem;

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    [[nodiscard]] bool IsKinematic() const noexcept { return isKinematic_; }
    void SetIsKinematic(bool kinematic) noexcept { isKinematic_ = kinematic; }

    [[nodiscard]] Vector3 Position() const;
    [[nodiscard]] Quaternion Rotation() const;
    // At once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // At the next fixed step; the last request before a step wins.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void ApplyMoves();

    bool isKinematic_ = false;
    bool registered_ = false;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
};

}  // namespace Host
