/*
 * Converts easing kinds and rotation modes to and from their names by using each enum value as an
 * index into a constant name table, so one pair of templates serves both enums in both directions.
 */
#include "tween/ease_types.h"

#include <array>

namespace OrvaneEngine::Interpolations {

namespace {

// Position is the value: "CubicOut" sits at index 7 because CubicOut = 7. Too few entries would
// still compile, leaving empty names at the end.
constexpr std::array<std::string_view, kEaseTypeCount> kEaseNames = {
    "Linear",       "Custom",      "QuadIn",        "QuadOut",     "QuadInOut",    "QuadOutIn",
    "CubicIn",      "CubicOut",    "CubicInOut",    "CubicOutIn",  "QuartIn",      "QuartOut",
    "QuartInOut",   "QuartOutIn",  "QuintIn",       "QuintOut",    "QuintInOut",   "QuintOutIn",
    "SineIn",       "SineOut",     "SineInOut",     "SineOutIn",   "ExpoIn",       "ExpoOut",
    "ExpoInOut",    "ExpoOutIn",   "CircIn",        "CircOut",     "CircInOut",    "CircOutIn",
    "ElasticIn",    "ElasticOut",  "ElasticInOut",  "ElasticOutIn", "BackIn",      "BackOut",
    "BackInOut",    "BackOutIn",   "BounceIn",      "BounceOut",   "BounceInOut",  "BounceOutIn",
};

constexpr std::array<std::string_view, 2> kRotationNames = {"Fast", "Around360"};

template <class Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) noexcept {
    const auto i = static_cast<std::int32_t>(value);
    // The enum can hold any 32-bit integer, so 42 is rejected here instead of reading past the
    // table.
    return i >= 0 && static_cast<std::size_t>(i) < N ? names[static_cast<std::size_t>(i)] : std::string_view();
}

template <class Enum, std::size_t N>
std::optional<Enum> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) noexcept {
    // The matching index becomes the value: "QuadOut" is found at 3.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

std::string_view ToString(EaseTypes type) noexcept { return NameOf(kEaseNames, type); }
std::optional<EaseTypes> ParseEaseType(std::string_view name) noexcept {
    // Enum appears only in the return type, so it must be given explicitly.
    return ValueOf<EaseTypes>(kEaseNames, name);
}

std::string_view ToString(RotationModes mode) noexcept { return NameOf(kRotationNames, mode); }
std::optional<RotationModes> ParseRotationMode(std::string_view name) noexcept {
    return ValueOf<RotationModes>(kRotationNames, name);
}

}  // namespace OrvaneEngine::Interpolations
