#pragma once
// EaseTypes and RotationModes: the easing kinds and quaternion blend modes of the tween engine.
//
// The numeric values are stored in sequence files and in designer-set fields, so they never change.
// From 2 on, value = 2 + 4 * family + variant, families Quad, Cubic, Quart, Quint, Sine, Expo, Circ,
// Elastic, Back, Bounce (0..9), variants In, Out, InOut, OutIn (0..3). A value outside 0..41 (from a
// damaged file) eases as Linear.

#include <cstdint>
#include <optional>
#include <string_view>

namespace OrvaneEngine::Interpolations {

enum class EaseTypes : std::int32_t {
    Linear = 0,
    Custom = 1,
    QuadIn = 2,
    QuadOut = 3,
    QuadInOut = 4,
    QuadOutIn = 5,
    CubicIn = 6,
    CubicOut = 7,
    CubicInOut = 8,
    CubicOutIn = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuartOutIn = 13,
    QuintIn = 14,
    QuintOut = 15,
    QuintInOut = 16,
    QuintOutIn = 17,
    SineIn = 18,
    SineOut = 19,
    SineInOut = 20,
    SineOutIn = 21,
    ExpoIn = 22,
    ExpoOut = 23,
    ExpoInOut = 24,
    ExpoOutIn = 25,
    CircIn = 26,
    CircOut = 27,
    CircInOut = 28,
    CircOutIn = 29,
    ElasticIn = 30,
    ElasticOut = 31,
    ElasticInOut = 32,
    ElasticOutIn = 33,
    BackIn = 34,
    BackOut = 35,
    BackInOut = 36,
    BackOutIn = 37,
    BounceIn = 38,
    BounceOut = 39,
    BounceInOut = 40,
    BounceOutIn = 41,
};

// How quaternions are blended: Fast blends the four components; Around360 blends the Euler angles.
enum class RotationModes : std::int32_t { Fast = 0, Around360 = 1 };

inline constexpr int kEaseTypeCount = 42;

// The enumerator's name ("QuadIn"), as sequence files write it; "" for a value outside 0..41.
[[nodiscard]] std::string_view ToString(EaseTypes type) noexcept;
// The exact, case-sensitive name back to its value; empty for anything else.
[[nodiscard]] std::optional<EaseTypes> ParseEaseType(std::string_view name) noexcept;

// "Fast" / "Around360"; "" for a value outside 0..1.
[[nodiscard]] std::string_view ToString(RotationModes mode) noexcept;
[[nodiscard]] std::optional<RotationModes> ParseRotationMode(std::string_view name) noexcept;

}  // namespace OrvaneEngine::Interpolations
