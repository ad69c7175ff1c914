#pragma once
// Easing: the easing curves of the tween engine and the eased blend of every tweenable value type.
//
//   float y = Easing::Equation(EaseTypes::BounceOut, 0.0f, 10.0f, 0.5f);                  // 7.65625
//   Host::Vector3 p = Easing::Ease(EaseTypes::Custom, a, b, t, &curve);                     // by a curve
//
// Sections:
//   [Base curves]  float Name(time, duration): the In form of each of the eleven families at
//                  x = time / duration, unclamped. Robert Penner's equations; Expo is 2^-10 (not 0) at
//                  x = 0 and Elastic about -0.0005 there.
//   [Shapers]      In, Out, InOut, OutIn turn a base curve into the four variants of a family. They
//                  answer begin at time <= 0 and begin + change at time >= duration without calling the
//                  curve. InOut and OutIn are two half-size copies of the In curve for every family
//                  (so ElasticInOut keeps period 0.3 and BackInOut the overshoot 1.70158).
//   [Equation]     the eased scalar blend for a progress in 0..1; Linear, Custom and values outside 0..41
//                  are the clamped linear blend.
//   [Get]          Equation applied to every component of a value, independently.
//   [Ease]         Get, or for Custom the host's clamped linear blend by the curve's value.
//   [Ease<T>]      the generic blend the interpolation driver calls once per frame.
//
// Everything is 32-bit float arithmetic with fixed float constants, so results are the same on every
// machine. Stateless; safe to call from anywhere.
//
// Rectangle offsets are a mutable record shared by reference: their blends write the result into the
// `from` record and answer it.

#include <memory>
#include <type_traits>

#include "host/math/color.h"
#include "host/math/mathf.h"
#include "host/math/quaternion.h"
#include "host/math/rect.h"
#include "host/math/rect_offset.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"
#include "tween/animation_curve.h"
#include "tween/double_color.h"
#include "tween/ease_types.h"

namespace OrvaneEngine::Interpolations {

// A curve delegate: a base curve as a function of (time, duration).
using EaseCurve = float (*)(float time, float duration);

// The rectangle-offset value as the tween engine passes it: the record shared with its owner.
using RectOffsetRef = std::shared_ptr<Host::RectOffset>;

class Easing {
public:
    // --- [Base curves]
    [[nodiscard]] static float Linear(float time, float duration) noexcept;
    [[nodiscard]] static float Quad(float time, float duration) noexcept;
    [[nodiscard]] static float Cubic(float time, float duration) noexcept;
    [[nodiscard]] static float Quart(float time, float duration) noexcept;
    [[nodiscard]] static float Quint(float time, float duration) noexcept;
    [[nodiscard]] static float Sine(float time, float duration) noexcept;
    [[nodiscard]] static float Expo(float time, float duration) noexcept;
    [[nodiscard]] static float Circ(float time, float duration) noexcept;
    [[nodiscard]] static float Elastic(float time, float duration) noexcept;
    [[nodiscard]] static float Back(float time, float duration) noexcept;
    [[nodiscard]] static float Bounce(float time, float duration) noexcept;

    // --- [Shapers]
    [[nodiscard]] static float In(EaseCurve curve, float time, float begin, float change, float duration) noexcept;
    [[nodiscard]] static float Out(EaseCurve curve, float time, float begin, float change, float duration) noexcept;
    [[nodiscard]] static float InOut(EaseCurve curve, float time, float begin, float change,
                                     float duration) noexcept;
    [[nodiscard]] static float OutIn(EaseCurve curve, float time, float begin, float change,
                                     float duration) noexcept;

    // --- [Equation]
    // `from` exactly at time <= 0 (and for a NaN time), `to` exactly at time >= 1.
    [[nodiscard]] static float Equation(EaseTypes type, float from, float to, float time) noexcept;
    // Equation for one kind, picked once: a caller that blends many values of the same kind (a running
    // tween, every frame) skips the dispatch on the kind. EquationFor(type)(from, to, time) is exactly
    // Equation(type, from, to, time); Custom and stray kinds answer the linear blend, as there.
    //   const Easing::ScalarEase ease = Easing::EquationFor(EaseTypes::QuadInOut);
    //   for (...) y[i] = ease(0.0f, 1.0f, t[i]);
    using ScalarEase = float (*)(float from, float to, float time) noexcept;
    [[nodiscard]] static ScalarEase EquationFor(EaseTypes type) noexcept;

    // --- [Get]
    [[nodiscard]] static float Get(EaseTypes type, float from, float to, float t) noexcept;
    [[nodiscard]] static Host::Vector2 Get(EaseTypes type, Host::Vector2 from, Host::Vector2 to, float t) noexcept;
    [[nodiscard]] static Host::Vector3 Get(EaseTypes type, Host::Vector3 from, Host::Vector3 to, float t) noexcept;
    [[nodiscard]] static Host::Vector4 Get(EaseTypes type, Host::Vector4 from, Host::Vector4 to, float t) noexcept;
    // The four components blended independently; the result is not normalised.
    [[nodiscard]] static Host::Quaternion Get(EaseTypes type, Host::Quaternion from, Host::Quaternion to,
                                              float t) noexcept;
    // Fast: as above. Around360: the Euler angles (each 0..360) blended as a Vector3 and turned back into
    // a rotation, so 350 -> 10 degrees runs 340 degrees backwards.
    [[nodiscard]] static Host::Quaternion Get(EaseTypes type, Host::Quaternion from, Host::Quaternion to, float t,
                                              RotationModes mode) noexcept;
    [[nodiscard]] static Host::Color Get(EaseTypes type, Host::Color from, Host::Color to, float t) noexcept;
    [[nodiscard]] static Host::Rect Get(EaseTypes type, Host::Rect from, Host::Rect to, float t) noexcept;
    // Each field blended as a float and truncated toward zero into `from`, which is answered. A missing
    // record is reported; the answer is `from` as it was.
    static RectOffsetRef Get(EaseTypes type, const RectOffsetRef& from, const RectOffsetRef& to, float t);

    // --- [Ease]
    // Not Custom: Get. Custom with a curve: the clamped linear blend by motion->Evaluate(time). Custom
    // without a curve: `to` for float and int, the Linear Get for every other type.
    [[nodiscard]] static float Ease(EaseTypes type, float from, float to, float time,
                                    const Host::AnimationCurve* motion) noexcept;
    // The float Ease of the two values, truncated toward zero (saturating at the int range).
    [[nodiscard]] static int Ease(EaseTypes type, int from, int to, float time,
                                  const Host::AnimationCurve* motion) noexcept;
    [[nodiscard]] static Host::Vector2 Ease(EaseTypes type, Host::Vector2 from, Host::Vector2 to, float time,
                                            const Host::AnimationCurve* motion) noexcept;
    [[nodiscard]] static Host::Vector3 Ease(EaseTypes type, Host::Vector3 from, Host::Vector3 to, float time,
                                            const Host::AnimationCurve* motion) noexcept;
    [[nodiscard]] static Host::Vector4 Ease(EaseTypes type, Host::Vector4 from, Host::Vector4 to, float time,
                                            const Host::AnimationCurve* motion) noexcept;
    // Custom with a curve: the host's normalised quaternion blend, whatever the mode.
    [[nodiscard]] static Host::Quaternion Ease(EaseTypes type, Host::Quaternion from, Host::Quaternion to,
                                               float time, const Host::AnimationCurve* motion,
                                               RotationModes mode) noexcept;
    [[nodiscard]] static Host::Color Ease(EaseTypes type, Host::Color from, Host::Color to, float time,
                                          const Host::AnimationCurve* motion) noexcept;
    // Custom with a curve: position and size each blended as a Vector2.
    [[nodiscard]] static Host::Rect Ease(EaseTypes type, Host::Rect from, Host::Rect to, float time,
                                         const Host::AnimationCurve* motion) noexcept;
    // Writes into `from` and answers it, as Get does.
    static RectOffsetRef Ease(EaseTypes type, const RectOffsetRef& from, const RectOffsetRef& to, float time,
                              const Host::AnimationCurve* motion);
    // Both colours by themselves, with the same type, time and curve.
    [[nodiscard]] static DoubleColor Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to,
                                          float time, const Host::AnimationCurve* motion) noexcept;

    // --- [Ease<T>]
    // The blend of any tweenable type: float, int, Vector2, Vector3, Vector4, Quaternion (with
    // `rotationMode`), Color, Rect, RectOffsetRef and DoubleColor. Any other T answers T{}.
    template <class T>
    [[nodiscard]] static T Ease(EaseTypes type, T from, T to, float time, const Host::AnimationCurve* motion,
                                RotationModes rotationMode);

    // --- [Blend by a picked kind]
    // Get(type, from, to, time) for the types whose Get blends every component by Equation alone (all but
    // rectangle offsets; for quaternions the Fast mode), with `ease` = EquationFor(type).
    template <class T>
    [[nodiscard]] static constexpr bool HasScalarBlend() noexcept {
        return std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Host::Vector2> ||
               std::is_same_v<T, Host::Vector3> || std::is_same_v<T, Host::Vector4> ||
               std::is_same_v<T, Host::Quaternion> || std::is_same_v<T, Host::Color> ||
               std::is_same_v<T, Host::Rect> || std::is_same_v<T, DoubleColor>;
    }
    template <class T>
    [[nodiscard]] static T Blend(ScalarEase ease, const T& from, const T& to, float time) noexcept;
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
T Easing::Ease(EaseTypes type, T from, T to, float time, const Host::AnimationCurve* motion,
               RotationModes rotationMode) {
    if constexpr (std::is_same_v<T, Host::Quaternion>) {
        return Ease(type, from, to, time, motion, rotationMode);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Host::Vector2> ||
                         std::is_same_v<T, Host::Vector3> || std::is_same_v<T, Host::Vector4> ||
                         std::is_same_v<T, Host::Color> || std::is_same_v<T, Host::Rect> ||
                         std::is_same_v<T, RectOffsetRef> || std::is_same_v<T, DoubleColor>) {
        return Ease(type, from, to, time, motion);
    } else {
        return T{};
    }
}

template <class T>
T Easing::Blend(ScalarEase ease, const T& from, const T& to, float time) noexcept {
    static_assert(HasScalarBlend<T>());
    if constexpr (std::is_same_v<T, float>) {
        return ease(from, to, time);
    } else if constexpr (std::is_same_v<T, int>) {
        return Host::Mathf::SaturatingToInt(ease(static_cast<float>(from), static_cast<float>(to), time));
    } else if constexpr (std::is_same_v<T, Host::Rect>) {
        return {ease(from.x, to.x, time), ease(from.y, to.y, time), ease(from.width, to.width, time),
                ease(from.height, to.height, time)};
    } else if constexpr (std::is_same_v<T, DoubleColor>) {
        return {Blend(ease, from.first, to.first, time), Blend(ease, from.second, to.second, time)};
    } else {
        constexpr int n = std::is_same_v<T, Host::Vector2> ? 2 : std::is_same_v<T, Host::Vector3> ? 3 : 4;
        T out = from;
        for (int i = 0; i < n; ++i) out[i] = ease(from[i], to[i], time);
        return out;
    }
}

}  // namespace OrvaneEngine::Interpolations
