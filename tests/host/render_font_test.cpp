/*
 * Exercises text measuring, wrapping, shaping and the choice of a face for each piece of a line,
 * using the fonts installed on the machine. Expected widths are taken from the font's own
 * LineWidth instead of fixed numbers, so measuring, wrapping and rendering are checked against
 * each other. A test that needs the default font stops at once when it is absent, and the script
 * table also needs the fallback faces.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "host/core/log.h"
#include "host/render/font.h"

using namespace Host;

namespace {
// ASSERT macros return without a value, so they cannot be used in a function that returns one. A
// failure is recorded here, and each caller asserts again before it uses the pointer.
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
    // Heights add up by line, while the width is that of the widest line alone.
    EXPECT_FLOAT_EQ(two.y, 2 * line);
    EXPECT_FLOAT_EQ(two.x, font->LineWidth("Best score", 20));
    EXPECT_GT(two.x, one.x);
    // Bigger sizes are wider.
    EXPECT_GT(font->MeasureText("Score", 40).x, 1.8f * one.x);
}

TEST(Font, WrapsAtSpacesAndInsideLongWords) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    // Just enough room for "slice the" and one unit more, so "slice the wood" has to break after
    // its second word. The space at the break ends up in neither line. A newline breaks even where
    // the text would have fitted, and an empty text still gives one empty line.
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
    // Without a space to break at, the word itself is cut. Joining the pieces must give back the
    // alphabet, so no letter is lost or repeated and no hyphen is added.
    const auto broken = font->SplitLines("abcdefghijklmnopqrstuvwxyz", 20, width);
    ASSERT_GT(broken.size(), 1u);
    std::string joined;
    for (const auto& l : broken) {
        EXPECT_LE(font->LineWidth(l, 20), width);
        joined += l;
    }
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    // A multi-byte character is never split.
    for (const auto& l : font->SplitLines("ééééééééééééééééééééééé", 20, width)) EXPECT_EQ(l.size() % 2, 0u);
}

TEST(Font, UnreadableFontIsReportedAndAnswersNothing) {
    TestSupport::TempFolder folder;
    folder.Write("bad.ttf", "not a font");
    // The first path was never written and the second holds no font data; both give null and the
    // same message.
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

// Every script the game speaks: which face draws each piece of a line.
TEST(Font, LinesAreCutIntoRunsOfTheFaceThatHasTheirGlyphs) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(Font::Fallbacks().size(), 5u) << "install fonts-noto-core and fonts-noto-cjk";
    struct Case {
        const char* line;
        std::vector<std::pair<std::string, std::string>> runs;  // (text, script) per run
        std::vector<bool> primary;                              // drawn by the default face
    };
    // Spaces, digits and punctuation have no script of their own and mostly join the run beside
    // them: "स्कोर 12" stays one Deva run. A change of face still cuts the line, so the "?" after
    // the Thai word becomes a Zyyy run drawn by the default face, while the one after "है" stays
    // with its word. A line of digits and spaces alone is Zyyy.
    const Case cases[] = {
        {"Play again", {{"Play again", "Latn"}}, {true}},
        {"Нажмите ещё раз!", {{"Нажмите ещё раз!", "Cyrl"}}, {true}},
        {"Tiếng Việt", {{"Tiếng Việt", "Latn"}}, {true}},
        {"12 ", {{"12 ", "Zyyy"}}, {true}},
        {"स्कोर 12", {{"स्कोर 12", "Deva"}}, {false}},
        {"क्या Tavrel है?", {{"क्या ", "Deva"}, {"Tavrel ", "Latn"}, {"है?", "Deva"}}, {false, true, false}},
        {"ชอบ Tavrel ไหม?",
         {{"ชอบ ", "Thai"}, {"Tavrel ", "Latn"}, {"ไหม", "Thai"}, {"?", "Zyyy"}},
         {false, true, false, true}},
        {"ゲームオーバー", {{"ゲームオーバー", "Kana"}}, {false}},
        {"再按一次退出！", {{"再按一次退出！", "Hani"}}, {false}},
        {"게임 오버", {{"게임 오버", "Hang"}}, {false}},
        {"খেলা শেষ", {{"খেলা শেষ", "Beng"}}, {false}},
        {"ஆட்டம் முடிந்தது", {{"ஆட்டம் முடிந்தது", "Taml"}}, {false}},
    };
    for (const Case& c : cases) {
        const std::vector<Font::Run> runs = font->Runs(c.line);
        // Must stop here on a mismatch, because the loop below indexes the expected lists by the
        // actual run count.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.line;
            // Compares the characters, as `script` is a C string and its address says nothing.
            EXPECT_STREQ(runs[i].script, c.runs[i].second.c_str()) << c.line;
            // Identity of the pointer tells the faces apart: a run drawn by the default face
            // points back to the font that was asked.
            EXPECT_EQ(runs[i].face == font.get(), c.primary[i]) << c.line << " run " << i;
        }
        EXPECT_EQ(font->MissingGlyphs(c.line), 0) << c.line;
        EXPECT_GT(font->LineWidth(c.line, 20), 0) << c.line;
    }
}

TEST(Font, CountsWhatNoFaceCanDrawAndSurvivesBrokenText) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    // The literal is split because a hex escape takes every hex digit that follows: "\x80b" would
    // be read as one escape.
    EXPECT_EQ(font->MissingGlyphs("a\xEE\x80\x80"
                                  "b"),
              1);  // U+E000, private use: nobody has it
    // Line breaks and tabs are not drawn, so they do not count as missing.
    EXPECT_EQ(font->MissingGlyphs("\n\t"), 0);
    // Truncated and stray bytes read as U+FFFD one byte at a time; nothing is read past the end.
    for (const std::string& broken :
         {std::string("\xE0\xA4"), std::string("\x80\x80x"), std::string("\xF0\x9F\x98")}) {
        // The results are dropped on purpose: the test asks that both calls return, not how the
        // broken text is cut or how wide it is.
        EXPECT_NO_FATAL_FAILURE((void)font->Runs(broken));
        EXPECT_NO_FATAL_FAILURE((void)font->LineWidth(broken, 12));
    }
}

TEST(Font, ComplexScriptsAreShapedAsWholeRuns) {
    auto font = DefaultFont();
    ASSERT_NE(font, nullptr);
    // Ka + virama + ssa forms one conjunct glyph when shaped as Devanagari: narrower than its three
    // parts measured one by one.
    const float conjunct = font->LineWidth("क्ष", 40);
    const float parts = font->LineWidth("क", 40) + font->LineWidth("्", 40) + font->LineWidth("ष", 40);
    EXPECT_GT(conjunct, 0);
    // Unshaped, the whole would be about as wide as its parts, so the factor asks for a clear
    // difference and not a rounding one.
    EXPECT_LT(conjunct, parts * 0.8f);

    SDL_Surface* mixed = font->RenderLine("क्या Tavrel है?", 24);
    ASSERT_NE(mixed, nullptr);
    // A surface is a whole number of pixels wide while LineWidth is fractional, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(static_cast<float>(mixed->w), font->LineWidth("क्या Tavrel है?", 24), 1.0f);
    // The surface belongs to the caller. An empty line gives null, so there is nothing to free
    // after the next call.
    SDL_FreeSurface(mixed);
    EXPECT_EQ(font->RenderLine("", 24), nullptr);
}
