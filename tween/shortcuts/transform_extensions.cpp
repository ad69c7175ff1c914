/*
 * Builds tweens of position, rotation, scale, anchor and size by naming a property's reader and
 * writer and passing them to the shared builders. A reader runs once, during the call, to supply a
 * missing start, and its writer then receives the tweened values. The shakes take another path,
 * through the shared shake functions, and are unbound where the other tweens here are bound to the
 * transform's object.
 */
#include "tween/shortcuts/transform_extensions.h"

#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::Quaternion;
using Host::RectTransform;
using Host::Transform;
using Host::Vector2;
using Host::Vector3;

namespace {

constexpr const char* kTransform = "Transform";
// Kept apart from kTransform so that a null error names the pointer type the caller had to supply.
constexpr const char* kRectTransform = "RectTransform";
// With Bound, Tween sets the transform's object on the tween and adds no update action to watch
// the transform.
constexpr Binding kBound = Binding::Bound;

// The readers and writers below are free functions of the form the builders call, read(component)
// and write(component, value). They need no null handling, since the pointer is tested before a
// read and the weak reference before a write.
Vector3 Position(Transform& t) {
    return t.Position();
}
void SetPosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
// Reader and writer of a pair must use the same space. Reading Position but writing LocalPosition
// would make a child of a displaced parent jump.
Vector3 LocalPosition(Transform& t) {
    return t.LocalPosition();
}
void SetLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
Quaternion Rotation(Transform& t) {
    return t.Rotation();
}
void SetRotation(Transform& t, Quaternion q) {
    t.SetRotation(q);
}
Quaternion LocalRotation(Transform& t) {
    return t.LocalRotation();
}
void SetLocalRotation(Transform& t, Quaternion q) {
    t.SetLocalRotation(q);
}
Vector3 LocalScale(Transform& t) {
    return t.LocalScale();
}
void SetLocalScale(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}
// Takes a RectTransform because the builders deduce the component type from the pointer and hand
// that same type to the reader and writer.
Vector3 Anchor3D(RectTransform& t) {
    return t.AnchoredPosition3D();
}
void SetAnchor3D(RectTransform& t, Vector3 v) {
    t.SetAnchoredPosition3D(v);
}
// The two-component pair suits tweens that should leave depth out of the value. Its type must
// match the tween's, Vector2 here against Vector3 above.
Vector2 Anchor2D(RectTransform& t) {
    return t.AnchoredPosition();
}
void SetAnchor2D(RectTransform& t, Vector2 v) {
    t.SetAnchoredPosition(v);
}
// Has no matching reader because DOSizeDelta is offered only with an explicit start.
void SetSizeDelta(RectTransform& t, Vector2 v) {
    t.SetSizeDelta(v);
}

}  // namespace

inline namespace TransformExtensions {

// The rigid body shortcuts use the same name, and the pointer type picks the overload. This one
// sets the position directly instead of asking the physics step for a move.
InterpolationPtr<Vector3> DOMove(Transform* transform, Vector3 to, float duration) {
    return ShortcutFromCurrent("DOMove", kTransform, transform, Position, to, duration, kBound, SetPosition);
}
// `from` is used as given, so a transform standing elsewhere jumps to the tween's values when
// writing begins.
InterpolationPtr<Vector3> DOMove(Transform* transform, Vector3 from, Vector3 to, float duration) {
    return Shortcut("DOMove", kTransform, transform, from, to, duration, kBound, SetPosition);
}
// `to` is a local position, matching the local start that is read here.
InterpolationPtr<Vector3> DOMoveLocal(Transform* transform, Vector3 to, float duration) {
    return ShortcutFromCurrent("DOMoveLocal", kTransform, transform, LocalPosition, to, duration, kBound,
                               SetLocalPosition);
}
InterpolationPtr<Vector3> DOMoveLocal(Transform* transform, Vector3 from, Vector3 to, float duration) {
    return Shortcut("DOMoveLocal", kTransform, transform, from, to, duration, kBound, SetLocalPosition);
}
// The start is the rotation at this call. A turn made between the call and Start() is not taken
// into account.
InterpolationPtr<Quaternion> DORotate(Transform* transform, Quaternion destination, float duration) {
    return ShortcutFromCurrent("DORotate", kTransform, transform, Rotation, destination, duration, kBound,
                               SetRotation);
}
InterpolationPtr<Quaternion> DORotate(Transform* transform, Quaternion starts, Quaternion destination,
                                      float duration) {
    return Shortcut("DORotate", kTransform, transform, starts, destination, duration, kBound, SetRotation);
}
// Reads and writes LocalRotation, so `destination` must be given relative to the parent.
InterpolationPtr<Quaternion> DORotateLocal(Transform* transform, Quaternion destination, float duration) {
    return ShortcutFromCurrent("DORotateLocal", kTransform, transform, LocalRotation, destination, duration,
                               kBound, SetLocalRotation);
}
InterpolationPtr<Quaternion> DORotateLocal(Transform* transform, Quaternion starts, Quaternion destination,
                                           float duration) {
    return Shortcut("DORotateLocal", kTransform, transform, starts, destination, duration, kBound,
                    SetLocalRotation);
}
// Works on the local scale at both ends. `destination` is the final scale, not a factor: from 2, a
// destination of 3 ends at 3, not 6.
InterpolationPtr<Vector3> DOScale(Transform* transform, Vector3 destination, float duration) {
    return ShortcutFromCurrent("DOScale", kTransform, transform, LocalScale, destination, duration, kBound,
                               SetLocalScale);
}
InterpolationPtr<Vector3> DOScale(Transform* transform, Vector3 starts, Vector3 destination, float duration) {
    return Shortcut("DOScale", kTransform, transform, starts, destination, duration, kBound, SetLocalScale);
}

// Passes only its own name, as the shake builder supplies the kind "Transform" for the null error.
// The rest position is taken at this call, so a second shake begun while one is running would take
// a displaced position as its rest.
InterpolationPtr<Vector3> DOShakePosition(Transform* transform, Vector3 axis, float amount, float duration) {
    return detail::ShakePosition("DOShakePosition", transform, axis, amount, duration);
}
// `axis` weights the three Euler angles: (0, 0, 1) with amount 10 varies only the z angle, by at
// most 10 either way.
InterpolationPtr<Quaternion> DOShakeRotation(Transform* transform, Vector3 axis, float amount,
                                             float duration) {
    return detail::ShakeRotation("DOShakeRotation", transform, axis, amount, duration);
}
// An `amount` larger than the resting scale can push a component below zero: rest 0.5 with amount
// 1 reaches down to -0.5.
InterpolationPtr<Vector3> DOShakeScale(Transform* transform, Vector3 axis, float amount, float duration) {
    return detail::ShakeScale("DOShakeScale", transform, axis, amount, duration);
}

}  // namespace TransformExtensions

inline namespace RectTransformExtensions {

// Tweens all three anchored components, so `to` also decides the depth at the end.
InterpolationPtr<Vector3> DOMoveAnchor3D(RectTransform* rectTransform, Vector3 to, float duration) {
    return ShortcutFromCurrent("DOMoveAnchor3D", kRectTransform, rectTransform, Anchor3D, to, duration,
                               kBound, SetAnchor3D);
}
InterpolationPtr<Vector3> DOMoveAnchor3D(RectTransform* rectTransform, Vector3 from, Vector3 to,
                                         float duration) {
    return Shortcut("DOMoveAnchor3D", kRectTransform, rectTransform, from, to, duration, kBound, SetAnchor3D);
}
// A start of (0, 0) and a target of (100, 50) tween just those two numbers, and
// SetAnchoredPosition receives no depth value.
InterpolationPtr<Vector2> DOMoveAnchor2D(RectTransform* rectTransform, Vector2 to, float duration) {
    return ShortcutFromCurrent("DOMoveAnchor2D", kRectTransform, rectTransform, Anchor2D, to, duration,
                               kBound, SetAnchor2D);
}
InterpolationPtr<Vector2> DOMoveAnchor2D(RectTransform* rectTransform, Vector2 from, Vector2 to,
                                         float duration) {
    return Shortcut("DOMoveAnchor2D", kRectTransform, rectTransform, from, to, duration, kBound, SetAnchor2D);
}
// The current size is not read, so a caller who wants to begin from it must pass it as `from`.
InterpolationPtr<Vector2> DOSizeDelta(RectTransform* rectTransform, Vector2 from, Vector2 to,
                                      float duration) {
    return Shortcut("DOSizeDelta", kRectTransform, rectTransform, from, to, duration, kBound, SetSizeDelta);
}

}  // namespace RectTransformExtensions

}  // namespace OrvaneEngine::Extensions
