// Input: frame edges for buttons and keys, touch phases across frames, touch-as-pointer simulation,
// scripts, and the neutral answers without an input system.

#include "host/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"

using Host::Input;
using Host::InputScript;
using Host::InputSystem;
using Host::KeyCode;
using Host::TouchPhase;
using Host::Vector2;

namespace {

// Time expectations below are written as multiples of this step: three frames come to 3 * kDt =
// 0.05 s.
constexpr float kDt = 1.0f / 60.0f;

// Owns the engine and drives it by hand, so a test decides when a frame happens. Scripts and
// direct feeds go into `input`, and the results are read back through the static `Input`
// functions.
class InputFrames : public ::testing::Test {
protected:
    Host::Engine engine;
    // Initialised from `engine`, so it has to stay declared after it: members are built in
    // declaration order.
    InputSystem& input = engine.GetOrAddSystem<InputSystem>();

    // Runs `frames` frames and describes each with `describe`, read while the frame's state holds.
    std::vector<std::string> Run(int frames, const std::function<std::string()>& describe) {
        // Describes after the step, so entry 0 is what the first frame after the call shows, not
        // the state before it.
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            engine.Step(kDt);
            out.push_back(describe());
        }
        return out;
    }

    // Each case on a clean slate: everything held is let go between cases.
    template <class Cases>
    void RunCases(const Cases& cases, const std::function<std::string()>& describe) {
        // The cases share one engine, so leftovers of one case would leak into the next. The block
        // after the expectation clears them and proves it.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            InputScript script;
            c.script(script);
            // Frame numbers in a script count from here, so At(0) is the next step although
            // earlier cases have already run frames.
            input.SetScript(script);
            // The length of the expected list is the number of frames run: four strings mean four
            // steps. A case that wants to prove that nothing more happens adds a quiet frame at
            // the end.
            EXPECT_EQ(Run(static_cast<int>(c.frames.size()), describe), c.frames);
            input.ReleaseAll();
            // Two steps are needed. The first still shows the up edges and the Canceled touches
            // that ReleaseAll causes, and a canceled touch is still listed in that frame. The
            // second shows the empty state checked below.
            engine.StepFrames(2, kDt);
            EXPECT_EQ(Input::TouchCount(), 0);
            EXPECT_FALSE(Input::AnyKey());
        }
    }
};

// "H" held, "D" went down, "U" went up, "-" nothing.
std::string Button0() {
    // The letters are added in a fixed order, so the press frame reads "HD". The release frame
    // reads "U" without "H", because the button no longer counts as held there.
    std::string s;
    if (Input::GetMouseButton(0)) s += "H";
    if (Input::GetMouseButtonDown(0)) s += "D";
    if (Input::GetMouseButtonUp(0)) s += "U";
    return s.empty() ? "-" : s;
}

// The same letters as Button0, read for the Escape key.
std::string Escape() {
    std::string s;
    if (Input::GetKey(KeyCode::Escape)) s += "H";
    if (Input::GetKeyDown(KeyCode::Escape)) s += "D";
    if (Input::GetKeyUp(KeyCode::Escape)) s += "U";
    return s.empty() ? "-" : s;
}

// The switch has no default, so a compiler can warn when a phase is added. The "?" after it
// answers a value that matches none of the cases.
const char* PhaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// The touches of the frame as "id:Phase" joined by spaces, "none" when there is no touch.
std::string Fingers() {
    // Keeps the order in which Touches() lists the fingers, so the expected strings pin that order
    // as well as the phases.
    std::string s;
    for (const auto& t : Input::Touches()) {
        if (!s.empty()) s += " ";
        s += std::to_string(t.fingerId) + ":" + PhaseName(t.phase);
    }
    return s.empty() ? "none" : s;
}

// A script and what one description reads on each frame it runs.
struct ScriptCase {
    // Shown in the failure trace, since many cases run through the same expectation.
    const char* name;
    // Fills a fresh script; it is called once, before the first frame of the case.
    std::function<void(InputScript&)> script;
    // One entry for each frame to run, in order.
    std::vector<std::string> frames;
};

// A button shows at most one edge a frame. When a second change is queued for the same frame it
// waits for the next one, so a fast click cannot vanish between two reads.
TEST_F(InputFrames, PointerEdgesLastOneFrame) {
    const std::vector<ScriptCase> cases = {
        {"press, hold, release",
         [](InputScript& s) {
             s.At(0).PointerDown({10, 10});
             // Nothing is queued for frame 1, so it shows the plain "H" between the two edges.
             s.At(2).PointerUp();
         },
         {"HD", "H", "U", "-"}},
        {"press and release queued for one frame come out on two",
         [](InputScript& s) {
             // Click queues both the press and the release for frame 1. The press shows there as
             // "HD" and the release is put off to frame 2 as "U".
             s.At(1).Click({10, 10});
         },
         {"-", "HD", "U", "-"}},
        {"release, press again between two frames",
         [](InputScript& s) {
             s.At(0).PointerDown({10, 10});
             // The release takes frame 1, so the press moves to frame 2. Without that delay the
             // button would read as held throughout and the second press would be lost.
             s.At(1).PointerUp().PointerDown({20, 20});
         },
         {"HD", "U", "HD", "H"}},
        {"a second press while held is no new edge",
         [](InputScript& s) {
             s.At(0).PointerDown({10, 10});
             // The button is already down, so frame 1 reads "H" and not "HD".
             s.At(1).PointerDown({10, 10});
         },
         {"HD", "H", "H"}},
        {"a release without a press is nothing", [](InputScript& s) { s.At(0).PointerUp(); }, {"-", "-"}},
    };
    RunCases(cases, Button0);
}

// Covers a key tapped in one call and a key held by separate events, and checks that the any-key
// answers follow the same edges.
TEST_F(InputFrames, KeyEdgesAndAnyKey) {
    InputScript script;
    // Queues press and release together, so it spreads over frames 0 and 1 like a pointer click.
    script.At(0).Key(KeyCode::Escape);
    script.At(3).KeyDown(KeyCode::Escape).KeyDown(KeyCode::Escape);  // a repeat from the keyboard
    script.At(4).KeyUp(KeyCode::Escape);
    input.SetScript(script);
    std::vector<std::string> any;
    const auto frames = Run(6, [&] {
        // Recorded inside the description callback, so both lists describe the same frame. On the
        // release frames 1 and 4 the entry is empty: a key going up counts neither as held nor as
        // down.
        any.push_back(std::string(Input::AnyKeyDown() ? "d" : "") + (Input::AnyKey() ? "h" : ""));
        return Escape();
    });
    EXPECT_EQ(frames, (std::vector<std::string>{"HD", "U", "-", "HD", "U", "-"}));
    EXPECT_EQ(any, (std::vector<std::string>{"dh", "", "", "dh", "", ""}));
}

// Pointer buttons and the Mouse key codes share one state. Button 1 is fed as a pointer and read
// as a key, then Mouse2 is fed as a key and read as a button.
TEST_F(InputFrames, PointerButtonsAreKeysToo) {
    InputScript script;
    script.At(0).PointerDown({5, 5}, 1);
    script.At(1).KeyDown(KeyCode::Mouse2);
    input.SetScript(script);
    engine.Step(kDt);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    // Button 1 has not been released, but its down edge belonged to the frame before.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Mouse1));
}

TEST_F(InputFrames, OneStateForTheWholeFrame) {
    // Events fed during a frame show in the next one, never halfway through the current one.
    struct Reader : Host::Behaviour {
        // One entry for each Update, so three steps must leave three entries.
        std::vector<bool> seen;
        void Update() override { seen.push_back(Input::GetMouseButtonDown(0)); }
    };
    auto* reader = Host::GameObject::Create("reader")->AddComponent<Reader>();
    engine.Step(kDt);
    // Fed directly between two steps, without a script. The check before the next step shows that
    // the visible state has not changed yet.
    input.PointerMoved({3, 4});
    input.PointerButton(0, true);
    EXPECT_FALSE(Input::GetMouseButton(0));
    engine.Step(kDt);
    engine.Step(kDt);
    // The button stays down in the third step, but its down edge shows in the second one alone.
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Input::MousePosition(), Host::Vector3(3, 4, 0));
}

// Phases follow from what happened to a finger since the last frame. Cases cover frames without
// events, several events in one frame, and more than one finger.
TEST_F(InputFrames, TouchPhasesAcrossFrames) {
    const std::vector<ScriptCase> cases = {
        {"land, rest, move, lift",
         [](InputScript& s) {
             s.At(0).Touch(0, {100, 100}, TouchPhase::Began);
             // Frame 1 gets no event for the finger, which is still down, so it reports
             // Stationary.
             s.At(2).Touch(0, {100, 150}, TouchPhase::Moved);
             s.At(3).Touch(0, {100, 150}, TouchPhase::Ended);
         },
         {"0:Began", "0:Stationary", "0:Moved", "0:Ended", "none"}},
        {"a move back to where it was is stationary",
         [](InputScript& s) {
             s.At(0).Touch(0, {100, 100}, TouchPhase::Began);
             // The phase compares where the finger stands at the end of the frame with the frame
             // before: 100 to 120 and back to 100 is no movement.
             s.At(1).Touch(0, {120, 100}, TouchPhase::Moved).Touch(0, {100, 100}, TouchPhase::Moved);
         },
         {"0:Began", "0:Stationary"}},
        {"landing and lifting between two frames",
         [](InputScript& s) {
             // Both events arrive in frame 0, but a touch has one phase a frame, so Ended is held
             // back to frame 1.
             s.At(0).Touch(0, {100, 100}, TouchPhase::Began).Touch(0, {100, 100}, TouchPhase::Ended);
         },
         {"0:Began", "0:Ended", "none"}},
        {"canceled by the system",
         [](InputScript& s) {
             s.At(0).Touch(0, {100, 100}, TouchPhase::Began);
             s.At(1).Touch(0, {100, 100}, TouchPhase::Canceled);
         },
         {"0:Began", "0:Canceled", "none"}},
        {"two fingers in landing order, the second lifts first",
         [](InputScript& s) {
             s.At(0).Touch(7, {10, 10}, TouchPhase::Began);
             s.At(1).Touch(3, {50, 50}, TouchPhase::Began);
             // The lifted finger 3 stays listed for its Ended frame and is gone in the next, where
             // finger 7 rests and reads Stationary.
             s.At(2).Touch(3, {50, 50}, TouchPhase::Ended).Touch(7, {12, 10}, TouchPhase::Moved);
         },
         {"7:Began", "7:Stationary 3:Began", "7:Moved 3:Ended", "7:Stationary"}},
        {"the same finger lifts and lands again within one frame",
         [](InputScript& s) {
             s.At(0).Touch(0, {10, 10}, TouchPhase::Began);
             // Ended takes frame 1, so the new landing waits for frame 2. Merging the two would
             // hide that the finger was lifted.
             s.At(1).Touch(0, {10, 10}, TouchPhase::Ended).Touch(0, {90, 90}, TouchPhase::Began);
         },
         {"0:Began", "0:Ended", "0:Began"}},
        {"events for fingers that are not down are ignored",
         [](InputScript& s) {
             // Neither finger has a Began before it, so no touch is created from a Moved or an
             // Ended.
             s.At(0).Touch(4, {10, 10}, TouchPhase::Moved).Touch(5, {10, 10}, TouchPhase::Ended);
         },
         {"none"}},
    };
    RunCases(cases, Fingers);
}

// The delta and the time are both measured from the landing in frame 0, since nothing changed in
// frames 1 and 2: (130 - 100, 60 - 100) = (30, -40), over three frames.
TEST_F(InputFrames, TouchCarriesPositionDeltaAndTime) {
    InputScript script;
    script.At(0).Touch(0, {100, 100}, TouchPhase::Began);
    script.At(3).Touch(0, {130, 60}, TouchPhase::Moved);
    input.SetScript(script);
    // Four steps run script frames 0 to 3, so the state read below is that of the move.
    engine.StepFrames(4, kDt);
    // Stops the test here if the touch is missing, since the checks below would then read a
    // default one.
    ASSERT_EQ(Input::TouchCount(), 1);
    const Host::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(130, 60));
    EXPECT_EQ(t.deltaPosition, Vector2(30, -40));
    EXPECT_NEAR(t.deltaTime, 3 * kDt, 1e-4);
    EXPECT_EQ(t.tapCount, 1);
    EXPECT_TRUE(Input::TouchSupported());
}

// A landing soon after the last tap and close to it raises the count. The second tap lands (2, 1)
// away and counts 2; the third lands far off and starts again at 1.
TEST_F(InputFrames, QuickTapsAtOneSpotCountUp) {
    InputScript script;
    // Landing and lifting spread over frames 0 and 1, so the finger is up again well before the
    // next tap in frame 3.
    script.At(0).Touch(0, {100, 100}, TouchPhase::Began).Touch(0, {100, 100}, TouchPhase::Ended);
    script.At(3).Touch(0, {102, 101}, TouchPhase::Began).Touch(0, {102, 101}, TouchPhase::Ended);
    script.At(6).Touch(0, {400, 400}, TouchPhase::Began);  // elsewhere
    input.SetScript(script);
    std::vector<int> taps;
    Run(7, [&] {
        for (const auto& t : Input::Touches()) {
            // Looks at landings alone, so a touch that is listed for several frames adds one
            // entry.
            if (t.phase == TouchPhase::Began) taps.push_back(t.tapCount);
        }
        return "";
    });
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));
}

// The finger that landed first drives button 0 and the pointer position. A second finger moves
// neither of them.
TEST_F(InputFrames, FirstFingerActsAsThePointer) {
    InputScript script;
    script.At(0).Touch(0, {100, 200}, TouchPhase::Began);
    // Finger 1 lands far away in the same frame in which finger 0 moves; the pointer reads (110,
    // 220), the place of finger 0.
    script.At(1).Touch(1, {500, 500}, TouchPhase::Began).Touch(0, {110, 220}, TouchPhase::Moved);
    // Lifting the second finger must not release the button, so frame 2 still reads "H".
    script.At(2).Touch(1, {500, 500}, TouchPhase::Ended);
    // The lift carries a new position, and the pointer shows it in the same frame as the up edge.
    script.At(3).Touch(0, {120, 230}, TouchPhase::Ended);
    input.SetScript(script);
    std::vector<Host::Vector3> positions;
    const auto frames = Run(4, [&] {
        positions.push_back(Input::MousePosition());
        return Button0();
    });
    EXPECT_EQ(frames, (std::vector<std::string>{"HD", "H", "H", "U"}));
    EXPECT_EQ(positions,
              (std::vector<Host::Vector3>{{100, 200, 0}, {110, 220, 0}, {110, 220, 0}, {120, 230, 0}}));
}

// With both switches off, the second finger is dropped, leaving finger 0 alone in frame 1, and the
// touch does not press button 0.
TEST_F(InputFrames, SwitchesForSimulationAndMultiTouch) {
    Input::SetSimulateMouseWithTouches(false);
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::SimulateMouseWithTouches());
    EXPECT_FALSE(Input::MultiTouchEnabled());
    InputScript script;
    script.At(0).Touch(0, {100, 200}, TouchPhase::Began);
    script.At(1).Touch(1, {300, 300}, TouchPhase::Began);
    input.SetScript(script);
    EXPECT_EQ(Run(2, [] { return Fingers() + " " + Button0(); }),
              (std::vector<std::string>{"0:Began -", "0:Stationary -"}));
}

TEST_F(InputFrames, ScriptFramesCountFromInstallation) {
    // Puts the engine five frames ahead, so a script that counted engine frames would miss its
    // At(1).
    engine.StepFrames(5, kDt);
    std::vector<uint64_t> seen;
    InputScript script;
    script.At(1).Key(KeyCode::Space);
    // Captures `seen` by reference, so the list must outlive the steps that run the script.
    script.Every([&](InputSystem&, uint64_t frame) { seen.push_back(frame); });
    input.SetScript(script);
    EXPECT_EQ(Run(3, [] { return std::string(Input::GetKeyDown(KeyCode::Space) ? "D" : "-"); }),
              (std::vector<std::string>{"-", "D", "-"}));
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2}));
}

// A script is finished once its last frame has run and the events it queued have come out. The
// last entry is in frame 1, yet that frame still answers false because the release of the click is
// waiting.
TEST_F(InputFrames, ScriptFinishesAfterItsLastFrameAndQueue) {
    InputScript script;
    script.At(1).Click({1, 1});
    input.SetScript(script);
    std::vector<bool> finished;
    Run(4, [&] {
        finished.push_back(input.ScriptFinished());
        return "";
    });
    // Frame 1 presses, frame 2 releases what frame 1 queued.
    EXPECT_EQ(finished, (std::vector<bool>{false, false, true, true}));
}

// Letting go takes effect in the next frame, with normal up edges for buttons and keys. The touch
// ends as Canceled and not as Ended, so it does not pass for a lifted finger.
TEST_F(InputFrames, ReleaseAllLetsGoOfEverything) {
    InputScript script;
    script.At(0).PointerDown({1, 1}).KeyDown(KeyCode::LeftArrow).Touch(2, {5, 5}, TouchPhase::Began);
    input.SetScript(script);
    engine.Step(kDt);
    input.ReleaseAll();
    engine.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Fingers(), "2:Canceled");
}

TEST_F(InputFrames, BadFeedIsReportedAndIgnored) {
    // In place before the first bad call, so it catches the errors whether they are logged on the
    // call or in the step.
    Host::LogCapture capture;
    input.PointerButton(3, true);
    input.PointerButton(-1, true);
    input.KeyEvent(static_cast<KeyCode>(9999), true);
    engine.Step(kDt);
    // One error for each of the three bad calls. The query with a bad key code comes after this
    // count and is not part of it.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

// This engine is never given an InputSystem, so the static functions have nothing to read. They
// must answer as if nothing is pressed, and without logging an error.
TEST(Input, NeutralWithoutAnInputSystem) {
    Host::Engine engine;
    Host::LogCapture capture;
    engine.Step(kDt);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_EQ(Input::MousePosition(), Host::Vector3::Zero());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 0);
}

// A bad index is logged and answered with a default touch. The real finger has id 4, so the id 0
// read from index 1 cannot be that finger by mistake.
TEST(Input, TouchIndexOutOfRangeAnswersADefaultTouch) {
    Host::Engine engine;
    // Fed straight to the system; the touch becomes visible with the step that follows.
    engine.GetOrAddSystem<InputSystem>().TouchEvent(4, {9, 9}, TouchPhase::Began);
    engine.Step(kDt);
    Host::LogCapture capture;
    const Host::Touch t = Input::GetTouch(1);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "out of range"));
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.position, Vector2::Zero());
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
}

// Names match the spelling of the enumerators. The value 5 stands for a code without a name, which
// reads as "None".
TEST(KeyCode, NamesReadAsWritten) {
    const std::vector<std::pair<KeyCode, std::string>> cases = {
        {KeyCode::A, "A"},
        {KeyCode::Z, "Z"},
        {KeyCode::Alpha7, "Alpha7"},
        {KeyCode::F12, "F12"},
        {KeyCode::Keypad0, "Keypad0"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Mouse2, "Mouse2"},
        {static_cast<KeyCode>(5), "None"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(Host::KeyName(key), name);
}

}  // namespace
