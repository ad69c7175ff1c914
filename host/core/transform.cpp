/*
 * Keeps local position, rotation and scale as the stored truth and derives world values through
 * the parent chain. Setters end in MarkDirtyForced, which flags the cached matrix here and below
 * as stale; LocalToWorldMatrix rebuilds it on the next read, pulling parents up to date first.
 * World setters convert their input into the parent's space and go through the local setters.
 * Parent pointer and child list describe the same link from both ends, so they must change
 * together.
 */
#include "host/core/transform.h"

#include <algorithm>

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"

namespace Host {

// The parent link and the caches keep their defaults, so the copy starts unlinked and dirty.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    // Children outlive this link as roots; clearing their pointer keeps their destructors from
    // reaching into a destroyed parent.
    for (Transform* child : children_) child->parent_ = nullptr;
    children_.clear();
}

void Transform::MarkDirty() const noexcept {
    ++changeCount_;
    // Holds because cleaning a child cleans its parents first, so a dirty parent has no clean
    // child. The count above still rises, since it records changes rather than rebuilds.
    if (dirty_) return;  // everything below is already dirty
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's matrix goes on the left: a point is placed by the local values first, then
        // by the parent.
        world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
        // WorldInverse relies on this reset to notice that world_ has been rebuilt.
        inverseValid_ = false;
    }
    return world_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirtyForced();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    MarkDirtyForced();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirtyForced();
}

void Transform::MarkDirtyForced() const noexcept {
    // Clearing the flag gets past the early return in MarkDirty, so the direct children are
    // visited even if this transform was already dirty.
    dirty_ = false;
    MarkDirty();
}

Vector3 Transform::Position() const {
    if (!parent_) return localPosition_;
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, ending with the root. Going through rotations
    // instead of the matrix keeps scale out of the result.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    // Multiplies component by component and ignores rotations between the levels, so it is
    // approximate when a rotated child sits under a non-uniform scale.
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

const Matrix4x4& Transform::WorldInverse() const {
    // Must run before the flag is tested, because a rebuild here is what invalidates the old
    // inverse.
    const Matrix4x4& world = LocalToWorldMatrix();
    if (!inverseValid_) {
        worldInverse_ = world.Inverse();
        inverseValid_ = true;
    }
    return worldInverse_;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldInverse().MultiplyPoint3x4(p); }

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        Quaternion world = Rotation();
        SetRotation(delta * world);
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 offset = Position() - point;
    // Swings the offset and then turns the object by the same rotation. With point (1,0,0),
    // position (3,0,0) and 180 degrees about Y, offset (2,0,0) becomes (-2,0,0) and the position
    // (-1,0,0).
    SetPosition(point + q * offset);
    SetRotation(q * Rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self follows the object's rotation but not its scale, so a length of 1 moves it 1 world
    // unit.
    if (relativeTo == Space::Self) SetPosition(Position() + TransformDirection(translation));
    else SetPosition(Position() + translation);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// --- Hierarchy

void Transform::LinkParent(Transform* parent) {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The local values are unchanged, but the world matrix now depends on a different chain.
    MarkDirtyForced();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (parent == parent_) return;
    // IsChildOf walks up from the proposed parent; a cycle would make every loop over parent_
    // endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: a transform cannot become a child of itself or of its own descendants.", go);
        return;
    }
    if (parent && parent->GetGameObject()->IsTemplate() != go->IsTemplate()) {
        Log::Error("SetParent: a template and a scene object cannot be parented to each other.", go);
        return;
    }
    Vector3 worldPos;
    Quaternion worldRot;
    Vector3 worldScale;
    // World values have to be read before relinking, since afterwards they would be computed
    // through the new parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    LinkParent(parent);
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = Quaternion::Inverse(parent_->Rotation()) * worldRot;
            Vector3 ps = parent_->LossyScale();
            // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
            // gives local 3. An axis where the parent is 0 gets 0 instead of a division by zero.
            localScale_ = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                  ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
        MarkDirtyForced();
    }
    // Runs last, once the new parent is in place; templates skip it.
    if (!go->IsTemplate()) go->engine_->RefreshActive(go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("Transform child out of bounds: index " + std::to_string(index) + " of " +
                       std::to_string(ChildCount()) + ".",
                   GetGameObject());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    // Descends one name per pass: "Arm/Hand" looks for "Arm" here, then "Hand" below it. The first
    // child with a matching name wins and the search never backtracks to a later sibling of the
    // same name; a missing part yields null.
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->GetGameObject()->Name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::Root() const noexcept {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const noexcept {
    if (!parent_) {
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index refers to the list without this transform, so the largest valid value means the
    // end. In A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The current count is one past the last slot once this transform is removed; the clamp in
    // SetSiblingIndex brings it back.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, so the loop needs a copy to keep its iterators
    // valid.
    auto kids = children_;
    for (Transform* child : kids) child->SetParent(nullptr, true);
}

}  // namespace Host
