#pragma once
// AnimationScene: the fixture of the animation tests. An engine with the façade fresh for each test,
// frames stepped at a fixed dt, and helpers that make the objects the animations drive.
//
//   AnimationScene scene;
//   auto* panel = scene.Panel("End");          // RectTransform + CanvasGroup + Image
//   scene.Seconds(0.5f);                       // steps 0.5 s of real time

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
