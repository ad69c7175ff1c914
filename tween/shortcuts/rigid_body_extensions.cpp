/*
 * Builds physics body tweens by pairing a small read function with a small write function and
 * handing both to the shared builders. The forms without a start read the pose once, during the
 * call, while the forms with one leave the current pose unread. The values a tween yields then
 * reach the body through MovePosition or MoveRotation, by way of the weak reference held in the
 * shared setter.
 */
#include "tween/shortcuts/rigid_body_extensions.h"

#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::Quaternion;
using Host::Rigidbody;
using Host::Rigidbody2D;
using Host::Vector2;
using Host::Vector3;

namespace {

// Fills the kind slot of the null error: a null body given to DOMove logs "DOMove: the Rigidbody
// is null".
constexpr const char* kRigidbody = "Rigidbody";
constexpr const char* kRigidbody2D = "Rigidbody2D";
constexpr Binding kBound = Binding::Bound;

// Takes a reference because the builders test the pointer before they call a reader.
Vector3 Position(Rigidbody& b) {
    return b.Position();
}
void MovePosition(Rigidbody& b, Vector3 v) {
    b.MovePosition(v);
}
Quaternion Rotation(Rigidbody& b) {
    return b.Rotation();
}
void MoveRotation(Rigidbody& b, Quaternion q) {
    b.MoveRotation(q);
}
// Named apart from Position because an overloaded name could not be deduced as the Read template
// argument.
Vector2 Position2D(Rigidbody2D& b) {
    return b.Position();
}
void MovePosition2D(Rigidbody2D& b, Vector2 v) {
    b.MovePosition(v);
}
float Rotation2D(Rigidbody2D& b) {
    return b.Rotation();
}
// The angle travels as a plain float and nothing here wraps it, so 350 to 10 is a change of -340,
// not +20.
void MoveRotation2D(Rigidbody2D& b, float degrees) {
    b.MoveRotation(degrees);
}

}  // namespace

inline namespace RigidBodyExtensions {

// The start is fixed here, not at Start(): a body at x = 1 now and at x = 3 when the tween is
// started still begins from 1.
InterpolationPtr<Vector3> DOMove(Rigidbody* body, Vector3 destination, float duration) {
    return ShortcutFromCurrent("DOMove", kRigidbody, body, Position, destination, duration, kBound,
                               MovePosition);
}
InterpolationPtr<Vector3> DOMove(Rigidbody* body, Vector3 start, Vector3 destination, float duration) {
    return Shortcut("DOMove", kRigidbody, body, start, destination, duration, kBound, MovePosition);
}
InterpolationPtr<Quaternion> DORotate(Rigidbody* body, Quaternion destination, float duration) {
    return ShortcutFromCurrent("DORotate", kRigidbody, body, Rotation, destination, duration, kBound,
                               MoveRotation);
}
InterpolationPtr<Quaternion> DORotate(Rigidbody* body, Quaternion start, Quaternion destination,
                                      float duration) {
    return Shortcut("DORotate", kRigidbody, body, start, destination, duration, kBound, MoveRotation);
}
InterpolationPtr<Vector2> DOMove2D(Rigidbody2D* body, Vector2 destination, float duration) {
    return ShortcutFromCurrent("DOMove2D", kRigidbody2D, body, Position2D, destination, duration, kBound,
                               MovePosition2D);
}
InterpolationPtr<Vector2> DOMove2D(Rigidbody2D* body, Vector2 start, Vector2 destination, float duration) {
    return Shortcut("DOMove2D", kRigidbody2D, body, start, destination, duration, kBound, MovePosition2D);
}
InterpolationPtr<float> DORotate2D(Rigidbody2D* body, float destination, float duration) {
    return ShortcutFromCurrent("DORotate2D", kRigidbody2D, body, Rotation2D, destination, duration, kBound,
                               MoveRotation2D);
}
InterpolationPtr<float> DORotate2D(Rigidbody2D* body, float start, float destination, float duration) {
    return Shortcut("DORotate2D", kRigidbody2D, body, start, destination, duration, kBound, MoveRotation2D);
}

}  // namespace RigidBodyExtensions

}  // namespace OrvaneEngine::Extensions
