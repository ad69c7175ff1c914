#pragma once
// Transform: position, rotation and scale of a game object, and its place in the hierarchy.
//
// Local values are stored; world values are derived through the parent chain and cached until
// something above changes. Euler angles are in degrees, applied Z, then X, then Y, and read back in
// [0, 360).

#include <cstdint>
#include <vector>

#include "host/core/component.h"
#include "host/math/math.h"

namespace Host {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    // Copies the local placement only; hierarchy links are rebuilt by whoever copies the object.
    Transform(const Transform& other);
    ~Transform() override;

    // --- Local placement
    [[nodiscard]] Vector3 LocalPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    [[nodiscard]] Quaternion LocalRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    [[nodiscard]] Vector3 LocalScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& s);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // --- World placement
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& p);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    [[nodiscard]] Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    // The world scale as far as a scale vector can express it (exact without skew).
    [[nodiscard]] Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3::Up(); }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3::Right(); }

    [[nodiscard]] const Matrix4x4& LocalToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 WorldToLocalMatrix() const { return WorldInverse(); }
    [[nodiscard]] Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& p) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    [[nodiscard]] Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

    // --- Motion
    // Rotates by Euler angles (degrees), about the object's own axes (Self) or the world's.
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());

    // --- Hierarchy
    [[nodiscard]] Transform* Parent() const noexcept { return parent_; }
    // Moves this transform under `parent` (null: to the root). With `worldPositionStays` the world
    // placement is kept, otherwise the local one. Refused with a message when it would make a cycle or
    // mix a template with a scene object.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const noexcept { return static_cast<int>(children_.size()); }
    // Null (and a message) for an index out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const noexcept { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    [[nodiscard]] Transform* Find(const std::string& path) const;
    [[nodiscard]] Transform* Root() const noexcept;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const noexcept;
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // --- Change detection
    // Counts changes to any transform's placement or parent, process-wide. Systems that mirror
    // transforms (physics) compare it with the value they last saw and skip their sync when it is equal.
    [[nodiscard]] static std::uint64_t ChangeCount() noexcept { return changeCount_; }

private:
    friend class GameObject;
    friend class Engine;

    void MarkDirty() const noexcept;
    [[nodiscard]] const Matrix4x4& WorldInverse() const;
    void MarkDirtyForced() const noexcept;  // this one and everything below, even if already dirty
    void LinkParent(Transform* parent);  // hierarchy only, no placement change

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;           // owned by the engine, valid while linked
    std::vector<Transform*> children_;     // unlinked by each child's destructor
    mutable Matrix4x4 world_ = Matrix4x4::Identity();
    // The inverse of world_, made on first use after world_ changed: world-space setters on children
    // (pooled instances placed under a container) would otherwise invert the same matrix every call.
    mutable Matrix4x4 worldInverse_ = Matrix4x4::Identity();
    mutable bool dirty_ = true;
    mutable bool inverseValid_ = false;
    static inline std::uint64_t changeCount_ = 0;
};

}  // namespace Host
