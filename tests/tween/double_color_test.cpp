/*
 * Checks a pair of colours that can be read and written by index and combined channel by channel.
 * An index other than 0 or 1 logs an error, gives transparent black on reading and leaves the pair
 * alone on writing.
 */
#include "tween/double_color.h"

#include <gtest/gtest.h>

#include "host/core/log.h"

using Host::Color;
using OrvaneEngine::Interpolations::DoubleColor;

TEST(DoubleColor, IndexZeroAndOneAreTheColoursAndOthersChangeNothing) {
    Host::LogCapture capture;
    DoubleColor pair(Color::Red(), Color::Blue());
    EXPECT_EQ(pair[0], Color::Red());
    EXPECT_EQ(pair[1], Color::Blue());
    pair[1] = Color::Green();
    EXPECT_EQ(pair.Second(), Color::Green());

    pair[2] = Color::White();
    pair[-1] = Color::White();
    EXPECT_EQ(pair, DoubleColor(Color::Red(), Color::Green()));
    // A bad read after a bad write still reads transparent black.
    EXPECT_EQ(pair[5], Color());
    const DoubleColor& constant = pair;
    EXPECT_EQ(constant[2], Color());
    // Two writes and two reads were out of range, one of the reads through the const operator, and
    // each logs once.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 4);
    EXPECT_TRUE(capture.Contains("index 2 is out of range"));
}

TEST(DoubleColor, ArithmeticActsOnEveryChannelOfBoth) {
    const DoubleColor a(Color(0.5f, 0.25f, 1, 1), Color(0, 0, 0, 0));
    const DoubleColor b(Color(0.5f, 1, 1, 0.5f), Color(1, 2, 3, 4));
    // Sums and differences aren't clamped to the range 0 to 1: channels of 2, 4 and -4 must
    // survive.
    EXPECT_EQ(a + b, DoubleColor(Color(1, 1.25f, 2, 1.5f), Color(1, 2, 3, 4)));
    EXPECT_EQ(a - b, DoubleColor(Color(0, -0.75f, 0, 0.5f), Color(-1, -2, -3, -4)));
    EXPECT_EQ(b * 2.0f, DoubleColor(Color(1, 2, 2, 1), Color(2, 4, 6, 8)));
    EXPECT_EQ(b / 2.0f, DoubleColor(Color(0.25f, 0.5f, 0.5f, 0.25f), Color(0.5f, 1, 1.5f, 2)));
    EXPECT_EQ(DoubleColor::red(), DoubleColor(Color(1, 0, 0, 1), Color(1, 0, 0, 1)));
    EXPECT_EQ(DoubleColor::black().First(), Color(0, 0, 0, 1));
}
