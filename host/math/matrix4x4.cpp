/*
 * Builds transform and projection matrices and holds the determinant, inverse and text output. The
 * builders fill the columns or elements directly, while determinant and inverse hand the matrix to
 * glm and work on its copy. Unusable input yields a fixed result: the projections log a warning
 * and return the identity, and Inverse returns the zero matrix without logging.
 */
#include "host/math/matrix4x4.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <ostream>

#include "host/core/log.h"
#include "host/math/format_internal.h"

namespace Host {
namespace {

// No transpose is needed, since make_mat4 also reads its 16 floats column by column.
[[nodiscard]] glm::mat4 ToGlm(const Matrix4x4& m) noexcept {
    return glm::make_mat4(m.m.data());
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) noexcept {
    // A non-unit quaternion would smuggle a scale into the rotation part.
    const Quaternion q = Quaternion::Normalize(rot);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is the image of one axis. For 90 degrees about Z, zz = wz = 0.5, so c0 is (0, 1,
    // 0): X turns onto Y.
    const Vector4 c0(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f);
    const Vector4 c1(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f);
    const Vector4 c2(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f);
    // Scaling whole columns makes the scale act before the rotation.
    return {c0 * scale.x, c1 * scale.y, c2 * scale.z, {pos.x, pos.y, pos.z, 1.0f}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) noexcept {
    const float width = right - left;
    const float height = top - bottom;
    const float depth = zFar - zNear;
    if (width == 0.0f || height == 0.0f || depth == 0.0f || !std::isfinite(width * height * depth)) {
        Log::Warning("Matrix4x4::Ortho: the view box has no width, height or depth; answering the identity.");
        return Identity();
    }
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / width;
    r(1, 1) = 2.0f / height;
    // Maps z = -zNear to -1 and z = -zFar to 1. With 1 and 3, z' = -z - 2.
    r(2, 2) = -2.0f / depth;
    r(0, 3) = -(right + left) / width;
    r(1, 3) = -(top + bottom) / height;
    r(2, 3) = -(zFar + zNear) / depth;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) noexcept {
    const float depth = zFar - zNear;
    // The negated range test also rejects a NaN angle.
    if (!(fovDegrees > 0.0f && fovDegrees < 180.0f) || aspect == 0.0f || !std::isfinite(aspect) ||
        depth == 0.0f || !std::isfinite(depth)) {
        Log::Warning(
            "Matrix4x4::Perspective: the field of view must lie in (0, 180) degrees, the aspect must not be "
            "0 "
            "and near must differ from far; answering the identity.");
        return Identity();
    }
    const float focal = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zero, not the identity: (3, 3) must stay 0 so that w becomes -z for the
    // perspective divide.
    Matrix4x4 r;
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    r(2, 2) = -(zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

float Matrix4x4::Determinant() const noexcept {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Inverse() const noexcept {
    const glm::mat4 g = ToGlm(*this);
    const float det = glm::determinant(g);
    // Must come before glm::inverse, which divides by the determinant unchecked.
    if (det == 0.0f || !std::isfinite(det)) return Zero();
    const glm::mat4 inv = glm::inverse(g);
    Matrix4x4 r;
    std::copy_n(glm::value_ptr(inv), 16, r.m.begin());
    // A determinant that is tiny but not zero can still overflow some cofactor quotient.
    if (!std::all_of(r.m.begin(), r.m.end(), [](float v) { return std::isfinite(v); })) return Zero();
    return r;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    // Prints by rows although storage runs by columns.
    for (int row = 0; row < 4; ++row) {
        const Vector4 r = m.GetRow(row);
        detail::WriteFloats(os, row == 0 ? "" : " ", {r.x, r.y, r.z, r.w});
    }
    return os;
}

}  // namespace Host
