// Orvane: start-up, pause state, timed routines, the tween entry points, utilities and the editor paths.

#include "services/orvane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/math/random.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"
#include "host/ui/button.h"
#include "tween/interpolation_host.h"
#include "tween/sequence.h"

using namespace OrvaneEngine;
using namespace OrvaneEngine::Interpolations;

namespace {

// One frame at 60 frames per second; the frame counts and tolerances below are worked out from it.
constexpr float kDt = 1.0f / 60.0f;

// Runs the façade on an engine of its own. Class-wide state is reset on both sides of a test,
// because the façade's static members outlive the engine.
class OrvaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvane::ResetClassState();
        // A fixed seed makes the tests that draw random numbers repeatable.
        Host::Random::SetSeed(1234);
    }
    // Undoes what single tests change outside the engine: the application mode and the stored log
    // switch. Either would otherwise carry over into the next test.
    void TearDown() override {
        Orvane::ResetClassState();
        Host::Application::ResetForTests();
        Host::Settings::DeleteKey("ENABLE_LOG");
    }
    // Tests that count logged errors call this first, since logging is off in a built game.
    static void Editor() { Host::Application::SetMode(Host::ApplicationMode::EditorPlaying); }
    // Steps whole frames, rounded to the nearest: 1.05 s at 1/60 is 63 frames. The added half
    // keeps a quotient such as 62.999 from being cut to 62.
    void Seconds(float seconds, float dt = kDt) { engine.StepFrames(static_cast<int>(seconds / dt + 0.5f), dt); }
    // Goes through `Instance()`, so calling it starts the façade if it is not running yet.
    [[nodiscard]] static InterpolationManager& Manager() { return *Orvane::Instance()->GetInterpolationManager(); }

    Host::Engine engine;
};

}  // namespace

// --- Start-up -------------------------------------------------------------------------------

TEST_F(OrvaneTest, StartsOnFirstUseUnderItsVersionNameAndSurvivesSceneLoads) {
    Orvane* facade = Orvane::Instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->GetGameObject()->Name(), "<---[Orvane Engine] version 1.2.0---> (Singleton)");
    EXPECT_NE(facade->GetInterpolationManager(), nullptr);
    EXPECT_FALSE(Orvane::IsPaused());
    EXPECT_TRUE(facade->GetGameObject()->IsKeptAcrossLoads());
    EXPECT_EQ(Orvane::onSceneChanged.Count(), 1u) << "Clear is subscribed";

    Host::SceneManager::RegisterScene("Other", [] {});
    Host::SceneManager::LoadScene("Other");
    // The same pointer after the load means the object was kept, not made again under the same
    // name.
    EXPECT_EQ(Orvane::Instance(), facade);
}

TEST_F(OrvaneTest, SecondStartChangesNothing) {
    Orvane* facade = Orvane::Instance();
    InterpolationManager* manager = facade->GetInterpolationManager();
    // The empty braces stand for no setter; the tween then runs with nothing to report to.
    auto tween = Orvane::To<float>(0.0f, 1.0f, 1.0f, {});
    tween->Start();
    // Calls start-up by hand on a running façade. A second subscription would raise the count to
    // 2, and a fresh interpolation manager would lose the pools.
    facade->StartEngine();
    EXPECT_EQ(facade->GetInterpolationManager(), manager);
    EXPECT_EQ(Orvane::onSceneChanged.Count(), 1u);
    EXPECT_EQ(facade->RunningRoutineCount(), 1) << "the running tween was not cleared";
}

// --- Interpolation entry points -------------------------------------------------------------

TEST_F(OrvaneTest, ToHandsOutPooledTweensThatComeBackWhenTheyEnd) {
    std::vector<float> values;
    // This overload takes the setter before the end value and the duration; the other calls here
    // pass it last.
    auto tween = Orvane::To<float>(0.0f, [&](float v) { values.push_back(v); }, 1.0f, 0.5f);
    const auto* pool = Manager().PoolOf<float>();
    ASSERT_NE(pool, nullptr);
    // The first request for a type creates its pool, already filled with five tweens.
    EXPECT_EQ(pool->All().size(), 5u);
    EXPECT_EQ(tween->StartValue(), 0.0f);
    EXPECT_EQ(tween->EndValue(), 1.0f);
    EXPECT_EQ(tween->Duration(), 0.5f);

    tween->SetEase(EaseTypes::QuadInOut).Start();
    // Two frames of 0.25 s cover the 0.5 s duration. QuadInOut gives 0.5 at half time and 1 at the
    // end, so both values are exact.
    engine.StepUntil([&] { return tween->IsTerminated(); }, 0.25f, 20);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    // An ended tween goes to the back of the free list, and the next request takes from the back,
    // hence the same object again.
    EXPECT_EQ(pool->Availables().back(), tween);
    EXPECT_EQ(Orvane::To<float>(0.0f, 1.0f, 1.0f, {}), tween);
}

TEST_F(OrvaneTest, ToRefusesTypesThatCannotBeTweened) {
    try {
        (void)Orvane::To<double>(0.0, 1.0, 1.0f, {});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "double type cannot be interpolated by OrvaneEngine !");
    }
    // The type is refused before a pool is made for it, so a failed request leaves nothing behind.
    EXPECT_EQ(Manager().PoolOf<double>(), nullptr);
}

TEST_F(OrvaneTest, PauseForResumesThroughTheFacade) {
    // Ten seconds, far longer than the test runs, so the tween cannot end while its pause is being
    // checked.
    auto tween = Orvane::To<float>(0.0f, 1.0f, 10.0f, {});
    tween->Start();
    engine.StepFrames(2, kDt);
    tween->PauseFor(0.5f);
    // After 0.4 s the 0.5 s pause still holds; 0.2 s more brings the total to 0.6 s and past it.
    Seconds(0.4f);
    EXPECT_TRUE(tween->IsPaused());
    Seconds(0.2f);
    EXPECT_FALSE(tween->IsPaused());
}

TEST_F(OrvaneTest, EditorPreviewRunsUnpooledCachedTweensOnTheEditorClock) {
    // The mode is set before the tween is requested, as it decides whether the façade and its
    // pools are used.
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    std::vector<float> values;
    auto tween = Orvane::To<float>(0.0f, 1.0f, 1.0f, [&](float v) { values.push_back(v); });
    EXPECT_EQ(Host::GameObject::FindObjectOfType<Orvane>(), nullptr) << "no façade, so no pool either";
    tween->SetStartDelay(0.5f).SetRepeat(1, LoopTypes::Reverse).Start();
    EXPECT_TRUE(tween->IsCached());

    Host::Time::SetTimeScale(0.0f);  // the editor variant has no pause rule
    engine.StepFrames(30, kDt);
    EXPECT_TRUE(values.empty()) << "the game's frames do not step editor routines";

    Orvane::StepEditor(0.25f);
    EXPECT_TRUE(values.empty()) << "the start delay is measured by the editor clock";
    // The second quarter completes the 0.5 s delay, and the same step already plays the first
    // quarter of the tween: 0.25.
    Orvane::StepEditor(0.25f);
    EXPECT_EQ(values, std::vector<float>{0.25f});
    // Seven more steps are needed: up through 0.5 and 0.75 to 1, then back down to 0. The limit of
    // 12 makes a tween that does not end fail the test instead of hanging it.
    for (int i = 0; i < 12 && !tween->IsTerminated(); ++i) Orvane::StepEditor(0.25f);
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(Host::GameObject::FindObjectOfType<Orvane>(), nullptr);
}

TEST_F(OrvaneTest, TweensFindTheFacadeWithoutAnyStaticRegistration) {
    // As in a program whose linker never ran the façade's static initializers.
    InterpolationHost::SetCurrent(nullptr);
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    std::vector<float> values;
    auto tween = Orvane::To<float>(0.0f, 1.0f, 0.5f, [&](float v) { values.push_back(v); });
    // Requesting a tween is enough to put the host back in place, before anything is started.
    EXPECT_NE(InterpolationHost::Current(), nullptr);
    tween->Start();
    // Two steps of 0.25 s finish the 0.5 s tween; the other two must add no values.
    for (int i = 0; i < 4; ++i) Orvane::StepEditor(0.25f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));

    Host::Application::SetMode(Host::ApplicationMode::Player);
    // The host is cleared again to repeat the check in player mode, where the tween runs on the
    // game's frames.
    InterpolationHost::SetCurrent(nullptr);
    auto played = Orvane::To<float>(0.0f, 1.0f, 0.5f, {});
    EXPECT_NE(InterpolationHost::Current(), nullptr);
    played->Start();
    engine.StepUntil([&] { return played->IsTerminated(); }, 0.25f, 10);
    EXPECT_TRUE(played->IsTerminated());
}

TEST_F(OrvaneTest, TerminatingAfterTheFacadeIsGoneCreatesNothing) {
    // Declared outside the block so that the tween outlives the engine and the façade that ran it.
    InterpolationPtr<float> tween;
    {
        Host::Engine old;
        tween = Orvane::To<float>(0.0f, 1.0f, 1.0f, {});
        tween->Start();
        old.StepFrames(2, kDt);
    }
    // Terminating must not bring the façade back just to stop a routine or return the tween to a
    // pool.
    tween->Terminate();
    EXPECT_TRUE(tween->IsTerminated());
    EXPECT_EQ(Host::GameObject::FindObjectOfType<Orvane>(), nullptr);
}

// --- Clear and scene changes ----------------------------------------------------------------

TEST_F(OrvaneTest, ClearStopsEveryRoutineAndForgetsThePools) {
    // The counters cover each kind of routine that `Clear` has to stop: a tween, a sequence, a
    // delayed action and a repeated one.
    int tweenCalls = 0, tweenCallbacks = 0, afterCalls = 0, forCalls = 0, sequenceCallbacks = 0;
    auto tween = Orvane::To<float>(0.0f, 1.0f, 1.0f, [&](float) { ++tweenCalls; });
    tween->OnComplete([&](Interpolable&) { ++tweenCallbacks; }).OnTerminate([&](Interpolable&) { ++tweenCallbacks; });
    tween->Start();
    // This tween is not started by itself; it is handed to the sequence, which plays it.
    auto member = Orvane::To<float>(0.0f, 1.0f, 1.0f, {});
    auto sequence = Sequence::Create({member});
    sequence->OnComplete([&](Sequence&) { ++sequenceCallbacks; }).OnFinish([&](Sequence&) { ++sequenceCallbacks; });
    sequence->Start();
    Orvane::After(0.5f, [&] { ++afterCalls; });
    Orvane::For(5.0f, [&] { ++forCalls; });
    engine.StepFrames(5, kDt);
    // Taken just before, because `Clear` is also expected to trigger a garbage collection.
    const int gcBefore = Host::Application::GarbageCollectionCount();

    Orvane::Clear();
    EXPECT_EQ(Orvane::Instance()->RunningRoutineCount(), 0);
    EXPECT_TRUE(Manager().PoolOf<float>()->All().empty());
    EXPECT_GT(Host::Application::GarbageCollectionCount(), gcBefore);
    // The tween and the repeated action have already run for five frames, so the check is that
    // these counts stop growing, not that they are zero.
    const int calls = tweenCalls, fors = forCalls;
    // Two seconds is longer than the 1 s tween and the 0.5 s delay, so whatever survived would
    // have completed and called back by then.
    Seconds(2.0f);
    EXPECT_EQ(tweenCalls, calls);
    EXPECT_EQ(forCalls, fors);
    EXPECT_EQ(tweenCallbacks, 0);
    EXPECT_EQ(afterCalls, 0);
    EXPECT_EQ(sequenceCallbacks, 0);
    EXPECT_TRUE(tween->IsStarted()) << "cleared tweens keep their flags";
    EXPECT_FALSE(tween->IsTerminated());
}

TEST_F(OrvaneTest, LoadLevelAfterDelayClearsLoadsAndAnnounces) {
    Host::SceneManager::RegisterScene("Next", [] { Host::GameObject::Create("NextThing"); });
    (void)Orvane::Instance();
    std::vector<std::string> announced;
    // Stores the name of the active scene at the moment of the announcement, which proves that the
    // new scene is already active when listeners are told.
    Orvane::onSceneChanged.Add([&] { announced.push_back(Host::SceneManager::ActiveSceneName()); });
    int tweenCalls = 0;
    auto tween = Orvane::To<float>(0.0f, 1.0f, 10.0f, [&](float) { ++tweenCalls; });
    tween->Start();
    Host::GameObject::Create("OldThing");

    // Half speed is set so that the reset to 1 can be seen. With the scale back at 1, the delay
    // ends between 0.9 s and 1.1 s of stepping.
    Host::Time::SetTimeScale(0.5f);
    Orvane::LoadLevelAfterDelay("Next", 1.0f);
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);
    Seconds(0.9f);
    EXPECT_TRUE(announced.empty());
    Seconds(0.2f);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), "Next");
    EXPECT_NE(Host::GameObject::Find("NextThing"), nullptr);
    // The plain object goes with the old scene, while the façade is kept across the load.
    EXPECT_EQ(Host::GameObject::Find("OldThing"), nullptr);
    EXPECT_NE(Host::GameObject::FindObjectOfType<Orvane>(), nullptr) << "the façade survives the load";
    const int calls = tweenCalls;
    Seconds(0.5f);
    EXPECT_EQ(tweenCalls, calls) << "cleared before the load";
}

// --- Timed routines -------------------------------------------------------------------------

TEST_F(OrvaneTest, TimedRoutinesFollowTheirClock) {
    struct Case {
        const char* name;
        float timeScale;
        float seconds;  // real seconds stepped
        // A range, because the number of calls depends on which frame crosses the end: 0.5 s at 60
        // frames per second is about 30 calls, so 29 to 31 pass.
        int minActions, maxActions, callbacks;
    };
    // Each case starts one routine whose `action` and `callback` count into these.
    int actions = 0, callbacks = 0, fixedSteps = 0;
    auto act = [&] { ++actions; };
    auto done = [&] { ++callbacks; };
    // Pairs the expected numbers with the call that starts the routine, which runs after the row's
    // time scale is set.
    struct Start {
        Case c;
        std::function<void()> begin;
    };
    // With time frozen, the game-time variants do not finish: `After` does not act, and `For` acts
    // on each frame without calling back. The real-time variants finish as usual. `While` tests
    // its predicate on fixed steps: five true answers give five actions, then the callback.
    // Frozen, it gets through one action at the start and no further.
    const Start starts[] = {
        {{"After, normal time", 1.0f, 1.05f, 1, 1, 0}, [&] { Orvane::After(1.0f, act); }},
        {{"After, before its time", 1.0f, 0.95f, 0, 0, 0}, [&] { Orvane::After(1.0f, act); }},
        {{"After, frozen time", 0.0f, 3.0f, 0, 0, 0}, [&] { Orvane::After(1.0f, act); }},
        {{"AfterRealTime, frozen time", 0.0f, 1.05f, 1, 1, 0}, [&] { Orvane::AfterRealTime(1.0f, act); }},
        {{"For, normal time", 1.0f, 1.0f, 29, 31, 1}, [&] { Orvane::For(0.5f, act, done); }},
        {{"For, frozen time", 0.0f, 1.0f, 60, 61, 0}, [&] { Orvane::For(0.5f, act, done); }},
        {{"For without callback", 1.0f, 1.0f, 29, 31, 0}, [&] { Orvane::For(0.5f, act); }},
        {{"ForRealTime, frozen time", 0.0f, 1.0f, 29, 31, 1}, [&] { Orvane::ForRealTime(0.5f, act, done); }},
        {{"While, normal time", 1.0f, 1.0f, 5, 5, 1},
         [&] { Orvane::While([&] { return fixedSteps++ < 5; }, act, done); }},
        {{"While, frozen time: no fixed steps", 0.0f, 1.0f, 1, 1, 0},
         [&] { Orvane::While([&] { return fixedSteps++ < 5; }, act, done); }},
        {{"While without predicate", 1.0f, 0.1f, 0, 0, 1}, [&] { Orvane::While({}, act, done); }},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.c.name);
        actions = callbacks = fixedSteps = 0;
        // Frozen rows leave their routine running; without this it would go on counting into the
        // next row.
        Orvane::Clear();
        Host::Time::SetTimeScale(s.c.timeScale);
        s.begin();
        Seconds(s.c.seconds);
        EXPECT_GE(actions, s.c.minActions);
        EXPECT_LE(actions, s.c.maxActions);
        EXPECT_EQ(callbacks, s.c.callbacks);
    }
    Host::Time::SetTimeScale(1.0f);
}

TEST_F(OrvaneTest, WhenActsOnceTheConditionHoldsWhateverTheTimeScale) {
    // Scale 0 is included to show that the condition is checked on frames and not against game
    // time.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Host::Time::SetTimeScale(scale);
        bool ready = false;
        int acted = 0;
        Orvane::When([&] { return ready; }, [&] { ++acted; });
        engine.StepFrames(10, kDt);
        EXPECT_EQ(acted, 0);
        // One frame is enough to notice the change. The ten frames after it show that the action
        // is not repeated.
        ready = true;
        engine.StepFrames(1, kDt);
        EXPECT_EQ(acted, 1);
        engine.StepFrames(10, kDt);
        EXPECT_EQ(acted, 1);
    }
    Host::Time::SetTimeScale(1.0f);
}

namespace {
// Takes a pointer because a coroutine copies its parameters into its own frame; the bool must
// outlive the wait.
Host::Routine WaitThenSet(bool* flag) {
    co_await Orvane::WaitFor(1.0f);
    *flag = true;
}
}  // namespace

TEST_F(OrvaneTest, WaitForCountsRealTimeAndDOCoroutineRunsOnTheFacade) {
    // Game time is frozen, so the wait can end only if it counts real time.
    Host::Time::SetTimeScale(0.0f);
    auto flag = std::make_unique<bool>(false);
    Orvane::DOCoroutine(WaitThenSet(flag.get()));
    EXPECT_EQ(Orvane::Instance()->RunningRoutineCount(), 2) << "the routine and the wait nested in it";
    // The steps stop at 0.95 s and then 1.05 s, on either side of the 1 s wait.
    Seconds(0.95f);
    EXPECT_FALSE(*flag);
    Seconds(0.1f);
    EXPECT_TRUE(*flag);
    Host::Time::SetTimeScale(1.0f);
}

TEST_F(OrvaneTest, SlowMotionSlowsGameTimeThenRestoresItAndCallsBack) {
    int called = 0;
    Orvane::SlowMotion(2.0f, 4, [&] { ++called; });
    // The factor divides both values: 1 / 4 = 0.25 for the scale and 0.02 / 4 = 0.005 for the
    // fixed step. Scaling the two together keeps the number of physics steps per real second
    // unchanged.
    EXPECT_EQ(Host::Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.005f);
    Seconds(1.8f);  // 0.45 s of game time
    EXPECT_EQ(Host::Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.005f);
    EXPECT_EQ(called, 0);
    // Brings the total to 2.1 s real, which is 0.525 s of game time, past the 2 / 4 = 0.5 s that
    // the effect lasts.
    Seconds(0.3f);
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(called, 1);

    // Factors of zero and below are refused outright: the scale and the fixed step keep their
    // values, and the callback does not run.
    Orvane::SlowMotion(2.0f, 0, [&] { ++called; });
    Orvane::SlowMotion(2.0f, -3, [&] { ++called; });
    Seconds(0.5f);
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(called, 1);
}

// --- Pause ----------------------------------------------------------------------------------

TEST_F(OrvaneTest, OneButtonListenerTogglesThePause) {
    auto* button = Host::GameObject::Create("Pause")->AddComponent<Host::Button>();
    int in = 0, out = 0;
    // The same button serves both ways, so each press must look at the current state; one press in
    // and one out leave both counters at 1.
    Orvane::AddPauseListener(button, [&] { ++in; }, [&] { ++out; });
    button->Press();
    EXPECT_TRUE(Orvane::IsPaused());
    EXPECT_TRUE(Orvane::IsOnPause());
    EXPECT_EQ(Host::Time::TimeScale(), 0.0f);
    EXPECT_EQ(in, 1);
    button->Press();
    EXPECT_FALSE(Orvane::IsPaused());
    EXPECT_FALSE(Orvane::IsOnPause());
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);
    EXPECT_EQ(out, 1);
}

TEST_F(OrvaneTest, TwoButtonListenerHidesThePauseButtonWhilePaused) {
    auto* pause = Host::GameObject::Create("Pause")->AddComponent<Host::Button>();
    auto* resume = Host::GameObject::Create("Resume")->AddComponent<Host::Button>();
    int in = 0, out = 0;
    Orvane::AddPauseListener(pause, resume, [&] { ++in; }, [&] { ++out; });
    pause->Press();
    EXPECT_TRUE(Orvane::IsPaused());
    EXPECT_EQ(Host::Time::TimeScale(), 0.0f);
    // The pause button's object is switched off while paused, and the resume button's listener
    // switches it on again.
    EXPECT_FALSE(pause->GetGameObject()->ActiveSelf());
    pause->Press();  // hidden: nothing
    EXPECT_EQ(in, 1);
    resume->Press();
    EXPECT_FALSE(Orvane::IsPaused());
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(pause->GetGameObject()->ActiveSelf());
    EXPECT_EQ(out, 1);
}

TEST_F(OrvaneTest, PauseListenersNeedTheirButtons) {
    // Outside the editor the errors would not be logged and the count below would be 0.
    Editor();
    Host::LogCapture capture;
    Orvane::AddPauseListener(nullptr, [] {}, [] {});
    Orvane::AddPauseListener(nullptr, nullptr, [] {}, [] {});
    // One error from each overload; for the two-button form both buttons are null, and it still
    // logs once.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
}

TEST_F(OrvaneTest, ZeroTimeScaleCountsAsPauseWhoeverSetIt) {
    Host::Time::SetTimeScale(0.0f);
    // `IsOnPause` looks at the time scale, `IsPaused` at the façade's own state. Setting the scale
    // directly changes the first and leaves the second false.
    EXPECT_TRUE(Orvane::IsOnPause());
    EXPECT_FALSE(Orvane::IsPaused());
    Host::Time::SetTimeScale(0.5f);
    EXPECT_FALSE(Orvane::IsOnPause());
    Host::Time::SetTimeScale(1.0f);
}

// --- Utilities ------------------------------------------------------------------------------

TEST_F(OrvaneTest, HexToColorReadsThreeBytesAndIgnoresAlpha) {
    struct Case {
        const char* text;
        Host::Color expected;
    };
    // All '#' signs are removed wherever they stand, letters may be of either case, and two digits
    // make one channel: 80 is 128, E7 is 231. A space before a digit is accepted, so " F" reads as
    // 15. Digits after the sixth are ignored.
    const Case cases[] = {
        {"#FF8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"FF8000CC", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {"E7A900FF", {231 / 255.0f, 169 / 255.0f, 0.0f, 1.0f}},
        {"##ff80#00", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        {" F0A0B", {15 / 255.0f, 10 / 255.0f, 11 / 255.0f, 1.0f}},
        {"000000", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Host::Color color = Orvane::HexToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.expected.r);
        EXPECT_FLOAT_EQ(color.g, c.expected.g);
        EXPECT_FLOAT_EQ(color.b, c.expected.b);
        // Compared exactly: alpha is set to 1 and not computed from the text.
        EXPECT_EQ(color.a, 1.0f);
    }
}

TEST_F(OrvaneTest, HexToColorReportsBadTextAndAnswersBlack) {
    Editor();
    // The texts fail in two ways: too few digits for three channels, as in "FF80", or a pair that
    // is not a number, as in "GG" or " G".
    for (const char* text : {"FF80", "#GG0000", "12 G456", "", "#"}) {
        SCOPED_TRACE(text);
        Host::LogCapture capture;
        EXPECT_EQ(Orvane::HexToColor(text), Host::Color::Black());
        std::string stripped = text;
        // The message quotes the text after the '#' signs are removed, so the expected start is
        // built the same way.
        std::erase(stripped, '#');
        ASSERT_EQ(capture.Count(Host::LogLevel::Error), 1);
        // `rfind` with position 0 matches at the start or not at all, so this is a prefix test.
        // What follows the line break is left open.
        EXPECT_EQ(capture.Entries()[0].message.rfind(stripped + " is not a hexadecimal color\n", 0), 0u)
            << capture.Entries()[0].message;
        EXPECT_TRUE(capture.Entries()[0].hasContext);
    }
}

TEST_F(OrvaneTest, RandomNumberLessValueNeverAnswersTheProhibitedOne) {
    // Both bounds are included. With 5 to 5 the one candidate is prohibited and the answer falls
    // back to 0; prohibiting 4 leaves 5 free.
    EXPECT_EQ(Orvane::RandomNumberLessValue(5, 5, 5), 0);
    EXPECT_EQ(Orvane::RandomNumberLessValue(5, 5, 4), 5);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const int v = Orvane::RandomNumberLessValue(1, 3, 2);
        // An assertion that stops the test, because the value is used as an index on the next
        // line.
        ASSERT_TRUE(v == 1 || v == 3) << v;
        ++seen[static_cast<size_t>(v - 1)];
    }
    // The 300 draws split between 1 and 3, about 150 each; more than 100 apiece leaves room for
    // chance while still catching a lopsided draw.
    EXPECT_GT(seen[0], 100);
    EXPECT_GT(seen[2], 100);
    // The inclusive upper bound is INT_MAX, where computing max + 1 in an int would overflow.
    EXPECT_NE(Orvane::RandomNumberLessValue(INT_MAX - 1, INT_MAX, INT_MAX), INT_MAX);

    Editor();
    Host::LogCapture capture;
    EXPECT_EQ(Orvane::RandomNumberLessValue(5, 3, 5), 0) << "an empty range cannot loop forever";
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 1);
}

TEST_F(OrvaneTest, RandomNumberLessValuesAvoidsTheListOrAnswersZero) {
    struct Case {
        int min, max;
        std::vector<int> prohibited;
        std::vector<int> allowed;  // empty: the answer is 0
        bool logs;
    };
    // Equal or reversed bounds answer 0 without an error, even with nothing prohibited. A full
    // list answers 0 and logs. Duplicates count once and values outside the range do not count:
    // {1, 3, 99, -4} has four entries but still leaves 2 free in 1 to 3. The last row spans 2^32
    // values, more than an int can count.
    const Case cases[] = {
        {3, 3, {}, {}, false},
        {5, 2, {}, {}, false},
        {1, 3, {1, 2, 3}, {}, true},
        {1, 3, {3, 1, 3, 1, 2}, {}, true},
        {1, 3, {1, 3}, {2}, false},
        {1, 3, {1, 3, 99, -4}, {2}, false},
        {0, 4, {}, {0, 1, 2, 3, 4}, false},
        {INT_MIN, INT_MAX, {0}, {}, false},
    };
    Editor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        Host::LogCapture capture;
        // Repeated, because a single draw could miss a prohibited value by luck.
        for (int i = 0; i < 50; ++i) {
            const int v = Orvane::RandomNumberLessValues(c.min, c.max, c.prohibited);
            // This row has an empty allowed list because its values cannot be listed, not because
            // 0 is expected, so it is tested before the general rule.
            if (c.min == INT_MIN) {
                EXPECT_NE(v, 0);
            } else if (c.allowed.empty()) {
                EXPECT_EQ(v, 0);
            } else {
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), v), c.allowed.end()) << v;
            }
        }
        EXPECT_EQ(capture.Contains(Host::LogLevel::Error,
                                   "The prohibed values list contains all number in the given range."),
                  c.logs);
    }
}

TEST_F(OrvaneTest, RandomColorsStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        const Host::Color any = Orvane::RandomColor();
        EXPECT_GE(any.r, 0.0f);
        EXPECT_LE(any.r, 1.0f);
        EXPECT_GE(any.b, 0.0f);
        EXPECT_LE(any.b, 1.0f);
        EXPECT_EQ(any.a, 1.0f);
        // The first three arguments are upper limits for red, green and blue; the fourth is a
        // lower limit for alpha. A limit of 0 pins blue to 0.
        const Host::Color dim = Orvane::RandomColor(0.5f, 0.25f, 0.0f, 0.75f);
        EXPECT_LE(dim.r, 0.5f);
        EXPECT_LE(dim.g, 0.25f);
        EXPECT_EQ(dim.b, 0.0f);
        EXPECT_GE(dim.a, 0.75f);
        EXPECT_LE(dim.a, 1.0f);
    }
    Host::Random::SetSeed(99);
    const Host::Color first = Orvane::RandomColor();
    // Seeding again with the same number must restart the sequence and give the same colour.
    Host::Random::SetSeed(99);
    EXPECT_EQ(Orvane::RandomColor(), first) << "drawn from the host's seedable generator";
}

// Staying in range is not enough: a colour that never moves stays in range too.
TEST_F(OrvaneTest, RandomColorsSpreadOverTheirWholeRanges) {
    // With 500 even draws, the chance that a channel misses its lowest twentieth is 0.95^500,
    // below one in a billion, so the limits below are strict without being fragile.
    constexpr int kDraws = 500;
    // Each minimum starts at the top of the range and each maximum at the bottom, so the first
    // draw replaces them.
    float lo[4] = {1, 1, 1, 1}, hi[4] = {0, 0, 0, 0};
    float dimHi[3] = {0, 0, 0}, dimAlphaLo = 1, dimAlphaHi = 0;
    int grey = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Host::Color any = Orvane::RandomColor();
        const float channels[4] = {any.r, any.g, any.b, any.a};
        for (int c = 0; c < 4; ++c) {
            lo[c] = std::min(lo[c], channels[c]);
            hi[c] = std::max(hi[c], channels[c]);
        }
        // Counts colours whose three channels are equal, which is what a single draw reused for
        // all channels would produce.
        grey += any.r == any.g && any.g == any.b ? 1 : 0;
        const Host::Color dim = Orvane::RandomColor(0.5f, 0.25f, 0.0f, 0.75f);
        dimHi[0] = std::max(dimHi[0], dim.r);
        dimHi[1] = std::max(dimHi[1], dim.g);
        dimHi[2] = std::max(dimHi[2], dim.b);
        dimAlphaLo = std::min(dimAlphaLo, dim.a);
        dimAlphaHi = std::max(dimAlphaHi, dim.a);
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_LT(lo[c], 0.05f) << "channel " << c;
        EXPECT_GT(hi[c], 0.95f) << "channel " << c;
    }
    // The lowest alpha seen is 1, so the form without arguments gives opaque colours throughout.
    EXPECT_EQ(lo[3], 1.0f);
    EXPECT_EQ(grey, 0) << "the channels are drawn apart";
    // The limits sit just inside each range: 0.45 of 0.5 for red, 0.2 of 0.25 for green, and for
    // alpha near both ends of 0.75 to 1.
    EXPECT_GT(dimHi[0], 0.45f);
    EXPECT_GT(dimHi[1], 0.2f);
    EXPECT_EQ(dimHi[2], 0.0f);
    EXPECT_LT(dimAlphaLo, 0.8f);
    EXPECT_GT(dimAlphaHi, 0.95f);

    Host::Random::SetSeed(99);
    const Host::Color first = Orvane::RandomColor();
    Host::Random::SetSeed(100);
    EXPECT_NE(Orvane::RandomColor(), first) << "another seed, another colour";
}

TEST_F(OrvaneTest, LoggingSwitchesForwardToTheLogger) {
    EXPECT_FALSE(Orvane::EnableLog()) << "never in a built game";
    Editor();
    EXPECT_TRUE(Orvane::EnableLog());
    Orvane::SetEnableLog(false);
    EXPECT_FALSE(Orvane::EnableLog());
    // The fallback passed is 1, so reading 0 proves that the switch was really stored.
    EXPECT_EQ(Host::Settings::GetInt("ENABLE_LOG", 1), 0);
    Orvane::SetEnableLog(true);
    EXPECT_TRUE(Orvane::EnableLog());

    Orvane::SetLoggingType(Utils::LogType::Verbose);
    EXPECT_EQ(Utils::Debugger::LoggingType(), Utils::LogType::Verbose);
    // The logging type is class state as well, so a reset must bring back the default.
    Orvane::ResetClassState();
    EXPECT_EQ(Orvane::LoggingType(), Utils::LogType::Default);
}

TEST_F(OrvaneTest, TestPerformanceRunsTheTaskTheGivenNumberOfTimes) {
    int runs = 0;
    const float ms = Orvane::TestPerformance(1000, [&] { ++runs; });
    EXPECT_EQ(runs, 1000);
    EXPECT_GE(ms, 0.0f);
    // Casting to int and back changes nothing when there is no fraction.
    EXPECT_EQ(ms, static_cast<float>(static_cast<int>(ms))) << "whole milliseconds";
    // An empty task is not called, which would throw; the answer is 0.
    EXPECT_EQ(Orvane::TestPerformance(5, {}), 0.0f);
}

// --- Editor ---------------------------------------------------------------------------------

namespace {
// Notes the editor clock before and after a wait of one second, so a finished run leaves two
// entries. The vector is passed by pointer and must outlive the routine.
Host::Routine EditorSteps(std::vector<float>* seen) {
    seen->push_back(Orvane::EditorTimeSinceStartup());
    co_await Host::WaitForSecondsRealtime(1.0f);  // the editor's wait
    seen->push_back(Orvane::EditorTimeSinceStartup());
}
}  // namespace

TEST_F(OrvaneTest, EditorRoutinesRunOnTheEditorClockOnly) {
    auto seen = std::make_unique<std::vector<float>>();
    EditorCoroutine routine = Orvane::DOEditorCoroutine(EditorSteps(seen.get()));
    // The routine runs up to its first wait as soon as it is started, so one entry is there before
    // any step.
    EXPECT_EQ(*seen, std::vector<float>{0.0f});
    // Two seconds of game frames would satisfy the wait if it followed the game's clock.
    engine.StepFrames(120, kDt);
    EXPECT_EQ(seen->size(), 1u);
    Orvane::StepEditor(0.5f);
    EXPECT_EQ(Orvane::EditorDeltaTime(), 0.5f);
    EXPECT_EQ(seen->size(), 1u);
    // The second half second completes the wait, and the routine resumes within this step at
    // editor time 1.
    Orvane::StepEditor(0.5f);
    EXPECT_EQ(*seen, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FALSE(routine.IsRunning());

    // Starting it adds the third entry at once. It is stopped during its wait, so the 2 s step,
    // though long enough, adds no fourth.
    EditorCoroutine stopped = Orvane::DOEditorCoroutine(EditorSteps(seen.get()));
    Orvane::StopEditorCoroutine(stopped);
    Orvane::StepEditor(2.0f);
    EXPECT_EQ(seen->size(), 3u);
}

TEST_F(OrvaneTest, EditorRunnerSurvivesEditsOfTheNotification) {
    auto seen = std::make_unique<std::vector<float>>();
    Orvane::DOEditorCoroutine(EditorSteps(seen.get()));
    Orvane::DOEditorCoroutine(EditorSteps(seen.get()));
    EXPECT_EQ(Orvane::editorUpdate.Count(), 1u) << "subscribed once";
    // This throws out the runner's own subscription while two routines are still waiting.
    Orvane::editorUpdate.Clear();
    // Starting another routine must subscribe the runner again and revive the two waiting ones:
    // three routines with two entries each make 6.
    Orvane::DOEditorCoroutine(EditorSteps(seen.get()));
    Orvane::StepEditor(1.0f);
    EXPECT_EQ(seen->size(), 6u);
}
