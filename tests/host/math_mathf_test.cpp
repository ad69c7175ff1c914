/*
 * Pins the scalar helpers at the places where simple formulas go wrong: t outside 0 to 1, empty
 * ranges, wrapping at a full turn, halves, and values too large for an int. The tests are mostly
 * tables whose results are computed while the table is built and then compared in one loop, with
 * the row's text naming the failure. Degenerate input must give a definite number, not NaN or
 * undefined behaviour.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "host/math/mathf.h"

namespace Host {
namespace {

TEST(Mathf, LerpClampsTButLerpUnclampedExtrapolates) {
    struct Case {
        float a, b, t, clamped, unclamped;
    };
    // The last row runs downwards: from 10 to 0 at t = 1.5 gives 10 - 15 = -5 unclamped, and 0
    // when t is held at 1.
    const Case cases[] = {
        {0.0f, 10.0f, 0.5f, 5.0f, 5.0f},
        {0.0f, 10.0f, -1.0f, 0.0f, -10.0f},
        {0.0f, 10.0f, 2.0f, 10.0f, 20.0f},
        {10.0f, 0.0f, 1.5f, 0.0f, -5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.clamped);
        EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
    }
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f) << "an empty range must not divide by zero";
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 3.0f), 1.0f);
}

// Repeat wraps into 0 up to but not including the length, and DeltaAngle takes the shorter way
// round with its sign.
TEST(Mathf, AnglesWrapTheShortWayRound) {
    struct Case {
        const char* what;
        float got, expected;
    };
    // Adding 360 to -1e-8 rounds to 360.0f, so Repeat needs care to answer 0 there. PingPong with
    // length 2 has a cycle of 4, so 5 reads as 1. LerpAngle does not wrap its result: 350 plus
    // half of the 20-degree way is 360, and with t held at 1 it is 370.
    const Case cases[] = {
        {"Repeat past one length", Mathf::Repeat(370.0f, 360.0f), 10.0f},
        {"Repeat of a negative", Mathf::Repeat(-10.0f, 360.0f), 350.0f},
        {"Repeat never answers length itself", Mathf::Repeat(-1e-8f, 360.0f), 0.0f},
        {"Repeat with zero length", Mathf::Repeat(5.0f, 0.0f), 0.0f},
        {"Repeat of infinity", Mathf::Repeat(Mathf::Infinity, 360.0f), 0.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong next cycle", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"DeltaAngle across 0 backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle across 0 forwards", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle several turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"LerpAngle across 360", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps t", Mathf::LerpAngle(350.0f, 10.0f, 4.0f), 370.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Converting a float that does
// not fit an int is undefined in C++, so huge values must stop at the int limits and NaN must give
// 0.
TEST(Mathf, RoundingToIntGoesToEvenAndSaturates) {
    struct Case {
        const char* what;
        int got, expected;
    };
    const float nan = std::nanf("");
    // 0.49999997 is the largest float below a half. Adding 0.5 and flooring would round the sum up
    // to 1 and give the wrong answer.
    const Case cases[] = {
        {"2.5 rounds to even", Mathf::RoundToInt(2.5f), 2},
        {"3.5 rounds to even", Mathf::RoundToInt(3.5f), 4},
        {"-2.5 rounds to even", Mathf::RoundToInt(-2.5f), -2},
        {"just under a half", Mathf::RoundToInt(0.49999997f), 0},
        {"2.6", Mathf::RoundToInt(2.6f), 3},
        {"floor of -0.5", Mathf::FloorToInt(-0.5f), -1},
        {"ceil of -0.5", Mathf::CeilToInt(-0.5f), 0},
        {"ceil of 1.0001", Mathf::CeilToInt(1.0001f), 2},
        {"huge floors to INT_MAX", Mathf::FloorToInt(1e20f), INT_MAX},
        {"huge negative to INT_MIN", Mathf::CeilToInt(-1e20f), INT_MIN},
        {"infinity", Mathf::RoundToInt(Mathf::Infinity), INT_MAX},
        {"NaN gives 0", Mathf::RoundToInt(nan), 0},
        {"NaN floor gives 0", Mathf::FloorToInt(nan), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Zero of either sign counts as positive for Sign. Abs of INT_MIN stops at INT_MAX, the nearest
// value an int can hold.
TEST(Mathf, SignClampMoveTowardsAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-2.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX) << "negating INT_MIN overflows";

    // The step is a largest distance and not a direction: the third call moves by -3, towards the
    // target.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f) << "must not overshoot";
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)) << "the tolerance scales with magnitude";
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Near zero a tolerance scaled by magnitude shrinks to nothing, so a small fixed part has to
    // remain. It lets Epsilon pass but not 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

}  // namespace
}  // namespace Host
