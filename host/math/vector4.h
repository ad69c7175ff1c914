#pragma once
// Vector4: four floats, for homogeneous coordinates, shader parameters and colours seen as vectors.

#include <iosfwd>

#include "host/math/component_index.h"
#include "host/math/mathf.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"

namespace Host {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Below this length a vector counts as zero for Normalize and friends.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() noexcept = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) noexcept : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) noexcept : x(x_), y(y_), z(z_), w(0.0f) {}
    // w is 0 (a direction, not a point).
    constexpr explicit Vector4(Vector3 v) noexcept : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr explicit Vector4(Vector2 v) noexcept : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drop w (and z): Vector3(v4), Vector2(v4).
    constexpr explicit operator Vector3() const noexcept { return {x, y, z}; }
    constexpr explicit operator Vector2() const noexcept { return {x, y}; }

    [[nodiscard]] static constexpr Vector4 Zero() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 One() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float Magnitude() const noexcept { return Mathf::Sqrt(SqrMagnitude()); }
    // The unit vector in this direction; zero for (near) zero vectors.
    [[nodiscard]] Vector4 Normalized() const noexcept {
        const float m = Magnitude();
        return m > kEpsilon ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    constexpr void Set(float x_, float y_, float z_, float w_) noexcept {
        x = x_;
        y = y_;
        z = z_;
        w = w_;
    }

    // 0 is x, 1 is y, 2 is z, 3 is w; any other index logs an error and reads 0.
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i == 0   ? x
               : i == 1 ? y
               : i == 2 ? z
               : i == 3 ? w
                        : detail::OutOfRangeComponent("Vector4", i, 4);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i == 0   ? x
               : i == 1 ? y
               : i == 2 ? z
               : i == 3 ? w
                        : detail::OutOfRangeComponent("Vector4", i, 4);
    }

    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b) noexcept {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    }
    // t is clamped to 0..1.
    [[nodiscard]] static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target,
                                             float maxDistanceDelta) noexcept;
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    [[nodiscard]] static constexpr Vector4 Min(Vector4 a, Vector4 b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(Vector4 a, Vector4 b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // The same direction, shortened to maxLength when longer.
    [[nodiscard]] static Vector4 ClampMagnitude(Vector4 v, float maxLength) noexcept;

    friend constexpr bool operator==(Vector4, Vector4) noexcept = default;
};

[[nodiscard]] constexpr Vector4 operator+(Vector4 a, Vector4 b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, Vector4 b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
[[nodiscard]] constexpr Vector4 operator+(Vector4 v) noexcept {
    return v;
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 v) noexcept {
    return {-v.x, -v.y, -v.z, -v.w};
}
[[nodiscard]] constexpr Vector4 operator*(Vector4 v, float s) noexcept {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator*(float s, Vector4 v) noexcept {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator/(Vector4 v, float s) noexcept {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

// Compound assignment, written once through the binary operators above.
constexpr Vector4& operator+=(Vector4& a, Vector4 b) noexcept {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, Vector4 b) noexcept {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float b) noexcept {
    return a = a * b;
}
constexpr Vector4& operator/=(Vector4& a, float b) noexcept {
    return a = a / b;
}

std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace Host
