/*
 * Checks vector arithmetic where it is easy to get wrong: limits, zero and tiny vectors, small
 * angles, conversions between dimensions, bad component indices and printing. Results that involve
 * rounding are compared by distance through a small helper, the others by equality. The 2D and 4D
 * vectors are checked beside the 3D one where they share a rule, such as the clamped interpolation
 * and the length limit.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/core/log.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/vector4.h"

namespace Host {
namespace {

// Measures the distance between the two points, so one tolerance covers all components together
// and a failure prints both vectors.
void ExpectNear(Vector3 got, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_LE(Vector3::Distance(got, expected), tolerance) << "got " << got << ", expected " << expected;
}

TEST(Vector3, LerpClampsTButLerpUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(2, 4, -6);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, -3));
    // t = 3 is cut to 1 and t = -1 to 0, so the clamped form never leaves the segment. The
    // unclamped one at t = 2 gives twice b, as a is the origin.
    EXPECT_EQ(Vector3::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4, 8, -12));
    EXPECT_EQ(Vector4::Lerp(Vector4(0, 0, 0, 0), Vector4(1, 1, 1, 1), 2.0f), Vector4::One());
}

TEST(Vector3, LengthOperationsStopAtTheirLimits) {
    struct Case {
        const char* what;
        Vector3 got, expected;
    };
    const Vector3 origin, target(10, 0, 0);
    // The results are computed while this table is built, before the loop compares them. Clamping
    // (3, 4, 0), of length 5, to 2.5 halves it to (1.5, 2, 0). A vector of length 1e-6 counts as
    // zero when normalised, which avoids scaling up rounding noise. Projecting onto a zero vector
    // gives zero and not a division by zero.
    const Case cases[] = {
        {"MoveTowards a step", Vector3::MoveTowards(origin, target, 3.0f), {3, 0, 0}},
        {"MoveTowards does not overshoot", Vector3::MoveTowards({9, 0, 0}, target, 3.0f), target},
        {"MoveTowards already there", Vector3::MoveTowards(target, target, 3.0f), target},
        {"MoveTowards with a negative step backs away",
         Vector3::MoveTowards(origin, target, -1.0f),
         {-1, 0, 0}},
        {"ClampMagnitude shortens", Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}},
        {"ClampMagnitude keeps shorter", Vector3::ClampMagnitude({3, 4, 0}, 6.0f), {3, 4, 0}},
        {"ClampMagnitude to a negative length is zero, not flipped",
         Vector3::ClampMagnitude({3, 4, 0}, -1.0f),
         {}},
        {"Normalized", Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f}},
        {"Normalized zero stays zero", Vector3().Normalized(), {}},
        {"Normalized tiny is zero", Vector3(1e-6f, 0, 0).Normalized(), {}},
        {"Project", Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}},
        {"Project onto zero", Vector3::Project({2, 3, 4}, {}), {}},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({2, 3, 4}, Vector3::Up()), {2, 0, 4}},
        {"Cross of right and up", Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward()},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNear(c.got, c.expected);
    }
    EXPECT_EQ(Vector4::ClampMagnitude({0, 0, 0, 4}, 2.0f), Vector4(0, 0, 0, 2));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 4.0f), Vector2(0, 4));
}

TEST(Vector3, AngleIsExactForSmallAnglesAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Left()), 180.0f);
    // A zero vector has no direction; the answer is defined as 0 and must not be NaN.
    EXPECT_EQ(Vector3::Angle(Vector3(), Vector3::Up()), 0.0f);
    // acos of a normalised dot product would answer 0 here: the cosine rounds to exactly 1.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 1e-4f, 0}), 1e-4f * Mathf::Rad2Deg, 1e-8f);
    // The third argument is the axis that decides the sign: about up, turning from forward to
    // right is positive and to left negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
}

TEST(Vector3, ConversionsDropOrZeroTheExtraComponents) {
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(1, 2, 3) * 2.0f);
    EXPECT_EQ(-Vector3(1, -2, 3), Vector3(-1, 2, -3));
    Vector3 v(1, 2, 3);
    // Step by step: (2, 3, 4), then (4, 6, 8), then (1, 1.5, 2), then (0, 0.5, 1).
    v += {1, 1, 1};
    v *= 2.0f;
    v /= 4.0f;
    v -= {1, 1, 1};
    EXPECT_EQ(v, Vector3(0, 0.5f, 1));
}

TEST(Vector3, OutOfRangeIndexLogsAndTouchesNothing) {
    // The capture has to exist before the first bad access, since the messages are counted below.
    LogCapture log;
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    v[3] = 99.0f;
    v[-1] = 99.0f;
    EXPECT_EQ(v, Vector3(1, 7, 3));
    // Reading through a const reference uses the const operator, which answers 0 for a bad index.
    const Vector3& cv = v;
    EXPECT_EQ(cv[5], 0.0f) << "an earlier bad write must not show up in a later bad read";
    Vector2 v2(1, 2);
    v2[2] = 5.0f;
    EXPECT_EQ(v2, Vector2(1, 2));
    // One error each for v[3], v[-1], cv[5] and v2[2]; the accesses with a good index add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vector3: component index 3 is out of range 0..2"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vector2: component index 2 is out of range 0..1"));
}

TEST(Vector3, PrintsShortestRoundTripFloats) {
    std::ostringstream os;
    // 0.99999994 is the largest float below 1. Printing it with the usual six digits would give 1
    // and lose the value when read back.
    os << Vector3(1, 0.1f, 0.99999994f) << ' ' << Vector2(-0.5f, 2) << ' ' << Vector4(0, 0, 0, 1);
    EXPECT_EQ(os.str(), "(1, 0.1, 0.99999994) (-0.5, 2) (0, 0, 0, 1)");
}

}  // namespace
}  // namespace Host
