// InputManager: arrow keys and the primary button, both recognisers in both orientations, the block
// switch, and the class-wide lists.

#include "services/input_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/input/screen.h"

using Host::InputScript;
using Host::KeyCode;
using Host::ScreenOrientation;
using Host::TouchPhase;
using Host::Vector2;
using OrvaneEngine::InputManager;

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Each notification writes one letter: S touch-screen, L R U D the directions.
class InputManagerTest : public ::testing::Test {
protected:
    // The order matters: the manager takes its swipe threshold from the screen height when it is
    // made, so the size is set before `Instance()`. A height of 800 gives 800 / 5 = 160.
    void SetUp() override {
        Host::Screen::SetSize(480, 800);  // portrait; swipe threshold 160
        Host::Screen::SetOrientation(ScreenOrientation::Portrait);
        // The lists are static and outlive a test, so handlers left by an earlier one would write
        // letters too.
        ClearLists();
        InputManager::OnTouchScreen.Add([this] { heard += "S"; });
        InputManager::OnTouchLeft.Add([this] { heard += "L"; });
        InputManager::OnTouchRight.Add([this] { heard += "R"; });
        InputManager::OnTouchUp.Add([this] { heard += "U"; });
        InputManager::OnTouchDown.Add([this] { heard += "D"; });
        manager = InputManager::Instance();
        // Touches are checked on their own here; one case below shows the simulated click beside them.
        input.SetSimulateMouseWithTouches(false);
    }
    // The handlers capture this fixture; left in the static lists, they would be called on a
    // destroyed object by a later test.
    void TearDown() override {
        ClearLists();
        Host::Screen::Reset();
    }
    static void ClearLists() {
        for (Host::Delegate<>* list :
             {&InputManager::OnTouchScreen, &InputManager::OnTouchLeft, &InputManager::OnTouchRight,
              &InputManager::OnTouchUp, &InputManager::OnTouchDown})
            list->Clear();
    }
    // Runs the script to its end (and two frames more) and answers what was heard.
    std::string Run(const InputScript& script) {
        // Drops letters from an earlier run, so one test can call this several times and compare
        // each result by itself.
        heard.clear();
        input.SetScript(script);
        engine.StepUntil([this] { return input.ScriptFinished(); }, kDt, 60);
        engine.StepFrames(2, kDt);
        return heard;
    }
    // Builds a four-frame drag: landing at `from`, half way, at `to`, then lifting at `to`. From
    // (100, 100) to (261, 100) the middle frame is at (180.5, 100).
    static InputScript Swipe(Vector2 from, Vector2 to) {
        InputScript s;
        s.At(0).Touch(0, from, TouchPhase::Began);
        s.At(1).Touch(0, (from + to) * 0.5f, TouchPhase::Moved);
        s.At(2).Touch(0, to, TouchPhase::Moved);
        s.At(3).Touch(0, to, TouchPhase::Ended);
        return s;
    }
    // Lands and lifts at the same point on consecutive frames, so there is no movement for a swipe
    // to be read from.
    static InputScript Tap(Vector2 at) {
        InputScript s;
        s.At(0).Touch(0, at, TouchPhase::Began);
        s.At(1).Touch(0, at, TouchPhase::Ended);
        return s;
    }

    TestSupport::EditorSession editor;  // the framework logger writes
    Host::Engine engine;
    Host::InputSystem& input = engine.GetOrAddSystem<Host::InputSystem>();
    InputManager* manager = nullptr;
    std::string heard;
};

}  // namespace

TEST_F(InputManagerTest, SwipeThresholdIsAFifthOfTheScreenHeightInWholePixels) {
    EXPECT_FLOAT_EQ(manager->dragDistance, 160.0f);
    // Resizing does not touch the first manager; a second component is created to read the new
    // height.
    Host::Screen::SetSize(480, 854);
    Host::GameObject* other = Host::GameObject::Create("second");
    EXPECT_FLOAT_EQ(other->AddComponent<InputManager>()->dragDistance, 170.0f);  // 170.8 rounded down
    EXPECT_EQ(manager->mobileInput, InputManager::MobileInput::TAP);
    EXPECT_FALSE(manager->BLOCK_INPUT);
}

// In the expected strings a recognised arrow gives S followed by its direction, while a click
// gives S alone. A click and an arrow in one frame therefore give two S and one direction.
TEST_F(InputManagerTest, KeysAndThePrimaryButton) {
    struct Case {
        const char* name;
        std::function<void(InputScript&)> script;
        std::string heard;
    };
    const std::vector<Case> cases = {
        {"left arrow", [](auto& s) { s.At(0).Key(KeyCode::LeftArrow); }, "SL"},
        {"right arrow", [](auto& s) { s.At(0).Key(KeyCode::RightArrow); }, "SR"},
        {"up arrow", [](auto& s) { s.At(0).Key(KeyCode::UpArrow); }, "SU"},
        {"down arrow", [](auto& s) { s.At(0).Key(KeyCode::DownArrow); }, "SD"},
        {"up and left in one frame: left only",
         [](auto& s) {
             // Both keys go down in the same frame, which tests precedence: left is reported and
             // up is dropped, with a single S.
             s.At(0).KeyDown(KeyCode::UpArrow).KeyDown(KeyCode::LeftArrow);
             s.At(1).KeyUp(KeyCode::UpArrow).KeyUp(KeyCode::LeftArrow);
         },
         "SL"},
        {"held arrow counts once",
         [](auto& s) { s.At(0).KeyDown(KeyCode::RightArrow), s.At(5).KeyUp(KeyCode::RightArrow); }, "SR"},
        {"click",
         [](auto& s) {
             s.At(0).Click({10, 10});
         },
         "S"},
        {"click and an arrow in one frame",
         [](auto& s) {
             // Down is pressed here and not released by the script, which is why the loop releases
             // all input after each row.
             s.At(0).Click({10, 10}).KeyDown(KeyCode::DownArrow);
         },
         "SSD"},
        {"another key", [](auto& s) { s.At(0).Key(KeyCode::A); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputScript script;
        // The row's function fills a fresh script, so no steps carry over from the row before.
        c.script(script);
        EXPECT_EQ(Run(script), c.heard);
        // Without this a key still held from one row would not count as newly pressed in the next.
        input.ReleaseAll();
    }
}

TEST_F(InputManagerTest, BlockedManagerRaisesNothingFromItsFrameStep) {
    // Ending the game is what sets the block; the script then tries a click, an arrow and a touch
    // while it is on.
    manager->OnGameEnded();
    EXPECT_TRUE(manager->BLOCK_INPUT);
    InputScript script;
    script.At(0).Click({10, 10}).Key(KeyCode::LeftArrow);
    script.At(3).Touch(0, {100, 100}, TouchPhase::Began);
    EXPECT_EQ(Run(script), "");
    // The first run went through tap mode; this one repeats the check for the swipe recogniser.
    manager->mobileInput = InputManager::MobileInput::SWIP;
    EXPECT_EQ(Run(Swipe({100, 100}, {400, 100})), "");

    // The same swipe now gets through, which shows that the silence above came from the block and
    // not from the script.
    manager->OnGameStarted();
    EXPECT_EQ(Run(Swipe({100, 100}, {400, 100})), "SR");
}

// The block stops the manager's own frame step, but a recogniser called directly still raises the
// touch-screen notification and holds back the direction. Unblocked, a tap at x = 100 in portrait
// would give "SD".
TEST_F(InputManagerTest, ARecogniserRunWhileBlockedRaisesOnlyTouchScreen) {
    InputScript script;
    script.At(0).Touch(0, {100, 100}, TouchPhase::Began);
    manager->BLOCK_INPUT = true;
    input.SetScript(script);
    engine.Step(kDt);
    // Cleared after the frame, so what is heard next comes from the direct call. The touch that
    // began in that frame is still the current input.
    heard.clear();
    manager->TapDetection();
    EXPECT_EQ(heard, "S");
}

TEST_F(InputManagerTest, SwipesBeyondTheThresholdRaiseTheirDirection) {
    struct Case {
        const char* name;
        Vector2 from, to;
        std::string heard;
        const char* log;  // nullptr: nothing logged
    };
    // The comparison is strict: moving 160 pixels is not a swipe, 161 is. The longer axis picks
    // the direction, and equal lengths count as vertical: (200, 200) is up, while (200, 150) is
    // right.
    const std::vector<Case> cases = {
        {"exactly the threshold on both axes", {100, 100}, {260, 260}, "", nullptr},
        {"one pixel more to the right", {100, 100}, {261, 100}, "SR", "Right Swipe"},
        {"left", {300, 100}, {139, 100}, "SL", "Left Swipe"},
        {"up, silently", {100, 100}, {100, 261}, "SU", nullptr},
        {"down", {100, 500}, {100, 339}, "SD", "Down Swipe"},
        {"diagonal tie is vertical", {100, 100}, {300, 300}, "SU", nullptr},
        {"mostly horizontal", {100, 100}, {300, 250}, "SR", "Right Swipe"},
    };
    manager->mobileInput = InputManager::MobileInput::SWIP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::LogCapture log;
        EXPECT_EQ(Run(Swipe(c.from, c.to)), c.heard);
        // For a row without a log text the expected list stays empty, so the comparison also
        // proves that nothing was logged at Info level.
        std::vector<std::string> expected;
        if (c.log) expected.push_back(c.log);
        EXPECT_EQ(log.Messages(Host::LogLevel::Info), expected);
    }
}

TEST_F(InputManagerTest, SwipesAreTheSameInLandscape) {
    Host::Screen::SetSize(800, 480);
    Host::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    manager->mobileInput = InputManager::MobileInput::SWIP;
    // The threshold stays the one of the screen the manager was made on.
    EXPECT_EQ(Run(Swipe({100, 100}, {261, 100})), "SR");
    // Both swipes move 161 pixels, one past the 160 taken from the portrait height of 800. Unlike
    // taps, they keep their meaning in landscape.
    EXPECT_EQ(Run(Swipe({100, 300}, {100, 139})), "SD");
}

TEST_F(InputManagerTest, TapsChooseByHalfAndOrientation) {
    struct Case {
        const char* name;
        int width, height;
        ScreenOrientation orientation;
        float x;
        std::string heard;
    };
    // The screen is split at half its width, and the centre line belongs to the right half: with a
    // width of 480, x = 239.5 is left and 240 is right. Portrait maps the halves to down and up,
    // landscape-left to left and right.
    const std::vector<Case> cases = {
        {"portrait, left half", 480, 800, ScreenOrientation::Portrait, 100, "SD"},
        {"portrait, centre line", 480, 800, ScreenOrientation::Portrait, 240, "SU"},
        {"portrait, just left of centre", 480, 800, ScreenOrientation::Portrait, 239.5f, "SD"},
        {"landscape-left, left half", 800, 480, ScreenOrientation::LandscapeLeft, 100, "SL"},
        {"landscape-left, centre line", 800, 480, ScreenOrientation::LandscapeLeft, 400, "SR"},
        {"landscape-right behaves like portrait", 800, 480, ScreenOrientation::LandscapeRight, 700, "SU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::Screen::SetSize(c.width, c.height);
        Host::Screen::SetOrientation(c.orientation);
        EXPECT_EQ(Run(Tap({c.x, 50})), c.heard);
    }
}

// The finger lands at x = 100, in the left half, and ends at 400, in the right half. A single "SD"
// shows that the later frames add no second tap.
TEST_F(InputManagerTest, InTapModeAMovingFingerCountsOnlyOnTheFrameItLanded) {
    EXPECT_EQ(Run(Swipe({100, 100}, {400, 100})), "SD");
}

TEST_F(InputManagerTest, ASimulatedClickAddsItsOwnTouchScreen) {
    // The fixture turns this off. With it on, the touch also acts as the primary button, which
    // brings the extra S before the tap's own "SD".
    input.SetSimulateMouseWithTouches(true);
    EXPECT_EQ(Run(Tap({100, 50})), "SSD");
}

TEST_F(InputManagerTest, TouchPositionsHoldOneTouchAndEmptyWhenItEnds) {
    manager->mobileInput = InputManager::MobileInput::SWIP;
    InputScript script;
    script.At(0).Touch(0, {10, 10}, TouchPhase::Began);
    // Three moves, to x = 11, 12 and 13.
    for (int i = 1; i <= 3; ++i)
        script.At(static_cast<uint64_t>(i)).Touch(0, {10.0f + i, 10}, TouchPhase::Moved);
    script.At(4).Touch(0, {20, 10}, TouchPhase::Ended);
    input.SetScript(script);
    // Plays frames 0 to 3, so the finger is still down when the list is checked. Its three entries
    // match the three moves.
    engine.StepFrames(4, kDt);
    EXPECT_EQ(manager->touchPositions.size(), 3u);
    EXPECT_EQ(manager->touchPositions.back(), Host::Vector3(13, 10, 0));
    // The fifth frame plays the lift at x = 20: the list empties, but the first and last positions
    // stay readable.
    engine.Step(kDt);
    EXPECT_TRUE(manager->touchPositions.empty());
    EXPECT_EQ(manager->lastTouch, Host::Vector3(20, 10, 0));
    EXPECT_EQ(manager->firstTouch, Host::Vector3(10, 10, 0));
}

TEST_F(InputManagerTest, ModeSetBeforeAnyInstanceCreatesOne) {
    // A host reference reads as null once its object is destroyed, whereas the raw `manager`
    // pointer would dangle.
    Host::Ref<InputManager> first(manager);
    InputManager::DestroySingleton();
    // A frame is stepped before the check so that the destruction has taken effect.
    engine.Step(kDt);
    ASSERT_EQ(first.Get(), nullptr);
    InputManager::SetMobileInputType(InputManager::MobileInput::SWIP);
    EXPECT_EQ(InputManager::Instance()->mobileInput, InputManager::MobileInput::SWIP);
}

TEST_F(InputManagerTest, HandlersMayUnsubscribeWhileCalledAndDuplicatesRunTwice) {
    ClearLists();
    int calls = 0;
    // Declared before the handler because the lambda has to read the id that `Add` returns; it is
    // captured by reference and filled in before any call.
    Host::ListenerId id = 0;
    id = InputManager::OnTouchLeft.Add([&] {
        ++calls;
        InputManager::OnTouchLeft.Remove(id);
    });
    auto twice = [&] { calls += 10; };
    InputManager::OnTouchLeft.Add(twice);
    InputManager::OnTouchLeft.Add(twice);
    InputScript script;
    script.At(0).Key(KeyCode::LeftArrow);
    script.At(2).Key(KeyCode::LeftArrow);
    Run(script);
    // The first press runs the self-removing handler and both copies of `twice`: 1 + 20. On the
    // second press the copies alone remain, adding 20. Removal during the call must not skip the
    // handlers behind it.
    EXPECT_EQ(calls, 1 + 20 + 20);
}
