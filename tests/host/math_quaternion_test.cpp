/*
 * Pins the rotation conventions: the order of the Euler turns, the order of composition, the range
 * of the reported angles, and the way interpolation goes. Rotations are compared by the angle
 * between them or by what they do to a vector, because different numbers can describe the same
 * rotation. Much of the work is at the awkward places: the poles at x = 90 and -90 degrees, zero
 * and NaN input, nearly equal rotations, and opposite directions. Random rotations then cover the
 * space in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/log.h"
#include "host/math/quaternion.h"
#include "host/math/random.h"

namespace Host {
namespace {

// Rotations are compared by the angle between them: q and -q are the same rotation.
constexpr float kSameRotationDegrees = 1e-3f;

// Takes the angle between the two, so a sign flip of all four components does not count as a
// difference.
void ExpectSameRotation(Quaternion got, Quaternion expected, float toleranceDegrees = kSameRotationDegrees) {
    EXPECT_LE(Quaternion::Angle(got, expected), toleranceDegrees)
        << "got " << got << ", expected " << expected;
}

// The default tolerance is tighter than a round trip through Euler angles can hold; such checks
// pass 1e-4 of their own.
void ExpectNear(Vector3 got, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_LE(Vector3::Distance(got, expected), tolerance) << "got " << got << ", expected " << expected;
}

// Builds a rotation and reads the angles back. The range is half open, 0 up to but not including
// 360, so one angle has one spelling.
TEST(Quaternion, EulerAnglesAreInZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // The third value is expected for the given input, not the same triple: (100, 0, 0) tips past
    // the pole and comes back as (80, 180, 180), the same rotation with x below 90.
    const Case cases[] = {
        {{0, 0, 350}, {0, 0, 350}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, -0.5f}, {0, 0.5f, 359.5f}},
        {{30, 45, 60}, {30, 45, 60}},
        {{80, 200, 300}, {80, 200, 300}},
        {{100, 0, 0}, {80, 180, 180}},  // x beyond 90 comes back as the equivalent x < 90
        {{0, 0, 0}, {0, 0, 0}},
        {{-0.0f, -0.0f, -0.0f}, {0, 0, 0}},
        {{0, -1e-5f, 0}, {0, 0, 0}},  // 360 - 1e-5 rounds to 360.0f, which must read as 0
        {{-1e-5f, 0, -1e-5f}, {0, 0, 0}},
        // At the poles the whole turn about the vertical goes into y and z reads 0.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{-90, 0, 30}, {270, 30, 0}},
        {{-90, 200, 0}, {270, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.in);
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // The range check cannot see this: -0.0 >= 0.0 is true, so the sign bit is read
            // directly.
            EXPECT_FALSE(std::signbit(e[i])) << "-0 must be reported as 0";
            // 359.9999 and 0.0001 are both close to the expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0.0f, 1e-3f) << "axis " << i << " of " << e;
        }
    }
}

// Compares the rotations and not the angles, because two different triples can mean the same turn,
// above all at the poles.
TEST(Quaternion, EulerRoundTripKeepsTheRotationAlsoAtThePoles) {
    // Crowded around 90 and -90, where y and z turn about the same axis and reading them apart
    // loses precision. Values just before, on and just after the pole cover the switch between the
    // two ways of reading the angles.
    const float xs[] = {0.0f,  45.0f,    89.0f,  89.9f,    89.999f, 90.0f, 90.001f,
                        90.1f, -89.999f, -90.0f, -90.001f, 270.0f,  180.0f};
    const float yzs[] = {0.0f, 17.0f, 135.0f, -60.0f, 359.0f};
    for (const float x : xs) {
        for (const float y : yzs) {
            for (const float z : yzs) {
                SCOPED_TRACE(testing::Message() << "Euler(" << x << ", " << y << ", " << z << ")");
                const Quaternion q = Quaternion::Euler(x, y, z);
                ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q);
            }
        }
    }
    // The sign and length of q do not matter.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four parts gives the same rotation, and a longer quaternion must be read as if
    // it had unit length.
    ExpectNear(Quaternion(-q.x, -q.y, -q.z, -q.w).EulerAngles(), {10, 20, 30}, 1e-4f);
    ExpectNear(Quaternion(q.x * 3, q.y * 3, q.z * 3, q.w * 3).EulerAngles(), {10, 20, 30}, 1e-4f);
}

TEST(Quaternion, EulerRoundTripOfRandomRotations) {
    // A fixed seed, so a failure comes back with the same rotations on the next run.
    Rng rng(7);
    for (int i = 0; i < 2000; ++i) {
        const Quaternion q = rng.RotationUniform();
        const Vector3 e = q.EulerAngles();
        // Asserts here and below, so a general fault stops at the first rotation and does not
        // print up to 2000 failures.
        ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360) << e;
        ASSERT_LE(Quaternion::Angle(Quaternion::Euler(e), q), kSameRotationDegrees) << q << " gave " << e;
    }
}

// Trace of the first row, (90, 0, 90) on right: the z turn takes right to up, the x turn takes up
// to forward, and the y turn is 0. Turning x first would leave right alone and end at up.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    };
    // Each case gives a different answer under any other order of the three turns.
    const Case cases[] = {
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.in);
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    }
    const Quaternion qx = Quaternion::AngleAxis(30, Vector3::Right());
    const Quaternion qy = Quaternion::AngleAxis(40, Vector3::Up());
    const Quaternion qz = Quaternion::AngleAxis(50, Vector3::Forward());
    // The same order as a product: the rightmost factor applies first, so z stands last and y
    // first.
    ExpectSameRotation(Quaternion::Euler(30, 40, 50), qy * qx * qz);
}

// Shows that the order matters: a * b and b * a send up to different places.
TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Right());
    const Vector3 v(0.3f, -1.2f, 2.0f);
    ExpectNear((a * b) * v, a * (b * v));
    ExpectNear((a * b) * Vector3::Up(), Vector3::Right());  // b: up -> forward, then a: forward -> right
    // Here a comes first and turns about up, which leaves up where it is; b then takes it to
    // forward.
    ExpectNear((b * a) * Vector3::Up(), Vector3::Forward());
    ExpectSameRotation(Quaternion::Inverse(a) * a, Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_FLOAT_EQ(Quaternion::Euler(10, 20, 30).Magnitude(), 1.0f);
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
}

// Zero length, NaN, a zero axis and a zero direction describe no rotation. Dividing by their
// length would spread NaN, so the answer is the identity.
TEST(Quaternion, DegenerateInputGivesTheIdentity) {
    // Needed for LookRotation, whose zero viewing direction must also leave a warning.
    LogCapture log;
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Normalize({NAN, 0, 0, 1}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "viewing vector is zero"));
    EXPECT_EQ(Quaternion(0, 0, 0, 0).EulerAngles(), Vector3::Zero());
}

// Lerp blends the four components and then normalises. Unclamped at t = 2, a is (y 0, w 1) and b
// is (y 0.7071, w 0.7071), so -a + 2b is (y 1.4142, w 0.4142). Twice the angle whose tangent is
// 1.4142 / 0.4142 is 147.35 degrees, not the 180 a constant speed would give.
TEST(Quaternion, LerpClampsTakesTheShortWayAndNormalises) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
    // The same rotation as b with the opposite sign, the input that tempts a blend to take the
    // long way round.
    const Quaternion minusB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Lerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a);
    // -a + 2b, normalised: past b, not stopped at it.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::LerpUnclamped(a, b, 2.0f)), 147.35f, 0.01f);
    // The same rotation written as -b: a naive blend would pass through a 270-degree turn.
    ExpectSameRotation(Quaternion::Lerp(a, minusB, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
    EXPECT_FLOAT_EQ(Quaternion::Lerp(a, b, 0.3f).Magnitude(), 1.0f);
}

// Equal steps of t turn by equal angles, unlike Lerp. From 10 to 130 degrees the way is 120, so t
// = 0.25 gives 10 + 30 = 40.
TEST(Quaternion, SlerpRunsAtConstantSpeed) {
    const Quaternion a = Quaternion::AngleAxis(10, Vector3::Forward());
    const Quaternion b = Quaternion::AngleAxis(130, Vector3::Forward());
    struct Case {
        float t, expectedDegrees;
        bool clamped;
    };
    // The unclamped rows carry on at the same speed: t = 1.5 gives 10 + 180 = 190 and t = -0.5
    // gives 10 - 60 = -50.
    const Case cases[] = {
        {0.5f, 70, true},  {0.25f, 40, true},  {2.0f, 130, true},
        {-1.0f, 10, true}, {1.5f, 190, false}, {-0.5f, -50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t);
        const Quaternion got =
            c.clamped ? Quaternion::Slerp(a, b, c.t) : Quaternion::SlerpUnclamped(a, b, c.t);
        ExpectSameRotation(got, Quaternion::AngleAxis(c.expectedDegrees, Vector3::Forward()));
    }
    // Nearly equal rotations fall back to a normalised blend instead of dividing by sin(0).
    const Quaternion c = Quaternion::AngleAxis(1e-5f, Vector3::Up());
    EXPECT_FLOAT_EQ(Quaternion::Slerp(Quaternion::Identity(), c, 0.5f).Magnitude(), 1.0f);
    // The plain case next to the nearly equal one: half of the way from 0 to 130 degrees is 65.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), b, 0.5f),
                       Quaternion::AngleAxis(65, Vector3::Forward()));
}

// Angle answers the short way between two rotations, and RotateTowards moves along it by at most
// the given degrees.
TEST(Quaternion, AngleAndRotateTowards) {
    const Quaternion a = Quaternion::AngleAxis(10, Vector3::Up());
    // The dot product of two rotations 0.001 degrees apart rounds to 1 in a float, so taking its
    // arc cosine would give 0.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::AngleAxis(10.001f, Vector3::Up())), 0.001f, 1e-4f)
        << "tiny angles must not vanish";
    EXPECT_EQ(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0.0f);
    // A turn of 270 degrees ends where a turn of 90 the other way does, so the distance is 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up())), 90.0f,
                1e-4f);

    const Quaternion to = Quaternion::AngleAxis(100, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, to, 30)), 30.0f, 1e-3f);
    // The way is 90 degrees, less than the 500 allowed. The result is compared exactly: it must be
    // the target itself and not something close to it.
    EXPECT_EQ(Quaternion::RotateTowards(a, to, 500), to) << "must stop at the target";
}

// FromToRotation and LookRotation build a rotation from directions, and ToAngleAxis takes one
// apart again. All work with directions that do not have unit length.
TEST(Quaternion, DirectionalConstructors) {
    struct Case {
        Vector3 from, to;
    };
    // Equal and opposite directions are included because the cross product that normally gives the
    // axis is zero there, and some perpendicular axis has to be picked.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::Up(), Vector3::Up()},         {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        ExpectNear(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized());
        // Two of the targets, up and down, lie along the requested up, which then says nothing
        // about roll. The result must still look along the target and keep unit length.
        const Quaternion look = Quaternion::LookRotation(c.to, Vector3::Up());
        ExpectNear(look * Vector3::Forward(), c.to.Normalized());
        EXPECT_FLOAT_EQ(look.Magnitude(), 1.0f);
    }
    // The look rotation keeps its up axis on the side of the requested up.
    const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::Up());
    // The viewing direction is level, so the up axis can match the request exactly.
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    // Looking back with up unchanged is a half turn about up, which takes right to left.
    ExpectNear(Quaternion::LookRotation(Vector3::Back(), Vector3::Up()) * Vector3::Right(), Vector3::Left());

    float angle = 0;
    Vector3 axis;
    // The axis has length 2 on purpose: it must not change the angle, and the axis read back has
    // unit length.
    Quaternion::AngleAxis(70, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    ExpectNear(axis, Vector3::Forward());
}

}  // namespace
}  // namespace Host
