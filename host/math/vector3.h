#pragma once
// Vector3: a 3D point, direction or scale in 32-bit float. Y is up and Z is forward.

#include <iosfwd>

#include "host/math/component_index.h"
#include "host/math/mathf.h"
#include "host/math/vector2.h"

namespace Host {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Below this length a vector counts as zero for Normalize and friends.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector3() noexcept = default;
    constexpr Vector3(float x_, float y_, float z_) noexcept : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) noexcept : x(x_), y(y_), z(0.0f) {}
    // z is 0.
    constexpr explicit Vector3(Vector2 v) noexcept : x(v.x), y(v.y), z(0.0f) {}
    // Drops z: Vector2(v3).
    constexpr explicit operator Vector2() const noexcept { return {x, y}; }

    [[nodiscard]] static constexpr Vector3 Zero() noexcept { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() noexcept { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() noexcept { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() noexcept { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() noexcept { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() noexcept { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() noexcept { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() noexcept { return {0.0f, 0.0f, -1.0f}; }

    [[nodiscard]] constexpr float SqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const noexcept { return Mathf::Sqrt(SqrMagnitude()); }
    // The unit vector in this direction; zero for (near) zero vectors.
    [[nodiscard]] Vector3 Normalized() const noexcept {
        const float m = Magnitude();
        return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() noexcept { *this = Normalized(); }
    [[nodiscard]] static Vector3 Normalize(Vector3 v) noexcept { return v.Normalized(); }
    constexpr void Set(float x_, float y_, float z_) noexcept {
        x = x_;
        y = y_;
        z = z_;
    }

    // 0 is x, 1 is y, 2 is z; any other index logs an error and reads 0.
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : detail::OutOfRangeComponent("Vector3", i, 3);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i == 0 ? x : i == 1 ? y : i == 2 ? z : detail::OutOfRangeComponent("Vector3", i, 3);
    }

    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) noexcept {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    // t is clamped to 0..1.
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target,
                                             float maxDistanceDelta) noexcept;
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // The same direction, shortened to maxLength when longer.
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float maxLength) noexcept;
    // Unsigned angle between the two directions in degrees, 0..180; 0 when either is zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to) noexcept;
    // Angle from -> to in degrees, signed by which side of the plane through axis the turn goes.
    [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) noexcept;
    // The part of v along onNormal (need not be unit length); zero when onNormal is zero.
    [[nodiscard]] static Vector3 Project(Vector3 v, Vector3 onNormal) noexcept;
    // v with its part along planeNormal removed.
    [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) noexcept;
    // v mirrored by the plane with the given unit normal.
    [[nodiscard]] static constexpr Vector3 Reflect(Vector3 v, Vector3 normal) noexcept {
        const float f = -2.0f * Dot(normal, v);
        return {f * normal.x + v.x, f * normal.y + v.y, f * normal.z + v.z};
    }

    friend constexpr bool operator==(Vector3, Vector3) noexcept = default;
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Vector3 operator+(Vector3 v) noexcept {
    return v;
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 v) noexcept {
    return {-v.x, -v.y, -v.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 v, float s) noexcept {
    return {v.x * s, v.y * s, v.z * s};
}
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 v) noexcept {
    return {v.x * s, v.y * s, v.z * s};
}
[[nodiscard]] constexpr Vector3 operator/(Vector3 v, float s) noexcept {
    return {v.x / s, v.y / s, v.z / s};
}

// Compound assignment, written once through the binary operators above.
constexpr Vector3& operator+=(Vector3& a, Vector3 b) noexcept {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) noexcept {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float b) noexcept {
    return a = a * b;
}
constexpr Vector3& operator/=(Vector3& a, float b) noexcept {
    return a = a / b;
}

std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace Host
