// The immediate-mode GUI: boxes drawn from OnGUI are recorded with their rectangle, text and style;
// calls elsewhere are refused; GUI rectangles have a top-left origin.

#include <gtest/gtest.h>

#include <functional>

#include "host/render/font.h"
#include "host/render/render_system.h"
#include "host/render/texture.h"
#include "host/ui/gui.h"
#include "host/ui/gui_system.h"
#include "ui_scene_test.h"

using Host::GUI;
using Host::GUIStyle;
using Host::Rect;
using Host::TextAnchor;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Runs `draw` from its OnGUI (or from its Update when asked).
struct Painter : Host::Behaviour {
    // May be empty; both callers test it first, since calling an empty std::function throws.
    std::function<void()> draw;
    bool fromUpdate = false;
    void Update() override {
        if (fromUpdate && draw) draw();
    }
    void OnGUI() override {
        if (!fromUpdate && draw) draw();
    }
};

class Gui : public ::testing::Test {
protected:
    Host::Engine engine;
    Painter* painter = Host::GameObject::Create("painter")->AddComponent<Painter>();
    // The GUI colours are static and outlive the engine of a test, so without this the tints set
    // by one test would carry over into the next.
    void TearDown() override { GUI::ResetState(); }
};

TEST_F(Gui, BoxesFromOnGuiAreRecordedForTheFrame) {
    // This is a copy of the skin's box style, so the changes below leave the skin as it was.
    GUIStyle style = GUI::Skin().Box();
    style.SetFontSize(18).SetAlignment(TextAnchor::MiddleCenter).SetBorder({6, 6, 6, 6});
    style.Normal().SetTextColor(Host::Color::White());
    painter->draw = [&] {
        GUI::Box({260, 1180, 200, 30}, "Press again to Quit !", style);
        GUI::Label({0, 0, 100, 20}, "fps");
    };
    engine.Step(kDt);
    // Held by value, so the list does not depend on what later frames record.
    const auto boxes = GUI::RecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rect, Rect(260, 1180, 200, 30));
    EXPECT_EQ(boxes[0].text, "Press again to Quit !");
    EXPECT_EQ(boxes[0].style.FontSize(), 18);
    EXPECT_EQ(boxes[0].style.Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(boxes[0].style.Border(), Host::RectOffset(6, 6, 6, 6));
    EXPECT_EQ(boxes[0].textColor, Host::Color::White());
    // The label counts as a draw but not as a box, hence two draws against one box.
    EXPECT_EQ(GUI::RecordedDraws().size(), 2u);

    // Nothing is kept: a frame that draws nothing records nothing.
    painter->draw = nullptr;
    engine.Step(kDt);
    EXPECT_TRUE(GUI::RecordedDraws().empty());
}

TEST_F(Gui, ColoursTintWhatIsDrawn) {
    // These are set outside OnGUI and must still hold when the frame draws. The text comes out as
    // style x content x colour: (1, 1, 0, 1) x (1, 0, 0, 1) x (1, 1, 1, 0.5) = (1, 0, 0, 0.5). The
    // background follows its own colour in the same way, to (0, 0, 1, 0.5).
    GUI::SetColor({1, 1, 1, 0.5f});
    GUI::SetContentColor({1, 0, 0, 1});
    GUI::SetBackgroundColor({0, 0, 1, 1});
    GUIStyle style;
    style.Normal().SetTextColor({1, 1, 0, 1});
    painter->draw = [&] { GUI::Box({0, 0, 10, 10}, "x", style); };
    engine.Step(kDt);
    ASSERT_EQ(GUI::RecordedBoxes().size(), 1u);
    EXPECT_EQ(GUI::RecordedBoxes()[0].textColor, Host::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(GUI::RecordedBoxes()[0].backgroundColor, Host::Color(0, 0, 1, 0.5f));
}

TEST_F(Gui, CallsOutsideOnGuiDrawNothing) {
    engine.GetOrAddSystem<Host::GuiSystem>();
    Host::LogCapture capture;
    painter->fromUpdate = true;
    painter->draw = [] {
        GUI::Box({0, 0, 10, 10}, "a");
        GUI::Box({0, 0, 10, 10}, "b");
    };
    engine.Step(kDt);
    EXPECT_TRUE(GUI::RecordedDraws().empty());
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 1);  // once per frame, not once per call
    EXPECT_TRUE(capture.Contains("OnGUI"));
    // The frame is over, so the limit of one message starts afresh and this call is reported as
    // the second error.
    GUI::Box({0, 0, 10, 10}, "between frames");
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
}

TEST_F(Gui, FirstCallEverMadeFromOnGuiCounts) {
    // Unlike the test above, no GuiSystem is added beforehand: a box from the very first OnGUI
    // must be recorded all the same.
    painter->draw = [] { GUI::Box({0, 0, 10, 10}, "first"); };
    engine.Step(kDt);
    EXPECT_EQ(GUI::RecordedBoxes().size(), 1u);
}

TEST_F(Gui, BoxesAreDrawnOverTheFrameFromTheTopLeft) {
    Host::Screen::SetSize(200, 100);
    // The render system has to exist before the step, or there would be no rendered frame to
    // capture.
    auto& render = engine.GetOrAddSystem<Host::RenderSystem>();
    GUIStyle style;
    style.Normal().SetBackground(Host::Texture::Solid(1, 1, Host::Color::Red()));
    // On a screen 100 high, a box from 10 to 30 below the top covers y = 70 to 90 counted from the
    // bottom, and x = 10 to 60.
    painter->draw = [&] { GUI::Box({10, 10, 50, 20}, "", style); };
    engine.Step(kDt);
    const auto frame = render.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // Low green is required as well as high red, so that a white or yellow pixel does not pass.
    const auto red = [&](int x, int y) {
        return frame->GetPixel(x, y).r > 0.9f && frame->GetPixel(x, y).g < 0.1f;
    };
    EXPECT_TRUE(red(12, 88));  // 10 px below the top edge is y = 90 counted from the bottom
    // Near the opposite corner of the box, so that its size is checked and not just its position.
    EXPECT_TRUE(red(58, 72));
    EXPECT_FALSE(red(12, 15));  // where an unflipped box would be
    EXPECT_FALSE(red(65, 80));
    Host::Screen::Reset();
}

TEST(GuiRect, TopLeftOriginBecomesBottomLeft) {
    Host::Screen::SetSize(480, 800);
    // The new y is screen height - y - height: 800 - 760 - 40 = 0. The height has to be subtracted
    // because y named the top edge before and names the bottom edge afterwards.
    EXPECT_EQ(GUI::ToScreenRect({380, 760, 100, 40}), Rect(380, 0, 100, 40));
    EXPECT_EQ(GUI::ToScreenRect({0, 0, 480, 800}), Rect(0, 0, 480, 800));
    Host::Screen::Reset();
}

TEST(GuiStyle, CalcSizeIsTheTextPlusPadding) {
    const auto font = Host::Font::Default();
    ASSERT_NE(font, nullptr);
    GUIStyle style;
    style.SetFontSize(18).SetPadding({4, 6, 2, 3}).SetBorder({6, 6, 6, 6});
    // The padding adds 4 + 6 = 10 to the width and 2 + 3 = 5 to the height. The border of 6 adds
    // nothing; it concerns the background picture.
    const Host::Vector2 text = font->MeasureText("Hello", 18);
    EXPECT_EQ(style.CalcSize("Hello"), Host::Vector2(text.x + 10, text.y + 5));
    // An empty text keeps one line's height; the default size stands in for 0.
    EXPECT_FLOAT_EQ(style.CalcSize("").y, font->LineHeight(18) + 5);
    style.SetFontSize(0);
    EXPECT_EQ(style.CalcSize("Hello"),
              Host::Vector2(font->MeasureText("Hello", GUIStyle::kDefaultFontSize).x + 10,
                            font->MeasureText("Hello", GUIStyle::kDefaultFontSize).y + 5));
}

TEST(GuiStyle, CalcHeightWrapsOnlyWithWordWrap) {
    const auto font = Host::Font::Default();
    ASSERT_NE(font, nullptr);
    GUIStyle style;
    style.SetFontSize(16).SetPadding({5, 5, 1, 1});
    const std::string text = "a rather long line of words that cannot fit";
    // Without word wrap the width of 80 has no influence: the text stays on one line, plus 1 + 1
    // of vertical padding.
    const float oneLine = style.CalcHeight(text, 80);
    EXPECT_FLOAT_EQ(oneLine, font->MeasureText(text, 16).y + 2);
    style.SetWordWrap(true);
    // The text wraps at what the padding leaves of the width, 80 - 5 - 5 = 70.
    EXPECT_FLOAT_EQ(style.CalcHeight(text, 80), font->MeasureWrapped(text, 16, 70).y + 2);
    // Makes sure the text really breaks at this width; otherwise the check above could hold with
    // no wrapping at all.
    EXPECT_GT(style.CalcHeight(text, 80), oneLine);
}

TEST(GuiSkin, BoxStyleIsCentredOnABackground) {
    const Host::GUISkin skin;
    EXPECT_EQ(skin.Box().Alignment(), TextAnchor::UpperCenter);
    // The background is what sets a box apart from a label, whose default style has none.
    EXPECT_NE(skin.Box().Normal().Background(), nullptr);
    EXPECT_EQ(skin.Label().Normal().Background(), nullptr);
}

}  // namespace
