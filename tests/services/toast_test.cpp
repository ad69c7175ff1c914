// Toast: showing and hiding on game time, the overlapping-toast rule, scene changes, the nine
// positions and the drawn box.

#include "services/toast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input/screen.h"
#include "host/ui/gui.h"
#include "services/orvane.h"

using OrvaneEngine::Orvane;
using OrvaneEngine::Toast;
using Position = OrvaneEngine::Toast::Position;

namespace {

constexpr float kDt = 0.25f;

class ToastTest : public ::testing::Test {
protected:
    // Toast and Orvane keep static state, and the default position depends on the screen, so both
    // start from known values. TearDown also restores the time scale that one test sets to zero.
    void SetUp() override {
        Orvane::ResetClassState();
        Host::Screen::SetSize(480, 800);
    }
    void TearDown() override {
        Orvane::ResetClassState();
        Host::Screen::Reset();
        Host::Time::SetTimeScale(1.0f);
    }
    // Rounds to the nearest whole frame: 1.5 s become 6 frames.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / kDt + 0.5f), kDt); }

    Host::Engine engine;
};

}  // namespace

TEST_F(ToastTest, ShowsForItsLengthOfGameTime) {
    struct Case {
        const char* name;
        std::function<void()> make;
        float seconds;
    };
    const std::vector<Case> cases = {
        {"default length", [] { Toast::MakeText("a"); }, Toast::LENGHT_SHORT},
        {"given length", [] { Toast::MakeText("b", 1.5f); }, 1.5f},
        {"given position", [] { Toast::MakeText("c", Position::TopLeft); }, Toast::LENGHT_SHORT},
        {"long, at a position", [] { Toast::MakeText("d", Toast::LENGHT_LONG, Position::Center); }, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        EXPECT_TRUE(Toast::IsVisible());
        // Stops one frame short of the end. For 1.5 s the toast is still up after five frames and
        // goes on the sixth, with its text cleared.
        Seconds(c.seconds - kDt);
        EXPECT_TRUE(Toast::IsVisible());
        Seconds(kDt);
        EXPECT_FALSE(Toast::IsVisible());
        EXPECT_EQ(Toast::Instance()->text, "");
    }
}

TEST_F(ToastTest, AnEarlierToastsHideAlsoHidesTheNewerOne) {
    Toast::MakeText("A");
    Seconds(2.0f);
    Toast::MakeText("B");
    EXPECT_EQ(Toast::Instance()->text, "B");
    // B has been up for just 1 s, but the hide scheduled for A falls due and isn't cancelled by
    // the newer toast, so B goes with it.
    Seconds(1.0f);
    EXPECT_FALSE(Toast::IsVisible());
}

TEST_F(ToastTest, StaysUpWhileTheGameIsPausedAndGoesAtOnceOnDispose) {
    Toast::MakeText("paused");
    // The hide waits on game time, which stands still here, so 10 s of frames don't bring it
    // closer. Dispose doesn't wait for it.
    Host::Time::SetTimeScale(0.0f);
    Seconds(10.0f);
    EXPECT_TRUE(Toast::IsVisible());
    Toast::Dispose();
    EXPECT_FALSE(Toast::IsVisible());
}

TEST_F(ToastTest, SceneChangeThroughTheFacadeHidesIt) {
    Host::SceneManager::RegisterScene("Next", [] {});
    // The 60 s length rules out the toast's own hide, so it can disappear within three frames only
    // through the scene change.
    Toast::MakeText("bye", 60.0f);
    Orvane::LoadLevelAfterDelay("Next", 0.0f);
    engine.StepFrames(3, kDt);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Next");
    EXPECT_FALSE(Toast::IsVisible());
    Toast::MakeText("hello again");
    EXPECT_TRUE(Toast::IsVisible()) << "the toast kept across the load still works";
}

TEST_F(ToastTest, NinePositionsOnTheScreen) {
    struct Case {
        Position position;
        float x, y;
    };
    // 480 x 800 screen, 100 x 40 box.
    const std::vector<Case> cases = {
        {Position::TopLeft, 0, 0},         {Position::TopRight, 380, 0},
        {Position::TopCenter, 190, 0},     {Position::BottomLeft, 0, 760},
        {Position::BottomRight, 380, 760}, {Position::BottomCenter, 190, 760},
        {Position::Center, 190, 380},      {Position::CenterLeft, 0, 380},
        {Position::CenterRight, 380, 380}, {static_cast<Position>(42), 7, -5},
    };
    // Right is 480 - 100 = 380 and bottom is 800 - 40 = 760. Centred values are 240 - 50 = 190
    // across and 400 - 20 = 380 down. A value outside the enum leaves the given x and y, 7 and -5,
    // as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        EXPECT_EQ(Toast::FindScreenPosition(c.position, {7, -5, 100, 40}, 480, 800),
                  Host::Rect(c.x, c.y, 100, 40));
    }
    // Halves of odd screens drop their remainder; the box's own half does not.
    EXPECT_EQ(Toast::FindScreenPosition(Position::Center, {0, 0, 101, 41}, 481, 801),
              Host::Rect(240 - 50.5f, 400 - 20.5f, 101, 41));
}

TEST_F(ToastTest, DrawsAStyledBoxMeasuredFromItsText) {
    // A frame with no toast draws nothing and doesn't build the style either. The style comes into
    // being with the first toast drawn.
    engine.Step(kDt);
    EXPECT_TRUE(Host::GUI::RecordedBoxes().empty());
    EXPECT_FALSE(Toast::Style().has_value());

    Toast::MakeText("Press again to Quit !");
    engine.Step(kDt);
    const auto boxes = Host::GUI::RecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const Host::GuiDraw& box = boxes[0];
    EXPECT_EQ(box.text, "Press again to Quit !");
    EXPECT_EQ(box.style.FontSize(), 18);
    EXPECT_EQ(box.style.Alignment(), Host::TextAnchor::MiddleCenter);
    EXPECT_EQ(box.style.Border(), Host::RectOffset(6, 6, 6, 6));
    EXPECT_EQ(box.style.Normal().TextColor(), Host::Color::White());
    const Host::Vector2 size = box.style.CalcSize("Press again to Quit !");
    // The default place is bottom centre: the box is 5 higher than the measured text, is centred
    // on x = 240 and rests on the lower edge at y = 800.
    EXPECT_EQ(box.rect, Host::Rect(240 - size.x / 2, 800 - (size.y + 5), size.x, size.y + 5));
    EXPECT_EQ(Toast::Instance()->position, box.rect);
    ASSERT_TRUE(Toast::Style().has_value());
}

TEST_F(ToastTest, AStyleSetBeforeTheFirstDrawIsKept) {
    Host::GUIStyle big;
    big.SetFontSize(40);
    // The first draw may fill in a default style only where none is set, so the font size must
    // stay 40 and not become the default 18.
    Toast::SetStyle(big);
    Toast::MakeText("big", Position::TopLeft);
    engine.Step(kDt);
    const auto boxes = Host::GUI::RecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style.FontSize(), 40);
    EXPECT_EQ(boxes[0].rect.x, 0.0f);
}
