#pragma once
// Vector2: a 2D point or direction in 32-bit float.

#include <iosfwd>

#include "host/math/component_index.h"
#include "host/math/mathf.h"

namespace Host {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Below this length a vector counts as zero for Normalize and friends.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() noexcept = default;
    constexpr Vector2(float x_, float y_) noexcept : x(x_), y(y_) {}

    [[nodiscard]] static constexpr Vector2 Zero() noexcept { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() noexcept { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() noexcept { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Down() noexcept { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 Left() noexcept { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() noexcept { return {1.0f, 0.0f}; }

    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const noexcept { return Mathf::Sqrt(SqrMagnitude()); }
    // The unit vector in this direction; zero for (near) zero vectors.
    [[nodiscard]] Vector2 Normalized() const noexcept {
        const float m = Magnitude();
        return m > kEpsilon ? Vector2(x / m, y / m) : Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    constexpr void Set(float x_, float y_) noexcept {
        x = x_;
        y = y_;
    }

    // 0 is x, 1 is y; any other index logs an error and reads 0.
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i == 0 ? x : i == 1 ? y : detail::OutOfRangeComponent("Vector2", i, 2);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i == 0 ? x : i == 1 ? y : detail::OutOfRangeComponent("Vector2", i, 2);
    }

    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) noexcept { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b) noexcept {
        return Vector2(a.x - b.x, a.y - b.y).Magnitude();
    }
    // t is clamped to 0..1.
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target,
                                             float maxDistanceDelta) noexcept;
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) noexcept {
        return {a.x * b.x, a.y * b.y};
    }
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // The same direction, shortened to maxLength when longer.
    [[nodiscard]] static Vector2 ClampMagnitude(Vector2 v, float maxLength) noexcept;
    // Unsigned angle between the two directions in degrees, 0..180; 0 when either is zero.
    [[nodiscard]] static float Angle(Vector2 from, Vector2 to) noexcept;
    // Signed angle in degrees, positive counter-clockwise.
    [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to) noexcept;
    // Rotated 90 degrees counter-clockwise: (-y, x).
    [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 v) noexcept { return {-v.y, v.x}; }

    friend constexpr bool operator==(Vector2, Vector2) noexcept = default;
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) noexcept {
    return {a.x + b.x, a.y + b.y};
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) noexcept {
    return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr Vector2 operator+(Vector2 v) noexcept {
    return v;
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 v) noexcept {
    return {-v.x, -v.y};
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 v, float s) noexcept {
    return {v.x * s, v.y * s};
}
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 v) noexcept {
    return {v.x * s, v.y * s};
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 v, float s) noexcept {
    return {v.x / s, v.y / s};
}

// Compound assignment, written once through the binary operators above.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) noexcept {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) noexcept {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float b) noexcept {
    return a = a * b;
}
constexpr Vector2& operator/=(Vector2& a, float b) noexcept {
    return a = a / b;
}

std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace Host
