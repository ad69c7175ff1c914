#pragma once
// Engine-internal: what every component tween shortcut shares.
//
//   return detail::Tween<float>(image, from, to, duration, Binding::Bound,
//                               [](Host::Image& i, float a) { SetAlpha(&i, a); });
//
// Lifetimes. A shortcut's setter reaches its component through a weak reference and writes nothing
// once the component is gone, so no tween ever touches freed memory:
// - a bound tween also ends when its object is destroyed (the driver checks before every step);
// - an unbound one ends at the first step after its component is gone (an update action checks),
//   rather than running on, possibly forever, with nothing to write to.
// Colour lists handed to DOPickColor are shared with the tween, which shuffles them in place.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/component.h"
#include "host/core/game_object.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "tween/make_interpolation.h"

namespace OrvaneEngine::Extensions {

using ColorList = std::shared_ptr<std::vector<Host::Color>>;

namespace detail {

using Interpolations::Interpolable;
using Interpolations::Interpolation;
using Interpolations::InterpolationPtr;

enum class Binding { Bound, Unbound };

// False, with the error "<shortcut>: the <kind> is null" through the framework logger, for a null
// component.
[[nodiscard]] bool Present(const void* component, std::string_view shortcut, std::string_view kind);
// False, with an error naming the shortcut, for a missing or empty colour list.
[[nodiscard]] bool HasColors(const ColorList& colors, std::string_view shortcut);

// Terminates the tween at its first step after `target` is gone.
void EndWhenGone(Interpolable& tween, Host::RefBase target);

// A tween of T whose setter calls write(component, value) while the component exists, bound to the
// component's object or ending with the component as `binding` says.
template <class T, class C, class Write>
[[nodiscard]] InterpolationPtr<T> Tween(C* component, T from, T to, float duration, Binding binding,
                                        Write write) {
    Host::Ref<C> target(component);
    auto tween = Interpolations::MakeInterpolation<T>(std::move(from), std::move(to), duration,
                                                      [target, write](T value) {
                                                          if (C* c = target.Get()) write(*c, value);
                                                      });
    if (binding == Binding::Bound)
        tween->SetGameObject(component->GetGameObject());
    else
        EndWhenGone(*tween, target);
    return tween;
}

// The shortcut proper: the null check, then Tween. `read` gives the start for the forms without one.
template <class T, class C, class Write>
[[nodiscard]] InterpolationPtr<T> Shortcut(std::string_view shortcut, std::string_view kind, C* component,
                                           T from, T to, float duration, Binding binding, Write write) {
    if (!Present(component, shortcut, kind)) return nullptr;
    return Tween<T>(component, std::move(from), std::move(to), duration, binding, write);
}
template <class T, class C, class Read, class Write>
[[nodiscard]] InterpolationPtr<T> ShortcutFromCurrent(std::string_view shortcut, std::string_view kind,
                                                      C* component, Read read, T to, float duration,
                                                      Binding binding, Write write) {
    if (!Present(component, shortcut, kind)) return nullptr;
    return Tween<T>(component, read(*component), std::move(to), duration, binding, write);
}

// Colour cycling. Each leg runs from the colour reached to the next pick; the picks continue forever,
// `interval` real seconds apart.
[[nodiscard]] Host::Color PickColor(std::vector<Host::Color>& colors);
// Each position i swapped with a random position from i to the end.
void ShuffleColors(std::vector<Host::Color>& colors);
// Makes `tween` cycle: on every completion it takes `next()` as its new start and reverses, so the
// next leg runs from the colour just reached to the new one.
template <class Next>
InterpolationPtr<Host::Color> Cycle(InterpolationPtr<Host::Color> tween, float interval, Next next) {
    tween->OnComplete([next](Interpolable& t) mutable {
        auto& colour = static_cast<Interpolation<Host::Color>&>(t);
        colour.SetNewStart(next());
        colour.Reverse();
    });
    tween->SetRepeatInterval(interval).SetRepeat(-1, Interpolations::LoopTypes::Restart);
    return tween;
}
template <class C, class Read, class Write>
[[nodiscard]] InterpolationPtr<Host::Color> RandomColorCycle(C* component, float interval, float duration,
                                                             Binding binding, Read read, Write write);
template <class C, class Read, class Write>
[[nodiscard]] InterpolationPtr<Host::Color> PickColorCycle(C* component, ColorList colors, float interval,
                                                           float duration, Binding binding, Read read,
                                                           Write write);

// The colour shortcuts of components with Color() and SetColor() (images, texts, sprite renderers,
// lights).
template <class C>
Host::Color ColorOf(C& c) {
    return c.Color();
}
template <class C>
void SetColorOf(C& c, Host::Color v) {
    c.SetColor(v);
}
template <class C>
float AlphaOf(C& c) {
    return c.Color().a;
}
// Only the alpha replaced: colour changes made meanwhile by others survive.
template <class C>
void SetAlphaOf(C& c, float a) {
    Host::Color k = c.Color();
    k.a = a;
    c.SetColor(k);
}
template <class C>
[[nodiscard]] InterpolationPtr<float> Fade(std::string_view kind, C* c, float to, float duration,
                                           Binding binding) {
    return ShortcutFromCurrent("DOFade", kind, c, AlphaOf<C>, to, duration, binding, SetAlphaOf<C>);
}
template <class C>
[[nodiscard]] InterpolationPtr<float> Fade(std::string_view kind, C* c, float from, float to, float duration,
                                           Binding binding) {
    return Shortcut("DOFade", kind, c, from, to, duration, binding, SetAlphaOf<C>);
}
// The alpha over the red, green and blue that `read` gave at the call, all written back every frame.
template <class C, class Read, class Write>
[[nodiscard]] InterpolationPtr<float> FadeOverSeen(std::string_view kind, C* c, float from, float to,
                                                   float duration, Read read, Write write) {
    if (!Present(c, "DOFade", kind)) return nullptr;
    const Host::Color seen = read(*c);
    return Tween<float>(c, from, to, duration, Binding::Unbound, [seen, write](C& target, float a) {
        write(target, Host::Color(seen.r, seen.g, seen.b, a));
    });
}
template <class C>
[[nodiscard]] InterpolationPtr<Host::Color> Colour(std::string_view kind, C* c, Host::Color to,
                                                   float duration, Binding binding) {
    return ShortcutFromCurrent("DOColor", kind, c, ColorOf<C>, to, duration, binding, SetColorOf<C>);
}
template <class C>
[[nodiscard]] InterpolationPtr<Host::Color> Colour(std::string_view kind, C* c, Host::Color from,
                                                   Host::Color to, float duration, Binding binding) {
    return Shortcut("DOColor", kind, c, from, to, duration, binding, SetColorOf<C>);
}
template <class C>
[[nodiscard]] InterpolationPtr<Host::Color> RandomColour(std::string_view kind, C* c, float interval,
                                                         float duration, Binding binding) {
    if (!Present(c, "DORandomColor", kind)) return nullptr;
    return RandomColorCycle(c, interval, duration, binding, ColorOf<C>, SetColorOf<C>);
}
template <class C>
[[nodiscard]] InterpolationPtr<Host::Color> PickColour(std::string_view kind, C* c, ColorList colors,
                                                       float interval, float duration, Binding binding) {
    if (!Present(c, "DOPickColor", kind) || !HasColors(colors, "DOPickColor")) return nullptr;
    return PickColorCycle(c, std::move(colors), interval, duration, binding, ColorOf<C>, SetColorOf<C>);
}
// The array form: a list of the tween's own.
[[nodiscard]] inline ColorList OwnList(std::vector<Host::Color> colors) {
    return std::make_shared<std::vector<Host::Color>>(std::move(colors));
}

// Shaking (never bound): a tween from the rest value to itself that writes the rest value every frame,
// an update action that adds a fresh random offset inside the unit sphere times `amount`, componentwise
// times `axis`, and a completion action that puts the rest value back.
// A null transform answers null with the error of Present under `shortcut`.
[[nodiscard]] InterpolationPtr<Host::Vector3> ShakePosition(std::string_view shortcut,
                                                            Host::Transform* transform, Host::Vector3 axis,
                                                            float amount, float duration);
[[nodiscard]] InterpolationPtr<Host::Quaternion> ShakeRotation(std::string_view shortcut,
                                                               Host::Transform* transform, Host::Vector3 axis,
                                                               float amount, float duration);
[[nodiscard]] InterpolationPtr<Host::Vector3> ShakeScale(std::string_view shortcut,
                                                         Host::Transform* transform, Host::Vector3 axis,
                                                         float amount, float duration);

// An opaque colour with red, green and blue each uniform in 0..1, from the host's seedable generator.
[[nodiscard]] Host::Color RandomOpaqueColor();

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class C, class Read, class Write>
InterpolationPtr<Host::Color> RandomColorCycle(C* component, float interval, float duration, Binding binding,
                                               Read read, Write write) {
    auto tween =
        Tween<Host::Color>(component, read(*component), RandomOpaqueColor(), duration, binding, write);
    return Cycle(std::move(tween), interval, [] { return RandomOpaqueColor(); });
}

template <class C, class Read, class Write>
InterpolationPtr<Host::Color> PickColorCycle(C* component, ColorList colors, float interval, float duration,
                                             Binding binding, Read read, Write write) {
    auto tween =
        Tween<Host::Color>(component, read(*component), PickColor(*colors), duration, binding, write);
    return Cycle(std::move(tween), interval, [colors] {
        ShuffleColors(*colors);
        return PickColor(*colors);
    });
}

}  // namespace detail
}  // namespace OrvaneEngine::Extensions
