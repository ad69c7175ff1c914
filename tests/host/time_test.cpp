// Frame clock: scaled and unscaled time, fixed steps from an accumulator.

#include <gtest/gtest.h>

#include "host/host.h"

namespace {

// Counts fixed steps and keeps the delta time that was visible inside the last one.
struct FixedCounter : Host::Behaviour {
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        seenDelta = Host::Time::DeltaTime();
    }
};

TEST(Time, ScaledAndUnscaledClocks) {
    Host::Engine engine;
    Host::Time::SetTimeScale(0.5f);
    engine.StepFrames(10, 0.1f);
    // Ten frames of 0.1 s make 1 s unscaled, and half of that at scale 0.5.
    EXPECT_NEAR(Host::Time::GameTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(Host::Time::UnscaledTime(), 1.0f, 1e-5f);
    // The test itself runs far faster than a second, so this clock must add up the given frame
    // times.
    EXPECT_NEAR(Host::Time::RealtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Host::Time::DeltaTime(), 0.05f, 1e-6f);
    EXPECT_NEAR(Host::Time::UnscaledDeltaTime(), 0.1f, 1e-6f);
    EXPECT_EQ(Host::Time::FrameCount(), 10u);
}

TEST(Time, FixedStepsFollowScaledTime) {
    Host::Engine engine;
    auto* c = Host::GameObject::Create("c")->AddComponent<FixedCounter>();
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.02f);
    engine.StepFrames(50, 0.02f);
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
    // At scale 0 no scaled time gathers, so no fixed step becomes due.
    Host::Time::SetTimeScale(0.0f);
    engine.StepFrames(10, 0.02f);
    EXPECT_EQ(c->steps, 50);
    Host::Time::SetTimeScale(1.0f);
    engine.Step(0.1f);
    // One frame of 0.1 s holds five steps of 0.02 s: 50 + 5.
    EXPECT_EQ(c->steps, 55);
}

TEST(Time, BadValuesAreRefused) {
    Host::Engine engine;
    Host::LogCapture log;
    Host::Time::SetTimeScale(-1.0f);
    Host::Time::SetFixedDeltaTime(0.0f);
    // A refused value leaves the earlier one in force.
    EXPECT_FLOAT_EQ(Host::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Host::Time::FixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 2);
}

}  // namespace
