#include "host/math/mathf.h"

namespace Host {

float Mathf::Round(float v) noexcept {
    const float lower = std::floor(v);
    // v - floor(v) is exact for floats, so the comparison with one half is too (v + 0.5f would round
    // 0.49999997 up to 1).
    const float fraction = v - lower;
    if (fraction < 0.5f) return lower;
    if (fraction > 0.5f) return lower + 1.0f;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::SaturatingToInt(float v) noexcept {
    // 2^31 is exactly representable; INT_MAX is not.
    constexpr float kTwoPow31 = 2147483648.0f;
    if (std::isnan(v)) return 0;
    if (v >= kTwoPow31) return std::numeric_limits<int>::max();
    if (v <= -kTwoPow31) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float Mathf::Repeat(float t, float length) noexcept {
    if (!(length > 0.0f)) return 0.0f;
    const float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length (Repeat(-1e-8, 360)); on a circle that is 0 again. Non-finite
    // input gives 0 rather than spreading NaN into angles.
    if (!std::isfinite(r) || r < 0.0f || r >= length) return 0.0f;
    return r;
}

float Mathf::PingPong(float t, float length) noexcept {
    const float r = Repeat(t, length * 2.0f);
    return length - Abs(r - length);
}

float Mathf::DeltaAngle(float current, float target) noexcept {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Host
