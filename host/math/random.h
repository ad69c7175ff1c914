#pragma once
// Rng: a seedable PCG32 generator (O'Neill's pcg32, XSH-RR output), the only source of randomness in
// the host. Every derived value is built from NextU32 with integer and float arithmetic written out
// here (no std distributions, whose results differ between standard libraries), so one seed gives the
// same sequence on every machine and compiler.
//
// Random: the same operations as static functions on one process-wide generator. It starts from a
// fixed seed, so runs repeat until the application reseeds it (from the host clock at start-up, or
// from a test's chosen seed).

#include <cstdint>

#include "host/math/color.h"
#include "host/math/quaternion.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"

namespace Host {

class Rng {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
    // pcg32's default stream. Other streams give independent sequences for the same seed.
    static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    Rng() noexcept : Rng(kDefaultSeed) {}
    explicit Rng(std::uint64_t seed, std::uint64_t stream = kDefaultStream) noexcept { Seed(seed, stream); }

    // Restarts the sequence: the same seed (and stream) always gives the same values.
    void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream) noexcept;

    // 32 uniformly distributed bits.
    [[nodiscard]] std::uint32_t NextU32() noexcept;
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive) noexcept;
    // Uniform float with BOTH ends included; with max < min the result lies between them all the same.
    [[nodiscard]] float Range(float min, float max) noexcept;
    // Uniform float in [0, 1], both ends included.
    [[nodiscard]] float Value() noexcept;
    // Uniform in the unit disc (magnitude <= 1).
    [[nodiscard]] Vector2 InsideUnitCircle() noexcept;
    // Uniform in the unit ball (magnitude <= 1).
    [[nodiscard]] Vector3 InsideUnitSphere() noexcept;
    // Uniform on the unit sphere's surface.
    [[nodiscard]] Vector3 OnUnitSphere() noexcept;
    // Uniform over all rotations.
    [[nodiscard]] Quaternion RotationUniform() noexcept;
    // Colour from uniform hue, saturation, value and alpha in the given ranges (hue, saturation and value
    // default to 0..1, alpha to 1).
    [[nodiscard]] Color ColorHSV() noexcept {
        return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    [[nodiscard]] Color ColorHSV(float hueMin, float hueMax) noexcept {
        return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    [[nodiscard]] Color ColorHSV(float hueMin, float hueMax, float saturationMin,
                                 float saturationMax) noexcept {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    [[nodiscard]] Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                 float valueMin, float valueMax) noexcept {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
    }
    [[nodiscard]] Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                 float valueMin, float valueMax, float alphaMin, float alphaMax) noexcept;

    friend bool operator==(const Rng&, const Rng&) noexcept = default;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

class Random {
public:
    Random() = delete;

    // The process-wide generator behind the static functions (main thread only).
    [[nodiscard]] static Rng& Generator() noexcept;

    static void InitState(int seed) noexcept;
    static void SetSeed(std::uint64_t seed) noexcept { Generator().Seed(seed); }

    [[nodiscard]] static std::uint32_t NextU32() noexcept { return Generator().NextU32(); }
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive) noexcept {
        return Generator().Range(minInclusive, maxExclusive);
    }
    [[nodiscard]] static float Range(float min, float max) noexcept { return Generator().Range(min, max); }
    [[nodiscard]] static float Value() noexcept { return Generator().Value(); }
    [[nodiscard]] static Vector2 InsideUnitCircle() noexcept { return Generator().InsideUnitCircle(); }
    [[nodiscard]] static Vector3 InsideUnitSphere() noexcept { return Generator().InsideUnitSphere(); }
    [[nodiscard]] static Vector3 OnUnitSphere() noexcept { return Generator().OnUnitSphere(); }
    [[nodiscard]] static Quaternion RotationUniform() noexcept { return Generator().RotationUniform(); }
    [[nodiscard]] static Color ColorHSV() noexcept { return Generator().ColorHSV(); }
    [[nodiscard]] static Color ColorHSV(float hueMin, float hueMax) noexcept {
        return Generator().ColorHSV(hueMin, hueMax);
    }
    [[nodiscard]] static Color ColorHSV(float hueMin, float hueMax, float saturationMin,
                                        float saturationMax) noexcept {
        return Generator().ColorHSV(hueMin, hueMax, saturationMin, saturationMax);
    }
    [[nodiscard]] static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                        float valueMin, float valueMax) noexcept {
        return Generator().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax);
    }
    [[nodiscard]] static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                                        float valueMin, float valueMax, float alphaMin,
                                        float alphaMax) noexcept {
        return Generator().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax,
                                    alphaMin, alphaMax);
    }
};

}  // namespace Host
