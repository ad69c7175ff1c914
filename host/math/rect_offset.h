#pragma once
// RectOffset: border widths in whole pixels around a rect (padding, margins, slicing borders).
//
// A small mutable record: callers that share one between several owners hold it through
// std::shared_ptr<RectOffset>. The rect's y grows downwards for these offsets, as in layout space:
// top pushes y, bottom only the height.

#include <iosfwd>

#include "host/math/rect.h"

namespace Host {

class RectOffset {
public:
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() noexcept = default;
    constexpr RectOffset(int left_, int right_, int top_, int bottom_) noexcept
        : left(left_), right(right_), top(top_), bottom(bottom_) {}

    // left + right.
    [[nodiscard]] constexpr int Horizontal() const noexcept { return left + right; }
    // top + bottom.
    [[nodiscard]] constexpr int Vertical() const noexcept { return top + bottom; }

    // The rect grown by these borders.
    [[nodiscard]] constexpr Rect Add(Rect r) const noexcept {
        return {r.x - static_cast<float>(left), r.y - static_cast<float>(top),
                r.width + static_cast<float>(Horizontal()), r.height + static_cast<float>(Vertical())};
    }
    // The rect shrunk by these borders.
    [[nodiscard]] constexpr Rect Remove(Rect r) const noexcept {
        return {r.x + static_cast<float>(left), r.y + static_cast<float>(top),
                r.width - static_cast<float>(Horizontal()), r.height - static_cast<float>(Vertical())};
    }

    friend constexpr bool operator==(const RectOffset&, const RectOffset&) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, const RectOffset& o);

}  // namespace Host
