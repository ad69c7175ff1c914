#pragma once
// RigidBodyExtensions: one-call tweens that move a physics body, so the physics step sees the motion
// (each frame's value becomes the body's move request for the next fixed step).
//
//   using namespace OrvaneEngine::Extensions;
//   DOMove2D(platform, {4, 0}, 2.0f)->SetRepeat(-1, LoopTypes::Reverse).Start();
//
// All bound to the body's object, configured with the defaults and not started. A null body answers
// null, with an error through the framework logger.

#include "host/math/math.h"
#include "host/physics/rigidbody.h"
#include "host/physics/rigidbody_2d.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace RigidBodyExtensions {

using Interpolations::InterpolationPtr;

InterpolationPtr<Host::Vector3> DOMove(Host::Rigidbody* body, Host::Vector3 destination, float duration);
InterpolationPtr<Host::Vector3> DOMove(Host::Rigidbody* body, Host::Vector3 start, Host::Vector3 destination,
                                       float duration);
InterpolationPtr<Host::Quaternion> DORotate(Host::Rigidbody* body, Host::Quaternion destination,
                                            float duration);
InterpolationPtr<Host::Quaternion> DORotate(Host::Rigidbody* body, Host::Quaternion start,
                                            Host::Quaternion destination, float duration);
InterpolationPtr<Host::Vector2> DOMove2D(Host::Rigidbody2D* body, Host::Vector2 destination, float duration);
InterpolationPtr<Host::Vector2> DOMove2D(Host::Rigidbody2D* body, Host::Vector2 start,
                                         Host::Vector2 destination, float duration);
// Degrees, counter-clockwise.
InterpolationPtr<float> DORotate2D(Host::Rigidbody2D* body, float destination, float duration);
InterpolationPtr<float> DORotate2D(Host::Rigidbody2D* body, float start, float destination, float duration);

}  // namespace RigidBodyExtensions

}  // namespace OrvaneEngine::Extensions
