#pragma once
// TransformExtensions and RectTransformExtensions: one-call tweens of a transform's placement.
//
//   using namespace OrvaneEngine::Extensions;
//   DOScale(label->GetTransform(), {1.5f, 1.5f, 1.5f}, 0.5f)->SetEase(EaseTypes::BackOut).Start();
//   DOShakePosition(camera->GetTransform(), {1, 1, 0}, 0.2f, 0.3f)->Start();
//
// Every shortcut answers a tween configured with the defaults and not started; the caller chains more
// settings and calls Start. Forms without a start value start from the property's value at the call.
// Bound shortcuts end when the transform's object is destroyed and hold while it is hidden; the shakes
// are not bound. A null transform answers null, with an error through the framework logger.
// Rotation tweens keep the default rotation mode Around360 unless the caller sets another.

#include "host/core/transform.h"
#include "host/math/math.h"
#include "host/ui/rect_transform.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace TransformExtensions {

using Interpolations::InterpolationPtr;

// World position, bound.
InterpolationPtr<Host::Vector3> DOMove(Host::Transform* transform, Host::Vector3 to, float duration);
InterpolationPtr<Host::Vector3> DOMove(Host::Transform* transform, Host::Vector3 from, Host::Vector3 to,
                                       float duration);
// Local position, bound.
InterpolationPtr<Host::Vector3> DOMoveLocal(Host::Transform* transform, Host::Vector3 to, float duration);
InterpolationPtr<Host::Vector3> DOMoveLocal(Host::Transform* transform, Host::Vector3 from, Host::Vector3 to,
                                            float duration);
// World rotation, bound.
InterpolationPtr<Host::Quaternion> DORotate(Host::Transform* transform, Host::Quaternion destination,
                                            float duration);
InterpolationPtr<Host::Quaternion> DORotate(Host::Transform* transform, Host::Quaternion starts,
                                            Host::Quaternion destination, float duration);
// Local rotation, bound.
InterpolationPtr<Host::Quaternion> DORotateLocal(Host::Transform* transform, Host::Quaternion destination,
                                                 float duration);
InterpolationPtr<Host::Quaternion> DORotateLocal(Host::Transform* transform, Host::Quaternion starts,
                                                 Host::Quaternion destination, float duration);
// Local scale, bound.
InterpolationPtr<Host::Vector3> DOScale(Host::Transform* transform, Host::Vector3 destination,
                                        float duration);
InterpolationPtr<Host::Vector3> DOScale(Host::Transform* transform, Host::Vector3 starts,
                                        Host::Vector3 destination, float duration);
// Shakes about the local position, rotation (Euler degrees) or scale at the call: every frame the rest
// value plus a random offset of at most `amount` times `axis` per axis; the rest value again at the
// end. Not bound.
InterpolationPtr<Host::Vector3> DOShakePosition(Host::Transform* transform, Host::Vector3 axis, float amount,
                                                float duration);
InterpolationPtr<Host::Quaternion> DOShakeRotation(Host::Transform* transform, Host::Vector3 axis,
                                                   float amount, float duration);
InterpolationPtr<Host::Vector3> DOShakeScale(Host::Transform* transform, Host::Vector3 axis, float amount,
                                             float duration);

}  // namespace TransformExtensions

inline namespace RectTransformExtensions {

using Interpolations::InterpolationPtr;

// Anchored position with the local z, bound.
InterpolationPtr<Host::Vector3> DOMoveAnchor3D(Host::RectTransform* rectTransform, Host::Vector3 to,
                                               float duration);
InterpolationPtr<Host::Vector3> DOMoveAnchor3D(Host::RectTransform* rectTransform, Host::Vector3 from,
                                               Host::Vector3 to, float duration);
// Anchored position, bound.
InterpolationPtr<Host::Vector2> DOMoveAnchor2D(Host::RectTransform* rectTransform, Host::Vector2 to,
                                               float duration);
InterpolationPtr<Host::Vector2> DOMoveAnchor2D(Host::RectTransform* rectTransform, Host::Vector2 from,
                                               Host::Vector2 to, float duration);
// Size delta, bound.
InterpolationPtr<Host::Vector2> DOSizeDelta(Host::RectTransform* rectTransform, Host::Vector2 from,
                                            Host::Vector2 to, float duration);

}  // namespace RectTransformExtensions

}  // namespace OrvaneEngine::Extensions
