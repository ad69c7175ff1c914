#pragma once
// PhysicsSystem: the engine's two-dimensional physics world (Box2D), made on first use:
//
//   auto& physics = engine.GetOrAddSystem<Host::PhysicsSystem>();
//
// Each fixed step it places bodies whose objects were moved, applies pending moves, steps the world,
// and puts the objects of moving bodies where their bodies went. Point queries go through one
// broad-phase tree per layer, so a query for one layer never looks at colliders on the others.
//
// Change detection: the world notes the host's transform and layer change counters. A query compares
// the bodies on the layers it asks for with their objects when transforms changed since that layer was
// last compared, and goes straight to the trees otherwise; the fixed step does the same for all layers
// while there is any Rigidbody2D.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/engine.h"
#include "host/math/vector2.h"
#include "host/math/bounds.h"

namespace Host {

class Collider2D;
class Rigidbody2D;
class Rigidbody;

class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of the current engine, or null when no physics object was made yet.
    [[nodiscard]] static PhysicsSystem* TryCurrent();

    void FixedStep(float dt) override;

    // --- Queries (see Physics2D)
    int OverlapPoint(const Vector2& point, int layerMask, std::vector<Collider2D*>& results);
    void SyncTransforms();

    [[nodiscard]] Vector2 Gravity() const noexcept;
    void SetGravity(const Vector2& gravity);

    // --- Counts (diagnostics and tests)
    [[nodiscard]] int ColliderCount() const noexcept;
    [[nodiscard]] int BodyCount() const noexcept;

private:
    // The components keep their entries here up to date.
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Rigidbody;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void ColliderChanged(Collider2D& collider);
    [[nodiscard]] bool ColliderContains(const Collider2D& collider, const Vector2& point);
    [[nodiscard]] Bounds ColliderBounds(const Collider2D& collider);
    [[nodiscard]] Rigidbody2D* ColliderBody(const Collider2D& collider) const;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void BodySettingsChanged(Rigidbody2D& body);
    [[nodiscard]] Vector2 BodyPosition(Rigidbody2D& body);
    [[nodiscard]] float BodyRotation(Rigidbody2D& body);
    [[nodiscard]] Vector2 BodyVelocity(const Rigidbody2D& body) const;
    [[nodiscard]] float BodyAngularVelocity(const Rigidbody2D& body) const;
    void SetBodyVelocity(Rigidbody2D& body, const Vector2& velocity);
    void SetBodyAngularVelocity(Rigidbody2D& body, float degreesPerSecond);
    void PlaceBody(Rigidbody2D& body, const Vector2* position, const float* degrees);

    void AddBody3D(Rigidbody& body);
    void RemoveBody3D(Rigidbody& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Host
