// Resumable routines: waits, timing rules, nesting, stopping, ownership.

#include <gtest/gtest.h>

#include "host/host.h"

using Host::GameObject;
using Host::Routine;
using Host::RoutineHandle;

namespace {

constexpr float kDt = 0.1f;

struct Runner : Host::Behaviour {};

class Routines : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Host::Engine engine;
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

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
    engine.StepFrames(10, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Host::Time::SetTimeScale(1.0f);
    engine.StepFrames(5, kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, WaitsEndOnTheFrameTheirTimeIsReached) {
    // Ten frames of 0.1 s make one second, float rounding notwithstanding.
    runner->StartRoutine(WaitGame(&log, 1.0f));
    engine.StepFrames(9, kDt);
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Routines, ZeroSecondWaitStillTakesAFrame) {
    runner->StartRoutine(WaitReal(&log, 0.0f));
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log.size(), 1u);
}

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
    co_await Host::WaitForFixedUpdate();
    log->push_back("fixed");
}

TEST_F(Routines, PhasesRunInFrameOrder) {
    auto* rec = GameObject::Create("rec")->AddComponent<Recorder>();
    rec->log = &log;
    runner->StartRoutine(FrameOrder(&log));
    Host::Time::SetFixedDeltaTime(0.1f);
    engine.Step(kDt);  // one fixed step, then update, routine, late update, end of frame
    engine.Step(kDt);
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
    co_await Inner(log);
    log->push_back("outer end");
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndTheOuterGoesOnWhenItEnds) {
    runner->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

Routine Joiner(RoutineHandle other, std::vector<std::string>* log) {
    co_await other;
    log->push_back("joined");
}

TEST_F(Routines, AwaitingAHandleWaitsForThatRoutine) {
    RoutineHandle worker = runner->StartRoutine(WaitGame(&log, 0.3f));
    runner->StartRoutine(Joiner(worker, &log));
    engine.StepFrames(2, kDt);
    EXPECT_TRUE(log.empty());
    engine.Step(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"game", "joined"}));
}

Routine Until(bool* flag, std::vector<std::string>* log) {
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
    runner->GetGameObject()->SetActive(true);
    engine.StepFrames(2, kDt);
    EXPECT_EQ(a, 1);

    int b = 0;
    RoutineHandle hb = runner->StartRoutine(Counter(&b));
    Host::Object::DestroyImmediate(runner->GetGameObject());
    EXPECT_FALSE(hb.IsRunning());
    engine.Step(kDt);
    EXPECT_EQ(b, 1);
}

TEST_F(Routines, DisablingTheBehaviourAloneKeepsItsRoutines) {
    int a = 0;
    runner->StartRoutine(Counter(&a));
    runner->SetEnabled(false);
    engine.Step(kDt);
    EXPECT_EQ(a, 2);
}

struct SelfStopper : Host::Behaviour {
    int steps = 0;
    Routine Run() {
        for (;;) {
            ++steps;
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

struct Destructs {
    int* count;
    ~Destructs() { ++*count; }
};
Routine HoldsLocal(int* destroyed) {
    Destructs d{destroyed};
    for (;;) co_await Host::NextFrame();
}

TEST_F(Routines, StoppingDestroysTheRoutinesLocals) {
    int destroyed = 0;
    RoutineHandle h = runner->StartRoutine(HoldsLocal(&destroyed));
    engine.Step(kDt);
    runner->StopRoutine(h);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    runner->GetGameObject()->SetActive(false);
    Host::LogCapture capture;
    int a = 0;
    RoutineHandle h = runner->StartRoutine(Counter(&a));
    EXPECT_FALSE(h.Valid());
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(capture.Contains("inactive"));
}

TEST_F(Routines, StaleHandlesAreHarmless) {
    RoutineHandle h;
    {
        Host::Engine inner;
        auto* r = GameObject::Create("r")->AddComponent<Runner>();
        int a = 0;
        h = r->StartRoutine(Counter(&a));
        EXPECT_TRUE(h.IsRunning());
    }
    EXPECT_FALSE(h.IsRunning());
    runner->StopRoutine(h);
}

Routine Thrower() {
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
