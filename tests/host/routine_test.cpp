// Resumable routines: waits, timing rules, nesting, stopping, ownership.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"

using Host::GameObject;
using Host::Routine;
using Host::RoutineHandle;

namespace {

// At this step a wait of 0.5 s takes five frames.
constexpr float kDt = 0.1f;

// Adds nothing to Behaviour; it exists to own routines.
struct Runner : Host::Behaviour {};

// The order of the members matters. The engine must exist before the runner's object is created,
// and the journal is declared before the engine so that it outlives routines still holding a
// pointer to it.
class Routines : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Host::Engine engine;
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

// Counts before its first wait, so the count is 1 after the start and goes up by one with every
// frame it is resumed. It never ends by itself, which makes it useful for testing stops.
Routine Counter(int* count) {
    for (;;) {
        ++*count;
        co_await Host::NextFrame();
    }
}

TEST_F(Routines, FirstStepRunsAtOnceThenOncePerFrame) {
    int count = 0;
    runner->StartRoutine(Counter(&count));
    EXPECT_EQ(count, 1);
    // One step at the start and three frames make 4.
    engine.StepFrames(3, kDt);
    EXPECT_EQ(count, 4);
}

Routine WaitGame(std::vector<std::string>* log, float seconds) {
    co_await Host::WaitForSeconds(seconds);
    log->push_back("game");
}
Routine WaitReal(std::vector<std::string>* log, float seconds) {
    co_await Host::WaitForSecondsRealtime(seconds);
    log->push_back("real");
}

TEST_F(Routines, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    Host::Time::SetTimeScale(0.0f);
    runner->StartRoutine(WaitGame(&log, 0.5f));
    runner->StartRoutine(WaitReal(&log, 0.5f));
    // Ten frames are 1 s of unscaled time, enough for the real-time wait. The real time is the one
    // handed to Step, not the wall clock, as the loop itself takes next to no time. At scale 0 the
    // game-time wait has not moved at all.
    engine.StepFrames(10, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Host::Time::SetTimeScale(1.0f);
    // The frozen wait still needs its whole 0.5 s, which is five frames at scale 1.
    engine.StepFrames(5, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, WaitsEndOnTheFrameTheirTimeIsReached) {
    // Ten frames of 0.1 s make one second, float rounding notwithstanding.
    runner->StartRoutine(WaitGame(&log, 1.0f));
    // Nine frames are 0.9 s, so the wait must still be pending.
    engine.StepFrames(9, kDt);
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Routines, ZeroSecondWaitStillTakesAFrame) {
    runner->StartRoutine(WaitReal(&log, 0.0f));
    // A zero wait does not fall through within StartRoutine; it ends in the next frame.
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 1u);
}

// Journals the engine's callbacks next to what a routine writes, so their order can be read from
// one list. The log pointer must be set before the first step, because the callbacks use it
// unchecked.
struct Recorder : Host::Behaviour {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
};

Routine FrameOrder(std::vector<std::string>* log) {
    co_await Host::NextFrame();
    log->push_back("routine");
    co_await Host::WaitForEndOfFrame();
    log->push_back("endOfFrame");
    // Awaited at the end of a frame, so the fixed step that resumes it belongs to the next frame.
    co_await Host::WaitForFixedUpdate();
    log->push_back("fixed");
}

TEST_F(Routines, PhasesRunInFrameOrder) {
    auto* rec = GameObject::Create("rec")->AddComponent<Recorder>();
    rec->log = &log;
    runner->StartRoutine(FrameOrder(&log));
    // A fixed step as long as the frame gives exactly one FixedUpdate per Step.
    Host::Time::SetFixedDeltaTime(0.1f);
    engine.Step(kDt);  // one fixed step, then update, routine, late update, end of frame
    engine.Step(kDt);
    // Frame one resumes the routine between Update and LateUpdate and again at its end. In frame
    // two it resumes after the behaviours' FixedUpdate, ahead of Update, and then it is finished.
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "Update", "routine", "LateUpdate", "endOfFrame",
                                             "FixedUpdate", "fixed", "Update", "LateUpdate"}));
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await Host::NextFrame();
    log->push_back("inner end");
}
Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    // The inner routine starts within this same step, and the outer one goes on in the frame in
    // which the inner ends, without waiting another frame.
    co_await Inner(log);
    log->push_back("outer end");
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
    runner->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    // Neither the inner nor the outer routine is left in the count.
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

// The handle is taken by value because the coroutine keeps its parameters for as long as it is
// suspended.
Routine Joiner(RoutineHandle other, std::vector<std::string>* log) {
    co_await other;
    log->push_back("joined");
}

TEST_F(Routines, AwaitingAHandleWaitsForThatRoutine) {
    RoutineHandle worker = runner->StartRoutine(WaitGame(&log, 0.3f));
    runner->StartRoutine(Joiner(worker, &log));
    // The worker needs three frames for 0.3 s. The joiner must be quiet after two and then follow
    // the worker within the third.
    engine.StepFrames(2, kDt);
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"game", "joined"}));
}

Routine Until(bool* flag, std::vector<std::string>* log) {
    // The lambda copies the pointer, not the flag, so each test sees the flag's present value.
    co_await Host::WaitUntil([flag] { return *flag; });
    log->push_back("until");
    co_await Host::WaitWhile([flag] { return *flag; });
    log->push_back("while");
}

TEST_F(Routines, ConditionsAreTestedOncePerFrame) {
    bool flag = false;
    runner->StartRoutine(Until(&flag, &log));
    engine.StepFrames(3, kDt);
    EXPECT_TRUE(log.empty());
    flag = true;
    engine.Step(kDt);
    // The second wait begins in this same frame with the flag still true, so "while" has to wait
    // for the flag to drop.
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    flag = false;
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

TEST_F(Routines, StopOneAndStopAll) {
    int a = 0, b = 0;
    RoutineHandle ha = runner->StartRoutine(Counter(&a));
    runner->StartRoutine(Counter(&b));
    runner->StopRoutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    engine.Step(kDt);
    // The stopped counter keeps the 1 from its start; the other one has had a frame more.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    runner->StopAllRoutines();
    engine.Step(kDt);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(Routines, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    int a = 0;
    RoutineHandle h = runner->StartRoutine(Counter(&a));
    runner->GetGameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Activating the object again does not revive the routine: after two more frames the count is
    // still 1.
    runner->GetGameObject()->SetActive(true);
    engine.StepFrames(2, kDt);
    EXPECT_EQ(a, 1);

    int b = 0;
    RoutineHandle hb = runner->StartRoutine(Counter(&b));
    // The runner is destroyed along with its object, so only the handle and the local count are
    // used from here on.
    Host::Object::DestroyImmediate(runner->GetGameObject());
    EXPECT_FALSE(hb.IsRunning());
    engine.Step(kDt);
    EXPECT_EQ(b, 1);
}

TEST_F(Routines, DisablingTheBehaviourAloneKeepsItsRoutines) {
    int a = 0;
    runner->StartRoutine(Counter(&a));
    // Disabling the behaviour is not the same as deactivating its object: the routine takes its
    // next step as usual, giving 2.
    runner->SetEnabled(false);
    engine.Step(kDt);
    EXPECT_EQ(a, 2);
}

struct SelfStopper : Host::Behaviour {
    int steps = 0;
    Routine Run() {
        for (;;) {
            ++steps;
            // A coroutine may be destroyed only while it is suspended, so this one still runs on
            // to the wait below. It is not resumed from there, which is why steps stays at 2.
            if (steps == 2) StopAllRoutines();  // stops the routine that is running this line
            co_await Host::NextFrame();
        }
    }
};

TEST_F(Routines, ARoutineCanStopItself) {
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    engine.StepFrames(4, kDt);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(s->RunningRoutineCount(), 0);
}

// Counts destructor runs, to show when a coroutine's locals go away.
struct Destructs {
    int* count;
    ~Destructs() { ++*count; }
};
Routine HoldsLocal(int* destroyed) {
    Destructs d{destroyed};
    // The loop has no exit, so the local can be destroyed only by destroying the suspended
    // coroutine.
    for (;;) co_await Host::NextFrame();
}

TEST_F(Routines, StoppingDestroysTheRoutinesLocals) {
    int destroyed = 0;
    RoutineHandle h = runner->StartRoutine(HoldsLocal(&destroyed));
    engine.Step(kDt);
    runner->StopRoutine(h);
    // Exactly once, and already by the time StopRoutine returns, with no further step.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    runner->GetGameObject()->SetActive(false);
    Host::LogCapture capture;
    int a = 0;
    RoutineHandle h = runner->StartRoutine(Counter(&a));
    EXPECT_FALSE(h.Valid());
    // Counter counts before its first wait, so 0 shows that the body never began: calling the
    // coroutine only creates it, and StartRoutine takes the first step.
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Routines, StaleHandlesAreHarmless) {
    RoutineHandle h;
    {
        // This engine and its routine end with the block, while the handle lives on outside it.
        Host::Engine inner;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        int a = 0;
        h = r->StartRoutine(Counter(&a));
        EXPECT_TRUE(h.IsRunning());
    }
    EXPECT_FALSE(h.IsRunning());
    // Stopping through a handle whose routine is gone does nothing, even when asked of a different
    // owner.
    runner->StopRoutine(h);
}

Routine Thrower() {
    // The wait puts the throw inside engine.Step rather than inside StartRoutine.
    co_await Host::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAMessage) {
    Host::LogCapture capture;
    runner->StartRoutine(Thrower());
    engine.Step(kDt);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

}  // namespace

// --- Native routines --------------------------------------------------------------------------

// A routine that journals its name at every step, waits a frame between steps and ends after `steps`
// of them; `act` runs at step `actAt`. The same script runs as a native routine or as a coroutine, so
// a scenario can be checked against itself with records of its own (the coroutines).
struct Script {
    std::string name;
    int steps = 4;
    // Ignored when the fixture runs everything as coroutines.
    bool native = true;
    // Steps count from 1, so the default 0 matches no step and `act` does not run.
    int actAt = 0;
    std::function<void()> act;
};

// The native form of a script: the scheduler calls Step, and the returned value says whether to
// come back next frame or to end. The journal and the finish counter belong to the fixture, so
// they must outlive this object.
class NativeScript final : public Host::NativeRoutine {
public:
    NativeScript(Script script, std::vector<std::string>* log, int* finished)
        : script_(std::move(script)), log_(log), finished_(finished) {}
    Next Step() override {
        // The name is written before `act` runs, so whatever `act` starts appears after it in the
        // journal.
        log_->push_back(script_.name);
        ++done_;
        if (done_ == script_.actAt && script_.act) script_.act();
        // With 2 steps, the first call returns NextFrame and the second returns End.
        return done_ >= script_.steps ? End() : NextFrame();
    }
    void Finished() noexcept override { ++*finished_; }

private:
    Script script_;
    std::vector<std::string>* log_;
    int* finished_;
    int done_ = 0;
};

// Must do the same things in the same order as NativeScript::Step, or the two journals would
// differ for reasons that have nothing to do with the scheduler. The script is taken by value
// because it has to last across the waits.
Routine CoroutineScript(Script script, std::vector<std::string>* log) {
    for (int step = 1;; ++step) {
        log->push_back(script.name);
        if (step == script.actAt && script.act) script.act();
        // Ending before the wait keeps the last step from taking an extra frame, just as End()
        // does.
        if (step >= script.steps) co_return;
        co_await Host::NextFrame();
    }
}

// Adds the means to run one scenario twice, natively and as coroutines, and to compare the
// journals. Its members are destroyed before those of the base class, the engine among them, which
// is why the routines are stopped in TearDown.
class NativeRoutines : public Routines {
public:
    // The scripts go before the engine does: let the scheduler finish with them first.
    void TearDown() override { runner->StopAllRoutines(); }

    // Starts `script` on the runner, natively unless `allCoroutines`.
    void Start(Script script) {
        // A script marked as not native stays a coroutine in both runs, which allows mixed
        // scenarios.
        if (!allCoroutines && script.native) {
            runner->StartRoutine(Routine::Native(natives.emplace_back(std::move(script), &log, &finished)));
        } else {
            runner->StartRoutine(CoroutineScript(std::move(script), &log));
        }
    }
    // The journal of `scenario` run with native routines where it asks for them, and run with
    // coroutines only.
    template <class Scenario>
    std::pair<std::vector<std::string>, std::vector<std::string>> Both(Scenario scenario, int frames = 8) {
        std::pair<std::vector<std::string>, std::vector<std::string>> journals;
        // The native run comes first. Only NativeScript raises `finished`, so the coroutine run
        // that follows leaves the counter alone.
        for (bool coroutines : {false, true}) {
            log.clear();
            allCoroutines = coroutines;
            scenario();
            engine.StepFrames(frames, kDt);
            (coroutines ? journals.second : journals.first) = log;
            // Ends whatever is still running, so the first run cannot write into the second one's
            // journal.
            runner->StopAllRoutines();
        }
        return journals;
    }

    // Owns the native routines while the scheduler uses them. A step may start another script and
    // so add to this container in the middle of a call. A deque leaves existing elements where
    // they are when it grows at the end; a vector could move the very object whose step is
    // running.
    std::deque<NativeScript> natives;
    int finished = 0;
    bool allCoroutines = false;
};

TEST_F(NativeRoutines, StepInTheFrameOrderTheyWouldHaveAsCoroutines) {
    struct Case {
        const char* name;
        std::function<void(NativeRoutines&)> scenario;
    };
    // No order is written out by hand: the coroutine run is the reference. Between them the cases
    // mix both kinds, end routines early and start new ones from inside a step.
    const Case cases[] = {
        {"interleaved with coroutines, some ending early",
         [](NativeRoutines& t) {
             // B drops out after two rounds and D after three, so the remaining routines must
             // close up without changing their order.
             t.Start({"A", 4});
             t.Start({"B", 2});
             t.Start({"c", 4, false});
             t.Start({"D", 3});
             t.Start({"E", 5});
         }},
        {"a native routine starting others in the middle of the ones started with it",
         [](NativeRoutines& t) {
             t.Start({"A"});
             // X takes its first step inside B's second one, so it is journaled right after B and
             // ahead of C's step in that frame.
             t.Start({"B", 4, true, 2, [&t] { t.Start({"X", 3}); }});
             t.Start({"C", 4, true, 3, [&t] {
                          t.Start({"Y", 2});
                          t.Start({"z", 2, false});
                      }});
             t.Start({"D"});
         }},
        {"one ending before another starts others in the same frame",
         [](NativeRoutines& t) {
             t.Start({"A"});
             t.Start({"B", 2});
             t.Start({"C", 4, true, 2, [&t] { t.Start({"X", 3}); }});
             t.Start({"D", 2});
             t.Start({"E", 4, true, 3, [&t] { t.Start({"Y", 2}); }});
             t.Start({"F"});
         }},
        {"started from a coroutine between native ones",
         [](NativeRoutines& t) {
             t.Start({"A"});
             // Here a coroutine starts the native routine, so a new native one turns up in the
             // middle of a coroutine's step.
             t.Start({"b", 4, false, 2, [&t] { t.Start({"X", 2}); }});
             t.Start({"C"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [native, coroutines] = Both([&] { c.scenario(*this); });
        EXPECT_EQ(native, coroutines);
        // Two empty journals would also be equal and prove nothing.
        EXPECT_FALSE(native.empty());
    }
}

TEST_F(NativeRoutines, StoppingFromInsideAStepEndsTheRestOfTheFrameAndEveryRoutineOnce) {
    const auto [native, coroutines] = Both([&] {
        Start({"A"});
        Start({"B", 4, true, 2, [&] { runner->StopAllRoutines(); }});
        Start({"C"});
    });
    // The first three entries come from the starts. In the first frame A steps, then B stops
    // everything, so C gets no second step.
    EXPECT_EQ(native, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    EXPECT_EQ(native, coroutines);
    EXPECT_EQ(finished, 3) << "each native routine finished once";
}

// One step that ends another owner's routines and then starts a routine: the run must still split
// where the new routine was queued, and step on in order after the stop.
TEST_F(NativeRoutines, AStepThatStopsAnotherOwnersRoutinesAndStartsOneKeepsTheFrameOrder) {
    Runner* other = nullptr;
    const auto [native, coroutines] = Both([&] {
        other = GameObject::Create("other")->AddComponent<Runner>();
        // Started first, so "o" steps ahead of A and B. It would run for 8 steps if B did not end
        // it in the first frame.
        other->StartRoutine(CoroutineScript({"o", 8, false}, &log));
        Start({"A"});
        Start({"B", 4, true, 2, [&] {
                   // Deactivating the object ends the other owner's routine while the scheduler is
                   // in the middle of stepping B.
                   other->GetGameObject()->SetActive(false);
                   Start({"X", 2});
               }});
        Start({"C"});
    });
    EXPECT_EQ(native, coroutines);
    EXPECT_EQ(std::count(native.begin(), native.end(), "o"), 2)
        << "at its start and in the frame B stopped it";
}

TEST_F(NativeRoutines, AreCountedOwnedAndFinishedWithTheirOwner) {
    // 100 steps are far more than the frames run here, so none of these ends by itself.
    Start({"A", 100});
    Start({"B", 100});
    Start({"c", 100, false});
    Start({"D", 100});
    // The counts include the coroutine "c" as well as the three native routines.
    EXPECT_EQ(runner->RunningRoutineCount(), 4);
    EXPECT_EQ(engine.Routines().RunningCount(), 4);
    engine.StepFrames(2, kDt);
    EXPECT_EQ(finished, 0);
    runner->GetGameObject()->SetActive(false);
    // Three and not four: "c" is a coroutine and does not touch the counter.
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);

    // A native routine whose first step ends it finishes at once and is not counted.
    runner->GetGameObject()->SetActive(true);
    Start({"E", 1});
    // The count goes from 3 to 4 within StartRoutine, with no frame stepped.
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

namespace {

// A step that throws ends its own routine with a message naming the owner; the routines around it
// keep their steps, and the owner is not left marked as busy (it can still be destroyed at once).
TEST_F(NativeRoutines, AStepThatThrowsEndsOnlyItsRoutineAndNamesItsOwner) {
    struct Case {
        const char* what;
        int throwAt;  // 1: the first step, taken at start
        std::vector<std::string> journal;
    };
    // The name is journaled before the throw, so T appears even in the step that fails. In the
    // second case T and A start, then T throws in the first frame, and A goes on to its third
    // step.
    const Case cases[] = {
        {"thrown at start", 1, {"T", "A", "A", "A"}},
        {"thrown in a later step", 2, {"T", "A", "T", "A", "A"}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the journal and the counter start afresh for each of
        // them.
        log.clear();
        finished = 0;
        Host::LogCapture capture;
        // With 10 steps T would still be running after four frames, so it is the exception that
        // ends it.
        Start({"T", 10, true, c.throwAt, [] { throw std::runtime_error("boom"); }});
        Start({"A", 3});
        engine.StepFrames(4, kDt);
        EXPECT_EQ(log, c.journal) << c.what;
        // Finished is called for the routine that threw as well as for the one that ran to its
        // end.
        EXPECT_EQ(finished, 2) << c.what << ": both routines finished once";
        EXPECT_EQ(runner->RunningRoutineCount(), 0) << c.what;
        EXPECT_TRUE(capture.Contains("boom")) << c.what;
        // 'runner' is the name the fixture gave to the owner's game object.
        EXPECT_TRUE(capture.Contains("on 'runner'")) << c.what;
    }
}

TEST_F(Routines, AnExceptionOutOfACoroutineNamesItsOwner) {
    Host::LogCapture capture;
    runner->StartRoutine(Thrower());
    engine.Step(kDt);
    // The coroutine path has to name the owner in the same words as the native one.
    EXPECT_TRUE(capture.Contains("on 'runner'"));
}

}  // namespace
