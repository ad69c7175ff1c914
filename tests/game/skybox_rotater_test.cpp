// SkyboxRotater: the sky's "_Rotation" follows game time while rotation is on.

#include "game/skybox_rotater.h"

#include <gtest/gtest.h>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/render/material.h"
#include "host/render/render_settings.h"

using OrvaneEngine::SkyboxRotater;

namespace {

// Steps an engine by quarter seconds and reads the angle that SkyboxRotater writes into the sky
// material. SetUp installs a fresh material and keeps a pointer to it, so Angle() sees what the
// component wrote. The sky and the time scale are global state, which is why TearDown puts both
// back even after a failed check.
constexpr float kDt = 0.25f;

class SkyboxRotaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host::RenderSettings::Reset();
        sky = Host::RenderSettings::CreateSkyboxMaterial();
        Host::RenderSettings::SetSkybox(sky);
        rotater = Host::GameObject::Create("sky")->AddComponent<SkyboxRotater>();
    }
    void TearDown() override {
        Host::RenderSettings::Reset();
        Host::Time::SetTimeScale(1.0f);
    }
    float Angle() const { return sky->GetFloat("_Rotation"); }

    TestSupport::EditorSession editor;
    Host::Engine engine;
    std::shared_ptr<Host::Material> sky;
    SkyboxRotater* rotater = nullptr;
};

}  // namespace

TEST_F(SkyboxRotaterTest, AngleIsGameSecondsTimesTheRateAndStopsWhilePaused) {
    engine.StepFrames(4, kDt);
    EXPECT_EQ(Angle(), 0.0f) << "off by default";
    rotater->ToggleSkyboxRotation();
    engine.StepFrames(4, kDt);
    // Eight steps of 0.25 s make 2 s of game time, although rotation was on for only the last
    // four.
    EXPECT_FLOAT_EQ(Angle(), 2.0f) << "the clock since start, not since switching on";
    Host::Time::SetTimeScale(0.0f);
    engine.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(Angle(), 2.0f);
    Host::Time::SetTimeScale(1.0f);
    rotater->RotationPerSecond = 10.0f;
    engine.Step(kDt);
    // The paused steps added nothing, so the clock reads 2.25 s and the new rate applies to all of
    // it: 2.25 * 10 = 22.5.
    EXPECT_FLOAT_EQ(Angle(), 22.5f);
    rotater->ToggleSkyboxRotation();
    engine.Step(kDt);
    // Had rotation stayed on, 2.5 s would have given 25.
    EXPECT_FLOAT_EQ(Angle(), 22.5f);
}

TEST_F(SkyboxRotaterTest, WithoutASkyItSaysSoOnce) {
    Host::RenderSettings::SetSkybox(nullptr);
    rotater->rotate = true;
    Host::LogCapture log;
    engine.StepFrames(3, kDt);
    // Three frames pass without a sky, yet just one entry is logged, so the message is not
    // repeated per frame.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("no sky material"));
}
