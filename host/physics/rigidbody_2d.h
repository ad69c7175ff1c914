#pragma once
// Rigidbody2D: puts its object under the two-dimensional simulation. The body starts where the object
// is; after each fixed step the object is placed where the body went (x, y and the rotation about z).
// Colliders on the same object are the body's shape. Moving the object's transform moves the body.
// The body is in the world while its object is active.
//
//   auto* body = go->AddComponent<Host::Rigidbody2D>();
//   body->SetBodyType(Host::RigidbodyType2D::Kinematic);
//   body->MovePosition({3, 1});   // lands there at the next fixed step

#include <cstdint>
#include <optional>

#include "host/core/component.h"
#include "host/math/vector2.h"

namespace Host {

class PhysicsSystem;

enum class RigidbodyType2D {
    Dynamic,    // moved by gravity, velocity and contacts
    Kinematic,  // moved only by its velocity and by moves
    Static,     // does not move by itself
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    // A copy has the same settings and moves nothing of the original.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D BodyType() const noexcept { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool IsKinematic() const noexcept { return bodyType_ == RigidbodyType2D::Kinematic; }
    // true: Kinematic; false: Dynamic.
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    // A body that is not simulated neither moves nor is found by point queries.
    [[nodiscard]] bool Simulated() const noexcept { return simulated_; }
    void SetSimulated(bool simulated);
    // Multiplies the world's gravity for this body.
    [[nodiscard]] float GravityScale() const noexcept { return gravityScale_; }
    void SetGravityScale(float scale);

    // Linear velocity in world units per second.
    [[nodiscard]] Vector2 Velocity() const;
    void SetVelocity(const Vector2& velocity);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Where the body is (world x, y) and its rotation about z in degrees.
    [[nodiscard]] Vector2 Position() const;
    [[nodiscard]] float Rotation() const;
    // Places the body (and its object) at once, without passing through the space between.
    void SetPosition(const Vector2& position);
    void SetRotation(float degrees);

    // The body travels to `position` / turns to `degrees` during the next fixed step and is exactly
    // there after it; the velocity it had is kept. The last request before a step wins.
    void MovePosition(const Vector2& position);
    void MoveRotation(float degrees);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void Push();  // settings to the body

    std::int32_t slot_ = -1;  // the body's entry in the physics system while in the world
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;
    Vector2 velocity_{0, 0};     // while not in the world
    float angularVelocity_ = 0;  // while not in the world
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;
};

}  // namespace Host
