#pragma once
// Quaternion: a rotation as four floats (x, y, z vector part, w scalar part).
//
// Angles in the public API are in degrees. Euler angles are applied Z first, then X, then Y
// (q = qY * qX * qZ), the order transforms and the editor use. Composition reads right to left:
// (a * b) * v rotates v by b, then by a.

#include <iosfwd>

#include "host/math/component_index.h"
#include "host/math/vector3.h"

namespace Host {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Rotations whose 4D angle has a sine below this are blended linearly by Slerp (sin would divide by ~0).
    static constexpr float kEpsilon = 1e-6f;

    // The identity rotation.
    constexpr Quaternion() noexcept = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) noexcept : x(x_), y(y_), z(z_), w(w_) {}

    [[nodiscard]] static constexpr Quaternion Identity() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by the given angles in degrees: z about Z first, then x about X, then y about Y.
    [[nodiscard]] static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) noexcept;
    [[nodiscard]] static Quaternion Euler(Vector3 degrees) noexcept {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    // The Euler angles of this rotation in degrees, each in [0, 360). At the poles (x = 90 or 270) the
    // z turn cannot be told from the y turn; it is reported as 0 and the whole turn goes into y.
    [[nodiscard]] Vector3 EulerAngles() const noexcept;
    void SetEulerAngles(Vector3 degrees) noexcept { *this = Euler(degrees); }
    // Rotation of angleDegrees about axis (need not be unit length); identity for a zero axis.
    [[nodiscard]] static Quaternion AngleAxis(float angleDegrees, Vector3 axis) noexcept;
    // This rotation as an angle in degrees (0..360) and a unit axis (Right for the identity).
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const noexcept;
    // The shortest rotation turning direction from onto direction to; identity when either is zero.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to) noexcept;
    // Rotation whose Z axis looks along forward and whose Y axis leans towards up. A zero forward logs a
    // message and gives the identity; an up parallel to forward falls back to the shortest turn from Z.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) noexcept;

    // Inverse rotation; for a unit quaternion the conjugate. The zero quaternion gives the identity.
    [[nodiscard]] static Quaternion Inverse(Quaternion q) noexcept;
    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees (0..180) of the rotation that turns a into b.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b) noexcept;

    [[nodiscard]] float Magnitude() const noexcept;
    // Unit length; the identity when the magnitude is (near) zero.
    [[nodiscard]] static Quaternion Normalize(Quaternion q) noexcept;
    [[nodiscard]] Quaternion Normalized() const noexcept { return Normalize(*this); }
    void Normalize() noexcept { *this = Normalize(*this); }

    // Componentwise blend the shorter way round (b is negated when Dot(a, b) < 0), then normalised.
    // t is clamped to 0..1.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
    // Constant angular speed from a to b the shorter way round; t is clamped to 0..1.
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t) noexcept {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept;
    // Turns from towards to by at most maxDegreesDelta, never past it (a negative delta turns away).
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to,
                                                  float maxDegreesDelta) noexcept;

    // 0..3 are x, y, z, w; any other index logs an error and reads 0.
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i == 0   ? x
               : i == 1 ? y
               : i == 2 ? z
               : i == 3 ? w
                        : detail::OutOfRangeComponent("Quaternion", i, 4);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i == 0   ? x
               : i == 1 ? y
               : i == 2 ? z
               : i == 3 ? w
                        : detail::OutOfRangeComponent("Quaternion", i, 4);
    }

    // Exact componentwise equality: q and -q are the same rotation but compare unequal; compare rotations
    // with Angle(a, b).
    friend constexpr bool operator==(Quaternion, Quaternion) noexcept = default;
};

// Composition: (a * b) applies b first, then a.
[[nodiscard]] constexpr Quaternion operator*(Quaternion a, Quaternion b) noexcept {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// v rotated by q.
[[nodiscard]] constexpr Vector3 operator*(Quaternion q, Vector3 v) noexcept {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part: cheaper than building the matrix.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace Host
