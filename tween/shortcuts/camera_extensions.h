#pragma once
// CameraExtensions: one-call tweens of a camera's lens and background.
//
//   using namespace OrvaneEngine::Extensions;
//   DOOrtho(camera, 4.6f, 0.1f)->SetRepeat(1, LoopTypes::Reverse).Start();   // a quick zoom in and back
//
// Every shortcut answers a tween configured with the defaults and not started. Forms without a start
// value start from the property's value at the call. Only DOPickColor is bound to the camera's object;
// the others end at their first step after the camera is gone. A null camera answers null, with an
// error through the framework logger.

#include "host/math/math.h"
#include "host/render/camera.h"
#include "tween/interpolation.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

inline namespace CameraExtensions {

using Interpolations::InterpolationPtr;

// Background alpha; red, green and blue are those of the background at the call, written back every
// frame.
InterpolationPtr<float> DOFade(Host::Camera* camera, float to, float duration);
InterpolationPtr<float> DOFade(Host::Camera* camera, float from, float to, float duration);
// Background colour.
InterpolationPtr<Host::Color> DOColor(Host::Camera* camera, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Camera* camera, Host::Color from, Host::Color to, float duration);
// Background colour cycling through `colors` (shuffled in place after every leg), bound. An empty list
// answers null with an error.
InterpolationPtr<Host::Color> DOPickColor(Host::Camera* camera, ColorList colors, float interval,
                                          float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::Camera* camera, std::vector<Host::Color> colors,
                                          float interval, float duration);
// Background colour cycling through random opaque colours.
InterpolationPtr<Host::Color> DORandomColor(Host::Camera* camera, float interval, float duration);
// Clip plane distances.
InterpolationPtr<float> DOFar(Host::Camera* camera, float to, float duration);
InterpolationPtr<float> DOFar(Host::Camera* camera, float from, float to, float duration);
InterpolationPtr<float> DONear(Host::Camera* camera, float to, float duration);
InterpolationPtr<float> DONear(Host::Camera* camera, float from, float to, float duration);
// Orthographic size (half the view's height in world units).
InterpolationPtr<float> DOOrtho(Host::Camera* camera, float to, float duration);
InterpolationPtr<float> DOOrtho(Host::Camera* camera, float from, float to, float duration);
// Vertical field of view, degrees.
InterpolationPtr<float> DOFieldOfView(Host::Camera* camera, float from, float to, float duration);
InterpolationPtr<float> DOFieldOfViewTo(Host::Camera* camera, float to, float duration);
// Shakes of the camera's transform (see TransformExtensions).
InterpolationPtr<Host::Quaternion> DOShakeRotation(Host::Camera* camera, Host::Vector3 axis, float amount,
                                                   float duration);
InterpolationPtr<Host::Vector3> DOShakePosition(Host::Camera* camera, Host::Vector3 axis, float amount,
                                                float duration);
InterpolationPtr<Host::Vector3> DOShakeScale(Host::Camera* camera, Host::Vector3 axis, float amount,
                                             float duration);

}  // namespace CameraExtensions

}  // namespace OrvaneEngine::Extensions
