// Timer: counting down and up on game time, the label in seconds and in percent, pause, colours,
// restarts, and durations that cannot be counted.

#include "services/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

using OrvaneEngine::Timer;
using OrvaneEngine::TimerType;

namespace {

// An eighth of a second is exact in binary: 10 s are exactly 80 frames.
constexpr float kDt = 0.125f;

class TimerTest : public ::testing::Test {
protected:
    TestSupport::EditorSession editor;
    Host::Engine engine;
    // These initialisers create game objects, so the engine has to be declared above them.
    Host::Image* bar = Host::GameObject::Create("bar")->AddComponent<Host::Image>();
    Host::Text* label = Host::GameObject::Create("label")->AddComponent<Host::Text>();
    int ends = 0;

    // Timers made here share one bar, one label and one counter, so a second timer in a test
    // writes over what the first one showed. The type is set after NewTimer has already written
    // the label.
    Timer* Make(float seconds, bool reverse, TimerType type = TimerType::Timer) {
        Timer* t = Timer::NewTimer(
            bar, seconds, label, [this] { ++ends; }, reverse);
        t->SetType(type);
        return t;
    }
    std::string Label() const { return label->GetText(); }
    // Turns seconds into whole frames, rounded to the nearest: 3.875 s become 31 frames.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / kDt + 0.5f), kDt); }
};

}  // namespace

TEST_F(TimerTest, CountdownShowsWholeSecondsLeftAndEndsOnce) {
    Timer* timer = Make(10.0f, true);
    EXPECT_EQ(Label(), "10");
    EXPECT_EQ(bar->Type(), Host::ImageType::Filled);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    timer->StartTimer();
    // After one frame 9.875 s are left and the label drops the fraction, so it goes from 10 to 9
    // at once.
    engine.Step(kDt);
    EXPECT_EQ(Label(), "9");
    // 39 more frames make 40 in all, exactly 5 s, so the label and the half-full bar can be
    // checked without tolerance for drift.
    Seconds(5.0f - kDt);
    EXPECT_EQ(Label(), "5");
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 5.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    Seconds(5.0f);  // the last frame of the run
    EXPECT_EQ(Label(), "0");
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
    // Reaching zero and ending are separate: the last step shows 0, and the routine calls onEnd in
    // the frame after it.
    EXPECT_EQ(ends, 0);
    engine.Step(kDt);
    EXPECT_EQ(ends, 1);
    Seconds(3.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer->RunningRoutineCount(), 0);
}

TEST_F(TimerTest, CountUpShowsElapsedSecondsAndPercentagesCountUpEitherWay) {
    struct Case {
        const char* name;
        bool reverse;
        TimerType type;
        std::string before, atFour, last;
    };
    // The count-down percent case starts at "10" because the label was written in seconds before
    // the type changed. Once running, it shows the part done, so it rises to 100% even in reverse.
    const std::vector<Case> cases = {
        {"count-up seconds", false, TimerType::Timer, "0", "4", "10"},
        {"count-up percent", false, TimerType::ProgressBar, "0", "40%", "100%"},
        {"count-down percent", true, TimerType::ProgressBar, "10", "40%", "100%"},
    };
    // Gives the clock a frame time of 0.125 s before the first start. StartTimer counts that time
    // itself, and 31 further frames then make exactly 4 s.
    engine.Step(kDt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends = 0;
        Timer* timer = Make(10.0f, c.reverse, c.type);
        EXPECT_EQ(Label(), c.before);
        timer->StartTimer();  // the first step already counts this frame's time
        Seconds(4.0f - kDt);
        EXPECT_EQ(Label(), c.atFour);
        Seconds(6.0f);
        EXPECT_EQ(Label(), c.last);
        engine.Step(kDt);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TimerTest, PauseHoldsTheProgressAndTimeScaleZeroStopsIt) {
    Timer* timer = Make(10.0f, false);
    timer->StartTimer();
    Seconds(2.0f);
    timer->PauseTimer();
    // The rate is progress per second, 1/10 for a 10 s timer, and a pause sets it to 0 while the
    // routine goes on.
    EXPECT_EQ(timer->Rate(), 0.0f);
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.2f);
    timer->ResumeTimer();
    EXPECT_FLOAT_EQ(timer->Rate(), 0.1f);
    // One second at rate 0.1 adds 0.1 to the 0.2 held during the pause.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);

    Host::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f);
    // The time scale is shared by the whole process and this fixture has no TearDown, so the test
    // puts it back itself.
    Host::Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, TwoStartsEndInHalfTheTime) {
    Timer* timer = Make(10.0f, false);
    timer->StartTimer();
    timer->StartTimer();
    // Both routines add to the same progress in each frame, so 5 s of game time count as 10.
    Seconds(5.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    engine.Step(kDt);
    EXPECT_EQ(ends, 2) << "each routine ends and calls onEnd";
}

TEST_F(TimerTest, BarTakesTheStartColourThenTheEndColourFromThreeQuarters) {
    Timer* timer = Make(4.0f, false);
    timer->startsColor = Host::Color::Green();
    timer->endsColor = Host::Color::Red();
    timer->StartTimer();
    EXPECT_EQ(bar->Color(), Host::Color::Green());
    // 23 frames give 2.875 s of 4, a progress of 0.71875, just under the limit. One more frame
    // gives exactly 0.75, which already takes the end colour.
    Seconds(3.0f - kDt);
    EXPECT_EQ(bar->Color(), Host::Color::Green());
    Seconds(kDt);
    EXPECT_EQ(bar->Color(), Host::Color::Red());

    // White is put on the bar first, so that the transparent black seen below must have been
    // written by the new timer's start.
    bar->SetColor(Host::Color::White());
    Timer* plain = Make(4.0f, false);
    plain->StartTimer();
    EXPECT_EQ(bar->Color(), Host::Color(0, 0, 0, 0)) << "nothing set the start colour";
}

TEST_F(TimerTest, StopEndsWithoutOnEndAndResetPutsTheStartBack) {
    Timer* timer = Make(10.0f, true);
    timer->StartTimer();
    Seconds(3.0f);
    timer->StopTimer();
    EXPECT_EQ(Label(), "7");
    Seconds(10.0f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Label(), "7");
    // Reset takes a new duration and shows it unrounded, as "2.5", whereas a running timer shows
    // whole seconds.
    timer->ResetTimer(2.5f);
    EXPECT_EQ(Label(), "2.5");
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 2.5f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    timer->RestartTimer();
    // The extra frame is the one in which onEnd is called.
    Seconds(2.5f + kDt);
    EXPECT_EQ(ends, 1);

    Timer* disabled = Make(1.0f, false);
    disabled->StartTimer();
    // Disabling the timer ends its run: twice its duration passes and the counter stays at 1.
    disabled->SetEnabled(false);
    Seconds(2.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, StartOnAwakeWithAutoRestartRunsForever) {
    Host::GameObject* go = Host::GameObject::Create("auto");
    // The object is inactive while the component is added and filled in, so the start on awake
    // happens at SetActive(true), with the fields already set.
    go->SetActive(false);
    auto* timer = go->AddComponent<Timer>();
    timer->progressBar = bar;
    timer->maxValue = 1.0f;
    timer->startOnAwake = true;
    timer->autoRestart = true;
    timer->onEnd.Add([this] { ++ends; });
    go->SetActive(true);
    // Each run ends one frame after its last step, so three frames are added to the three seconds.
    // A fourth end is still several frames away.
    Seconds(3.0f + 3 * kDt);
    EXPECT_EQ(ends, 3);
    // A restart must replace the finished routine and not pile up beside it.
    EXPECT_EQ(timer->RunningRoutineCount(), 1);
}

TEST_F(TimerTest, DurationsThatCannotBeCountedEndAtOnceWithFullProgress) {
    struct Case {
        const char* name;
        float seconds;
        bool reverse;
        float fill;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"zero", 0.0f, false, 1.0f, false},
        {"zero, count-down", 0.0f, true, 0.0f, false},
        {"negative", -3.0f, false, 1.0f, true},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), false, 1.0f, true},
        {"infinite", std::numeric_limits<float>::infinity(), true, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::LogCapture log;
        ends = 0;
        Timer* timer = Make(c.seconds, c.reverse);
        timer->StartTimer();
        // No frame has been stepped since the start, so onEnd was called inside StartTimer.
        EXPECT_EQ(ends, 1);
        // Full progress leaves a count-up bar at 1 and a count-down bar at 0. Zero is accepted
        // quietly, while negative, NaN and infinite durations are logged.
        EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill);
        EXPECT_EQ(Label(), "0");
        EXPECT_EQ(timer->RemainingTime(), 0.0f);
        EXPECT_EQ(log.Contains("is not a number of seconds"), c.reported);
        timer->ResumeTimer();
        // A rate of one over the duration would be infinite or NaN for some of these, so resuming
        // has to leave it at 0.
        EXPECT_EQ(timer->Rate(), 0.0f);
    }
}

TEST_F(TimerTest, AnInstantTimerThatRestartsItselfEndsOncePerFrame) {
    Host::GameObject* go = Host::GameObject::Create("instant");
    go->SetActive(false);
    auto* timer = go->AddComponent<Timer>();
    timer->startOnAwake = true;
    timer->autoRestart = true;
    timer->onEnd.Add([this] { ++ends; });
    Host::LogCapture quiet;
    go->SetActive(true);  // would recurse without end if a restart completed inside the same call
    EXPECT_EQ(ends, 1);
    // One end came during activation and each of the five frames adds one more, which makes six.
    engine.StepFrames(5, kDt);
    EXPECT_EQ(ends, 6);
}

TEST_F(TimerTest, AVeryLongTimerIsReportedAndStillAdvances) {
    Host::LogCapture log;
    Timer* timer = Make(4.0e9f, false);
    timer->StartTimer();
    EXPECT_TRUE(log.Contains("check its unit"));
    // Each step adds about 1000 / 4e9 = 2.5e-7 of progress, tiny but still above zero in a float.
    engine.StepFrames(10, 1000.0f);  // clock steps of 1000 s
    EXPECT_GT(bar->FillAmount(), 0.0f);
}

TEST_F(TimerTest, MissingBarIsReportedOnceAndTheLabelStillCounts) {
    Host::LogCapture log;
    Timer* timer = Timer::NewTimer(nullptr, 2.0f, label, true);
    timer->StartTimer();
    Seconds(1.0f);
    EXPECT_EQ(Label(), "1");
    // One entry after the start and eight frames shows that the message isn't repeated per frame.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("no progress bar"));
    EXPECT_EQ(timer->GetGameObject()->Name(), "Timer");
}
