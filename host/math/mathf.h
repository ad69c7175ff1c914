#pragma once
// Mathf: the scalar helpers every gameplay and tween formula leans on, in 32-bit float.
//
// Angles are in degrees unless a name says radians. Conversions of floats to int saturate
// (NaN gives 0), so out-of-range input never reaches the undefined float-to-int cast.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Host {

struct Mathf {
    static constexpr float PI = 3.14159274f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal): the tolerance floor of Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    [[nodiscard]] static constexpr float Clamp(float value, float min, float max) noexcept {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    [[nodiscard]] static constexpr int Clamp(int value, int min, int max) noexcept {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    [[nodiscard]] static constexpr float Clamp01(float value) noexcept { return Clamp(value, 0.0f, 1.0f); }

    [[nodiscard]] static constexpr float Abs(float v) noexcept {
        return v < 0.0f ? -v : (v == 0.0f ? 0.0f : v);
    }
    // Saturates at INT_MAX for INT_MIN, whose negation does not fit.
    [[nodiscard]] static constexpr int Abs(int v) noexcept {
        return v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : (v < 0 ? -v : v);
    }
    [[nodiscard]] static constexpr float Min(float a, float b) noexcept { return a < b ? a : b; }
    [[nodiscard]] static constexpr float Max(float a, float b) noexcept { return a > b ? a : b; }
    [[nodiscard]] static constexpr int Min(int a, int b) noexcept { return a < b ? a : b; }
    [[nodiscard]] static constexpr int Max(int a, int b) noexcept { return a > b ? a : b; }
    // 1 for zero and above, -1 below.
    [[nodiscard]] static constexpr float Sign(float v) noexcept { return v >= 0.0f ? 1.0f : -1.0f; }

    [[nodiscard]] static float Sqrt(float v) noexcept { return std::sqrt(v); }
    [[nodiscard]] static float Sin(float radians) noexcept { return std::sin(radians); }
    [[nodiscard]] static float Cos(float radians) noexcept { return std::cos(radians); }
    [[nodiscard]] static float Tan(float radians) noexcept { return std::tan(radians); }
    [[nodiscard]] static float Asin(float v) noexcept { return std::asin(v); }
    [[nodiscard]] static float Acos(float v) noexcept { return std::acos(v); }
    [[nodiscard]] static float Atan(float v) noexcept { return std::atan(v); }
    [[nodiscard]] static float Atan2(float y, float x) noexcept { return std::atan2(y, x); }
    [[nodiscard]] static float Pow(float base, float exponent) noexcept { return std::pow(base, exponent); }
    [[nodiscard]] static float Exp(float v) noexcept { return std::exp(v); }
    [[nodiscard]] static float Log(float v) noexcept { return std::log(v); }
    [[nodiscard]] static float Floor(float v) noexcept { return std::floor(v); }
    [[nodiscard]] static float Ceil(float v) noexcept { return std::ceil(v); }
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), so rounding many halves does not drift upwards.
    [[nodiscard]] static float Round(float v) noexcept;
    [[nodiscard]] static int FloorToInt(float v) noexcept { return SaturatingToInt(std::floor(v)); }
    [[nodiscard]] static int CeilToInt(float v) noexcept { return SaturatingToInt(std::ceil(v)); }
    [[nodiscard]] static int RoundToInt(float v) noexcept { return SaturatingToInt(Round(v)); }
    // Truncates towards zero, clamps to the int range, and answers 0 for NaN.
    [[nodiscard]] static int SaturatingToInt(float v) noexcept;

    // t is clamped to 0..1.
    [[nodiscard]] static constexpr float Lerp(float a, float b, float t) noexcept {
        return a + (b - a) * Clamp01(t);
    }
    [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) noexcept {
        return a + (b - a) * t;
    }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value) noexcept {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp that goes the short way round the 360-degree circle.
    [[nodiscard]] static float LerpAngle(float a, float b, float t) noexcept {
        return a + DeltaAngle(a, b) * Clamp01(t);
    }
    // Wraps t into [0, length]; a length of 0 or below gives 0.
    [[nodiscard]] static float Repeat(float t, float length) noexcept;
    // Bounces t between 0 and length.
    [[nodiscard]] static float PingPong(float t, float length) noexcept;
    // Steps current towards target by at most maxDelta, never past it.
    [[nodiscard]] static constexpr float MoveTowards(float current, float target, float maxDelta) noexcept {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // The shortest signed difference target - current in degrees, in (-180, 180].
    [[nodiscard]] static float DeltaAngle(float current, float target) noexcept;
    // Equal within a millionth of the larger magnitude (or a few denormals near zero).
    [[nodiscard]] static constexpr bool Approximately(float a, float b) noexcept {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // Hermite ease between from and to; t is clamped to 0..1.
    [[nodiscard]] static constexpr float SmoothStep(float from, float to, float t) noexcept {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace Host
