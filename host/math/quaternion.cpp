// Quaternion maths. Sections:
//   [SECTION] Construction from angles and directions
//   [SECTION] Euler angles out
//   [SECTION] Measures and normalisation
//   [SECTION] Interpolation
//   [SECTION] Text form

#include "host/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "host/core/log.h"
#include "host/math/format_internal.h"

namespace Host {
namespace {

[[nodiscard]] Quaternion Scaled(Quaternion q, float s) noexcept {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
[[nodiscard]] Quaternion Sum(Quaternion a, Quaternion b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] Quaternion Conjugate(Quaternion q) noexcept {
    return {-q.x, -q.y, -q.z, q.w};
}

// Degrees to [0, 360), with -0 and anything that rounds up to 360 reported as 0.
[[nodiscard]] float NormalizedDegrees(float radians) noexcept {
    float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    if (!(degrees > 0.0f) || degrees >= 360.0f) return 0.0f;
    return degrees;
}

}  // namespace

// [SECTION] Construction from angles and directions

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) noexcept {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) noexcept {
    const Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const noexcept {
    const Quaternion q = Normalize(*this);
    const Vector3 v(q.x, q.y, q.z);
    const float s = v.Magnitude();
    // atan2 rather than acos(w): exact for small angles.
    angleDegrees = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 0.0f ? v / s : Vector3::Right();
    if (s == 0.0f) angleDegrees = 0.0f;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) noexcept {
    const Vector3 f = from.Normalized();
    const Vector3 t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(f, t);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles to them serves for the half turn.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (f x t, 1 + f.t) is twice the half-angle quaternion; normalising removes the factor.
    const Vector3 c = Vector3::Cross(f, t);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) noexcept {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero()) {
        Log::Warning(
            "Quaternion::LookRotation: the viewing vector is zero; answering the identity rotation.");
        return Identity();
    }
    Vector3 x = Vector3::Cross(up, z);
    if (x.SqrMagnitude() < 1e-12f) {
        // up is zero or along forward, so it fixes no roll: take the shortest turn from Z instead.
        return FromToRotation(Vector3::Forward(), z);
    }
    x.Normalize();
    const Vector3 y = Vector3::Cross(z, x);
    const glm::mat3 basis(glm::vec3(x.x, x.y, x.z), glm::vec3(y.x, y.y, y.z), glm::vec3(z.x, z.y, z.z));
    const glm::quat q = glm::quat_cast(basis);
    return Normalize({q.x, q.y, q.z, q.w});
}

// [SECTION] Euler angles out

Vector3 Quaternion::EulerAngles() const noexcept {
    // With half angles a, b, c of the x, y, z turns, q = qY * qX * qZ expands to
    //   w + x = (cos a + sin a) cos(b - c)    y - z = (cos a + sin a) sin(b - c)
    //   w - x = (cos a - sin a) cos(b + c)    y + z = (cos a - sin a) sin(b + c)
    // Reading b - c and b + c with atan2 from these sums avoids the asin of a matrix element, which
    // loses most of its precision near the poles x = +-90. For x in [-90, 90] both factors are >= 0,
    // so their lengths p and m give a directly. The answer does not depend on the sign of q, nor on its
    // length.
    const float p = std::hypot(w + x, y - z);
    const float m = std::hypot(w - x, y + z);
    if (p == 0.0f && m == 0.0f) return Vector3::Zero();
    const float a = std::atan2(p - m, p + m);
    float bMinusC = std::atan2(y - z, w + x);
    float bPlusC = std::atan2(y + z, w - x);
    // At a pole one of the two sums is only noise: there the y and z turns are about the same axis and
    // only their sum (x = -90) or difference (x = 90) is known. Put the whole turn into y and report z = 0.
    constexpr float kPole = 1e-6f;
    if (m <= kPole * p)
        bPlusC = bMinusC;
    else if (p <= kPole * m)
        bMinusC = bPlusC;
    return {NormalizedDegrees(2.0f * a), NormalizedDegrees(bPlusC + bMinusC),
            NormalizedDegrees(bPlusC - bMinusC)};
}

// [SECTION] Measures and normalisation

float Quaternion::Magnitude() const noexcept {
    return std::sqrt(Dot(*this, *this));
}

Quaternion Quaternion::Normalize(Quaternion q) noexcept {
    const float magnitude = q.Magnitude();
    // Also catches NaN, which fails every comparison.
    if (!(magnitude > 0.0f) || !std::isfinite(magnitude)) return Identity();
    return Scaled(q, 1.0f / magnitude);
}

Quaternion Quaternion::Inverse(Quaternion q) noexcept {
    const float sqrMagnitude = Dot(q, q);
    if (!(sqrMagnitude > 0.0f) || !std::isfinite(sqrMagnitude)) return Identity();
    return Scaled(Conjugate(q), 1.0f / sqrMagnitude);
}

float Quaternion::Angle(Quaternion a, Quaternion b) noexcept {
    // The turn from a to b is conj(a) * b; its angle from atan2 of vector and scalar parts is exact for
    // small angles (acos of the dot product cannot tell apart anything under about 0.02 degrees) and
    // independent of the lengths and signs of a and b.
    const Quaternion r = Conjugate(a) * b;
    const float s = Vector3(r.x, r.y, r.z).Magnitude();
    return 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::Rad2Deg;
}

// [SECTION] Interpolation

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) noexcept {
    a = Normalize(a);
    b = Normalize(b);
    if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
    // The angle between the two 4D unit vectors, from the chord lengths: exact where acos(dot) is not.
    const float diff = Quaternion(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
    const float sum = Quaternion(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w).Magnitude();
    const float theta = 2.0f * std::atan2(diff, sum);
    const float sinTheta = std::sin(theta);
    if (sinTheta < kEpsilon) return LerpUnclamped(a, b, t);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Normalize(Sum(Scaled(a, wa), Scaled(b, wb)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) noexcept {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// [SECTION] Text form

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    detail::WriteFloats(os, "", {q.x, q.y, q.z, q.w});
    return os;
}

}  // namespace Host
