/*
 * Supplies the parts of the shortcuts that need no template: argument checks that log and answer
 * false, the watch that ends unbound tweens, random colours and the three shakes. The shakes share
 * one builder and differ in the property they read, write and offset.
 */
#include "tween/shortcuts/shortcut_support.h"

#include <utility>

#include "host/core/transform.h"
#include "host/math/random.h"
#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Extensions::detail {

using Utils::Debugger;

bool Present(const void* component, std::string_view shortcut, std::string_view kind) {
    if (component) return true;
    Debugger::LogError(Utils::Format("{0}: the {1} is null", shortcut, kind));
    return false;
}

bool HasColors(const ColorList& colors, std::string_view shortcut) {
    // The pointer is tested before the list is read, and an empty list is refused because
    // PickColor would have no valid index to draw.
    if (colors && !colors->empty()) return true;
    Debugger::LogError(Utils::Format("{0}: the colour list is empty", shortcut));
    return false;
}

// Takes the untyped base reference, so one function serves whatever component type Tween was built
// for.
void EndWhenGone(Interpolable& tween, Host::RefBase target) {
    tween.OnUpdate([target = std::move(target)](Interpolable& t) {
        if (!target.IsAlive()) t.Terminate();
    });
}

// Needs a non-empty list, and relies on the upper bound of Range being exclusive: three colours
// give index 0, 1 or 2.
Host::Color PickColor(std::vector<Host::Color>& colors) {
    return colors[static_cast<size_t>(Host::Random::Range(0, static_cast<int>(colors.size())))];
}

void ShuffleColors(std::vector<Host::Color>& colors) {
    const int count = static_cast<int>(colors.size());
    // Position i may draw itself, so a colour can stay in place. With three colours the draws have
    // 3, 2 and 1 choices, which reaches all 6 orders.
    for (int i = 0; i < count; ++i) std::swap(colors[i], colors[Host::Random::Range(i, count)]);
}

Host::Color RandomOpaqueColor() {
    const float r = Host::Random::Value();
    const float g = Host::Random::Value();
    const float b = Host::Random::Value();
    return {r, g, b, 1.0f};
}

namespace {

// A zero in `axis` switches that direction off: axis (1, 0, 0) with amount 0.5 moves x by at most
// 0.5 either way and leaves y and z alone.
Host::Vector3 ShakeOffset(Host::Vector3 axis, float amount) {
    return Host::Vector3::Scale(Host::Random::InsideUnitSphere() * amount, axis);
}

// The shared shape of the three shakes: rest -> rest with `write`, `offset` after each write, the rest
// value again at the end of every cycle.
template <class T, class Read, class Write, class Offset>
InterpolationPtr<T> Shake(std::string_view shortcut, Host::Transform* transform, float duration, Read read,
                          Write write, Offset offset) {
    if (!Present(transform, shortcut, "Transform")) return nullptr;
    // Captured at the call, so changes made to the transform before the tween starts are
    // overwritten by this value.
    const T rest = read(*transform);
    // Start and end are equal on purpose: rewriting the rest value before the next offset keeps
    // the offsets from adding up into a drift.
    auto tween = Tween<T>(transform, rest, rest, duration, Binding::Unbound, write);
    Host::Ref<Host::Transform> target(transform);
    tween->OnUpdate([target, offset](Interpolable&) {
        if (Host::Transform* t = target.Get()) offset(*t);
    });
    // The last update leaves a random offset behind, and this write removes it.
    tween->OnComplete([target, rest, write](Interpolable&) {
        if (Host::Transform* t = target.Get()) write(*t, rest);
    });
    return tween;
}

}  // namespace

InterpolationPtr<Host::Vector3> ShakePosition(std::string_view shortcut, Host::Transform* transform,
                                              Host::Vector3 axis, float amount, float duration) {
    return Shake<Host::Vector3>(
        shortcut, transform, duration, [](Host::Transform& t) { return t.LocalPosition(); },
        [](Host::Transform& t, Host::Vector3 p) { t.SetLocalPosition(p); },
        [axis, amount](Host::Transform& t) {
            t.SetLocalPosition(t.LocalPosition() + ShakeOffset(axis, amount));
        });
}

InterpolationPtr<Host::Quaternion> ShakeRotation(std::string_view shortcut, Host::Transform* transform,
                                                 Host::Vector3 axis, float amount, float duration) {
    return Shake<Host::Quaternion>(
        shortcut, transform, duration, [](Host::Transform& t) { return t.LocalRotation(); },
        [](Host::Transform& t, Host::Quaternion q) { t.SetLocalRotation(q); },
        [axis, amount](Host::Transform& t) {
            // The offset is added to the Euler angles, so `amount` is in their unit, and the sum
            // is turned back into a quaternion.
            t.SetLocalRotation(Host::Quaternion::Euler(t.LocalEulerAngles() + ShakeOffset(axis, amount)));
        });
}

InterpolationPtr<Host::Vector3> ShakeScale(std::string_view shortcut, Host::Transform* transform,
                                           Host::Vector3 axis, float amount, float duration) {
    // The offset is added, not multiplied: amount 0.2 moves a scale of 1 within 0.8 to 1.2, and a
    // scale of 10 within 9.8 to 10.2.
    return Shake<Host::Vector3>(
        shortcut, transform, duration, [](Host::Transform& t) { return t.LocalScale(); },
        [](Host::Transform& t, Host::Vector3 s) { t.SetLocalScale(s); },
        [axis, amount](Host::Transform& t) { t.SetLocalScale(t.LocalScale() + ShakeOffset(axis, amount)); });
}

}  // namespace OrvaneEngine::Extensions::detail
