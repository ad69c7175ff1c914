/*
 * Checks the matrix against the vector and quaternion maths it has to agree with: a composed
 * transform must move a point as scale, rotation and translation do one after another. Products
 * and inverses are tested by their effect or against the identity, within a tolerance. Projections
 * are tested by where the edges of the view volume land, and unusable input must give a fixed
 * matrix plus a log entry.
 */
#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/math/matrix4x4.h"

namespace Host {
namespace {

// Compares by distance, because results that went through sines and cosines do not match bit for
// bit.
void ExpectNear(Vector3 got, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LE(Vector3::Distance(got, expected), tolerance) << "got " << got << ", expected " << expected;
}

void ExpectNearIdentity(const Matrix4x4& m) {
    const Matrix4x4 id = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], id[i], 1e-5f) << "element " << i << " of " << m;
}

// The scale differs by axis, so scaling after the rotation would give another point.
// MultiplyVector leaves out the translation.
TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 pos(1, 2, 3), scale(2, 3, 4);
    const Quaternion rot = Quaternion::Euler(10, 70, -30);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(0.5f, -1, 2);
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
    // Column-major storage: the translation is the last column.
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m.m[14], 3.0f);
    // Indexed as (row, column), so (0, 3) is the same element as m[12]: 3 * 4 + 0.
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m.GetPosition(), pos);
    // A non-unit rotation must not scale.
    ExpectNear(Matrix4x4::TRS({}, {0, 0, 0, 2}, Vector3::One()).MultiplyVector(p), p);
}

// The right operand of a product applies first. The determinant of b is 3 * 3 * 3 = 27, since
// rotation and translation do not change volume.
TEST(Matrix4x4, ProductAndInverse) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, -2}, Quaternion::Euler(0, 90, 0), {1, 2, 1});
    const Matrix4x4 b = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(45, 0, 0), {3, 3, 3});
    const Vector3 p(1, 2, 3);
    ExpectNear((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)));
    ExpectNearIdentity(a * a.Inverse());
    ExpectNearIdentity(b.Inverse() * b);
    EXPECT_NEAR(b.Determinant(), 27.0f, 1e-3f);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero())
        << "singular gives zero, not infinities";
    EXPECT_EQ(Matrix4x4().Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(Matrix4x4::Identity().Inverse(), Matrix4x4::Identity());
    EXPECT_EQ(a.Transpose().Transpose(), a);
}

// The view looks down negative z, so the near distance 0.5 is the point z = -0.5. Near maps to -1
// and far to 1.
TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
    ExpectNear(ortho.MultiplyPoint({-4, -3, -0.5f}), {-1, -1, -1});
    ExpectNear(ortho.MultiplyPoint({4, 3, -10}), {1, 1, 1});

    // With an aspect of 2 and a near plane top of y = 1, the right edge of the near plane is x =
    // 2, which must land on 1.
    const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(persp.MultiplyPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(persp.MultiplyPoint({0, 0, -100}), {0, 0, 1});
    ExpectNear(persp.MultiplyPoint({2, 1, -1}), {1, 1, -1});  // 90 degrees: the near plane's top is y = 1
}

TEST(Matrix4x4, DegenerateProjectionsWarnAndGiveTheIdentity) {
    LogCapture log;
    EXPECT_TRUE(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Ortho(0, 1, 0, 1, 2, 2).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(0, 1, 0.1f, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(180, 1, 0.1f, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60, 0, 0.1f, 10).IsIdentity());
    EXPECT_TRUE(Matrix4x4::Perspective(60, 1, 3, 3).IsIdentity());
    // One warning for each of the six calls above: empty width, empty depth, angles of 0 and 180
    // degrees, zero aspect, and near equal to far.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);

    const Matrix4x4 m = Matrix4x4::Identity();
    // Rows run from 0 to 3; row 4 answers 0 and logs an error.
    EXPECT_EQ(m(4, 0), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "an out-of-range element is reported";
}

}  // namespace
}  // namespace Host
