/*
 * Checks the easing math layer by layer, from raw curves up to the blends of whole value types. A
 * raw curve takes time and duration, a shaper turns it into the In, Out, InOut or OutIn form,
 * Equation and EquationFor pick curve and shaper by kind, and Get and Ease apply the result to
 * numbers, vectors, colours, rotations and offset records. Expected values are worked out by hand
 * where possible, and elsewhere one path is compared with another that must agree. Two rules run
 * through the tests: a blend lands exactly on its end value rather than near it, and odd input
 * such as NaN, unknown kinds or a missing curve still gives a defined result.
 */
#include "tween/easing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/math/mathf.h"

namespace {

using Host::AnimationCurve;
using Host::Color;
using Host::Keyframe;
using Host::Quaternion;
using Host::Rect;
using Host::RectOffset;
using Host::Vector2;
using Host::Vector3;
using Host::Vector4;
using OrvaneEngine::Interpolations::DoubleColor;
using OrvaneEngine::Interpolations::EaseCurve;
using OrvaneEngine::Interpolations::EaseTypes;
using OrvaneEngine::Interpolations::Easing;
using OrvaneEngine::Interpolations::kEaseTypeCount;
using OrvaneEngine::Interpolations::RectOffsetRef;
using OrvaneEngine::Interpolations::RotationModes;

// Casts without a range check, so tests can loop over kinds as plain integers and also build ones
// that have no enumerator, such as 42 or INT_MIN.
EaseTypes Kind(int value) {
    return static_cast<EaseTypes>(value);
}

// Every value an EaseTypes field may hold, including the ones a damaged file could give.
std::vector<int> AllKindsAndStrays() {
    std::vector<int> kinds;
    for (int i = 0; i < kEaseTypeCount; ++i) kinds.push_back(i);
    // -1 and 42 sit just outside the range on either side: the last family, Bounce, starts at 38
    // and its four variants end at 41. The int limits would expose index arithmetic such as kind -
    // 2 done before the range is checked.
    for (int stray : {-1, 42, 1000, INT_MIN, INT_MAX}) kinds.push_back(stray);
    return kinds;
}

// A curve that must never be called.
float Poison(float, float) {
    // NaN spreads through any sum or product and compares unequal to every number, so a shaper
    // that used this result at all would fail the equality checks.
    return std::numeric_limits<float>::quiet_NaN();
}

// Takes {time, value} pairs by value and moves them into the curve, which lets a test write its
// keys as a braced list.
AnimationCurve Through(std::vector<Keyframe> keys) {
    return AnimationCurve(std::move(keys));
}

// A proper rotation has length 1. Blending the components of two different rotations gives less,
// and that is how the tests tell a plain blend from a normalised one.
float QuaternionLength(Quaternion q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

}  // namespace

// --- Base curves and shapers -----------------------------------------------------------------

TEST(Easing, BaseCurvesAtTheirEndsAndMiddle) {
    struct Case {
        const char* name;
        EaseCurve curve;
        float atZero;
        float atHalf;
        float atOne;
    };
    // The raw curves are the In forms. At half time Quad is 0.5^2, Sine is 1 - cos(45 degrees),
    // Circ is 1 - sqrt(0.75), and Back is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. Elastic
    // is not 0 at the start either: its sine factor of 0.5 halves 2^-10 and the sign is negative.
    const Case cases[] = {
        {"Linear", &Easing::Linear, 0.0f, 0.5f, 1.0f},
        {"Quad", &Easing::Quad, 0.0f, 0.25f, 1.0f},
        {"Cubic", &Easing::Cubic, 0.0f, 0.125f, 1.0f},
        {"Quart", &Easing::Quart, 0.0f, 0.0625f, 1.0f},
        {"Quint", &Easing::Quint, 0.0f, 0.03125f, 1.0f},
        {"Sine", &Easing::Sine, 0.0f, 0.292893219f, 1.0f},
        // No special case at 0: 2^-10.
        {"Expo", &Easing::Expo, 0.0009765625f, 0.03125f, 1.0f},
        {"Circ", &Easing::Circ, 0.0f, 0.133974612f, 1.0f},
        {"Elastic", &Easing::Elastic, -0.00048828125f, -0.015625f, 1.0f},
        {"Back", &Easing::Back, 0.0f, -0.0876975f, 1.0f},
        {"Bounce", &Easing::Bounce, 0.0f, 0.234375f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance must stay far below 2^-10, or a curve forced to 0 at the start would pass
        // for Expo and Elastic too.
        EXPECT_NEAR(c.curve(0.0f, 1.0f), c.atZero, 1e-6f);
        EXPECT_NEAR(c.curve(0.5f, 1.0f), c.atHalf, 2e-6f);
        EXPECT_NEAR(c.curve(1.0f, 1.0f), c.atOne, 2e-6f);
        // The curves read time relative to the duration.
        EXPECT_NEAR(c.curve(1.0f, 2.0f), c.atHalf, 2e-6f);
    }
}

// Shapers must answer from the start value and the change alone when time is at or outside the
// ends. Expo shows why: its raw value at 0 is 2^-10, so calling it there would make a tween begin
// slightly off its start.
TEST(Easing, ShapersSnapTheEndsWithoutCallingTheCurve) {
    using Shaper = float (*)(EaseCurve, float, float, float, float) noexcept;
    const Shaper shapers[] = {&Easing::In, &Easing::Out, &Easing::InOut, &Easing::OutIn};
    for (Shaper shaper : shapers) {
        // The arguments are curve, time, start, change and duration. The end value is therefore 3
        // + 4 = 7, reached at time 2 and held at time 5.
        EXPECT_EQ(shaper(&Poison, 0.0f, 3.0f, 4.0f, 2.0f), 3.0f);
        EXPECT_EQ(shaper(&Poison, -1.0f, 3.0f, 4.0f, 2.0f), 3.0f);
        EXPECT_EQ(shaper(&Poison, 2.0f, 3.0f, 4.0f, 2.0f), 7.0f);
        EXPECT_EQ(shaper(&Poison, 5.0f, 3.0f, 4.0f, 2.0f), 7.0f);
    }
}

// Each kind is the right family in the right variant: with I the In curve of the family at 0.6,
// In(0.6) = I, Out(0.4) = 1 - I, InOut(0.3) = I / 2, InOut(0.7) = 1 - I / 2, OutIn(0.2) = (1 - I) / 2 and
// OutIn(0.8) = (1 + I) / 2.
TEST(Easing, EveryKindIsItsFamilyInItsVariant) {
    // One row per family. The In value is kept as a double so that the expected numbers derived
    // from it add no float rounding of their own.
    struct Family {
        const char* name;
        int first;  // the In kind
        double inAtPointSix;
    };
    // Worked values at 0.6: Quad is 0.6^2 = 0.36, Expo is 2^-4 = 0.0625, Circ is 1 - sqrt(1 -
    // 0.36) = 0.2, and Bounce is 1 minus its Out form at 0.4, so 1 - 0.91 = 0.09.
    const Family families[] = {
        {"Quad", 2, 0.36},
        {"Cubic", 6, 0.216},
        {"Quart", 10, 0.1296},
        {"Quint", 14, 0.07776},
        {"Sine", 18, 0.41221474770752686},
        {"Expo", 22, 0.0625},
        {"Circ", 26, 0.2},
        {"Elastic", 30, -0.03125},
        {"Back", 34, -0.02902752},
        {"Bounce", 38, 0.09},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        const double i = f.inAtPointSix;
        // Variants 0 to 3 are In, Out, InOut and OutIn, in the order the kinds are numbered. InOut
        // and OutIn are sampled once in each half, because each half is a separate branch. For
        // Quad, InOut at 0.3 is In(0.6) / 2 = 0.18.
        const struct {
            int variant;
            float time;
            double expected;
        } points[] = {{0, 0.6f, i},         {1, 0.4f, 1 - i},       {2, 0.3f, i / 2},
                      {2, 0.7f, 1 - i / 2}, {3, 0.2f, (1 - i) / 2}, {3, 0.8f, (1 + i) / 2}};
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "variant " << p.variant << " at " << p.time);
            // A kind is the family's first number plus the variant, so Cubic OutIn is 6 + 3 = 9.
            EXPECT_NEAR(Easing::Equation(Kind(f.first + p.variant), 0.0f, 1.0f, p.time), p.expected, 3e-6);
        }
    }
}

TEST(Easing, EquationLandsExactlyOnBothEndsForEveryKind) {
    // 0.7 + (0.1 - 0.7) is not 0.1 in float: the end must be the end value itself.
    for (int kind : AllKindsAndStrays()) {
        SCOPED_TRACE(kind);
        // Zero, negative and infinitely early times all give the start value itself, compared
        // without tolerance.
        for (float t : {0.0f, -0.5f, -std::numeric_limits<float>::infinity()})
            EXPECT_EQ(Easing::Equation(Kind(kind), 0.7f, 0.1f, t), 0.7f);
        for (float t : {1.0f, 1.5f, std::numeric_limits<float>::infinity()})
            EXPECT_EQ(Easing::Equation(Kind(kind), 0.7f, 0.1f, t), 0.1f);
        // NaN fails both t <= 0 and t >= 1, so code with just those two tests would carry it on
        // into the curve. It has to count as the start.
        EXPECT_EQ(Easing::Equation(Kind(kind), 0.7f, 0.1f, std::nanf("")), 0.7f);
    }
}

// Equation and the blend picked once (EquationFor) take a shortcut inside the ends; they must still be
// the public shapers over a duration of 1 to the last bit, at the middle (where InOut and OutIn switch
// halves), next to both ends and everywhere between.
TEST(Easing, EquationAndThePickedBlendAreTheShapersBitForBit) {
    using Shaper = float (*)(EaseCurve, float, float, float, float) noexcept;
    // The order must follow the numbering of the kinds, four per family from 2 upwards, since the
    // loop below finds its curve by index.
    const EaseCurve families[] = {&Easing::Quad, &Easing::Cubic, &Easing::Quart, &Easing::Quint,
                                  &Easing::Sine, &Easing::Expo,  &Easing::Circ,  &Easing::Elastic,
                                  &Easing::Back, &Easing::Bounce};
    const Shaper variants[] = {&Easing::In, &Easing::Out, &Easing::InOut, &Easing::OutIn};
    // The neighbours of 0, 0.5 and 1 are the closest floats there are. A shortcut that used <
    // where the shaper uses <= would differ just at such points.
    std::vector<float> times{std::nextafter(0.0f, 1.0f), std::nextafter(0.5f, 0.0f), 0.5f,
                             std::nextafter(0.5f, 1.0f), std::nextafter(1.0f, 0.0f)};
    for (int i = 1; i < 1000; ++i) times.push_back(static_cast<float>(i) / 1000.0f);
    // A unit range, a falling one whose change is inexact in float, and a wide one that crosses
    // zero. Rounding differences hidden by one may show in another.
    const struct { float from, to; } ends[] = {{0.0f, 1.0f}, {0.7f, 0.1f}, {-3.0f, 250.5f}};
    // Starts at 2 because kinds 0 and 1 are the linear blends and have no entry in the family
    // table.
    for (int kind = 2; kind < kEaseTypeCount; ++kind) {
        SCOPED_TRACE(kind);
        // Kind 19, for example, gives family (19 - 2) / 4 = 4, which is Sine, and variant 17 % 4 =
        // 1, which is Out.
        const EaseCurve curve = families[(kind - 2) / 4];
        const Shaper shaper = variants[(kind - 2) % 4];
        const Easing::ScalarEase picked = Easing::EquationFor(Kind(kind));
        // Counts differences instead of asserting on each one: 1004 times, three ranges and two
        // paths make 6024 comparisons per kind, and one broken kind would otherwise flood the
        // output.
        int mismatches = 0;
        for (const auto& e : ends)
            for (float t : times) {
                // The duration is 1 and the change is computed in float as to - from, the same
                // inputs the shortcuts start from. Any other grouping of the arithmetic could
                // change the last bit.
                const float expected = shaper(curve, t, e.from, e.to - e.from, 1.0f);
                mismatches += Easing::Equation(Kind(kind), e.from, e.to, t) != expected;
                mismatches += picked(e.from, e.to, t) != expected;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Easing, NamedEdgeValues) {
    struct Case {
        const char* what;
        EaseTypes type;
        float time;
        float expected;  // from 0 to 10
        float tolerance;
    };
    // Each value is the factor times 10. BounceOut at 0.5 is 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
    // = 0.765625. ElasticInOut at 0.25 is half of the In curve at 0.5, so -0.015625 / 2 =
    // -0.0078125.
    const Case cases[] = {
        {"ExpoIn just after 0 is 2^-10 of the change", EaseTypes::ExpoIn, 1e-6f, 0.009765625f, 1e-4f},
        {"ExpoOut just before 1 falls 2^-10 short", EaseTypes::ExpoOut, 1.0f - 1e-6f, 10.0f - 0.009765625f,
         1e-4f},
        {"QuadInOut halfway", EaseTypes::QuadInOut, 0.5f, 5.0f, 0.0f},
        {"QuadInOut at a quarter", EaseTypes::QuadInOut, 0.25f, 1.25f, 0.0f},
        {"BounceOut halfway, second band", EaseTypes::BounceOut, 0.5f, 7.65625f, 0.0f},
        // The halves are copies of the In curve: period 0.3 (0.45 would give another value)...
        {"ElasticInOut keeps its period", EaseTypes::ElasticInOut, 0.25f, -0.078125f, 2e-6f},
        // ...and overshoot 1.70158 (1.70158 * 1.525 would give about -0.997).
        {"BackInOut keeps its overshoot", EaseTypes::BackInOut, 0.25f, -0.4384875f, 2e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A tolerance of 0 turns EXPECT_NEAR into an exact comparison for the rows whose result
        // float can represent.
        EXPECT_NEAR(Easing::Equation(c.type, 0.0f, 10.0f, c.time), c.expected, c.tolerance);
    }
}

// Scans both curves for their extremes, because the factor must be free to leave the range 0 to 1.
// If it were clamped, the lowest BackIn value would be 0 and the highest ElasticOut value 1.
TEST(Easing, BackDipsAndElasticOvershootsUnclamped) {
    float lowest = 1.0f, lowestAt = 0.0f, highest = 0.0f, highestAt = 0.0f;
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float back = Easing::Equation(EaseTypes::BackIn, 0.0f, 1.0f, t);
        const float elastic = Easing::Equation(EaseTypes::ElasticOut, 0.0f, 1.0f, t);
        if (back < lowest) lowest = back, lowestAt = t;
        if (elastic > highest) highest = elastic, highestAt = t;
    }
    // BackIn is t^2 * (2.70158 t - 1.70158). Its slope is zero at t = 2 * 1.70158 / (3 * 2.70158),
    // about 0.42, where the value is about -0.1.
    EXPECT_NEAR(lowest, -0.1f, 0.001f);
    EXPECT_NEAR(lowestAt, 0.42f, 0.01f);
    EXPECT_GT(highest, 1.3f);
    EXPECT_LT(highest, 1.4f);
    EXPECT_NEAR(highestAt, 0.15f, 0.03f);
}

TEST(Easing, LinearCustomAndStrayKindsAreTheClampedLinearBlend) {
    // 0 is Linear and 1 is Custom, which has no curve to follow in Equation. An unknown kind still
    // moves the value: at 0.25 it gives 2 + 4 * 0.25 = 3.
    for (int kind : {0, 1, -1, 42, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(kind);
        EXPECT_FLOAT_EQ(Easing::Equation(Kind(kind), 2.0f, 6.0f, 0.25f), 3.0f);
        EXPECT_FLOAT_EQ(Easing::Equation(Kind(kind), 2.0f, 6.0f, 0.75f), 5.0f);
    }
}

// --- Blends per value type -------------------------------------------------------------------

TEST(Easing, GetBlendsEveryComponentWithTheSameCurve) {
    // QuadIn at 0.5 moves every component a quarter of its way.
    const EaseTypes q = EaseTypes::QuadIn;
    // The numbers are chosen so that a quarter of each change is exact in binary, which is why
    // plain equality works. Equal ends, such as the third component 1 to 1, must stay put.
    EXPECT_EQ(Easing::Get(q, 0.0f, 8.0f, 0.5f), 2.0f);
    EXPECT_EQ(Easing::Get(q, Vector2(0, 4), Vector2(8, -4), 0.5f), Vector2(2, 2));
    EXPECT_EQ(Easing::Get(q, Vector3(0, 4, 1), Vector3(8, -4, 1), 0.5f), Vector3(2, 2, 1));
    EXPECT_EQ(Easing::Get(q, Vector4(0, 4, 1, 8), Vector4(8, -4, 1, 0), 0.5f), Vector4(2, 2, 1, 6));
    EXPECT_EQ(Easing::Get(q, Color(0, 1, 0.5f, 0), Color(1, 0, 0.5f, 1), 0.5f),
              Color(0.25f, 0.75f, 0.5f, 0.25f));
    EXPECT_EQ(Easing::Get(q, Rect(0, 4, 8, 0), Rect(8, -4, 0, 8), 0.5f), Rect(2, 2, 6, 2));
    // The quaternion is blended component by component as well. The result (0.25, 0, 0, 0.75) has
    // a length of about 0.79, not 1.
    EXPECT_EQ(Easing::Get(q, Quaternion(0, 0, 0, 1), Quaternion(1, 0, 0, 0), 0.5f),
              Quaternion(0.25f, 0, 0, 0.75f));
}

// Three ways to ask for the same blend: no mode at all, Fast by name, and Ease without a curve. So
// Get without a mode means Fast, although a tween's own default mode is Around360.
TEST(Easing, FastQuaternionBlendIsNotNormalised) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    for (const Quaternion half :
         {Easing::Get(EaseTypes::Linear, a, b, 0.5f),
          Easing::Get(EaseTypes::Linear, a, b, 0.5f, RotationModes::Fast),
          Easing::Ease(EaseTypes::Linear, a, b, 0.5f, nullptr, RotationModes::Fast)}) {
        // Halfway to 90 degrees about Y the components are (0, 0.354, 0, 0.854), whose length is
        // about 0.924. A normalised blend would give 1 and fail here.
        EXPECT_LT(QuaternionLength(half), 0.95f);
        EXPECT_GT(QuaternionLength(half), 0.9f);
    }
}

TEST(Easing, Around360BlendsTheEulerAnglesTheLongWayAcrossZero) {
    const Quaternion from = Quaternion::Euler(0, 0, 350);
    const Quaternion to = Quaternion::Euler(0, 0, 10);
    // The angle falls by 340 degrees instead of rising by 20: 350 - 340 * 0.25 = 265, then 180,
    // then 95.
    const struct {
        float t;
        float z;
    } cases[] = {{0.25f, 265.0f}, {0.5f, 180.0f}, {0.75f, 95.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const Quaternion q = Easing::Get(EaseTypes::Linear, from, to, c.t, RotationModes::Around360);
        EXPECT_NEAR(QuaternionLength(q), 1.0f, 1e-5f);
        EXPECT_NEAR(q.EulerAngles().z, c.z, 1e-3f);
        EXPECT_EQ(Easing::Ease(EaseTypes::Linear, from, to, c.t, nullptr, RotationModes::Around360), q);
    }
    // A full turn of difference is never taken as none: 0 -> 360 about Y passes through 180.
    const Quaternion turn = Easing::Get(EaseTypes::Linear, Quaternion::Euler(0, 0, 0),
                                        Quaternion::Euler(0, 359.9f, 0), 0.5f, RotationModes::Around360);
    // Uses 359.9 because a full 360 reads back from a quaternion as 0, which would leave nothing
    // to blend. Half of 359.9 is 179.95.
    EXPECT_NEAR(turn.EulerAngles().y, 179.95f, 1e-2f);
}

TEST(Easing, IntBlendTruncatesTowardZeroAndSaturates) {
    // 9.9 becomes 9 and -9.9 becomes -9. Rounding would give 10 and -10, and flooring would give
    // -10 for the second. A whole end value is therefore reached only at time 1.
    EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, 10, 0.99f, nullptr), 9);
    EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, -10, 0.99f, nullptr), -9);
    EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, 10, 1.0f, nullptr), 10);
    // INT_MAX becomes 2^31 as a float; the answer must stay an int (no overflowing conversion).
    EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, INT_MAX, 1.0f, nullptr), INT_MAX);
    // INT_MIN is -2^31, which a float holds exactly, so this end needs no saturation but must not
    // be disturbed by it.
    EXPECT_EQ(Easing::Ease(EaseTypes::Linear, 0, INT_MIN, 1.0f, nullptr), INT_MIN);
}

// Get writes the blended numbers into the from record and returns that same record. A caller that
// blends from one start repeatedly has to pass a copy, or each call would begin where the last one
// ended.
TEST(Easing, RectOffsetBlendWritesIntoTheFromRecord) {
    auto from = std::make_shared<RectOffset>(0, 0, 0, 0);
    const auto to = std::make_shared<RectOffset>(10, -10, 3, -3);
    const RectOffsetRef result = Easing::Get(EaseTypes::Linear, from, to, 0.99f);
    EXPECT_EQ(result.get(), from.get());
    // 10 * 0.99 = 9.9 is cut to 9 and 3 * 0.99 = 2.97 to 2, with the negative sides cut toward
    // zero in the same way.
    EXPECT_EQ(*from, RectOffset(9, -9, 2, -2));
    EXPECT_EQ(*to, RectOffset(10, -10, 3, -3));

    // Custom with a curve: the clamped factor, truncated into from as well.
    auto custom = std::make_shared<RectOffset>(0, 0, 0, 0);
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(Easing::Ease(EaseTypes::Custom, custom, to, 0.5f, &curve).get(), custom.get());
    EXPECT_EQ(*custom, RectOffset(5, -5, 1, -1));
}

TEST(Easing, MissingRectOffsetRecordIsReportedAndNothingChanges) {
    // Both objects are created before the first blend, so that the three errors counted below are
    // logged within their lifetime.
    TestSupport::EditorSession editor;
    Host::LogCapture capture;
    const auto record = std::make_shared<RectOffset>(1, 2, 3, 4);
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // With no from record there is nothing to write into, so the result is null. With no to record
    // the from record comes back untouched.
    EXPECT_EQ(Easing::Get(EaseTypes::Linear, RectOffsetRef(), record, 0.5f), nullptr);
    EXPECT_EQ(Easing::Get(EaseTypes::Linear, record, RectOffsetRef(), 0.5f).get(), record.get());
    EXPECT_EQ(Easing::Ease(EaseTypes::Custom, record, RectOffsetRef(), 0.5f, &curve).get(), record.get());
    EXPECT_EQ(*record, RectOffset(1, 2, 3, 4));
    // One error per call: the first names the missing start, the other two the missing end.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains("rectangle offsets to blend from are missing"));
    EXPECT_TRUE(capture.Contains("rectangle offsets to blend to are missing"));
}

// --- Custom easing by a curve ----------------------------------------------------------------

TEST(Easing, CustomCurveFactorIsClampedToTheEndValues) {
    // Rises to 1.2 at 0.5 and dips to -0.3 at 0.8.
    const AnimationCurve curve = Through({{0, 0}, {0.5f, 1.2f}, {0.8f, -0.3f}, {1, 1}});
    // At 0.5 the factor 1.2 is cut to 1, and at 0.8 the factor -0.3 is raised to 0. Unclamped, the
    // float blend from 2 to 7 would give 8 and 0.5. This differs from the built-in Back and
    // Elastic kinds, which may overshoot.
    const EaseTypes c = EaseTypes::Custom;
    EXPECT_EQ(Easing::Ease(c, 2.0f, 7.0f, 0.5f, &curve), 7.0f);
    EXPECT_EQ(Easing::Ease(c, 2.0f, 7.0f, 0.8f, &curve), 2.0f);
    EXPECT_EQ(Easing::Ease(c, 2, 7, 0.5f, &curve), 7);
    EXPECT_EQ(Easing::Ease(c, Vector2(1, 2), Vector2(3, 4), 0.5f, &curve), Vector2(3, 4));
    EXPECT_EQ(Easing::Ease(c, Vector3(1, 2, 3), Vector3(4, 5, 6), 0.5f, &curve), Vector3(4, 5, 6));
    EXPECT_EQ(Easing::Ease(c, Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), 0.8f, &curve), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Easing::Ease(c, Color::Black(), Color::White(), 0.5f, &curve), Color::White());
    EXPECT_EQ(Easing::Ease(c, Rect(0, 0, 1, 1), Rect(4, 4, 2, 2), 0.5f, &curve), Rect(4, 4, 2, 2));
    const DoubleColor pair = Easing::Ease(c, DoubleColor::black(), DoubleColor::white(), 0.5f, &curve);
    EXPECT_EQ(pair, DoubleColor::white());
}

TEST(Easing, CustomCurveAtFactorOneEndsExactlyOnTheEndValue) {
    // from + (to - from) * 1 misses these ends in float (0.7 -> 0.1 gives 0.100000024).
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const EaseTypes c = EaseTypes::Custom;
    // Proves that the chosen ends still expose the rounding. If Lerp hit 0.1 by itself, the checks
    // below would pass without showing that the end value is handled specially.
    ASSERT_NE(Host::Mathf::Lerp(0.7f, 0.1f, 1.0f), 0.1f) << "the ends no longer show the fault";
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // 1.5 lies past the curve's last key and has to give the same exact end as 1.
    for (float t : {1.0f, 1.5f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Easing::Ease(c, 0.7f, 0.1f, t, &curve), 0.1f);
        EXPECT_EQ(Easing::Ease(c, Vector2(0.7f, 0.7f), Vector2(0.1f, 0.1f), t, &curve), Vector2(0.1f, 0.1f));
        EXPECT_EQ(Easing::Ease(c, Vector3(0.7f, 0.7f, 0.7f), Vector3(0.1f, 0.2f, 0.1f), t, &curve),
                  Vector3(0.1f, 0.2f, 0.1f));
        EXPECT_EQ(
            Easing::Ease(c, Vector4(0.7f, 0.7f, 0.7f, 0.7f), Vector4(0.1f, 0.1f, 0.1f, 0.1f), t, &curve),
            Vector4(0.1f, 0.1f, 0.1f, 0.1f));
        EXPECT_EQ(Easing::Ease(c, Color(0.7f, 0.7f, 0.7f, 0.7f), Color(0.1f, 0.1f, 0.1f, 0.1f), t, &curve),
                  Color(0.1f, 0.1f, 0.1f, 0.1f));
        EXPECT_EQ(Easing::Ease(c, Rect(0.7f, 0.7f, 0.7f, 0.7f), Rect(0.1f, 0.1f, 0.1f, 0.1f), t, &curve),
                  Rect(0.1f, 0.1f, 0.1f, 0.1f));
        const DoubleColor from(Color(0.7f, 0.7f, 0.7f, 0.7f), Color(0.7f, 0.7f, 0.7f, 0.7f));
        const DoubleColor to(Color(0.1f, 0.1f, 0.1f, 0.1f), Color(0.1f, 0.1f, 0.1f, 0.1f));
        EXPECT_EQ(Easing::Ease(c, from, to, t, &curve), to);
        // The custom quaternion blend normalises its result, and that could shift the last bits.
        // At factor 1 the end rotation must come back unchanged.
        EXPECT_EQ(Easing::Ease(c, Quaternion::Identity(), q, t, &curve, RotationModes::Fast), q);
    }
}

TEST(Easing, CustomCurveBlendsLinearlyByItsValue) {
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);  // half speed
    const EaseTypes c = EaseTypes::Custom;
    // With a curve, time 1 is not snapped to the end value. The curve is 0.5 there, so the blend
    // stops at 8 * 0.5 = 4.
    EXPECT_FLOAT_EQ(Easing::Ease(c, 0.0f, 8.0f, 1.0f, &curve), 4.0f);
    EXPECT_EQ(Easing::Ease(c, Rect(0, 0, 0, 0), Rect(8, 4, 2, 6), 1.0f, &curve), Rect(4, 2, 1, 3));
    // Quaternions take the normalised blend whatever the mode.
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // Even Fast gives a unit rotation here, unlike the same mode without a curve. Both modes land
    // halfway, at 45 degrees.
    for (RotationModes mode : {RotationModes::Fast, RotationModes::Around360}) {
        const Quaternion q = Easing::Ease(c, a, b, 1.0f, &curve, mode);
        EXPECT_NEAR(QuaternionLength(q), 1.0f, 1e-5f);
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    }
}

// float and int take the end value at once, even at time 0, while Vector3 falls back to the linear
// blend. A tween refuses to start in this state, so the case matters for direct calls to Ease.
TEST(Easing, CustomWithoutCurveJumpsForNumbersAndIsLinearOtherwise) {
    for (float t : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2.0f, 7.0f, t, nullptr), 7.0f);
        EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2, 7, t, nullptr), 7);
        EXPECT_EQ(Easing::Ease(EaseTypes::Custom, Vector3(0, 0, 0), Vector3(10, 20, 30), t, nullptr),
                  Easing::Get(EaseTypes::Linear, Vector3(0, 0, 0), Vector3(10, 20, 30), t));
    }
    EXPECT_EQ(Easing::Ease(EaseTypes::Custom, Vector3(0, 0, 0), Vector3(10, 20, 30), 0.3f, nullptr),
              Vector3(3, 6, 9));
}

// A NaN factor counts as 0. A clamp made of plain comparisons could let it through, and the NaN
// would then spread into the value being animated.
TEST(Easing, CustomCurveWithBrokenValuesStaysAtTheStart) {
    const AnimationCurve nan = Through({{0, std::nanf("")}, {1, std::nanf("")}});
    EXPECT_EQ(Easing::Ease(EaseTypes::Custom, 2.0f, 7.0f, 0.5f, &nan), 2.0f);
    EXPECT_EQ(Easing::Ease(EaseTypes::Custom, Vector2(1, 1), Vector2(5, 5), 0.5f, &nan), Vector2(1, 1));
}

TEST(Easing, NonCustomKindsIgnoreTheCurve) {
    // This curve is 1 at every time. If QuadIn consulted it, the first check would give 8 instead
    // of 8 * 0.25 = 2.
    const AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    EXPECT_EQ(Easing::Ease(EaseTypes::QuadIn, 0.0f, 8.0f, 0.5f, &curve), 2.0f);
    EXPECT_EQ(Easing::Ease(EaseTypes::QuadIn, Color::Black(), Color::White(), 0.5f, &curve),
              Color(0.25f, 0.25f, 0.25f, 1.0f));
}

// --- The generic blend -----------------------------------------------------------------------

TEST(Easing, GenericBlendDispatchesOnEveryTweenableType) {
    const EaseTypes q = EaseTypes::QuadIn;
    const auto m = RotationModes::Fast;
    // Naming the type in angle brackets selects the template instead of an overload, so these
    // lines test its choice by type. Each expected value is a quarter of the way.
    EXPECT_EQ(Easing::Ease<float>(q, 0.0f, 8.0f, 0.5f, nullptr, m), 2.0f);
    EXPECT_EQ(Easing::Ease<int>(q, 0, 8, 0.5f, nullptr, m), 2);
    EXPECT_EQ(Easing::Ease<Vector2>(q, {0, 0}, {8, 4}, 0.5f, nullptr, m), Vector2(2, 1));
    EXPECT_EQ(Easing::Ease<Vector3>(q, {0, 0, 0}, {8, 4, 0}, 0.5f, nullptr, m), Vector3(2, 1, 0));
    EXPECT_EQ(Easing::Ease<Vector4>(q, {0, 0, 0, 0}, {8, 4, 0, 4}, 0.5f, nullptr, m), Vector4(2, 1, 0, 1));
    EXPECT_EQ(Easing::Ease<Color>(q, Color::Clear(), Color::White(), 0.5f, nullptr, m),
              Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Easing::Ease<Rect>(q, {0, 0, 0, 0}, {8, 4, 4, 8}, 0.5f, nullptr, m), Rect(2, 1, 1, 2));

    // The rotation mode reaches the quaternion blend.
    const Quaternion from = Quaternion::Euler(0, 0, 350), to = Quaternion::Euler(0, 0, 10);
    EXPECT_EQ(Easing::Ease<Quaternion>(EaseTypes::Linear, from, to, 0.5f, nullptr, RotationModes::Around360),
              Easing::Get(EaseTypes::Linear, from, to, 0.5f, RotationModes::Around360));
    EXPECT_EQ(Easing::Ease<Quaternion>(EaseTypes::Linear, from, to, 0.5f, nullptr, RotationModes::Fast),
              Easing::Get(EaseTypes::Linear, from, to, 0.5f));

    // Both colours of a pair, each by itself.
    const DoubleColor pair =
        Easing::Ease<DoubleColor>(q, DoubleColor(Color::Clear(), Color::White()),
                                  DoubleColor(Color::White(), Color::Clear()), 0.5f, nullptr, m);
    // The first colour rises from 0 to 0.25 while the second falls from 1 to 0.75. Opposite
    // directions reveal a blend that mixes up the two halves.
    EXPECT_EQ(pair, DoubleColor(Color(0.25f, 0.25f, 0.25f, 0.25f), Color(0.75f, 0.75f, 0.75f, 0.75f)));
}

TEST(Easing, GenericBlendOfRectOffsetsDeliversTheBlendedRecord) {
    auto from = std::make_shared<RectOffset>(0, 0, 0, 0);
    const auto to = std::make_shared<RectOffset>(8, 4, -8, 0);
    const RectOffsetRef result =
        Easing::Ease<RectOffsetRef>(EaseTypes::QuadIn, from, to, 0.5f, nullptr, RotationModes::Fast);
    ASSERT_NE(result, nullptr);
    // The template keeps the in-place rule of Get: the record returned is the from record itself,
    // now holding a quarter of each change.
    EXPECT_EQ(result.get(), from.get());
    EXPECT_EQ(*result, RectOffset(2, 1, -2, 0));
}

// A type outside the tweenable set compiles but yields its value-initialised default, neither
// start nor end, even at time 1. Tweens of such types are refused when they are started.
TEST(Easing, GenericBlendOfAnUntweenableTypeIsItsDefault) {
    EXPECT_EQ(Easing::Ease<double>(EaseTypes::Linear, 1.0, 3.0, 0.5f, nullptr, RotationModes::Fast), 0.0);
    EXPECT_EQ(Easing::Ease<std::string>(EaseTypes::Linear, "a", "b", 1.0f, nullptr, RotationModes::Fast), "");
}
