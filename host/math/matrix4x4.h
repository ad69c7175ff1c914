#pragma once
// Matrix4x4: a 4x4 float matrix for transforms and cameras.
//
// Storage is column-major: m[column * 4 + row], the layout graphics APIs take as is. Vectors are
// columns multiplied on the right (M * v), so (A * B) * v applies B first. Projections follow the
// OpenGL convention: camera looks down -Z and clip-space depth runs -1..1.

#include <array>
#include <iosfwd>

#include "host/math/quaternion.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"

namespace Host {

struct Matrix4x4 {
    std::array<float, 16> m{};

    // All zero, like a zeroed value; start transforms from Identity().
    constexpr Matrix4x4() noexcept = default;
    // Four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) noexcept
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    [[nodiscard]] static constexpr Matrix4x4 Zero() noexcept { return {}; }
    [[nodiscard]] static constexpr Matrix4x4 Identity() noexcept {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }
    // Translation * rotation * scale: scales first, then rotates, then moves to pos.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale) noexcept;
    [[nodiscard]] static Matrix4x4 Translate(Vector3 v) noexcept {
        return TRS(v, Quaternion::Identity(), Vector3::One());
    }
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion q) noexcept {
        return TRS(Vector3::Zero(), q, Vector3::One());
    }
    [[nodiscard]] static Matrix4x4 Scale(Vector3 s) noexcept {
        return TRS(Vector3::Zero(), Quaternion::Identity(), s);
    }
    // Orthographic projection of the box [left, right] x [bottom, top] x [-near, -far]. A box of zero
    // width, height or depth logs a warning and gives the identity.
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                                         float zFar) noexcept;
    // Perspective projection with a vertical field of view in degrees. A field of view outside (0, 180),
    // an aspect of 0 or zNear == zFar logs a warning and gives the identity.
    [[nodiscard]] static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear,
                                               float zFar) noexcept;

    // Element at row, column (0..3 each). Out-of-range indices log an error and read 0.
    [[nodiscard]] constexpr float& operator()(int row, int column) noexcept {
        return InRange(row, column) ? m[static_cast<std::size_t>(column * 4 + row)]
                                    : detail::OutOfRangeComponent("Matrix4x4", row * 4 + column, 16);
    }
    [[nodiscard]] constexpr float operator()(int row, int column) const noexcept {
        return InRange(row, column) ? m[static_cast<std::size_t>(column * 4 + row)]
                                    : detail::OutOfRangeComponent("Matrix4x4", row * 4 + column, 16);
    }
    // Element by storage index 0..15 (column-major).
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i >= 0 && i < 16 ? m[static_cast<std::size_t>(i)]
                                : detail::OutOfRangeComponent("Matrix4x4", i, 16);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i >= 0 && i < 16 ? m[static_cast<std::size_t>(i)]
                                : detail::OutOfRangeComponent("Matrix4x4", i, 16);
    }
    [[nodiscard]] constexpr Vector4 GetColumn(int c) const noexcept {
        return {(*this)(0, c), (*this)(1, c), (*this)(2, c), (*this)(3, c)};
    }
    [[nodiscard]] constexpr Vector4 GetRow(int r) const noexcept {
        return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
    }
    constexpr void SetColumn(int c, Vector4 v) noexcept {
        (*this)(0, c) = v.x;
        (*this)(1, c) = v.y;
        (*this)(2, c) = v.z;
        (*this)(3, c) = v.w;
    }
    constexpr void SetRow(int r, Vector4 v) noexcept {
        (*this)(r, 0) = v.x;
        (*this)(r, 1) = v.y;
        (*this)(r, 2) = v.z;
        (*this)(r, 3) = v.w;
    }
    // The translation part (column 3).
    [[nodiscard]] constexpr Vector3 GetPosition() const noexcept { return {m[12], m[13], m[14]}; }

    // Full projective transform of a point: divides by the resulting w (unless w is 0).
    [[nodiscard]] constexpr Vector3 MultiplyPoint(Vector3 p) const noexcept {
        const Vector4 r = Multiply({p.x, p.y, p.z, 1.0f});
        return r.w != 0.0f ? Vector3(r.x / r.w, r.y / r.w, r.z / r.w) : Vector3(r.x, r.y, r.z);
    }
    // Affine transform of a point (bottom row ignored): the fast path for TRS matrices.
    [[nodiscard]] constexpr Vector3 MultiplyPoint3x4(Vector3 p) const noexcept {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction transform: rotation and scale, no translation.
    [[nodiscard]] constexpr Vector3 MultiplyVector(Vector3 v) const noexcept {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    [[nodiscard]] constexpr Vector4 Multiply(Vector4 v) const noexcept {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }

    [[nodiscard]] float Determinant() const noexcept;
    // The inverse; a singular (or non-finite) matrix gives the zero matrix.
    [[nodiscard]] Matrix4x4 Inverse() const noexcept;
    [[nodiscard]] constexpr Matrix4x4 Transpose() const noexcept {
        Matrix4x4 t;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                t.m[static_cast<std::size_t>(r * 4 + c)] = m[static_cast<std::size_t>(c * 4 + r)];
        return t;
    }
    [[nodiscard]] constexpr bool IsIdentity() const noexcept { return *this == Identity(); }

    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) noexcept = default;

private:
    [[nodiscard]] static constexpr bool InRange(int row, int column) noexcept {
        return row >= 0 && row < 4 && column >= 0 && column < 4;
    }
};

[[nodiscard]] constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) noexcept {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const Vector4 col = a.Multiply(b.GetColumn(c));
        r.SetColumn(c, col);
    }
    return r;
}
[[nodiscard]] constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) noexcept {
    return a.Multiply(v);
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace Host
