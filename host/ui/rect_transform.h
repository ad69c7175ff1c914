#pragma once
// RectTransform: the layout transform of user-interface objects, a Transform with a rectangle.
//
//   auto* rt = go->AddComponent<Host::RectTransform>();   // replaces the plain transform
//   rt->SetSizeDelta({200, 80});
//   rt->SetAnchoredPosition({0, -300});                    // 300 px below the canvas centre
//
// The rectangle is placed relative to the parent's rectangle (a parent without one counts as an empty
// rectangle at its origin):
// - The anchors (AnchorMin, AnchorMax, in 0..1 of the parent's rectangle) mark the part of the parent
//   the rectangle follows; both default to (0.5, 0.5), the parent's centre. Anchors that differ
//   stretch the rectangle with the parent.
// - The rectangle's size is the anchored span of the parent plus SizeDelta; with point anchors
//   SizeDelta is simply the size.
// - The pivot (0..1 of the rectangle, default its centre) is the point that the local position puts
//   in place, and the point it rotates and scales about.
// - AnchoredPosition is the pivot's position relative to the anchor reference point (the anchors
//   blended by the pivot), in the parent's units. It is the local position less that point; when the
//   parent's rectangle changes size, the anchored position is what stays.
// A root canvas drives its own RectTransform: it spans the screen at one pixel per unit, its centre at
// (width / 2, height / 2), so on a screen canvas every unit is a screen pixel (origin bottom-left,
// y up).

#include "host/core/transform.h"
#include "host/math/math.h"

namespace Host {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    ~RectTransform() override = default;

    // --- Layout settings (the anchored position and the size delta stay when these change)
    [[nodiscard]] Vector2 AnchorMin() const noexcept { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    [[nodiscard]] Vector2 AnchorMax() const noexcept { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    [[nodiscard]] Vector2 Pivot() const noexcept { return pivot_; }
    void SetPivot(Vector2 v);
    [[nodiscard]] Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 v);

    // --- Placement
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The anchored position with the local z.
    [[nodiscard]] Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    // The lower-left and upper-right corners relative to the anchors (the edges' offsets).
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // --- The rectangle
    // In this transform's own space: the pivot at the origin.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const { return GetRect().Size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The screen-pixel bounds of the world corners: for objects under a screen canvas, world units are
    // screen pixels.
    [[nodiscard]] Rect ScreenRect() const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 px) const;

    // The parent's rectangle in the parent's space (empty when the parent has none).
    [[nodiscard]] Rect ParentRect() const;

private:
    // Brings the local position up to date with changes of the parent's rectangle, keeping the
    // anchored position (and lets a root canvas fit itself to the screen first).
    void Sync() const;
    [[nodiscard]] Vector2 ReferencePoint(const Rect& parentRect) const;
    void FitToScreenIfRootCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchor reference point used the last time the local position was brought up to date, and
    // the parent it belonged to; a new parent starts afresh instead of shifting the object.
    mutable Vector2 lastReference_{};
    mutable Ref<Transform> lastParent_;
    mutable bool referenceKnown_ = false;
};

}  // namespace Host
