#pragma once
// Collider2D: the base of the two-dimensional shapes that take part in physics and point queries.
//
//   auto* box = item->AddComponent<Host::BoxCollider2D>();
//   box->SetSize({1, 2});
//   bool hit = box->OverlapPoint({0.2f, 0.9f});
//
// A collider follows its object: the transform's position (x, y), its rotation about z and its scale
// (x, y), and the object's layer, read whenever the physics system needs them, so a collider is found
// where its object is now, also between fixed steps. A collider exists in the physics world while it
// is enabled on an active object. Its shape goes on the body of a Rigidbody2D on the same object when
// there is one (and moves with it), otherwise on a static body of its own.

#include <array>
#include <cstdint>
#include <vector>

#include "host/core/component.h"
#include "host/math/vector2.h"
#include "host/math/bounds.h"

namespace Host {

class Rigidbody2D;
class PhysicsSystem;

namespace detail {
// One convex piece of a collider's shape in its body's frame (offset and scale applied, not rotation).
struct ShapePiece {
    static constexpr int kMaxPoints = 8;
    bool circle = false;
    Vector2 center{0, 0};                      // circles
    float radius = 0;                          // circles
    std::array<Vector2, kMaxPoints> points{};  // polygons, either winding
    int count = 0;
};
}  // namespace detail

class Collider2D : public Behaviour {
public:
    Collider2D();
    // A copy has the same settings and is a new collider (placed in the world when it is enabled).
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // Triggers are found by point queries like any collider; they do not push bodies apart.
    [[nodiscard]] bool IsTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape from the object's origin, in the object's own (scaled) space.
    [[nodiscard]] Vector2 Offset() const noexcept { return offset_; }
    void SetOffset(const Vector2& offset);

    // Whether the shape, where it is now, contains `point` (its edge included). False while the
    // collider is not in the world (disabled, inactive, or on a body that is not simulated).
    [[nodiscard]] bool OverlapPoint(const Vector2& point) const;
    // The world box around the shape where it is now (z at the object's depth); empty and at the origin
    // while the collider is not in the world.
    [[nodiscard]] Host::Bounds Bounds() const;
    // The Rigidbody2D whose body carries this collider, or null.
    [[nodiscard]] Rigidbody2D* AttachedRigidbody() const;

    // The shape in the body's frame for the given object scale. Empty when the shape contains nothing.
    virtual void BuildPieces(const Vector2& scale, std::vector<detail::ShapePiece>& out) const = 0;

protected:
    // Shape settings changed: the physics world rebuilds the shape before it is next used.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;

    std::uint64_t serial_;    // creation order: the order point queries answer in
    std::int32_t slot_ = -1;  // the collider's entry in the physics system while in the world
    Vector2 offset_{0, 0};
    bool isTrigger_ = false;
};

}  // namespace Host
