// The frame loop when game code throws: an exception out of a hook or a routine is logged with the
// object and component it came from, the frame carries on with the next component, and every later
// frame runs as usual.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/probe.h"
#include "host/host.h"

using Host::GameObject;
using Host::LogCapture;
using Host::LogLevel;
using TestSupport::Probe;

namespace {

constexpr float kDt = 0.02f;  // one fixed step per frame

// Throws once from the hook named in `armed` when it was made.
class Thrower : public Host::Behaviour {
public:
    // Copied into each Thrower as it is made, so it must be set before AddComponent; later changes
    // do not reach existing ones. throwsStdException is read only at the moment of the throw.
    static inline std::string armed;
    static inline bool throwsStdException = true;

    int updates = 0;

protected:
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override {
        // Counted before the possible throw, so an Update that throws is included.
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnGUI() override { Maybe("OnGUI"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void OnApplicationPause(bool) override { Maybe("OnApplicationPause"); }

private:
    void Maybe(const char* hook) {
        // Compares the text of the names, not the pointers. An empty name matches no hook and
        // makes a Thrower that does not throw.
        if (hook_ != hook || thrown_) return;
        // Set before throwing, since nothing after the throw runs. Without it, a hook such as
        // Update would throw in every frame and be logged each time.
        thrown_ = true;
        if (throwsStdException) throw std::runtime_error(std::string("boom in ") + hook);
        // An int is not a std::exception, so a handler for that type alone would let it through.
        throw 42;
    }
    std::string hook_ = armed;
    bool thrown_ = false;
};

class FrameWithThrowingCode : public ::testing::Test {
protected:
    // The two settings are static and would otherwise carry over into the next test.
    void TearDown() override {
        Thrower::armed.clear();
        Thrower::throwsStdException = true;
    }
    // The thrower comes first, so its hooks run before the probe's in every list.
    Thrower* MakeThrower(const std::string& hook) {
        Thrower::armed = hook;
        return GameObject::Create("thrower")->AddComponent<Thrower>();
    }
    Probe* MakeProbe() {
        auto* p = GameObject::Create("after")->AddComponent<Probe>();
        p->recordFrames = false;
        return p;
    }

    // Declared before the engine, so it exists first and is still there while the engine is torn
    // down.
    LogCapture log;
    Host::Engine engine;
};

TEST_F(FrameWithThrowingCode, AHookThatThrowsIsLoggedAndTheFrameGoesOnWithTheNextComponent) {
    const char* hooks[] = {"Awake",      "OnEnable", "Start",     "FixedUpdate", "Update",
                           "LateUpdate", "OnGUI",    "OnDisable", "OnDestroy",   "OnApplicationPause"};
    for (const bool stdException : {true, false}) {
        for (const char* hook : hooks) {
            SCOPED_TRACE(std::string(hook) + (stdException ? "" : " (not a std::exception)"));
            // A new engine for each of the 20 cases keeps the previous objects out of it. The log
            // capture is shared by all of them, so it is cleared as well.
            Host::Engine caseEngine;
            log.Clear();
            Thrower::throwsStdException = stdException;
            Thrower* thrower = MakeThrower(hook);
            ASSERT_NE(thrower, nullptr) << "AddComponent survives a throwing Awake or OnEnable";
            Probe* probe = MakeProbe();

            for (int frame = 1; frame <= 3; ++frame) {
                caseEngine.Step(kDt);
                EXPECT_FALSE(caseEngine.InFrame());
                EXPECT_EQ(probe->updates, frame) << "the next component's Update ran in frame " << frame;
                EXPECT_EQ(probe->lateUpdates, frame);
                EXPECT_EQ(probe->fixedUpdates, frame);
            }
            EXPECT_EQ(thrower->updates, 3) << "the thrower itself keeps its Update";
            // The frames above cover the hooks from Awake to OnGUI. This call brings
            // OnApplicationPause, and destroying the object followed by one more step brings
            // OnDisable and OnDestroy. Errors are counted only after that, when every hook has had
            // its chance to throw.
            caseEngine.NotifyPause(true);
            Host::Object::Destroy(thrower->GetGameObject());
            caseEngine.Step(kDt);
            EXPECT_EQ(probe->updates, 4);

            ASSERT_EQ(log.Count(LogLevel::Error), 1) << "reported once, where it happened";
            const std::string message = log.Messages(LogLevel::Error).front();
            EXPECT_NE(message.find(hook), std::string::npos) << message;
            EXPECT_NE(message.find("'thrower'"), std::string::npos) << message;
            EXPECT_NE(message.find("Thrower"), std::string::npos) << "names the component: " << message;
            if (stdException) {
                EXPECT_NE(message.find("boom in " + std::string(hook)), std::string::npos) << message;
            }
            EXPECT_FALSE(log.Contains("inside a frame"));
        }
    }
}

// A device or service that throws out of the frame: the exception reaches the caller of Step, and the
// frame's bookkeeping is undone so the next frame runs.
struct FailingSystem : Host::System {
    int renders = 0;
    void Render() override {
        // The count goes up before the throw, so the failed frame is included: 1 + 2 good frames =
        // 3 renders.
        if (renders++ == 0) throw std::runtime_error("device lost");
    }
};

TEST_F(FrameWithThrowingCode, AFrameLeftByAnExceptionDoesNotBlockTheNextOne) {
    auto& system = engine.AddSystem<FailingSystem>();
    Probe* probe = MakeProbe();
    // Render runs after the components' Update, so the probe has been updated in this frame too.
    // That is why it reaches 3 after two more.
    EXPECT_THROW(engine.Step(kDt), std::runtime_error);
    // These flags must be cleared on the way out of a failed frame as well, since no later code in
    // that frame gets to do it.
    EXPECT_FALSE(engine.InFrame());
    EXPECT_FALSE(engine.InGuiPass());
    EXPECT_FALSE(Host::Time::InFixedStep());

    engine.StepFrames(2, kDt);
    EXPECT_EQ(system.renders, 3);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_FALSE(log.Contains("inside a frame"));
}

// The exception comes after a wait, so it is thrown when the frame loop resumes the routine and
// not in the call that started it.
Host::Routine FailsOnSecondStep(int* steps) {
    ++*steps;
    co_await Host::NextFrame();
    ++*steps;
    throw std::runtime_error("routine gave up");
}

// Does not end by itself. It writes through a pointer to the caller's variable, so no frame may
// run once that variable is gone.
Host::Routine CountsFrames(int* frames) {
    for (;;) {
        co_await Host::NextFrame();
        ++*frames;
    }
}

TEST_F(FrameWithThrowingCode, ARoutineThatThrowsEndsAloneAndTheFramesGoOn) {
    // With no hook armed, this one serves only as the owner of the two routines.
    Thrower* owner = MakeThrower("");
    Probe* probe = MakeProbe();
    int steps = 0, frames = 0;
    owner->StartRoutine(FailsOnSecondStep(&steps));
    owner->StartRoutine(CountsFrames(&frames));
    // The counting routine is already waiting when the first frame resumes it, so three frames
    // give three counts. The failing one throws on its first resume, leaving steps at 2.
    engine.StepFrames(3, kDt);

    EXPECT_EQ(steps, 2);
    EXPECT_EQ(frames, 3) << "the other routine kept running";
    // The failed routine is taken off its owner's list, and only the endless one remains.
    EXPECT_EQ(owner->RunningRoutineCount(), 1);
    EXPECT_EQ(probe->lateUpdates, 3) << "the frame went on after the routine phase";
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine gave up"));
    EXPECT_FALSE(log.Contains("inside a frame"));
}

}  // namespace
