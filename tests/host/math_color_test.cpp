/*
 * Pins how a float colour behaves and how it converts to bytes, hex text, hue-saturation-value and
 * printed text. The float colour may hold values outside 0 to 1, and the byte and hex forms clamp
 * them. The conversions are tested as round trips where that is possible, and against worked
 * values where rounding or clamping decides the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/math/color.h"

namespace Host {
namespace {

TEST(Color, ConstructorsAndNamedColours) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color::Clear().a, 0.0f);
    EXPECT_EQ(Color::Black(), Color(0, 0, 0));
    EXPECT_EQ(Color::Gray(), Color::Grey());
    EXPECT_EQ(Color(Vector4(1, 2, 3, 4)), Color(1, 2, 3, 4));
    EXPECT_EQ(Vector4(Color(1, 2, 3, 4)), Vector4(1, 2, 3, 4));
}

// Lerp treats t = 7 as 1, while the unclamped form at t = 2 doubles `to` and goes past 1. The
// arithmetic operators work on the alpha channel too.
TEST(Color, LerpBlendsAlphaTooAndClampsT) {
    const Color from(0, 0, 0, 0), to(1, 0.5f, 0.25f, 1);
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, 7.0f), to);
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2, 1, 0.5f, 2));
    EXPECT_EQ(Color(1, 0.5f, 0, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(2.0f * Color(0.25f, 0, 0, 0.5f), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color(1, 1, 1, 1) / 4.0f - Color(0.25f, 0, 0, 0), Color(0, 0.25f, 0.25f, 0.25f));
    EXPECT_NEAR(Color::White().Grayscale(), 1.0f, 1e-6f);
}

TEST(Color, Color32RoundTripsEveryByte) {
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        // Green and alpha get values of their own: for v = 10 the bytes are 10, 245, 10, 5.
        const Color32 c(b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2));
        // Asserts, so a broken conversion stops at the first bad byte and does not repeat for the
        // rest.
        ASSERT_EQ(Color32(Color(c)), c) << "byte " << v;
    }
    struct Case {
        float in;
        std::uint8_t out;
    };
    // Rounds to the nearest byte: 0.5 * 255 = 127.5 gives 128, and 0.498 * 255 = 126.99 gives 127,
    // where cutting off would give 126. NaN must give a definite 0.
    const Case cases[] = {{0.5f, 128}, {0.498f, 127}, {-1.0f, 0}, {2.0f, 255}, {NAN, 0}, {1.0f, 255}};
    for (const Case& c : cases) EXPECT_EQ(Color32(Color(c.in, 0, 0, 0)).r, c.out) << "from " << c.in;
}

TEST(Color, ToHexIsUpperCaseRRGGBBAA) {
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHex(), "FF8000FF");
    EXPECT_EQ(Color(Color32(0xE7, 0xA9, 0x00, 0xFF)).ToHex(), "E7A900FF");
    EXPECT_EQ(Color::Clear().ToHex(), "00000000");
    // Channels are clamped before they are written: 3 gives FF, -1 gives 00, 0.2 * 255 = 51 gives
    // 33, and 0.5 gives 80.
    EXPECT_EQ(Color(3, -1, 0.2f, 0.5f).ToHex(), "FF003380");
}

TEST(Color, HsvRoundTripAndHueWraps) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a turn. For (0.6, 0.2, 0.4) the spread is 0.4, so s = 0.4 / 0.6 = 2/3
    // and the hue is (0.2 - 0.4) / 0.4 / 6 = -0.0833, which wraps to 0.9167. Greys have no hue and
    // answer 0.
    const Case cases[] = {
        {Color::Red(), 0, 1, 1},
        {Color::Green(), 1.0f / 3, 1, 1},
        {Color::Blue(), 2.0f / 3, 1, 1},
        {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
        {Color(0.2f, 0.2f, 0.2f), 0, 0, 0.2f},
        {Color(0.6f, 0.2f, 0.4f), 0.9166667f, 2.0f / 3, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rgb);
        // Start values outside the valid range, so an output that is not written fails the checks.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());
    EXPECT_EQ(Color::HSVToRGB(NAN, 1, 1), Color::Red()) << "a bad hue must not index past the six sectors";
}

TEST(Color, Prints) {
    std::ostringstream os;
    os << Color(1, 0.5f, 0) << ' ' << Color32(1, 2, 3, 4);
    EXPECT_EQ(os.str(), "RGBA(1, 0.5, 0, 1) RGBA(1, 2, 3, 4)");
}

}  // namespace
}  // namespace Host
