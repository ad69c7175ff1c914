#pragma once
// Where a block of text sits in its box: vertical part (Upper, Middle, Lower) and horizontal part
// (Left, Center, Right). Each line of a block is placed by the horizontal part.

#include <cstdint>

namespace Host {

enum class TextAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The same nine values under the name world texts and UI texts use for their anchor.
using TextAnchor = TextAlignment;

// 0 left, 1 center, 2 right.
[[nodiscard]] constexpr int HorizontalPart(TextAlignment a) noexcept {
    return static_cast<int>(a) % 3;
}
// 0 upper, 1 middle, 2 lower.
[[nodiscard]] constexpr int VerticalPart(TextAlignment a) noexcept {
    return static_cast<int>(a) / 3;
}

}  // namespace Host
