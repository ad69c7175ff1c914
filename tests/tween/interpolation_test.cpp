// Interpolation<T> and its driver routine, hosted by the tween engine's test host.

#include "tween/interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/platform/application.h"
#include "tween/tween_test_host.h"

using namespace OrvaneEngine::Interpolations;

namespace {

// A sixtieth has no exact float form, so sums of these steps drift a little. Tests that need exact
// values use 0.25 or 0.125 instead.
constexpr float kDt = 1.0f / 60.0f;

// The framework logger writes only inside the editor.
struct EditorLogging {
    // Switches the application mode for the lifetime of the object. The destructor sets Player,
    // not the mode found at construction, so instances must not be nested.
    EditorLogging() { Host::Application::SetMode(Host::ApplicationMode::EditorPlaying); }
    ~EditorLogging() { Host::Application::SetMode(Host::ApplicationMode::Player); }
};

// Gives each test its own engine and tween host, plus a journal of setter values. The engine is
// declared first, so it is built before the host and destroyed after it. Tests call Start and then
// step frames by hand, so nothing moves between the steps.
class InterpolationTest : public ::testing::Test {
protected:
    // A float tween that records every value its setter receives.
    InterpolationPtr<float> Recorded(float from = 0.0f, float to = 1.0f, float duration = 1.0f) {
        // The setter captures the fixture and appends to the shared list. Tests that run several
        // tweens in turn clear the list and end the earlier tween first.
        return host.To<float>(from, to, duration, [this](float v) { values.push_back(v); });
    }
    // Counts of each callback kind, added to `tween`.
    struct Counts {
        int start = 0, update = 0, pause = 0, complete = 0, terminate = 0;
    };
    // The callbacks share ownership of the counters, so the numbers remain readable after the
    // tween has been recycled and its callbacks dropped.
    std::shared_ptr<Counts> Count(Interpolable& tween) {
        auto counts = std::make_shared<Counts>();
        tween.OnStart([counts](Interpolable&) { ++counts->start; })
            .OnUpdate([counts](Interpolable&) { ++counts->update; })
            .OnPause([counts](Interpolable&) { ++counts->pause; })
            .OnComplete([counts](Interpolable&) { ++counts->complete; })
            .OnTerminate([counts](Interpolable&) { ++counts->terminate; });
        return counts;
    }
    void Frames(int n, float dt = kDt) { engine.StepFrames(n, dt); }

    Host::Engine engine;
    TweenTest::TweenTestHost host;
    std::vector<float> values;
};

}  // namespace

// --- A single cycle -------------------------------------------------------------------------

TEST_F(InterpolationTest, LinearCycleAdvancesByFrameTimeAndEndsExactlyOnItsEnd) {
    auto tween = Recorded(2.0f, 4.0f, 1.0f);
    auto counts = Count(*tween);
    tween->Start();
    EXPECT_TRUE(tween->IsStarted());
    EXPECT_TRUE(values.empty()) << "the start delay wait takes a frame, even at 0";

    // A tween started between frames finishes its zero delay, runs the start callbacks and takes
    // its first step all in the next frame. The first value is therefore 2 + 2/60, not 2.
    Frames(1);
    EXPECT_EQ(counts->start, 1);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 2.0f + 2.0f * kDt);
    EXPECT_TRUE(tween->IsPlaying());

    Frames(29);
    EXPECT_NEAR(values.back(), 3.0f, 1e-4f);
    EXPECT_NEAR(tween->CompletedPercent(), 0.5f, 1e-4f);

    // About 30 more frames are needed. The limit of 40 allows for rounding that makes the timer
    // fall just short of the duration at frame 60.
    engine.StepUntil([&] { return tween->IsTerminated(); }, kDt, 40);
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_FALSE(tween->IsStarted());
    EXPECT_FALSE(tween->IsPlaying());
    // The last step may overrun the duration, yet the value must be exactly 4 and not 4 plus a
    // remainder.
    EXPECT_EQ(values.back(), 4.0f);
    EXPECT_GE(tween->CompletedPercent(), 1.0f);
    EXPECT_EQ(counts->start, 1);
    EXPECT_EQ(counts->complete, 1);
    EXPECT_EQ(counts->terminate, 1);
    EXPECT_EQ(counts->update, static_cast<int>(values.size()));
    EXPECT_EQ(host.recycled, 1);
}

// Guards the division of elapsed time by duration: with a duration of 0 the percentage stays 0,
// before and after the run, instead of becoming NaN or infinite.
TEST_F(InterpolationTest, CompletedPercentIsZeroWithoutADuration) {
    auto tween = Recorded(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(tween->CompletedPercent(), 0.0f);
    tween->Start();
    Frames(3);
    EXPECT_EQ(tween->CompletedPercent(), 0.0f);
}

// --- Cycles ---------------------------------------------------------------------------------

TEST_F(InterpolationTest, RepeatsRunOneCycleMoreThanTheCountAndLoopAsTold) {
    struct Case {
        int repeat;
        LoopTypes loop;
        std::vector<float> cycleEnds;    // the last value of each cycle
        std::vector<float> cycleStarts;  // the first value of each cycle
    };
    // A repeat of 2 means three cycles. Restart begins each one at 0.25, one quarter-second step
    // from 0, while Reverse begins the second at 0.75, one step down from 1.
    const Case cases[] = {
        {0, LoopTypes::Restart, {1.0f}, {0.25f}},
        {2, LoopTypes::Restart, {1.0f, 1.0f, 1.0f}, {0.25f, 0.25f, 0.25f}},
        {2, LoopTypes::Reverse, {1.0f, 0.0f, 1.0f}, {0.25f, 0.75f, 0.25f}},
        {1, LoopTypes::Reverse, {1.0f, 0.0f}, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("repeat " + std::to_string(c.repeat) + " " + std::string(ToString(c.loop)));
        values.clear();
        std::vector<float> ends, starts;
        size_t cycleBegin = 0;
        auto tween = Recorded(0.0f, 1.0f, 1.0f);
        tween->SetRepeat(c.repeat, c.loop);
        // Runs after the last value of each cycle, so values.back() is that cycle's end.
        // cycleBegin then moves to the index where the next cycle's first value will be stored.
        tween->OnComplete([&](Interpolable&) {
            ends.push_back(values.back());
            starts.push_back(values[cycleBegin]);
            cycleBegin = values.size();
        });
        tween->Start();
        // Quarter-second frames make every cycle exactly four steps.
        engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 100);
        ASSERT_TRUE(tween->IsTerminated());
        EXPECT_EQ(ends, c.cycleEnds);
        EXPECT_EQ(starts, c.cycleStarts);
        EXPECT_EQ(values.back(), c.cycleEnds.back());
    }
}

// Three cycles exchange the ends three times, the last cycle included, so a tween from 0 to 1 is
// left running from 1 to 0. Code that reads the ends after a Reverse run must expect this.
// SetCached keeps the tween out of the pool meanwhile.
TEST_F(InterpolationTest, ReverseCyclesLeaveTheEndsSwappedAfterAnOddNumber) {
    auto tween = Recorded(0.0f, 1.0f, 0.5f);
    tween->SetCached().SetRepeat(2, LoopTypes::Reverse).Start();
    engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 100);
    EXPECT_EQ(tween->StartValue(), 1.0f);
    EXPECT_EQ(tween->EndValue(), 0.0f);
}

// With no time to pass there is no step and thus no setter call, so the target is not moved to the
// end value. The callbacks still run: one start, repeat + 1 completions and one termination.
TEST_F(InterpolationTest, ZeroDurationNeverCallsTheSetterButRunsEveryCycle) {
    for (int repeat : {0, 2}) {
        SCOPED_TRACE("repeat " + std::to_string(repeat));
        values.clear();
        auto tween = Recorded(0.0f, 1.0f, 0.0f);
        auto counts = Count(*tween);
        tween->SetRepeat(repeat, LoopTypes::Restart).Start();
        Frames(10);
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(counts->start, 1);
        EXPECT_EQ(counts->complete, repeat + 1);
        EXPECT_EQ(counts->terminate, 1);
        EXPECT_TRUE(tween->IsTerminated());
    }
}

// The repeat interval follows the last cycle as well, although no other cycle comes. Completion is
// reported before that wait and termination after it, so a tween returns to its pool later than
// its completion suggests.
TEST_F(InterpolationTest, TerminateWaitsForTheLastRepeatInterval) {
    auto tween = Recorded(0.0f, 1.0f, 0.5f);
    auto counts = Count(*tween);
    tween->SetRepeatInterval(1.0f).Start();
    Frames(3, 0.25f);  // delay frame + two steps: the cycle is over
    EXPECT_EQ(counts->complete, 1);
    EXPECT_FALSE(tween->IsTerminated());
    // Six frames in, the one-second interval has not run out. By the eighth it has.
    Frames(3, 0.25f);
    EXPECT_FALSE(tween->IsTerminated());
    Frames(2, 0.25f);
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(counts->terminate, 1);
}

// Any count below -1 is stored as -1, which stands for endless repetition. Such a tween never ends
// by itself and has to be terminated.
TEST_F(InterpolationTest, RepeatBelowMinusOneMeansForever) {
    auto tween = Recorded(0.0f, 1.0f, 0.5f);
    auto counts = Count(*tween);
    tween->SetRepeat(-5, LoopTypes::Restart);
    EXPECT_EQ(tween->RepeatCount(), -1);
    tween->Start();
    Frames(200, 0.25f);
    EXPECT_FALSE(tween->IsTerminated());
    // 200 frames are 50 seconds, or 100 cycles of 0.5 seconds at most. Asking for just 60 leaves
    // room for frames spent between the cycles.
    EXPECT_GE(counts->complete, 60);
    tween->Terminate();
    const size_t calls = values.size();
    Frames(10, 0.25f);
    EXPECT_EQ(values.size(), calls);
    EXPECT_EQ(counts->terminate, 1);
}

// Callbacks are added to a list, not replaced, and the whole list runs once per cycle. With a
// repeat of 1 the pair appears twice, in the order it was added.
TEST_F(InterpolationTest, CompleteActionsRunInTheOrderAddedAfterEveryCycle) {
    std::vector<std::string> journal;
    auto tween = Recorded(0.0f, 1.0f, 0.25f);
    tween->SetRepeat(1, LoopTypes::Restart)
        .OnComplete([&](Interpolable&) { journal.push_back("first"); })
        .OnComplete([&](Interpolable&) { journal.push_back("second"); })
        .Start();
    Frames(10, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second"}));
}

// --- Time: real-time waits, the game's pause, the tween's own pause ---------------------------

TEST_F(InterpolationTest, StartDelayPassesInRealTimeWhileTheGameIsFrozen) {
    Host::Time::SetTimeScale(0.0f);
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->SetStartDelay(2.0f).Start();
    // Seven quarter-second frames reach 1.75 of the 2 seconds and the eighth completes them. A
    // delay counted in game time would never pass while the scale is 0.
    Frames(7, 0.25f);  // 1.75 s
    EXPECT_EQ(counts->start, 0);
    Frames(1, 0.25f);  // 2 s
    EXPECT_EQ(counts->start, 1);
}

// With the game frozen, a tween that does not disable on pause advances by real time. The other
// keeps its timer still but goes on calling the setter with the same value, so the number of calls
// alone does not show progress.
TEST_F(InterpolationTest, GamePauseHoldsOnlyTweensThatDisableOnPause) {
    struct Case {
        bool disableOnPause;
        bool advances;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.disableOnPause ? "disable on pause" : "runs through the pause");
        Host::Time::SetTimeScale(0.0f);
        values.clear();
        auto tween = Recorded();
        tween->SetDisableOnPause(c.disableOnPause).Start();
        Frames(10);
        ASSERT_EQ(values.size(), 10u) << "the setter runs every frame either way";
        if (c.advances)
            EXPECT_NEAR(values.back(), 10 * kDt, 1e-5f);
        else
            EXPECT_EQ(values.back(), 0.0f);
        // Back to normal time: both advance with the scaled delta.
        Host::Time::SetTimeScale(1.0f);
        const float before = values.back();
        Frames(1);
        EXPECT_NEAR(values.back() - before, kDt, 1e-5f);
        // Ends this tween before the next case starts, since both write into the same list.
        tween->Terminate();
    }
    Host::Time::SetTimeScale(1.0f);
}

// A tween scale of 0 is not a stop: the setter and the update callbacks still run each frame, with
// a value that no longer changes.
TEST_F(InterpolationTest, TweenTimeScaleZeroHoldsTheTimerButKeepsCallingTheSetter) {
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->Start();
    Frames(5);
    tween->SetTimeScale(0.0f);
    const float held = values.back();
    const size_t calls = values.size();
    Frames(5);
    EXPECT_EQ(values.size(), calls + 5);
    EXPECT_EQ(values.back(), held);
    EXPECT_EQ(counts->update, static_cast<int>(values.size()));
}

TEST_F(InterpolationTest, PauseForWaitsScaledGameTime) {
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->Start();
    Frames(6);
    // The game is frozen before the pause begins, so the whole wait depends on game time. Three
    // real seconds then count for nothing.
    Host::Time::SetTimeScale(0.0f);
    tween->PauseFor(1.0f);
    EXPECT_TRUE(tween->IsPaused());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(tween->TimeScale(), 0.0f);
    EXPECT_EQ(counts->pause, 1);
    const float held = values.back();

    Frames(180);  // three real seconds, no game time
    EXPECT_TRUE(tween->IsPaused());
    EXPECT_EQ(values.back(), held);

    Host::Time::SetTimeScale(1.0f);
    // 54 frames are 0.9 seconds of the one-second pause. Ten more bring it to about 1.07, so
    // rounding in the frame sum cannot change the outcome.
    Frames(54);
    EXPECT_TRUE(tween->IsPaused());
    Frames(10);
    EXPECT_FALSE(tween->IsPaused());
    EXPECT_EQ(tween->TimeScale(), 1.0f);
    Frames(1);
    EXPECT_GT(values.back(), held);
}

// A negative pause counts as already over, but the tween is still paused until the next frame
// checks the wait.
TEST_F(InterpolationTest, PauseForNegativeTimeResumesOnTheNextFrame) {
    auto tween = Recorded();
    tween->Start();
    Frames(2);
    tween->PauseFor(-3.0f);
    EXPECT_TRUE(tween->IsPaused());
    Frames(1);
    EXPECT_FALSE(tween->IsPaused());
}

// TogglePause stores 0 as the time scale, and resuming sets it to 1, so the earlier scale of 2 is
// lost. Callers that use another scale must set it again after resuming.
TEST_F(InterpolationTest, TogglePauseTwiceResumesAtTheRecordedScaleNotThePreviousOne) {
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->Start();
    Frames(2);
    tween->SetTimeScale(2.0f);
    tween->TogglePause();
    EXPECT_TRUE(tween->IsPaused());
    EXPECT_EQ(tween->TimeScale(), 0.0f);
    EXPECT_EQ(counts->pause, 1);
    Frames(3);
    // IsPlaying turns false at the moment of a pause but becomes true again while frames run, so
    // it cannot tell whether a tween is paused. IsPaused can.
    EXPECT_TRUE(tween->IsPlaying()) << "recomputed every running frame";
    EXPECT_TRUE(tween->IsPaused());
    tween->TogglePause();
    EXPECT_FALSE(tween->IsPaused());
    EXPECT_EQ(tween->TimeScale(), 1.0f);
    // Resuming does not run the pause callbacks.
    EXPECT_EQ(counts->pause, 1);
}

// --- Termination ------------------------------------------------------------------------------

TEST_F(InterpolationTest, TerminateEndsOnlyAStartedTweenAndOnlyOnce) {
    auto tween = Recorded();
    auto counts = Count(*tween);
    // Before Start there is nothing to end, so the call is ignored. Recycling here would put a
    // tween into the pool while its owner still intends to start it.
    tween->Terminate();
    EXPECT_FALSE(tween->IsTerminated());
    EXPECT_EQ(counts->terminate, 0);
    EXPECT_EQ(host.recycled, 0);

    tween->Start();
    Frames(3);
    tween->Terminate();
    // The second call must not run the callbacks or recycle again.
    tween->Terminate();
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(counts->terminate, 1);
    EXPECT_EQ(host.recycled, 1);
    const size_t calls = values.size();
    Frames(5);
    EXPECT_EQ(values.size(), calls);
    EXPECT_EQ(counts->complete, 0);
}

TEST_F(InterpolationTest, TerminationInsideAStepOrADelayKeepsTheCallbacksOfThatStep) {
    // A setter that terminates its own tween: that step's update callbacks still run.
    InterpolationPtr<float> self;
    // The setter captures self by reference. The pointer is filled by the assignment below, before
    // any frame can call the setter.
    int calls = 0;
    self = host.To<float>(0.0f, 1.0f, 1.0f, [&](float) {
        if (++calls == 3) self->Terminate();
    });
    auto selfCounts = Count(*self);
    self->Start();
    Frames(6);
    EXPECT_EQ(calls, 3);
    // The third step is finished as a unit: setter, then update callbacks, although the tween has
    // ended in between. Completion does not follow.
    EXPECT_EQ(selfCounts->update, 3);
    EXPECT_EQ(selfCounts->terminate, 1);
    EXPECT_EQ(selfCounts->complete, 0);

    // Terminated during its start delay: the start callbacks run once the delay is over, then it ends.
    auto delayed = Recorded();
    auto delayedCounts = Count(*delayed);
    // The delay of 0.5 seconds is 30 frames. Termination comes at frame 10, frame 20 is still
    // inside the delay, and frame 35 is past it. The tween is cached so that the pool cannot hand
    // it to someone else meanwhile.
    delayed->SetCached().SetStartDelay(0.5f).Start();
    Frames(10);
    delayed->Terminate();
    Frames(10);
    EXPECT_EQ(delayedCounts->start, 0) << "not before the delay is over";
    Frames(15);
    EXPECT_EQ(delayedCounts->start, 1);
    EXPECT_EQ(delayedCounts->update, 0);
    EXPECT_EQ(delayedCounts->terminate, 1);
    Frames(10);
    EXPECT_EQ(delayedCounts->start, 1);

    // Terminated during its delay and handed out again by the pool: the first driver's wake-up runs
    // none of the new owner's callbacks.
    auto first = Recorded();
    first->SetStartDelay(0.5f).Start();
    Frames(2);
    first->Terminate();
    auto second = host.To<float>(0.0f, 1.0f, 1.0f, {});
    ASSERT_EQ(second, first);
    auto secondCounts = Count(*second);
    second->SetStartDelay(1.0f).Start();
    // 42 frames after the first Start its 30-frame delay has passed and the old driver has woken
    // up. The new owner's delay takes 60 frames, so a start counted now could come only from the
    // old driver.
    Frames(40);
    EXPECT_EQ(secondCounts->start, 0) << "its own delay is not over yet";
    Frames(40);
    EXPECT_EQ(secondCounts->start, 1);
}

// A run of tweens of one type is stepped with their driver inline in the frame pass: a setter that
// throws there still ends only its own driver, with a message, and the tweens around it go on.
TEST_F(InterpolationTest, ASetterThatThrowsEndsOnlyItsOwnTween) {
    constexpr float dt = 0.125f;  // exact: eight steps a cycle
    Host::LogCapture capture;
    std::vector<float> before, after;
    // Counts the setter calls of the failing tween. The third throws, with one healthy tween
    // stepped before it and one after it in the same pass.
    int thrower = 0;
    auto first = host.To<float>(0.0f, 1.0f, 1.0f, [&](float v) { before.push_back(v); });
    auto failing = host.To<float>(0.0f, 1.0f, 1.0f, [&](float) {
        if (++thrower == 3) throw std::runtime_error("setter boom");
    });
    auto last = host.To<float>(0.0f, 1.0f, 1.0f, [&](float v) { after.push_back(v); });
    auto failingCounts = Count(*failing);
    first->Start();
    failing->Start();
    last->Start();
    engine.StepUntil([&] { return first->IsTerminated() && last->IsTerminated(); }, dt, 20);
    const std::vector<float> cycle{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
    EXPECT_EQ(before, cycle);
    EXPECT_EQ(after, cycle);
    EXPECT_EQ(thrower, 3) << "its driver ended at the throw";
    // Two updates for three setter calls: the exception skips the update callbacks of the step in
    // which it was thrown.
    EXPECT_EQ(failingCounts->update, 2);
    EXPECT_TRUE(capture.Contains("setter boom"));
}

TEST_F(InterpolationTest, TerminateCallbackMayDropTheLastReferenceToTheTween) {
    // Created directly and cached, so neither host nor pool takes a reference. The local pointer
    // is then the last one that a user of the tween holds.
    auto tween = Interpolation<float>::Create(0.0f, 1.0f, 1.0f, {});
    tween->SetCached();
    // Drops that reference while Terminate is still running on the object. Terminate and the
    // driver must keep the tween alive for as long as they use it, and the frames stepped
    // afterwards check the driver.
    tween->OnTerminate([&tween](Interpolable&) { tween.reset(); });
    tween->Start();
    Frames(2);
    tween->Terminate();
    EXPECT_EQ(tween, nullptr);
    Frames(2);
}

// Ends a tween in mid-run and takes it out of the pool again. The driver of the first run has to
// notice that its run is over and must not step the new one.
TEST_F(InterpolationTest, TweenReusedFromThePoolIsNotDrivenByItsPreviousRun) {
    auto first = Recorded();
    auto firstCounts = Count(*first);
    first->Start();
    Frames(20);
    first->Terminate();

    std::vector<float> mine;
    auto second = host.To<float>(10.0f, 20.0f, 1.0f, [&](float v) { mine.push_back(v); });
    ASSERT_EQ(second, first) << "the stack hands out the tween just returned";
    auto counts = Count(*second);
    second->Start();
    Frames(30);
    // Two active drivers would deliver 60 values in 30 frames.
    EXPECT_EQ(mine.size(), 30u) << "one driver: one value per running frame";
    // Half a second of a one-second run from 10 to 20 gives 15. A timer left over from the first
    // run's 20 frames would put it higher.
    EXPECT_NEAR(mine.back(), 15.0f, 1e-3f);
    engine.StepUntil([&] { return second->IsTerminated(); }, kDt, 40);
    EXPECT_EQ(mine.back(), 20.0f);
    EXPECT_EQ(counts->complete, 1);
    // The first user's callbacks are dropped when the tween is handed out again, so the second
    // run's completion does not reach them.
    EXPECT_EQ(firstCounts->complete, 0);
}

TEST_F(InterpolationTest, PauseForOfAnEarlierUserDoesNotResumeTheNextOne) {
    auto first = Recorded();
    first->Start();
    Frames(2);
    first->PauseFor(0.5f);
    first->Terminate();
    auto second = Recorded();
    ASSERT_EQ(second, first);
    second->Start();
    Frames(2);
    second->PauseFor(2.0f);
    // One second passes. The first user's wait of 0.5 seconds has run out and the second's 2
    // seconds have not, so a resume here would have to come from the old wait.
    Frames(60);
    EXPECT_TRUE(second->IsPaused());
}

// After termination a cached tween stays with its owner. A pop from the pool gives a different
// object, and Start runs the same tween once more from its first step.
TEST_F(InterpolationTest, CachedTweenStaysOutOfThePoolAndCanRunAgain) {
    auto tween = Recorded();
    tween->SetCached().Start();
    engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 20);
    EXPECT_EQ(host.recycled, 0);
    EXPECT_NE(host.To<float>(0.0f, 0.0f, 0.0f, {}), tween);

    values.clear();
    tween->Start();
    engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 20);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

// Start does not check for a run in progress. Each call adds a driver with its own timer, so two
// drivers take turns writing to one target.
TEST_F(InterpolationTest, StartingTwiceRunsTwoDrivers) {
    auto tween = Recorded();
    tween->SetCached().Start();
    Frames(10);
    tween->Start();
    values.clear();
    Frames(2);
    ASSERT_EQ(values.size(), 4u) << "two values a frame, one per driver";
    // Each frame yields the older driver's value first. In the second frame that driver is at its
    // step 12 and the newer one at its step 2.
    EXPECT_NEAR(values[2], 12 * kDt, 1e-4f);
    EXPECT_NEAR(values[3], 2 * kDt, 1e-4f);
}

// --- Starting and ending tweens from inside other tweens' steps -------------------------------

TEST_F(InterpolationTest, TweenStartedFromAnotherTweensStepRunsFromTheNextFrame) {
    constexpr float dt = 0.125f;  // exact: a half-second tween takes four steps
    std::vector<uint64_t> frames;
    InterpolationPtr<float> inner;
    auto outer = host.To<float>(0.0f, 1.0f, 1.0f, [&](float) {
        // Lets just the first outer step create the inner tween. Later steps would otherwise start
        // one more each.
        if (inner) return;
        inner = host.To<float>(0.0f, 1.0f, 0.5f, [&](float v) {
            values.push_back(v);
            frames.push_back(Host::Time::FrameCount());
        });
        inner->Start();
    });
    outer->Start();
    // The inner tween is started during the first frame and gets its first value in the second:
    // 0.125 / 0.5 = 0.25.
    Frames(2, dt);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(values, std::vector<float>{0.25f}) << "its start-delay wait took the frame it was started in";
    engine.StepUntil([&] { return inner->IsTerminated(); }, dt, 30);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    // adjacent_find looks for two equal neighbouring frame numbers, which would mean that the
    // tween was stepped twice within one frame.
    EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end()) << "one value a frame";
}

TEST_F(InterpolationTest, TweenEndedAndHandedOutAgainWithinOneFrameHasOneDriver) {
    constexpr float dt = 0.125f;
    struct Case {
        const char* name;
        bool endsItself;  // in its own setter, while its step runs; else `first` ends it before its step
    };
    for (const Case c : {Case{"ended by an earlier tween", false}, Case{"ended by its own setter", true}}) {
        SCOPED_TRACE(c.name);
        // Started in this order: in every frame `first` steps, then `victim`, then `last`.
        std::vector<float> victimValues, reusedValues;
        InterpolationPtr<float> victim, reused;
        int victimCalls = 0, frame = 0;
        victim = host.To<float>(0.0f, 1.0f, 1.0f, [&](float v) {
            victimValues.push_back(v);
            if (c.endsItself && ++victimCalls == 5) victim->Terminate();
        });
        auto victimCounts = Count(*victim);
        // Pops the tween that victim just gave back and starts it within the same frame, while the
        // old driver may still be waiting for its turn in that frame.
        const auto takeOver = [&] {
            reused = host.To<float>(10.0f, 20.0f, 2.0f, [&](float v) { reusedValues.push_back(v); });
            reused->Start();
        };
        auto first = host.To<float>(0.0f, 1.0f, 1.0f, {});
        first->OnUpdate([&](Interpolable&) {
            // In the fifth frame first steps before victim, so victim is ended after four values
            // and its fifth step must not happen.
            if (++frame != 5 || c.endsItself) return;
            victim->Terminate();
            takeOver();
        });
        auto last = host.To<float>(0.0f, 1.0f, 1.0f, {});
        // Covers the other order: victim has ended itself in its own step, and last, which steps
        // later in that frame, takes it over. The check on reused makes this happen once.
        last->OnUpdate([&](Interpolable&) {
            if (c.endsItself && victim->IsTerminated() && !reused) takeOver();
        });
        first->Start();
        victim->Start();
        last->Start();
        Frames(5, dt);
        ASSERT_EQ(reused, victim) << "the stack hands out the tween just returned";
        EXPECT_EQ(victimValues.size(), c.endsItself ? 5u : 4u) << "no value after its termination";
        EXPECT_EQ(victimCounts->terminate, 1);
        EXPECT_EQ(victimCounts->update, c.endsItself ? 5 : 4);
        Frames(10, dt);
        EXPECT_EQ(reusedValues.size(), 10u) << "one driver: one value per running frame";
        // Ten steps of 0.125 are 1.25 of 2 seconds, so the value is 10 + 10 * 0.625 = 16.25. An
        // extra step in the frame of the takeover would already show here.
        EXPECT_EQ(reusedValues.back(), 16.25f);
        engine.StepUntil([&] { return reused->IsTerminated(); }, dt, 40);
        EXPECT_EQ(reusedValues.back(), 20.0f);
        EXPECT_EQ(victimValues.size(), c.endsItself ? 5u : 4u);
        // The callbacks refer to locals of this loop turn, so the remaining tweens must finish
        // before those go out of scope.
        engine.StepUntil([&] { return first->IsTerminated() && last->IsTerminated(); }, dt, 40);
    }
}

// --- Bound objects ----------------------------------------------------------------------------

TEST_F(InterpolationTest, BindingNoObjectTerminatesAtTheFirstStep) {
    auto tween = Recorded();
    auto counts = Count(*tween);
    // Passing null still counts as binding, unlike never calling SetGameObject. HasGameObject is
    // true, and the missing object ends the tween before its first value, though the start
    // callbacks have run.
    tween->SetGameObject(nullptr).Start();
    EXPECT_TRUE(tween->HasGameObject());
    Frames(2);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(counts->start, 1);
    EXPECT_EQ(counts->terminate, 1);
    EXPECT_EQ(host.recycled, 1);
}

TEST_F(InterpolationTest, DestroyingTheBoundObjectEndsTheTween) {
    Host::GameObject* go = Host::GameObject::Create("Target");
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->SetGameObject(go).Start();
    Frames(5);
    EXPECT_EQ(tween->GameObject(), go);
    // The tween is not told about the destruction. It notices at its next step, so it is still
    // running here and ends one frame later without another value or a completion.
    Host::Object::Destroy(go);
    const size_t calls = values.size();
    Frames(1);
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(values.size(), calls);
    // The binding does not hand out an object that is gone: after the destruction the getter
    // returns null.
    EXPECT_EQ(tween->GameObject(), nullptr);
    EXPECT_EQ(counts->terminate, 1);
    EXPECT_EQ(counts->complete, 0);
}

// The frame that sets the last value may destroy the bound object (from the setter, an update
// callback or any hook): the tween then ends without completing for an object that is gone.
TEST_F(InterpolationTest, DestroyingTheBoundObjectOnTheLastFrameSkipsTheCompletion) {
    // Destroy marks the object for removal and DestroyImmediate removes it at once. The tween has
    // to recognise both within the step that set its last value.
    for (const bool immediate : {false, true}) {
        SCOPED_TRACE(immediate);
        Host::GameObject* go = Host::GameObject::Create("Target");
        auto tween = Recorded(0.0f, 1.0f, 0.1f);
        auto counts = Count(*tween);
        tween->OnUpdate([&, go](Interpolable& t) {
            // The update callback runs after the setter, so this condition first holds once the
            // final value is set. The pending check avoids a second Destroy.
            if (t.CompletedPercent() >= 1.0f && !go->IsPendingDestroy())
                immediate ? Host::Object::DestroyImmediate(go) : Host::Object::Destroy(go);
        });
        tween->SetGameObject(go).Start();
        Frames(20);
        EXPECT_TRUE(tween->IsTerminated());
        EXPECT_EQ(counts->complete, 0);
        EXPECT_EQ(counts->terminate, 1);
        values.clear();
    }
}

// Hiding differs from a game pause: while the object is inactive, neither the setter nor the
// update callbacks run. A hidden parent counts as well, because it makes the child inactive in the
// scene.
TEST_F(InterpolationTest, HiddenObjectFreezesTheTimerUntilShown) {
    struct Case {
        const char* name;
        bool hideParent;
        bool disableOnHide;
    };
    for (const Case c : {Case{"object hidden", false, true}, Case{"parent hidden", true, true},
                         Case{"hiding ignored", false, false}}) {
        SCOPED_TRACE(c.name);
        values.clear();
        Host::GameObject* parent = Host::GameObject::Create("Parent");
        Host::GameObject* child = Host::GameObject::Create("Child");
        child->GetTransform()->SetParent(parent->GetTransform());
        auto tween = Recorded();
        auto counts = Count(*tween);
        tween->SetGameObject(child).SetDisableOnHide(c.disableOnHide).Start();
        Frames(10);
        ASSERT_EQ(values.size(), 10u);
        (c.hideParent ? parent : child)->SetActive(false);
        Frames(20);
        if (c.disableOnHide) {
            EXPECT_EQ(values.size(), 10u);
            EXPECT_EQ(counts->update, 10);
            EXPECT_FALSE(tween->IsPlaying());
        } else {
            EXPECT_EQ(values.size(), 30u);
        }
        (c.hideParent ? parent : child)->SetActive(true);
        Frames(1);
        EXPECT_TRUE(tween->IsPlaying());
        // The value equals the number of steps taken times the frame time, so 11 steps give 11/60.
        // The 20 hidden frames add nothing, and if hiding is ignored the same formula holds for 31
        // steps.
        EXPECT_NEAR(values.back(), static_cast<float>(values.size()) * kDt, 1e-4f)
            << "resumes where it stopped";
        tween->Terminate();
        Host::Object::Destroy(parent);
    }
}

// --- Configuration ----------------------------------------------------------------------------

TEST_F(InterpolationTest, SettersClampWhatTheyMust) {
    // One tween serves all rows, so each row applies its own setter before it reads the value
    // back.
    auto tween = Recorded();
    struct Case {
        const char* name;
        std::function<void()> apply;
        std::function<float()> read;
        float expected;
    };
    // Negative delays, intervals and durations become 0, and repeat counts below -1 become -1.
    // Valid values must pass unchanged, which the last two rows check.
    const Case cases[] = {
        {"start delay", [&] { tween->SetStartDelay(-1.0f); }, [&] { return tween->StartDelay(); }, 0.0f},
        {"repeat interval", [&] { tween->SetRepeatInterval(-2.0f); }, [&] { return tween->RepeatInterval(); },
         0.0f},
        {"duration", [&] { tween->SetNewDuration(-3.0f); }, [&] { return tween->Duration(); }, 0.0f},
        {"repeat -5", [&] { tween->SetRepeat(-5, LoopTypes::Reverse); },
         [&] { return static_cast<float>(tween->RepeatCount()); }, -1.0f},
        {"repeat 3", [&] { tween->SetRepeat(3, LoopTypes::Reverse); },
         [&] { return static_cast<float>(tween->RepeatCount()); }, 3.0f},
        {"positive delay", [&] { tween->SetStartDelay(1.5f); }, [&] { return tween->StartDelay(); }, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply();
        EXPECT_EQ(c.read(), c.expected);
    }
}

// Sends one set of options into a float tween and on into a Vector3 tween. The settings belong to
// the common base and do not depend on the value type, whereas ends and duration stay with each
// tween.
TEST_F(InterpolationTest, OptionsAndCopyToCarryTheSettingsAcrossValueTypes) {
    InterpolationOptions options;
    options.SetDelay(0.5f).SetRepeat(3).SetRepeatInterval(0.25f).SetRepeatType(LoopTypes::Reverse);
    options.SetEase(EaseTypes::Custom).SetCurve(Host::AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto source = Recorded();
    source->SetOptions(options).SetDisableOnPause(false).SetDisableOnHide(false).SetRotationMode(
        RotationModes::Fast);

    auto target = host.To<Host::Vector3>({}, {1, 1, 1}, 2.0f, {});
    auto& copied = source->CopyTo(*target);
    EXPECT_EQ(&copied, target.get());
    for (Interpolable* t :
         {static_cast<Interpolable*>(source.get()), static_cast<Interpolable*>(target.get())}) {
        EXPECT_EQ(t->StartDelay(), 0.5f);
        EXPECT_EQ(t->RepeatCount(), 3);
        EXPECT_EQ(t->RepeatInterval(), 0.25f);
        EXPECT_EQ(t->LoopType(), LoopTypes::Reverse);
        EXPECT_EQ(t->EaseType(), EaseTypes::Custom);
        ASSERT_NE(t->CustomEase(), nullptr);
        // Compares the curves by content, so the test does not care whether the two tweens share
        // one curve or hold copies.
        EXPECT_EQ(*t->CustomEase(), Host::AnimationCurve::EaseInOut(0, 0, 1, 1));
        EXPECT_FALSE(t->IsDisableOnPause());
        EXPECT_FALSE(t->IsDisableOnHide());
        EXPECT_EQ(t->RotationMode(), RotationModes::Fast);
    }
    EXPECT_EQ(target->Duration(), 2.0f) << "the duration is not a copied setting";

    // Options are copied unclamped, and a missing curve clears the tween's.
    InterpolationOptions odd;
    // Unlike SetStartDelay and SetRepeat on a tween, SetOptions takes -1 and -7 as they are.
    // Callers who fill in options must keep to the valid ranges themselves.
    odd.SetDelay(-1.0f).SetRepeat(-7);
    source->SetOptions(odd);
    EXPECT_EQ(source->StartDelay(), -1.0f);
    EXPECT_EQ(source->RepeatCount(), -7);
    EXPECT_EQ(source->CustomEase(), nullptr);
}

// Changes as many settings as it can, sends the tween through the pool and expects the defaults
// back. A setting added to tweens needs a reset too, or it would leak from one user to the next.
TEST_F(InterpolationTest, PoolResetRestoresEveryDefault) {
    auto tween = Recorded();
    tween->SetStartDelay(1).SetRepeat(2, LoopTypes::Reverse).SetRepeatInterval(1).SetEase(EaseTypes::BackIn);
    tween->SetDisableOnPause(false).SetDisableOnHide(false).SetRotationMode(RotationModes::Fast);
    tween->SetGameObject(Host::GameObject::Create("Bound")).SetTimeScale(3.0f);
    tween->OnComplete([](Interpolable&) {});
    tween->SetEase(Host::AnimationCurve::Linear(0, 0, 1, 1));
    // Terminate ignores a tween that was not started, so the short run is needed to get it back
    // into the pool.
    tween->Start();
    tween->Terminate();

    auto again = host.To<float>(5.0f, 6.0f, 7.0f, {});
    ASSERT_EQ(again, tween);
    EXPECT_EQ(again->StartValue(), 5.0f);
    EXPECT_EQ(again->EndValue(), 6.0f);
    EXPECT_EQ(again->Duration(), 7.0f);
    EXPECT_EQ(again->StartDelay(), 0.0f);
    EXPECT_EQ(again->RepeatCount(), 0);
    EXPECT_EQ(again->RepeatInterval(), 0.0f);
    EXPECT_EQ(again->LoopType(), LoopTypes::Restart);
    EXPECT_EQ(again->EaseType(), EaseTypes::Linear);
    EXPECT_EQ(again->CustomEase(), nullptr);
    EXPECT_EQ(again->RotationMode(), RotationModes::Around360);
    EXPECT_TRUE(again->IsDisableOnPause());
    EXPECT_TRUE(again->IsDisableOnHide());
    EXPECT_FALSE(again->HasGameObject());
    EXPECT_EQ(again->TimeScale(), 1.0f);
    EXPECT_FALSE(again->IsStarted());
    EXPECT_FALSE(again->IsTerminated());
    EXPECT_TRUE(again->CompleteCallback().Empty());
}

// The std::any overloads accept exactly the stored type and do not convert. A refused call throws
// before anything is changed, so the ends stay at 2 and 3.
TEST_F(InterpolationTest, NewEndsMustHaveExactlyTheTweensType) {
    auto tween = Recorded(0.0f, 1.0f);
    tween->SetNewEnd(std::any(3.0f)).SetNewStart(std::any(2.0f));
    EXPECT_EQ(tween->StartValue(), 2.0f);
    EXPECT_EQ(tween->EndValue(), 3.0f);

    // Through the base class only the std::any form is available, so a type mismatch cannot be
    // caught by the compiler. A double, an int and an empty any are all refused.
    Interpolable& handle = *tween;
    EXPECT_THROW(handle.SetNewEnd(std::any(5.0)), std::invalid_argument);
    EXPECT_THROW(handle.SetNewStart(std::any(5)), std::invalid_argument);
    EXPECT_THROW(handle.SetNewEnd(std::any()), std::invalid_argument);
    EXPECT_EQ(tween->StartValue(), 2.0f);
    EXPECT_EQ(tween->EndValue(), 3.0f);
}

// True if the call compiles for these types. An invalid call inside a requires-expression gives
// false instead of a compile error, so a test can check that an overload is rejected.
template <class Tween, class Value>
constexpr bool kTakesEnd = requires(Tween& t, Value v) {
    t.SetNewEnd(v);
};
template <class Tween, class Value>
constexpr bool kTakesStart = requires(Tween& t, Value v) {
    t.SetNewStart(v);
};

TEST(InterpolationTypedEnds, RefuseValuesOfAnotherTypeInsteadOfConvertingThem) {
    // Interpolation<int>::SetNewEnd(3.7) used to store 3.
    EXPECT_FALSE((kTakesEnd<Interpolation<int>, double>));
    EXPECT_FALSE((kTakesStart<Interpolation<int>, float>));
    EXPECT_FALSE((kTakesEnd<Interpolation<float>, double>));
    EXPECT_FALSE((kTakesEnd<Interpolation<float>, int>));
    EXPECT_FALSE((kTakesStart<Interpolation<Host::Vector3>, Host::Vector2>));
    EXPECT_TRUE((kTakesEnd<Interpolation<int>, int>));
    EXPECT_TRUE((kTakesEnd<Interpolation<int>, const int&>));
    EXPECT_TRUE((kTakesStart<Interpolation<Host::Vector3>, Host::Vector3>));
    EXPECT_TRUE((kTakesEnd<Interpolation<int>, std::any>)) << "checked at run time";
}

// Start refuses Custom without a curve: it logs an error and leaves the tween unstarted, without
// reaching the host. The same tween can be started later, once it has a curve.
TEST_F(InterpolationTest, CustomEaseNeedsACurveToStart) {
    EditorLogging logging;
    Host::LogCapture capture;
    auto tween = Recorded();
    auto counts = Count(*tween);
    tween->SetEase(EaseTypes::Custom).Start();
    EXPECT_TRUE(
        capture.Contains(Host::LogLevel::Error, "Animation Curve cannot be null for EaseType.Custom."));
    EXPECT_FALSE(tween->IsStarted());
    EXPECT_EQ(host.started, 0);
    Frames(3);
    EXPECT_EQ(counts->start, 0);

    // An absent curve given to SetEase means the straight one.
    tween->SetEase(std::shared_ptr<const Host::AnimationCurve>()).Start();
    // 30 frames are half of the one-second run, and the straight curve gives 0.5 there.
    Frames(30);
    EXPECT_NEAR(values.back(), 0.5f, 1e-3f);
}

// Creating a tween of an unsupported type is allowed. Start is what throws, before the host counts
// it as started.
TEST_F(InterpolationTest, ValueTypesOutsideTheSetCannotStart) {
    auto tween = Interpolation<double>::Create(0.0, 1.0, 1.0f, {});
    EXPECT_FALSE(tween->Type().supported);
    try {
        tween->Start();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "double type cannot be interpolated by OrvaneEngine !");
    }
    EXPECT_EQ(host.started, 0);

    std::vector<std::string> names;
    for (const ValueType* type : SupportedTypes()) {
        EXPECT_TRUE(type->supported);
        names.push_back(type->name);
    }
    // The list is compared as a whole, so the order of SupportedTypes and the exact names count,
    // not just which types it contains.
    EXPECT_EQ(names, (std::vector<std::string>{"float", "int", "Host.Vector2", "Host.Vector3", "Host.Vector4",
                                               "Host.Quaternion", "Host.Color", "Host.Rect",
                                               "std.shared_ptr<Host.RectOffset>",
                                               "OrvaneEngine.Interpolations.DoubleColor"}));
}

TEST_F(InterpolationTest, StartWithoutAHostIsReported) {
    Host::LogCapture capture;
    // Takes the current host away for this test. The previous one is put back before the check, so
    // that a failure cannot leave later code without a host.
    auto* previous = InterpolationHost::SetCurrent(nullptr);
    auto tween = Recorded();
    tween->Start();
    InterpolationHost::SetCurrent(previous);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "will not run"));
}

// --- Value types ------------------------------------------------------------------------------

template <class T>
struct Ends;
// Each specialisation gives two ends and the point halfway between them, written out by hand. For
// float that is -1, 3 and 1. The primary template has no definition, so adding a type to the suite
// without its ends fails to compile.
template <>
struct Ends<float> {
    static float From() { return -1.0f; }
    static float To() { return 3.0f; }
    static float Middle() { return 1.0f; }
};
template <>
struct Ends<int> {
    static int From() { return 0; }
    static int To() { return 10; }
    static int Middle() { return 5; }
};
template <>
struct Ends<Host::Vector2> {
    static Host::Vector2 From() { return {0, 1}; }
    static Host::Vector2 To() { return {2, 3}; }
    static Host::Vector2 Middle() { return {1, 2}; }
};
template <>
struct Ends<Host::Vector3> {
    static Host::Vector3 From() { return {0, 1, 2}; }
    static Host::Vector3 To() { return {3, 4, 5}; }
    static Host::Vector3 Middle() { return {1.5f, 2.5f, 3.5f}; }
};
template <>
struct Ends<Host::Vector4> {
    static Host::Vector4 From() { return {0, 1, 2, 3}; }
    static Host::Vector4 To() { return {4, 5, 6, 7}; }
    static Host::Vector4 Middle() { return {2, 3, 4, 5}; }
};
// The rotations share one axis and stay below 180 degrees, so the midpoint is the mean angle: (10
// + 80) / 2 = 45.
template <>
struct Ends<Host::Quaternion> {
    static Host::Quaternion From() { return Host::Quaternion::Euler(0, 10, 0); }
    static Host::Quaternion To() { return Host::Quaternion::Euler(0, 80, 0); }
    static Host::Quaternion Middle() { return Host::Quaternion::Euler(0, 45, 0); }
};
template <>
struct Ends<Host::Color> {
    static Host::Color From() { return Host::Color::Red(); }
    static Host::Color To() { return Host::Color::Blue(); }
    static Host::Color Middle() { return {0.5f, 0, 0.5f, 1}; }
};
template <>
struct Ends<Host::Rect> {
    static Host::Rect From() { return {0, 0, 1, 1}; }
    static Host::Rect To() { return {2, 2, 4, 4}; }
    static Host::Rect Middle() { return {1, 1, 2.5f, 2.5f}; }
};
// White to green keeps green at 1 and halves the other two channels, and black to red raises red
// to 0.5. The two colours move differently, so mixing them up would show.
template <>
struct Ends<DoubleColor> {
    static DoubleColor From() { return {Host::Color::White(), Host::Color::Black()}; }
    static DoubleColor To() { return {Host::Color::Green(), Host::Color::Red()}; }
    static DoubleColor Middle() { return {Host::Color(0.5f, 1, 0.5f, 1), Host::Color(0.5f, 0, 0, 1)}; }
};

// Equal, or for rotations the same rotation within a thousandth of a degree.
template <class T>
bool Same(const T& a, const T& b) {
    // Rotations are compared by the angle between them, since converting to and from Euler angles
    // rounds the components. Other types must match exactly.
    if constexpr (std::is_same_v<T, Host::Quaternion>)
        return Host::Quaternion::Angle(a, b) < 1e-3f;
    else
        return a == b;
}

template <class T>
class EveryValueType : public InterpolationTest {};
using ValueTypes = ::testing::Types<float, int, Host::Vector2, Host::Vector3, Host::Vector4, Host::Quaternion,
                                    Host::Color, Host::Rect, DoubleColor>;
// Runs the typed test once per listed type. Offset records are not in the list: they are compared
// through a shared pointer and blended in place, so they have a test of their own.
TYPED_TEST_SUITE(EveryValueType, ValueTypes);

TYPED_TEST(EveryValueType, EndsOnTheEaseOfItsEndValueAfterRunningThrough) {
    std::vector<TypeParam> seen;
    // The fixture's base depends on the type parameter, so members need this-> and the member
    // template needs the template keyword to be parsed as one.
    auto tween = this->host.template To<TypeParam>(Ends<TypeParam>::From(), Ends<TypeParam>::To(), 1.0f,
                                                   [&](TypeParam v) { seen.push_back(v); });
    tween->SetEase(EaseTypes::QuadInOut).Start();
    this->engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 20);
    // Quarter-second frames give exactly four steps, at 0.25, 0.5, 0.75 and 1, which makes seen[1]
    // the halfway value.
    ASSERT_EQ(seen.size(), 4u);
    const TypeParam expected =
        Easing::Ease<TypeParam>(EaseTypes::QuadInOut, Ends<TypeParam>::From(), Ends<TypeParam>::To(), 1.0f,
                                nullptr, RotationModes::Around360);
    // Compares with the easing function itself, without tolerance, to show that the tween passes
    // its own ends, time and default rotation mode through unchanged.
    EXPECT_TRUE(seen.back() == expected);
    const TypeParam middle =
        Easing::Ease<TypeParam>(EaseTypes::QuadInOut, Ends<TypeParam>::From(), Ends<TypeParam>::To(), 0.5f,
                                nullptr, RotationModes::Around360);
    EXPECT_TRUE(seen[1] == middle);
    // Worked out by hand, not by the easing under test: the end value itself, and half way (QuadInOut
    // is exactly 0.5 there).
    EXPECT_TRUE(Same(seen.back(), Ends<TypeParam>::To()));
    EXPECT_TRUE(Same(seen[1], Ends<TypeParam>::Middle()));
}

// Easing writes into the record it blends from, so the tween has to give it a separate one. If the
// start record were used, each step would begin from the previous result and the start would be
// lost.
TEST_F(InterpolationTest, RectOffsetTweenBlendsWithoutOverwritingItsStartRecord) {
    auto start = std::make_shared<Host::RectOffset>(0, 0, 0, 0);
    auto end = std::make_shared<Host::RectOffset>(10, 20, 30, -40);
    std::vector<Host::RectOffset> seen;
    RectOffsetRef last;
    auto tween = host.To<RectOffsetRef>(start, end, 1.0f, [&](RectOffsetRef r) {
        ASSERT_NE(r, nullptr);
        // Stores a copy of the numbers, because the tween may pass the same record at each step
        // and overwrite it. Keeping just the pointers could show the final values four times.
        seen.push_back(*r);
        last = r;
    });
    tween->Start();
    engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 20);
    ASSERT_EQ(seen.size(), 4u);
    // The second of four steps is halfway: 10 * 0.5 = 5 and -40 * 0.5 = -20.
    EXPECT_EQ(seen[1].left, 5);
    EXPECT_EQ(seen[1].bottom, -20);
    EXPECT_EQ(seen[3].right, 20);
    EXPECT_EQ(seen[3].bottom, -40);
    EXPECT_EQ(start->left, 0) << "the start record stays as it was";
    EXPECT_EQ(start->bottom, 0);
    // The setter receives neither of the caller's records, so a target that keeps the reference
    // cannot alter the start or end through it.
    EXPECT_NE(last, start);
    EXPECT_NE(last, end);

    // A new run hands out a new record, so the previous run's target keeps its final value.
    const RectOffsetRef previous = last;
    auto again = host.To<RectOffsetRef>(end, start, 1.0f, [&](RectOffsetRef r) { last = r; });
    again->Start();
    engine.StepFrames(2, 0.25f);
    // Two steps of the reverse run have been made. If it shared the first run's record, left would
    // have dropped from 10 to 5 here.
    EXPECT_EQ(previous->left, 10);
    EXPECT_NE(last, previous);
}
