/*
 * Builds tweens for a camera's background colour, clip planes, orthographic size and field of
 * view, and shakes for its transform. Plain properties go to the shared helpers as a getter and
 * setter pair, the getter being used when no start value is given. The alpha fade, the colour
 * cycles and the shakes need more than such a pair, so they check the camera themselves and answer
 * null when it is missing.
 */
#include "tween/shortcuts/camera_extensions.h"

#include <memory>
#include <utility>

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Present;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::Camera;
using Host::Color;

namespace {

constexpr const char* kCamera = "Camera";
constexpr Binding kUnbound = Binding::Unbound;

Color Background(Camera& c) {
    return c.BackgroundColor();
}
void SetBackground(Camera& c, Color v) {
    c.SetBackgroundColor(v);
}
// Lets the fade without a start value begin at the present alpha.
float BackgroundAlpha(Camera& c) {
    return c.BackgroundColor().a;
}
float Far(Camera& c) {
    return c.FarClipPlane();
}
void SetFar(Camera& c, float v) {
    c.SetFarClipPlane(v);
}
float Near(Camera& c) {
    return c.NearClipPlane();
}
void SetNear(Camera& c, float v) {
    c.SetNearClipPlane(v);
}
float Ortho(Camera& c) {
    return c.OrthographicSize();
}
void SetOrtho(Camera& c, float v) {
    c.SetOrthographicSize(v);
}
float FieldOfView(Camera& c) {
    return c.FieldOfView();
}
void SetFieldOfView(Camera& c, float v) {
    c.SetFieldOfView(v);
}

// Gives the shakes one null test for both steps: a missing camera never reaches GetTransform. The
// shortcut's name is passed in so that Present is told which call it is checking for.
Host::Transform* TransformOf(Camera* camera, std::string_view shortcut) {
    return Present(camera, shortcut, kCamera) ? camera->GetTransform() : nullptr;
}

}  // namespace

inline namespace CameraExtensions {

InterpolationPtr<float> DOFade(Camera* camera, float to, float duration) {
    // Needed before `*camera` is read on the next line. The overload called there tests again
    // because it can also be called directly.
    if (!Present(camera, "DOFade", kCamera)) return nullptr;
    return DOFade(camera, BackgroundAlpha(*camera), to, duration);
}
InterpolationPtr<float> DOFade(Camera* camera, float from, float to, float duration) {
    if (!Present(camera, "DOFade", kCamera)) return nullptr;
    // The colour is read once, when the tween is made, not when it starts. Each step writes these
    // red, green and blue values back with the new alpha: (0.2, 0.4, 0.6) at alpha 0.5 is set as
    // (0.2, 0.4, 0.6, 0.5). A background colour set elsewhere in the meantime is therefore
    // overwritten at the next step.
    const Color seen = camera->BackgroundColor();
    return detail::Tween<float>(camera, from, to, duration, kUnbound, [seen](Camera& c, float a) {
        c.SetBackgroundColor({seen.r, seen.g, seen.b, a});
    });
}

InterpolationPtr<Color> DOColor(Camera* camera, Color to, float duration) {
    return ShortcutFromCurrent("DOColor", kCamera, camera, Background, to, duration, kUnbound, SetBackground);
}
InterpolationPtr<Color> DOColor(Camera* camera, Color from, Color to, float duration) {
    return Shortcut("DOColor", kCamera, camera, from, to, duration, kUnbound, SetBackground);
}

InterpolationPtr<Color> DOPickColor(Camera* camera, ColorList colors, float interval, float duration) {
    // The camera is tested first, and the list is looked at only if the camera is there. Both
    // tests come before the list is moved from.
    if (!Present(camera, "DOPickColor", kCamera) || !detail::HasColors(colors, "DOPickColor")) return nullptr;
    // Passes Bound, unlike the random cycle below and the property tweens, which pass kUnbound.
    return detail::PickColorCycle(camera, std::move(colors), interval, duration, Binding::Bound, Background,
                                  SetBackground);
}
InterpolationPtr<Color> DOPickColor(Camera* camera, std::vector<Color> colors, float interval,
                                    float duration) {
    // The vector is taken by value and moved into a list of the tween's own, so later changes to
    // the caller's vector have no effect. Both checks are left to the overload above.
    return DOPickColor(camera, detail::OwnList(std::move(colors)), interval, duration);
}
InterpolationPtr<Color> DORandomColor(Camera* camera, float interval, float duration) {
    if (!Present(camera, "DORandomColor", kCamera)) return nullptr;
    return detail::RandomColorCycle(camera, interval, duration, kUnbound, Background, SetBackground);
}

// As in the other property tweens here, the values go to the helper as given, with no limit
// applied and no comparison of the near and far planes.
InterpolationPtr<float> DOFar(Camera* camera, float to, float duration) {
    return ShortcutFromCurrent("DOFar", kCamera, camera, Far, to, duration, kUnbound, SetFar);
}
InterpolationPtr<float> DOFar(Camera* camera, float from, float to, float duration) {
    return Shortcut("DOFar", kCamera, camera, from, to, duration, kUnbound, SetFar);
}
InterpolationPtr<float> DONear(Camera* camera, float to, float duration) {
    return ShortcutFromCurrent("DONear", kCamera, camera, Near, to, duration, kUnbound, SetNear);
}
InterpolationPtr<float> DONear(Camera* camera, float from, float to, float duration) {
    return Shortcut("DONear", kCamera, camera, from, to, duration, kUnbound, SetNear);
}
InterpolationPtr<float> DOOrtho(Camera* camera, float to, float duration) {
    return ShortcutFromCurrent("DOOrtho", kCamera, camera, Ortho, to, duration, kUnbound, SetOrtho);
}
InterpolationPtr<float> DOOrtho(Camera* camera, float from, float to, float duration) {
    return Shortcut("DOOrtho", kCamera, camera, from, to, duration, kUnbound, SetOrtho);
}
InterpolationPtr<float> DOFieldOfView(Camera* camera, float from, float to, float duration) {
    return Shortcut("DOFieldOfView", kCamera, camera, from, to, duration, kUnbound, SetFieldOfView);
}
// The form that starts from the present angle has its own name, where the other properties tell
// the two forms apart by argument count.
InterpolationPtr<float> DOFieldOfViewTo(Camera* camera, float to, float duration) {
    return ShortcutFromCurrent("DOFieldOfViewTo", kCamera, camera, FieldOfView, to, duration, kUnbound,
                               SetFieldOfView);
}

InterpolationPtr<Host::Quaternion> DOShakeRotation(Camera* camera, Host::Vector3 axis, float amount,
                                                   float duration) {
    // The shake moves the camera's transform, not a property of the camera, so the tween is built
    // on `eye`. The shortcut's name is passed twice, once for the camera test and once for the
    // shake helper.
    Host::Transform* eye = TransformOf(camera, "DOShakeRotation");
    return eye ? detail::ShakeRotation("DOShakeRotation", eye, axis, amount, duration) : nullptr;
}
InterpolationPtr<Host::Vector3> DOShakePosition(Camera* camera, Host::Vector3 axis, float amount,
                                                float duration) {
    Host::Transform* eye = TransformOf(camera, "DOShakePosition");
    return eye ? detail::ShakePosition("DOShakePosition", eye, axis, amount, duration) : nullptr;
}
InterpolationPtr<Host::Vector3> DOShakeScale(Camera* camera, Host::Vector3 axis, float amount,
                                             float duration) {
    // A null `eye` ends in a null answer without calling the helper, as in the two shakes above.
    Host::Transform* eye = TransformOf(camera, "DOShakeScale");
    return eye ? detail::ShakeScale("DOShakeScale", eye, axis, amount, duration) : nullptr;
}

}  // namespace CameraExtensions

}  // namespace OrvaneEngine::Extensions
