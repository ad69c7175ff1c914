#include "tween/easing.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "host/math/mathf.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// Sections:
//   [Constants]     the float constants of the curves, exactly as the curves are defined
//   [Base curves]
//   [Shapers]
//   [Equation]      the tables from an EaseTypes value to its curve and shaper
//   [Get]
//   [Ease]

// =============================================================================================
// [Constants]
// =============================================================================================

namespace {

constexpr float kHalfPi = 1.57079637f;
constexpr float kTwoPi = 6.28318548f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

// The bounce-out step: four parabolas, the bands split at 1/2.75, 2/2.75 and 2.5/2.75.
constexpr float kBounceScale = 7.5625f;
constexpr float kBounceBand1 = 0.363636374f;   // 1 / 2.75
constexpr float kBounceBand2 = 0.727272749f;   // 2 / 2.75
constexpr float kBounceBand3 = 0.909090936f;   // 2.5 / 2.75
constexpr float kBounceCentre2 = 0.545454562f;  // 1.5 / 2.75
constexpr float kBounceCentre3 = 0.818181813f;  // 2.25 / 2.75
constexpr float kBounceCentre4 = 0.954545438f;  // 2.625 / 2.75

float BounceOutStep(float u) noexcept {
    if (u < kBounceBand1) return kBounceScale * u * u;
    if (u < kBounceBand2) {
        u -= kBounceCentre2;
        return kBounceScale * u * u + 0.75f;
    }
    if (u < kBounceBand3) {
        u -= kBounceCentre3;
        return kBounceScale * u * u + 0.9375f;
    }
    u -= kBounceCentre4;
    return kBounceScale * u * u + 0.984375f;
}

// A curve factor from a custom curve, clamped to 0..1; a NaN factor (a damaged curve) stays at the start.
float Factor(const Host::AnimationCurve& motion, float time) noexcept {
    const float k = motion.Evaluate(time);
    return std::isnan(k) ? 0.0f : Host::Mathf::Clamp01(k);
}

}  // namespace

// =============================================================================================
// [Base curves]
// =============================================================================================

float Easing::Linear(float time, float duration) noexcept { return time / duration; }

float Easing::Quad(float time, float duration) noexcept {
    const float x = time / duration;
    return x * x;
}

float Easing::Cubic(float time, float duration) noexcept {
    const float x = time / duration;
    return x * x * x;
}

float Easing::Quart(float time, float duration) noexcept {
    const float x = time / duration;
    return x * x * x * x;
}

float Easing::Quint(float time, float duration) noexcept {
    const float x = time / duration;
    return x * x * x * x * x;
}

float Easing::Sine(float time, float duration) noexcept {
    const float x = time / duration;
    return 1.0f - std::cos(x * kHalfPi);
}

float Easing::Expo(float time, float duration) noexcept {
    // No special case at x = 0: the curve starts at 2^-10 there, and the shapers snap the ends anyway.
    const float x = time / duration;
    return std::exp2(10.0f * (x - 1.0f));
}

float Easing::Circ(float time, float duration) noexcept {
    const float x = time / duration;
    return -(std::sqrt(1.0f - x * x) - 1.0f);
}

float Easing::Elastic(float time, float duration) noexcept {
    const float x = time / duration;
    const float p = kElasticPeriod * duration;
    const float s = p / 4.0f;
    const float u = x - 1.0f;
    return -(std::exp2(10.0f * u) * std::sin((u * duration - s) * kTwoPi / p));
}

float Easing::Back(float time, float duration) noexcept {
    const float x = time / duration;
    return x * x * ((kBackOvershoot + 1.0f) * x - kBackOvershoot);
}

float Easing::Bounce(float time, float duration) noexcept {
    const float x = time / duration;
    return 1.0f - BounceOutStep(1.0f - x);
}

// =============================================================================================
// [Shapers]
// =============================================================================================

namespace {

// One body per shaper, for a curve given at run time (the public shapers) or fixed at compile time
// (the table behind Equation, where the curve is inlined). Either way the arithmetic is the same.
template <class Curve>
float InWith(Curve curve, float time, float begin, float change, float duration) noexcept {
    if (time >= duration) return begin + change;
    if (time <= 0.0f) return begin;
    return begin + change * curve(time, duration);
}

template <class Curve>
float OutWith(Curve curve, float time, float begin, float change, float duration) noexcept {
    if (time >= duration) return begin + change;
    if (time <= 0.0f) return begin;
    return (begin + change) - change * curve(duration - time, duration);
}

template <class Curve>
float InOutWith(Curve curve, float time, float begin, float change, float duration) noexcept {
    if (time >= duration) return begin + change;
    if (time <= 0.0f) return begin;
    const float half = change * 0.5f;
    if (time < duration * 0.5f) return InWith(curve, 2.0f * time, begin, half, duration);
    return OutWith(curve, 2.0f * time - duration, begin + half, half, duration);
}

template <class Curve>
float OutInWith(Curve curve, float time, float begin, float change, float duration) noexcept {
    if (time >= duration) return begin + change;
    if (time <= 0.0f) return begin;
    const float half = change * 0.5f;
    if (time < duration * 0.5f) return OutWith(curve, 2.0f * time, begin, half, duration);
    return InWith(curve, 2.0f * time - duration, begin + half, half, duration);
}

}  // namespace

float Easing::In(EaseCurve curve, float time, float begin, float change, float duration) noexcept {
    return InWith(curve, time, begin, change, duration);
}

float Easing::Out(EaseCurve curve, float time, float begin, float change, float duration) noexcept {
    return OutWith(curve, time, begin, change, duration);
}

float Easing::InOut(EaseCurve curve, float time, float begin, float change, float duration) noexcept {
    return InOutWith(curve, time, begin, change, duration);
}

float Easing::OutIn(EaseCurve curve, float time, float begin, float change, float duration) noexcept {
    return OutInWith(curve, time, begin, change, duration);
}

// =============================================================================================
// [Equation]
// =============================================================================================

namespace {

// A base curve fixed at compile time: each of the forty kinds is then one call, its curve inlined.
template <EaseCurve Curve>
struct Fixed {
    float operator()(float time, float duration) const noexcept { return Curve(time, duration); }
};

// The four shapers over a duration of 1 for a progress strictly between 0 and 1 (not NaN): Equation
// and the table behind EquationFor answer both ends before they get here, so the end tests that can no
// longer hold are left out (a tween pays for this once per value per frame). What is computed is the
// shapers' own arithmetic, step for step: the first half of InOut and OutIn runs at 2 * time, inside
// 0..1 again; their second half starts at exactly 0 for a time of 0.5, so it keeps its tests.
template <EaseCurve Curve, int Variant>
float Shaped(float time, float begin, float change) noexcept {
    constexpr Fixed<Curve> curve{};
    if constexpr (Variant == 0) {
        return begin + change * curve(time, 1.0f);
    } else if constexpr (Variant == 1) {
        return (begin + change) - change * curve(1.0f - time, 1.0f);
    } else {
        const float half = change * 0.5f;
        if (time < 0.5f) {
            if constexpr (Variant == 2)
                return begin + half * curve(2.0f * time, 1.0f);
            else
                return (begin + half) - half * curve(1.0f - 2.0f * time, 1.0f);
        }
        if constexpr (Variant == 2)
            return OutWith(curve, 2.0f * time - 1.0f, begin + half, half, 1.0f);
        else
            return InWith(curve, 2.0f * time - 1.0f, begin + half, half, 1.0f);
    }
}

using ShapedCurve = float (*)(float, float, float) noexcept;

template <EaseCurve Curve>
constexpr std::array<ShapedCurve, 4> Variants() {
    return {&Shaped<Curve, 0>, &Shaped<Curve, 1>, &Shaped<Curve, 2>, &Shaped<Curve, 3>};
}

// In the order of the families and variants that number the EaseTypes values from 2 on:
// Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce, each In, Out, InOut, OutIn.
constexpr std::array<std::array<ShapedCurve, 4>, 10> kKinds = {
    Variants<&Easing::Quad>(), Variants<&Easing::Cubic>(), Variants<&Easing::Quart>(), Variants<&Easing::Quint>(),
    Variants<&Easing::Sine>(), Variants<&Easing::Expo>(),  Variants<&Easing::Circ>(),  Variants<&Easing::Elastic>(),
    Variants<&Easing::Back>(), Variants<&Easing::Bounce>()};

// Equation for one kind known at compile time, with the same arithmetic step for step.
constexpr std::array<EaseCurve, 10> kFamilies = {
    &Easing::Quad, &Easing::Cubic, &Easing::Quart,   &Easing::Quint, &Easing::Sine,
    &Easing::Expo, &Easing::Circ,  &Easing::Elastic, &Easing::Back,  &Easing::Bounce};

template <int Kind>
float EquationOf(float from, float to, float time) noexcept {
    if (!(time > 0.0f)) return from;
    if (time >= 1.0f) return to;
    if constexpr (Kind < 2)
        return InWith(Fixed<&Easing::Linear>{}, time, from, to - from, 1.0f);
    else
        return Shaped<kFamilies[(Kind - 2) / 4], (Kind - 2) % 4>(time, from, to - from);
}

template <std::size_t... Kinds>
constexpr std::array<Easing::ScalarEase, sizeof...(Kinds)> EquationTable(std::index_sequence<Kinds...>) {
    return {&EquationOf<static_cast<int>(Kinds)>...};
}

constexpr auto kEquations = EquationTable(std::make_index_sequence<kEaseTypeCount>{});

}  // namespace

Easing::ScalarEase Easing::EquationFor(EaseTypes type) noexcept {
    const auto value = static_cast<std::int32_t>(type);
    return kEquations[value < 0 || value >= kEaseTypeCount ? 0 : static_cast<std::size_t>(value)];
}

float Easing::Equation(EaseTypes type, float from, float to, float time) noexcept {
    // The shapers would answer from + (to - from) at the end, which rounding can leave a hair off `to`;
    // a tween must land exactly on its end value. A NaN progress stays at the start.
    if (!(time > 0.0f)) return from;
    if (time >= 1.0f) return to;
    const auto value = static_cast<std::int32_t>(type);
    if (value < 2 || value >= kEaseTypeCount) return In(&Easing::Linear, time, from, to - from, 1.0f);
    const auto index = static_cast<std::size_t>(value - 2);
    return kKinds[index / 4][index % 4](time, from, to - from);
}

// =============================================================================================
// [Get]
// =============================================================================================

namespace {

// Every component blended by Equation on its own, through the value type's component index.
template <class T, int N>
T Componentwise(EaseTypes type, const T& from, const T& to, float t) noexcept {
    T out = from;
    for (int i = 0; i < N; ++i) out[i] = Easing::Equation(type, from[i], to[i], t);
    return out;
}

}  // namespace

float Easing::Get(EaseTypes type, float from, float to, float t) noexcept { return Equation(type, from, to, t); }

Host::Vector2 Easing::Get(EaseTypes type, Host::Vector2 from, Host::Vector2 to, float t) noexcept {
    return Componentwise<Host::Vector2, 2>(type, from, to, t);
}

Host::Vector3 Easing::Get(EaseTypes type, Host::Vector3 from, Host::Vector3 to, float t) noexcept {
    return Componentwise<Host::Vector3, 3>(type, from, to, t);
}

Host::Vector4 Easing::Get(EaseTypes type, Host::Vector4 from, Host::Vector4 to, float t) noexcept {
    return Componentwise<Host::Vector4, 4>(type, from, to, t);
}

Host::Quaternion Easing::Get(EaseTypes type, Host::Quaternion from, Host::Quaternion to, float t) noexcept {
    return Componentwise<Host::Quaternion, 4>(type, from, to, t);
}

Host::Quaternion Easing::Get(EaseTypes type, Host::Quaternion from, Host::Quaternion to, float t,
                             RotationModes mode) noexcept {
    if (mode != RotationModes::Around360) return Get(type, from, to, t);
    // The angles are each read in 0..360, so the blend never takes the short way across 0.
    return Host::Quaternion::Euler(Get(type, from.EulerAngles(), to.EulerAngles(), t));
}

Host::Color Easing::Get(EaseTypes type, Host::Color from, Host::Color to, float t) noexcept {
    return Componentwise<Host::Color, 4>(type, from, to, t);
}

Host::Rect Easing::Get(EaseTypes type, Host::Rect from, Host::Rect to, float t) noexcept {
    return {Equation(type, from.x, to.x, t), Equation(type, from.y, to.y, t), Equation(type, from.width, to.width, t),
            Equation(type, from.height, to.height, t)};
}

namespace {

// Both records must be there to blend; a missing one is reported and nothing is written.
bool HasBothOffsets(const RectOffsetRef& from, const RectOffsetRef& to) {
    if (from && to) return true;
    Utils::Debugger::LogError(!from ? "Easing: the rectangle offsets to blend from are missing; nothing was blended."
                                    : "Easing: the rectangle offsets to blend to are missing; nothing was blended.");
    return false;
}

// Each field of `to` blended into the same field of `from` by `blend` and truncated toward zero.
template <class Blend>
void BlendOffsets(Host::RectOffset& from, const Host::RectOffset& to, Blend blend) {
    const auto field = [&](int& target, int end) {
        target = Host::Mathf::SaturatingToInt(blend(static_cast<float>(target), static_cast<float>(end)));
    };
    field(from.left, to.left);
    field(from.right, to.right);
    field(from.top, to.top);
    field(from.bottom, to.bottom);
}

}  // namespace

RectOffsetRef Easing::Get(EaseTypes type, const RectOffsetRef& from, const RectOffsetRef& to, float t) {
    if (!HasBothOffsets(from, to)) return from;
    BlendOffsets(*from, *to, [&](float a, float b) { return Equation(type, a, b, t); });
    return from;
}

// =============================================================================================
// [Ease]
// =============================================================================================

namespace {

// The blend by a curve's factor (already clamped to 0..1). A factor of 1 answers `to` itself: in float,
// from + (to - from) * 1 can miss it by an ulp (0.7 -> 0.1 gives 0.100000024), and a custom tween must
// end on its end value as every other kind does.
template <class T, class Lerp>
T ByFactor(const T& from, const T& to, float k, Lerp lerp) {
    return k >= 1.0f ? to : lerp(from, to, k);
}

// The shared shape of every Ease but the scalar ones: Get unless Custom; the clamped blend by the
// curve's factor when Custom has a curve; the Linear Get when it has none.
template <class T, class Lerp>
T EaseBy(EaseTypes type, const T& from, const T& to, float time, const Host::AnimationCurve* motion, Lerp lerp) {
    if (type != EaseTypes::Custom) return Easing::Get(type, from, to, time);
    if (motion) return ByFactor(from, to, Factor(*motion, time), lerp);
    return Easing::Get(EaseTypes::Linear, from, to, time);
}

}  // namespace

float Easing::Ease(EaseTypes type, float from, float to, float time, const Host::AnimationCurve* motion) noexcept {
    if (type != EaseTypes::Custom) return Get(type, from, to, time);
    if (motion) return ByFactor(from, to, Factor(*motion, time), &Host::Mathf::Lerp);
    return to;
}

int Easing::Ease(EaseTypes type, int from, int to, float time, const Host::AnimationCurve* motion) noexcept {
    return Host::Mathf::SaturatingToInt(
        Ease(type, static_cast<float>(from), static_cast<float>(to), time, motion));
}

Host::Vector2 Easing::Ease(EaseTypes type, Host::Vector2 from, Host::Vector2 to, float time,
                           const Host::AnimationCurve* motion) noexcept {
    return EaseBy(type, from, to, time, motion, &Host::Vector2::Lerp);
}

Host::Vector3 Easing::Ease(EaseTypes type, Host::Vector3 from, Host::Vector3 to, float time,
                           const Host::AnimationCurve* motion) noexcept {
    return EaseBy(type, from, to, time, motion, &Host::Vector3::Lerp);
}

Host::Vector4 Easing::Ease(EaseTypes type, Host::Vector4 from, Host::Vector4 to, float time,
                           const Host::AnimationCurve* motion) noexcept {
    return EaseBy(type, from, to, time, motion, &Host::Vector4::Lerp);
}

Host::Quaternion Easing::Ease(EaseTypes type, Host::Quaternion from, Host::Quaternion to, float time,
                              const Host::AnimationCurve* motion, RotationModes mode) noexcept {
    if (type != EaseTypes::Custom) return Get(type, from, to, time, mode);
    if (motion) return ByFactor(from, to, Factor(*motion, time), &Host::Quaternion::Lerp);
    return Get(EaseTypes::Linear, from, to, time, mode);
}

Host::Color Easing::Ease(EaseTypes type, Host::Color from, Host::Color to, float time,
                         const Host::AnimationCurve* motion) noexcept {
    return EaseBy(type, from, to, time, motion, &Host::Color::Lerp);
}

Host::Rect Easing::Ease(EaseTypes type, Host::Rect from, Host::Rect to, float time,
                        const Host::AnimationCurve* motion) noexcept {
    return EaseBy(type, from, to, time, motion, [](Host::Rect a, Host::Rect b, float k) {
        return Host::Rect(Host::Vector2::Lerp(a.Position(), b.Position(), k),
                          Host::Vector2::Lerp(a.Size(), b.Size(), k));
    });
}

RectOffsetRef Easing::Ease(EaseTypes type, const RectOffsetRef& from, const RectOffsetRef& to, float time,
                           const Host::AnimationCurve* motion) {
    if (type != EaseTypes::Custom) return Get(type, from, to, time);
    if (!motion) return Get(EaseTypes::Linear, from, to, time);
    if (!HasBothOffsets(from, to)) return from;
    const float k = Factor(*motion, time);
    if (k >= 1.0f)
        *from = *to;
    else
        BlendOffsets(*from, *to, [k](float a, float b) { return Host::Mathf::Lerp(a, b, k); });
    return from;
}

DoubleColor Easing::Ease(EaseTypes type, const DoubleColor& from, const DoubleColor& to, float time,
                         const Host::AnimationCurve* motion) noexcept {
    return {Ease(type, from.first, to.first, time, motion), Ease(type, from.second, to.second, time, motion)};
}

}  // namespace OrvaneEngine::Interpolations
