#include "host/render/font.h"

#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "host/core/log.h"

using namespace Host;

namespace {
std::shared_ptr<Font> DefaultFont() {
    auto font = Font::Default();
    EXPECT_NE(font, nullptr) << "the DejaVu fonts must be installed";
    return font;
}
}  // namespace

TEST(Font, MeasuresLinesAndTheWidestOne) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    const float line = font->LineHeight(20);
    EXPECT_GT(line, 20);
    const Vector2 one = font->MeasureText("Score", 20);
    const Vector2 two = font->MeasureText("Score\nBest score", 20);
    EXPECT_FLOAT_EQ(one.y, line);
    EXPECT_FLOAT_EQ(two.y, 2 * line);
    EXPECT_FLOAT_EQ(two.x, font->LineWidth("Best score", 20));
    EXPECT_GT(two.x, one.x);
    // Bigger sizes are wider.
    EXPECT_GT(font->MeasureText("Score", 40).x, 1.8f * one.x);
}

TEST(Font, WrapsAtSpacesAndInsideLongWords) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    const float width = font->LineWidth("slice the", 20) + 1;
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"slice the wood", {"slice the", "wood"}},
        {"slice\nthe", {"slice", "the"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(font->SplitLines(c.text, 20, width), c.lines) << c.text;
    const auto broken = font->SplitLines("abcdefghijklmnopqrstuvwxyz", 20, width);
    ASSERT_GT(broken.size(), 1u);
    std::string joined;
    for (const auto& l : broken) {
        EXPECT_LE(font->LineWidth(l, 20), width);
        joined += l;
    }
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    // A multi-byte character is never split.
    for (const auto& l : font->SplitLines("ééééééééééééééééééééééé", 20, width))
        EXPECT_EQ(l.size() % 2, 0u);
}

TEST(Font, UnreadableFontIsReportedAndAnswersNothing) {
    TestSupport::TempFolder folder;
    folder.Write("bad.ttf", "not a font");
    for (const std::string& path : {folder.File("missing.ttf"), folder.File("bad.ttf")}) {
        LogCapture log;
        EXPECT_EQ(Font::Load(path), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read font '" + path + "'"));
    }
}

TEST(Font, SizesOutOfRangeMeasureNothing) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->LineHeight(0), 0);
    EXPECT_EQ(font->MeasureText("x", -5).x, 0);
}
