/*
 * Places a rectangle from its anchors, pivot and size delta, and moves it along when its parent's
 * rectangle changes. The local position is what is stored; the anchored position is its distance
 * from a reference point inside the parent. Sync caches that point and has to run before
 * lastReference_ is read, so placement calls go through it first. Sizes are not cached: GetRect
 * works them out through the chain of parents each time. A root canvas takes its size and place
 * from the screen instead.
 */
#include "host/ui/rect_transform.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/input/screen.h"
#include "host/ui/canvas.h"

namespace Host {
namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Keeping the local position in step with the parent

Rect RectTransform::ParentRect() const {
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    // Under a parent without a rectangle the anchors have no effect, and the size delta is the
    // whole size.
    return Rect::Zero();
}

// The pivot picks the point between the two anchors. In a parent rectangle of (-100, -50, 200,
// 100), both anchors at (1, 1) give (100, 50), the top-right corner.
Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    const Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

// Called from const getters, so that a new screen size shows at the next query; hence the
// const_cast.
void RectTransform::FitToScreenIfRootCanvas() const {
    const GameObject* go = GetGameObject();
    if (!go) return;
    const Canvas* canvas = go->GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    auto* self = const_cast<RectTransform*>(this);
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    self->anchorMin_ = self->anchorMax_ = Vector2::Zero();
    self->pivot_ = {0.5f, 0.5f};
    sizeDelta_ = screen;
    const Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    // At 800 x 600 the centre is (400, 300), so with a centred pivot the corners land on (0, 0)
    // and (800, 600) and world units match screen pixels. Position and scale are written only when
    // they differ.
    if (Position() != centre) self->SetPosition(centre);
    if (LossyScale() != Vector3::One()) self->SetLocalScale(Vector3::One());
}

void RectTransform::Sync() const {
    FitToScreenIfRootCanvas();
    // Ancestors go first, because world corners depend on every local position above this one.
    if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) parent->Sync();
    const Vector2 reference = ReferencePoint(ParentRect());
    Transform* parent = Parent();
    // A first call or a new parent only records the reference: the local position stays, and the
    // anchored position follows from it.
    const bool sameParent = referenceKnown_ && lastParent_.Get() == parent;
    // If the reference moves from x = 100 to 150, the local x grows by 50 and the anchored
    // position is unchanged.
    if (sameParent && (reference.x != lastReference_.x || reference.y != lastReference_.y)) {
        const Vector3 local = LocalPosition();
        const_cast<RectTransform*>(this)->SetLocalPosition(
            {local.x + reference.x - lastReference_.x, local.y + reference.y - lastReference_.y, local.z});
    }
    lastReference_ = reference;
    lastParent_ = parent;
    referenceKnown_ = true;
}

// ---------------------------------------------------------------------------------------------
// Settings

void RectTransform::SetAnchorMin(Vector2 v) {
    // Read before the anchor changes and written back after it, so the anchored position survives
    // and the rectangle moves with its reference point. The other anchor and the pivot are set in
    // the same way.
    const Vector2 anchored = AnchoredPosition();
    anchorMin_ = v;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    const Vector2 anchored = AnchoredPosition();
    anchorMax_ = v;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 anchored = AnchoredPosition();
    pivot_ = v;
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::SizeDelta() const {
    FitToScreenIfRootCanvas();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 v) {
    // On a root canvas the next query replaces this with the screen size.
    sizeDelta_ = v;
}

// ---------------------------------------------------------------------------------------------
// Placement

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    const Vector3 local = LocalPosition();
    return {local.x - lastReference_.x, local.y - lastReference_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    SetLocalPosition({lastReference_.x + v.x, lastReference_.y + v.y, LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Sync();
    SetLocalPosition({lastReference_.x + v.x, lastReference_.y + v.y, v.z});
}

Vector2 RectTransform::OffsetMin() const {
    const Vector2 a = AnchoredPosition();
    const Vector2 s = SizeDelta();
    // Uses the size delta, not the full size, so offsets count from the anchors. Anchored x 10,
    // width 100 and pivot 0.5 give -40 here and 60 in OffsetMax.
    return {a.x - s.x * pivot_.x, a.y - s.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
    const Vector2 a = AnchoredPosition();
    const Vector2 s = SizeDelta();
    return {a.x + s.x * (1.0f - pivot_.x), a.y + s.y * (1.0f - pivot_.y)};
}

// Moving one edge keeps the other: the size and the anchored position change together.
void RectTransform::SetOffsetMin(Vector2 v) {
    // Read first, because it is derived from the size about to change. Moving the left offset from
    // -40 to -20 with the right at 60 gives width 80 and anchored x 20.
    const Vector2 max = OffsetMax();
    sizeDelta_ = {max.x - v.x, max.y - v.y};
    SetAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = {v.x - min.x, v.y - min.y};
    SetAnchoredPosition({min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y});
}

// ---------------------------------------------------------------------------------------------
// The rectangle

Rect RectTransform::GetRect() const {
    FitToScreenIfRootCanvas();
    const Rect parent = ParentRect();
    // The anchors' share of the parent plus the size delta: a parent 200 wide, anchors 0 and 1 and
    // a delta of -20 give 180, and pivot 0.5 puts the left edge at -90.
    const Vector2 span = Mul(parent.Size(), {anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y});
    const Vector2 size(span.x + sizeDelta_.x, span.y + sizeDelta_.y);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Sync();
    const Rect r = GetRect();
    const Matrix4x4& m = LocalToWorldMatrix();
    // Order: bottom-left, top-left, top-right, bottom-right, before any rotation.
    corners[0] = m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0.0f});
    corners[1] = m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0.0f});
    corners[2] = m.MultiplyPoint3x4({r.XMax(), r.YMax(), 0.0f});
    corners[3] = m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0.0f});
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float xMin = c[0].x, xMax = c[0].x, yMin = c[0].y, yMax = c[0].y;
    for (int i = 1; i < 4; ++i) {
        xMin = std::min(xMin, c[i].x);
        xMax = std::max(xMax, c[i].x);
        yMin = std::min(yMin, c[i].y);
        yMax = std::max(yMax, c[i].y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

bool RectTransform::ContainsScreenPoint(Vector2 px) const {
    // Rotated rectangles are tested against the rectangle itself, not its bounds: the point is taken
    // into this transform's space.
    // A rectangle scaled to nothing (a pop-up before it grows) covers no point.
    Sync();
    const Vector3 scale = LossyScale();
    // Checked before the inverse transform, which has no usable result at a scale of zero.
    if (Mathf::Abs(scale.x) < 1e-6f || Mathf::Abs(scale.y) < 1e-6f) return false;
    const Vector3 local = InverseTransformPoint({px.x, px.y, 0.0f});
    return GetRect().Contains({local.x, local.y});
}

}  // namespace Host
