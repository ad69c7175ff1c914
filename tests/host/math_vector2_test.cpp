/*
 * Checks the sign and size of angles between 2D vectors, the perpendicular and the length limit.
 */
#include <gtest/gtest.h>

#include "host/math/vector2.h"

namespace Host {
namespace {

TEST(Vector2, AnglesAndPerpendicular) {
    struct Case {
        Vector2 from, to;
        float signedDegrees;
    };
    // Counter-clockwise is positive, and opposite vectors give +180, not -180. A zero vector has
    // no direction and answers 0.
    const Case cases[] = {
        {Vector2::Right(), Vector2::Up(), 90.0f},    {Vector2::Up(), Vector2::Right(), -90.0f},
        {Vector2::Right(), Vector2::Left(), 180.0f}, {Vector2::Right(), {1, 1}, 45.0f},
        {Vector2::Zero(), Vector2::Up(), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_FLOAT_EQ(Vector2::SignedAngle(c.from, c.to), c.signedDegrees);
        EXPECT_FLOAT_EQ(Vector2::Angle(c.from, c.to), Mathf::Abs(c.signedDegrees));
    }
    // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
    EXPECT_EQ(Vector2::Perpendicular({2, 1}), Vector2(-1, 2));
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector2::ClampMagnitude({3, 4}, 1.0f), Vector2(0.6f, 0.8f));
}

}  // namespace
}  // namespace Host
