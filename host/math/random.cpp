#include "host/math/random.h"

namespace Host {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

void Rng::Seed(std::uint64_t seed, std::uint64_t stream) noexcept {
    // pcg32_srandom_r: the increment must be odd; the stream picks which one.
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    (void)NextU32();
    state_ += seed;
    (void)NextU32();
}

std::uint32_t Rng::NextU32() noexcept {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int Rng::Range(int minInclusive, int maxExclusive) noexcept {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span fits in 32 unsigned bits even for [INT_MIN, INT_MAX).
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the lowest (2^32 mod span) values leaves a whole number of copies of [0, span), so
    // no result is more likely than another; fewer than half the draws are ever rejected.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = NextU32();
    while (r < threshold) r = NextU32();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + r % span);
}

float Rng::Value() noexcept {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 (not 2^24) reaches 1 exactly.
    return static_cast<float>(NextU32() >> 8u) / 16777215.0f;
}

float Rng::Range(float min, float max) noexcept {
    const float t = Value();
    // This form gives exactly min at t = 0 and exactly max at t = 1, and cannot overflow in (max - min)
    // for wide finite ranges; the clamp catches the last rounding step past an end.
    const float r = min * (1.0f - t) + max * t;
    return min <= max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

Vector2 Rng::InsideUnitCircle() noexcept {
    // Rejection from the square keeps the density uniform; about 79% of draws are accepted.
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rng::InsideUnitSphere() noexcept {
    // Rejection from the cube keeps the density uniform; about 52% of draws are accepted.
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Rng::OnUnitSphere() noexcept {
    // Archimedes: z uniform in [-1, 1] and a uniform longitude cover the sphere uniformly.
    const float z = Range(-1.0f, 1.0f);
    const float longitude = Value() * kTwoPi;
    const float r = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * Mathf::Cos(longitude), r * Mathf::Sin(longitude), z};
}

Quaternion Rng::RotationUniform() noexcept {
    // Shoemake's subgroup algorithm: uniform over rotations from three uniform numbers.
    const float u1 = Value();
    const float a = Value() * kTwoPi;
    const float b = Value() * kTwoPi;
    const float s1 = Mathf::Sqrt(1.0f - u1);
    const float s2 = Mathf::Sqrt(u1);
    return Quaternion::Normalize(
        {s1 * Mathf::Sin(a), s1 * Mathf::Cos(a), s2 * Mathf::Sin(b), s2 * Mathf::Cos(b)});
}

Color Rng::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                    float valueMax, float alphaMin, float alphaMax) noexcept {
    const float hue = Mathf::Lerp(hueMin, hueMax, Value());
    const float saturation = Mathf::Lerp(saturationMin, saturationMax, Value());
    const float value = Mathf::Lerp(valueMin, valueMax, Value());
    Color c = Color::HSVToRGB(hue, saturation, value);
    c.a = Mathf::Lerp(alphaMin, alphaMax, Value());
    return c;
}

Rng& Random::Generator() noexcept {
    static Rng generator;
    return generator;
}

void Random::InitState(int seed) noexcept {
    // Sign-extended, so negative seeds stay distinct from their unsigned look-alikes.
    SetSeed(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
}

}  // namespace Host
