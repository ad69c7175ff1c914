/*
 * Checks a seeded random generator for a repeatable raw sequence, for the exact ends of its
 * integer and float ranges, and for geometric and colour samples that stay within their limits.
 * The tests use fixed seeds, so the draws are the same on each run and the statistical tolerances
 * cannot fail by bad luck now and then. One test also drives the shared generator behind the
 * static functions and compares it with a local one that has the same seed.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "host/math/random.h"

namespace Host {
namespace {

[[nodiscard]] std::vector<std::uint32_t> Draw(Rng& rng, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(rng.NextU32());
    return out;
}

TEST(Rng, MatchesThePublishedPcg32Sequence) {
    // pcg32_srandom_r(&rng, 42, 54) in the reference implementation: the same values on every machine.
    Rng rng(42, 54);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    EXPECT_EQ(Draw(rng, 6), expected);
}

TEST(Rng, SameSeedSameSequence) {
    // The third seed differs by one only, so that neighbouring seeds are shown to give different
    // sequences.
    Rng a(1234), b(1234), c(1235);
    const std::vector<std::uint32_t> first = Draw(a, 8);
    EXPECT_EQ(first, Draw(b, 8));
    EXPECT_NE(first, Draw(c, 8));
    a.Seed(1234);
    EXPECT_EQ(Draw(a, 8), first) << "reseeding restarts the sequence";
    // Each generator advances its own state, so it does not matter which of the two draws is
    // evaluated first.
    Rng copy = a;
    EXPECT_EQ(Draw(copy, 4), Draw(a, 4)) << "a copy carries on from the same state";

    // The static functions share one generator that outlives this test, so each check below seeds
    // it first instead of relying on what ran before.
    Random::SetSeed(1234);
    EXPECT_EQ(Draw(Random::Generator(), 8), first);
    Random::InitState(-5);
    const float v = Random::Value();
    Random::InitState(-5);
    EXPECT_EQ(Random::Value(), v);
    // As 32 bits, -5 is 0xFFFFFFFB. Sign-extended to 64 bits it is 0xFFFFFFFFFFFFFFFB, a different
    // seed and so a different first draw.
    Rng unsignedLookAlike(static_cast<std::uint32_t>(-5));
    Random::InitState(-5);
    EXPECT_NE(Random::NextU32(), unsignedLookAlike.NextU32()) << "negative seeds are sign-extended";
}

TEST(Rng, IntRangeExcludesItsUpperBound) {
    Rng rng(99);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) {
        const int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Each value is expected 30000 / 3 = 10000 times with a standard deviation of about 82, so 500
    // leaves roughly six deviations of room.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 500);

    struct Case {
        int min, max;
    };
    // The span from INT_MIN to INT_MAX is 2^32 - 1 and does not fit in an int. The last two ranges
    // hold a single value each, INT_MAX - 1 and -7.
    const Case cases[] = {{-2, 2}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-7, -6}};
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const int v = rng.Range(c.min, c.max);
            ASSERT_TRUE(v >= c.min && v < c.max) << v << " from [" << c.min << ", " << c.max << ")";
        }
    }
    // A span of 3e9 does not divide 2^32: a plain modulo would make the lowest 1.29e9 values twice as
    // likely (60% of draws instead of 43%).
    constexpr int kTop = static_cast<int>(INT_MIN + 3000000000LL);
    // 1294967296 is 2^32 - 3000000000, the number of values a modulo would reach twice. The sums
    // are made in long long because 3e9 exceeds an int; the results fit again.
    constexpr int kLowEnd = static_cast<int>(INT_MIN + 1294967296LL);
    int low = 0;
    for (int i = 0; i < 10000; ++i) low += rng.Range(INT_MIN, kTop) < kLowEnd ? 1 : 0;
    EXPECT_NEAR(low / 10000.0, 1294967296.0 / 3e9, 0.03);

    EXPECT_EQ(rng.Range(5, 5), 5) << "an empty range answers min";
    // A reversed range is treated like an empty one: it answers its first argument and does not
    // swap the two.
    EXPECT_EQ(rng.Range(5, 3), 5);
}

TEST(Rng, FloatRangeIncludesBothEnds) {
    // Seeds whose first draw is the lowest and the highest 24-bit value, found by search.
    constexpr std::uint64_t kFirstDrawIsZero = 15621964;
    constexpr std::uint64_t kFirstDrawIsOne = 7263974;
    EXPECT_EQ(Rng(kFirstDrawIsZero).Value(), 0.0f);
    EXPECT_EQ(Rng(kFirstDrawIsOne).Value(), 1.0f);
    struct Case {
        float min, max;
    };
    // The width of the third range, 6.8e38, is more than a float can hold, so computing max - min
    // directly would give infinity. The last range is reversed: the lowest draw must still give
    // the first argument, 5, and the highest the second, 2.
    const Case cases[] = {{0.1f, 0.3f}, {-1.6f, 1.6f}, {-3.4e38f, 3.4e38f}, {5.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        EXPECT_EQ(Rng(kFirstDrawIsZero).Range(c.min, c.max), c.min);
        EXPECT_EQ(Rng(kFirstDrawIsOne).Range(c.min, c.max), c.max);
        Rng rng(3);
        // The reversed range needs its ends sorted before the bounds check.
        const float lo = Mathf::Min(c.min, c.max), hi = Mathf::Max(c.min, c.max);
        for (int i = 0; i < 1000; ++i) {
            const float v = rng.Range(c.min, c.max);
            ASSERT_TRUE(v >= lo && v <= hi) << v;
        }
    }
    Rng rng(3);
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(Rng, GeometricSamplesStayInsideAndAreUniform) {
    Rng rng(2024);
    constexpr int kSamples = 20000;
    // Squared lengths reveal how the samples are spread along the radius, which the bounds checks
    // inside the loop cannot show.
    float sumSqr = 0, sumZ = 0, sumCircleSqr = 0;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 inside = rng.InsideUnitSphere();
        ASSERT_LE(inside.Magnitude(), 1.0f) << inside;
        sumSqr += inside.SqrMagnitude();
        const Vector2 disc = rng.InsideUnitCircle();
        ASSERT_LE(disc.Magnitude(), 1.0f) << disc;
        sumCircleSqr += disc.SqrMagnitude();
        const Vector3 on = rng.OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f) << on;
        sumZ += on.z;
        ASSERT_NEAR(rng.RotationUniform().Magnitude(), 1.0f, 1e-5f);
    }
    // Uniform in the ball: E[r^2] = 3/5 (a uniform radius would give 1/3); in the disc 1/2.
    EXPECT_NEAR(sumSqr / kSamples, 0.6f, 0.01f);
    EXPECT_NEAR(sumCircleSqr / kSamples, 0.5f, 0.01f);
    // By symmetry the mean z on a sphere is 0. With 20000 samples its standard deviation is about
    // 0.004, so 0.02 catches a lean towards one pole.
    EXPECT_NEAR(sumZ / kSamples, 0.0f, 0.02f);
}

TEST(Rng, ColorHsvIsOpaqueByDefaultAndInRange) {
    Rng rng(5);
    for (int i = 0; i < 500; ++i) {
        const Color c = rng.ColorHSV();
        ASSERT_EQ(c.a, 1.0f);
        ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1) << c;
        // The arguments are pairs of limits for hue, saturation, value and alpha. The largest
        // channel of an HSV colour equals its value, so a value of at most 0.25 bounds all three
        // channels.
        const Color dark = rng.ColorHSV(0, 1, 0, 1, 0, 0.25f, 0.5f, 0.5f);
        ASSERT_LE(dark.MaxColorComponent(), 0.25f);
        ASSERT_EQ(dark.a, 0.5f);
    }
}

}  // namespace
}  // namespace Host
