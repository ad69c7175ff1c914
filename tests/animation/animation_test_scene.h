#pragma once
// AnimationScene: the fixture of the animation tests. An engine with the façade fresh for each test,
// frames stepped at a fixed dt, and helpers that make the objects the animations drive.
//
//   AnimationScene scene;
//   auto* panel = scene.Panel("End");          // RectTransform + CanvasGroup + Image
//   scene.Seconds(0.5f);                       // steps 0.5 s of real time
//   ExpectNear(go->GetTransform()->LocalScale(), Host::Vector3(1, 1, 1));

#include <gtest/gtest.h>

#include <string>

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/time.h"
#include "host/platform/application.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "services/orvane.h"

namespace AnimationTest {

constexpr float kDt = 0.05f;

inline void ExpectNear(const Host::Vector3& actual, const Host::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Host::Color& actual, const Host::Color& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class AnimationScene : public ::testing::Test {
protected:
    void SetUp() override { OrvaneEngine::Orvane::ResetClassState(); }
    void TearDown() override {
        OrvaneEngine::Orvane::ResetClassState();
        Host::Application::ResetForTests();
    }

    // Steps frames of kDt covering `seconds` of real time.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }
    static void Frames(Host::Engine& engine, int count) { engine.StepFrames(count, kDt); }

    // A UI panel: a layout transform, a group opacity and an image.
    static Host::GameObject* Panel(const std::string& name) {
        auto* go = Host::GameObject::Create(name);
        go->AddComponent<Host::RectTransform>();
        go->AddComponent<Host::CanvasGroup>();
        go->AddComponent<Host::Image>();
        return go;
    }

    Host::Engine engine;
};

}  // namespace AnimationTest
