#pragma once
// DoubleColor: a pair of colours tweened together (the start and end colours of a line renderer).
//
//   DoubleColor pair(Host::Color::White(), Host::Color::Red());
//   pair[1] = Host::Color::Blue();  // the second colour
//
// Each colour is blended by itself with the same easing. Index 0 is the first colour, 1 the second;
// any other index logs an error, reads transparent black and a write through it lands nowhere.

#include <iosfwd>

#include "host/math/color.h"

namespace OrvaneEngine::Interpolations {

struct DoubleColor {
    Host::Color first;
    Host::Color second;

    constexpr DoubleColor() noexcept = default;
    constexpr DoubleColor(Host::Color first_, Host::Color second_) noexcept : first(first_), second(second_) {}

    [[nodiscard]] constexpr Host::Color First() const noexcept { return first; }
    constexpr void SetFirst(Host::Color c) noexcept { first = c; }
    [[nodiscard]] constexpr Host::Color Second() const noexcept { return second; }
    constexpr void SetSecond(Host::Color c) noexcept { second = c; }

    [[nodiscard]] Host::Color& operator[](int index) noexcept;
    [[nodiscard]] Host::Color operator[](int index) const noexcept;

    // Both colours the same.
    [[nodiscard]] static constexpr DoubleColor white() noexcept { return Both(Host::Color::White()); }
    [[nodiscard]] static constexpr DoubleColor red() noexcept { return Both(Host::Color::Red()); }
    [[nodiscard]] static constexpr DoubleColor blue() noexcept { return Both(Host::Color::Blue()); }
    [[nodiscard]] static constexpr DoubleColor green() noexcept { return Both(Host::Color::Green()); }
    [[nodiscard]] static constexpr DoubleColor black() noexcept { return Both(Host::Color::Black()); }

    friend constexpr bool operator==(const DoubleColor&, const DoubleColor&) noexcept = default;

private:
    [[nodiscard]] static constexpr DoubleColor Both(Host::Color c) noexcept { return {c, c}; }
};

// Componentwise on every channel of both colours, without clamping.
[[nodiscard]] constexpr DoubleColor operator+(const DoubleColor& a, const DoubleColor& b) noexcept {
    return {a.first + b.first, a.second + b.second};
}
[[nodiscard]] constexpr DoubleColor operator-(const DoubleColor& a, const DoubleColor& b) noexcept {
    return {a.first - b.first, a.second - b.second};
}
[[nodiscard]] constexpr DoubleColor operator*(const DoubleColor& a, float s) noexcept {
    return {a.first * s, a.second * s};
}
[[nodiscard]] constexpr DoubleColor operator/(const DoubleColor& a, float s) noexcept {
    return {a.first / s, a.second / s};
}

std::ostream& operator<<(std::ostream& os, const DoubleColor& c);

}  // namespace OrvaneEngine::Interpolations
