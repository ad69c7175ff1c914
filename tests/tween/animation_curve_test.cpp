/*
 * Checks a curve made of keys sorted by time, with at most one key per time, which is read by
 * Hermite interpolation. Building, adding and moving keys all keep that order, and evaluation
 * relies on it to find the segment around a time. A change that can't be made returns -1 where the
 * method has a result, logs a warning and leaves the curve as it was. Keys hold time, value, in
 * tangent and out tangent, in that order, and a curve rebuilt from them equals the first.
 */
#include "tween/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/core/log.h"

using Host::AnimationCurve;
using Host::Keyframe;

namespace {
// Used as a tangent it marks a step, and used as a key time it must be refused.
constexpr float kInf = std::numeric_limits<float>::infinity();
}

TEST(AnimationCurve, EvaluatesTheHermiteSplineBetweenKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // With flat tangents the spline from 0 to 1 is 3t² - 2t³, so a quarter gives 0.1875 - 0.03125
    // = 0.15625. The line from (1, 2) to (3, 6) has slope 2, so time 2.5 gives 2 + 1.5 * 2 = 5.
    const Case cases[] = {
        {"empty curve", AnimationCurve(), 0.3f, 0.0f},
        {"one key holds everywhere", AnimationCurve({{2, 5}}), -10.0f, 5.0f},
        {"one key, after it", AnimationCurve({{2, 5}}), 10.0f, 5.0f},
        {"on a key", AnimationCurve({{0, 1}, {1, 3}, {2, -1}}), 1.0f, 3.0f},
        {"before the first key", AnimationCurve({{0, 1}, {1, 3}}), -0.5f, 1.0f},
        {"after the last key", AnimationCurve({{0, 1}, {1, 3}}), 4.0f, 3.0f},
        {"flat tangents: S-curve at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"flat tangents: halfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"slope tangents draw the line", AnimationCurve::Linear(1, 2, 3, 6), 2.5f, 5.0f},
        {"a constant", AnimationCurve::Constant(0, 1, 0.7f), 0.4f, 0.7f},
        // Slopes are per unit of time: over a segment of length 2, outTangent 1 and inTangent -1 bulge the
        // curve to 0.5 in the middle (0.25 if the segment length were ignored).
        {"tangents scale with the segment length", AnimationCurve({{0, 0, 0, 1}, {2, 0, -1, 0}}), 1.0f, 0.5f},
        {"an infinite tangent makes a step", AnimationCurve({{0, 1, 0, kInf}, {1, 3}}), 0.9f, 1.0f},
        {"NaN time reads the first key", AnimationCurve({{0, 1}, {1, 3}}), std::nanf(""), 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
    }
}

TEST(AnimationCurve, KeysStaySortedAndOnePerTime) {
    Host::LogCapture capture;
    AnimationCurve curve;
    // AddKey returns the index the key lands on after sorting: time 0 goes in front of time 1 and
    // gets 0, 0.5 fits between them and gets 1, and 2 goes last and gets 3.
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 5, 1, 2)), 1);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 3);
    ASSERT_EQ(curve.Length(), 4);
    EXPECT_EQ(curve.Key(1), Keyframe(0.5f, 5, 1, 2));

    const AnimationCurve before = curve;
    // A taken time, NaN and infinity have no place in the order, so each is refused with one
    // warning.
    EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 99)), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(std::nanf(""), 1)), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(kInf, 1)), -1);
    EXPECT_EQ(curve, before);
    EXPECT_EQ(capture.Count(Host::LogLevel::Warning), 3);
    EXPECT_TRUE(capture.Contains("already a key at time"));

    // Given in any order, with a repeated time: sorted, the first of the repeated kept.
    const AnimationCurve built({{1, 1}, {0, 0}, {1, 7}, {0.5f, 2}});
    EXPECT_EQ(built.Keys(), (std::vector<Keyframe>{{0, 0}, {0.5f, 2}, {1, 1}}));
}

TEST(AnimationCurve, MoveAndRemoveKeys) {
    Host::LogCapture capture;
    AnimationCurve curve({{0, 0}, {1, 1}, {2, 2}});
    // Moving the first key to time 3 puts it behind the others, so the index returned is its new
    // one, 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 9)), 2);
    EXPECT_EQ(curve.Keys(), (std::vector<Keyframe>{{1, 1}, {2, 2}, {3, 9}}));
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 4)), 1);  // same time, new value
    EXPECT_EQ(curve.Key(1), Keyframe(2, 4));

    const AnimationCurve before = curve;
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1);  // time taken by another key
    EXPECT_EQ(curve.MoveKey(3, Keyframe(5, 0)), -1);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(5, 0)), -1);
    curve.RemoveKey(3);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.Key(7), Keyframe());
    EXPECT_EQ(curve, before);
    // Three refused moves, two refused removals and the read of key 7, which gives a default key,
    // make six warnings.
    EXPECT_EQ(capture.Count(Host::LogLevel::Warning), 6);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.Keys(), (std::vector<Keyframe>{{2, 4}, {3, 9}}));
}

TEST(AnimationCurve, PresetsPlaceTheirKeys) {
    // The slope is (5 - 1) / (2 - 0) = 2, stored as the first key's out tangent and the second
    // key's in tangent. The outer tangents stay 0.
    EXPECT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Keys(), (std::vector<Keyframe>{{0, 1, 0, 2}, {2, 5, 2, 0}}));
    EXPECT_EQ(AnimationCurve::EaseInOut(0, 1, 2, 5).Keys(), (std::vector<Keyframe>{{0, 1}, {2, 5}}));
    EXPECT_EQ(AnimationCurve::Constant(1, 3, 4).Keys(), (std::vector<Keyframe>{{1, 4}, {3, 4}}));
    // Equal times would divide by zero for the slope: one key instead.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 8).Keys(), (std::vector<Keyframe>{{1, 2}}));
}

TEST(AnimationCurve, IsAValueAndRebuildsEqualFromItsKeys) {
    const AnimationCurve original({{0, 0, 0.5f, 1.5f}, {0.4f, 1.2f, -2, 3}, {1, 1, 0.25f, 0}});
    AnimationCurve copy = original;
    // Adding to the copy must not reach the original, so the two can't share their keys.
    copy.AddKey(Keyframe(0.7f, 2));
    EXPECT_EQ(original.Length(), 3);
    EXPECT_NE(copy, original);

    // What a file reader does: a new curve, one AddKey per stored key, in stored order.
    AnimationCurve reread;
    for (const Keyframe& k : original.Keys())
        reread.AddKey(Keyframe(k.time, k.value, k.inTangent, k.outTangent));
    EXPECT_EQ(reread, original);
    // Compared exactly and not within a tolerance, since equal keys go through the same
    // arithmetic.
    for (float t : {0.1f, 0.4f, 0.55f, 0.9f}) EXPECT_EQ(reread.Evaluate(t), original.Evaluate(t));
}
