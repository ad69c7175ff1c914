// BackButtonManager: the press-again window with the exit and load actions, the fixed marks at which
// the count falls back, and the text box.

#include "services/back_button_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/platform/application.h"
#include "host/ui/gui.h"
#include "services/orvane.h"
#include "services/toast.h"

using OrvaneEngine::BackButtonManager;
using OrvaneEngine::Orvane;
using OrvaneEngine::Toast;

namespace {

// A quarter second is exact in binary, so game time lands on the 5-second marks exactly.
constexpr float kDt = 0.25f;

class BackButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvane::ResetClassState();
        Host::Screen::SetSize(480, 800);
        manager = BackButtonManager::Instance();
    }
    void TearDown() override {
        Orvane::ResetClassState();
        Host::Screen::Reset();
    }
    // One back press: down on one frame, up on the next.
    void Press() {
        input.KeyEvent(Host::KeyCode::Escape, true);
        engine.Step(kDt);
        input.KeyEvent(Host::KeyCode::Escape, false);
        engine.Step(kDt);
    }
    // Frames until the game time at the start of the frame is `seconds`.
    void AdvanceTo(double seconds) {
        while (Host::Time::GameTimeAsDouble() + kDt <= seconds) engine.Step(kDt);
    }
    [[nodiscard]] static std::string ToastText() { return Toast::Instance()->text; }

    Host::Engine engine;
    Host::InputSystem& input = engine.GetOrAddSystem<Host::InputSystem>();
    BackButtonManager* manager = nullptr;
};

}  // namespace

TEST_F(BackButtonTest, ExitActionAsksOnceThenQuits) {
    BackButtonManager::SetActionExit("");
    Press();
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_TRUE(Toast::IsVisible());
    EXPECT_EQ(ToastText(), "Press again to Quit !");
    EXPECT_FALSE(Host::Application::IsQuitRequested());
    Press();
    EXPECT_TRUE(Host::Application::IsQuitRequested());
}

TEST_F(BackButtonTest, ExitActionShowsTheCallersMessage) {
    BackButtonManager::SetActionExit("Back again to leave Tavrel");
    Press();
    EXPECT_EQ(ToastText(), "Back again to leave Tavrel");
}

TEST_F(BackButtonTest, PressesEitherSideOfAMarkBothAsk) {
    BackButtonManager::SetActionExit("");  // window ends at 5 s
    AdvanceTo(4.5);
    Press();  // frames at 4.75 (press) and 5.0
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    engine.Step(kDt);  // 5.25: past the mark, the count falls back
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
    Toast::Dispose();
    Press();  // 5.5
    EXPECT_FALSE(Host::Application::IsQuitRequested());
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_TRUE(Toast::IsVisible());
}

TEST_F(BackButtonTest, MarksComeAtFixedIntervalsNotAfterTheFirstPress) {
    AdvanceTo(3.0);
    Press();
    AdvanceTo(5.0);
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    engine.Step(kDt);  // 5.25 > 5: back to 0, two seconds after the press
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
    EXPECT_FLOAT_EQ(manager->time, 10.25f);
}

TEST_F(BackButtonTest, WindowStandsStillWhileTimeIsFrozen) {
    Press();
    Host::Time::SetTimeScale(0.0f);
    engine.StepFrames(100, kDt);
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    Host::Time::SetTimeScale(1.0f);
}

TEST_F(BackButtonTest, PressWithoutActionOnlyCounts) {
    Press();
    Press();
    Press();
    EXPECT_EQ(BackButtonManager::GetClickCount(), 3);
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_FALSE(Host::Application::IsQuitRequested());
}

TEST_F(BackButtonTest, SetActionReplacesTheAction) {
    int runs = 0;
    BackButtonManager::SetActionExit("");
    BackButtonManager::SetAction([&] { ++runs; });
    Press();
    Press();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(Host::Application::IsQuitRequested());
}

TEST_F(BackButtonTest, LoadActionLeavesTheSceneOnTheSecondPress) {
    int menuBuilt = 0;
    int changes = 0;
    Host::SceneManager::RegisterScene("Menu", [&] { ++menuBuilt; });
    Orvane::onSceneChanged.Add([&] { ++changes; });
    BackButtonManager::SetActionLoadLevel("Menu", "Press again for the menu");
    Press();
    EXPECT_EQ(ToastText(), "Press again for the menu");
    EXPECT_EQ(menuBuilt, 0);
    Press();
    EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
    engine.StepFrames(3, kDt);
    EXPECT_EQ(menuBuilt, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_FALSE(Toast::IsVisible());
    EXPECT_EQ(BackButtonManager::Instance(), manager) << "the manager survives the load";
    Press();  // the action stays installed and starts over
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_EQ(menuBuilt, 1);
}

TEST_F(BackButtonTest, TextBoxIsDrawnAtTheBottomCentreWhileShown) {
    Host::Screen::SetSize(481, 800);  // half the width in whole pixels: 240
    manager->text = "Paused";
    engine.Step(kDt);
    EXPECT_TRUE(Host::GUI::RecordedBoxes().empty());
    manager->showText = true;
    engine.Step(kDt);
    const auto boxes = Host::GUI::RecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Paused");
    EXPECT_EQ(boxes[0].rect, Host::Rect(140, 700, 200, 30));
}
