#pragma once
// ShortcutScene: one object of each component kind the tween shortcuts drive, in an engine hosted by
// the tween engine's test host, plus a table runner: each row builds one shortcut on the scene, reads
// the property it should write (as floats), and says where the tween starts and ends and whether it is
// bound.
//
//   const ShortcutRow rows[] = {{"DOOrtho", [](ShortcutScene& s) { return DOOrtho(s.camera, 9.0f, 1.0f); },
//                                [](ShortcutScene& s) { return Floats{s.camera->OrthographicSize()}; },
//                                {5.0f}, {9.0f}, Bound::No}};
//   for (const auto& row : rows) RunShortcutRow(row);

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/audio/audio_source.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "host/physics/rigidbody.h"
#include "host/physics/rigidbody_2d.h"
#include "host/render/camera.h"
#include "host/render/light.h"
#include "host/render/line_renderer.h"
#include "host/render/material.h"
#include "host/render/sprite_renderer.h"
#include "host/render/trail_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "tween/interpolable.h"
#include "tween/tween_test_host.h"

namespace ShortcutTest {

constexpr float kDt = 1.0f / 60.0f;
using Floats = std::vector<float>;
enum class Bound { No, Yes };

// The framework logger writes only inside the editor.
using EditorLogging = TestSupport::EditorSession;

struct ShortcutScene {
    ShortcutScene() {
        Host::GameObject* mover = Host::GameObject::Create("Mover");
        transform = mover->GetTransform();
        transform->SetPosition({1.0f, 2.0f, 3.0f});
        transform->SetLocalScale({2.0f, 2.0f, 2.0f});

        Host::GameObject* panel = Host::GameObject::Create("Panel");
        rect = panel->AddComponent<Host::RectTransform>();
        rect->SetAnchoredPosition3D({10.0f, 20.0f, 0.0f});
        rect->SetSizeDelta({100.0f, 50.0f});

        Host::GameObject* eye = Host::GameObject::Create("Eye");
        camera = eye->AddComponent<Host::Camera>();
        camera->SetOrthographicSize(5.0f);
        camera->SetFieldOfView(60.0f);
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(100.0f);
        camera->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});

        Host::GameObject* widgets = Host::GameObject::Create("Widgets");
        image = widgets->AddComponent<Host::Image>();
        image->SetColor({1.0f, 1.0f, 1.0f, 0.8f});
        group = widgets->AddComponent<Host::CanvasGroup>();
        Host::GameObject* words = Host::GameObject::Create("Words");
        text = words->AddComponent<Host::Text>();
        text->SetColor({0.0f, 0.0f, 0.0f, 1.0f});

        Host::GameObject* picture = Host::GameObject::Create("Picture");
        sprite = picture->AddComponent<Host::SpriteRenderer>();
        sprite->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
        light = picture->AddComponent<Host::Light>();
        light->SetColor({1.0f, 0.9f, 0.8f, 1.0f});
        light->SetIntensity(1.0f);
        light->SetShadowStrength(0.5f);
        audio = picture->AddComponent<Host::AudioSource>();
        audio->SetVolume(0.5f);
        audio->SetPitch(1.0f);
        line = picture->AddComponent<Host::LineRenderer>();
        line->SetWidth(1.0f, 1.0f);
        trail = Host::GameObject::Create("Trail")->AddComponent<Host::TrailRenderer>();
        trail->SetStartWidth(1.0f);
        trail->SetEndWidth(0.5f);
        trail->SetTime(2.0f);

        body = Host::GameObject::Create("Body")->AddComponent<Host::Rigidbody>();
        body->SetIsKinematic(true);
        body2D = Host::GameObject::Create("Body2D")->AddComponent<Host::Rigidbody2D>();
        body2D->SetBodyType(Host::RigidbodyType2D::Kinematic);

        material = Host::Material::Create();
        material->SetColor("_Color", {0.1f, 0.2f, 0.3f, 1.0f});
        material->SetColor("_Tint", {1.0f, 0.0f, 0.0f, 1.0f});
        material->SetMainTextureOffset({0.5f, 0.0f});
    }
    void Frames(int n) { engine.StepFrames(n, kDt); }

    Host::Engine engine;
    TweenTest::TweenTestHost host;
    Host::Transform* transform = nullptr;
    Host::RectTransform* rect = nullptr;
    Host::Camera* camera = nullptr;
    Host::Image* image = nullptr;
    Host::CanvasGroup* group = nullptr;
    Host::Text* text = nullptr;
    Host::SpriteRenderer* sprite = nullptr;
    Host::Light* light = nullptr;
    Host::AudioSource* audio = nullptr;
    Host::LineRenderer* line = nullptr;
    Host::TrailRenderer* trail = nullptr;
    Host::Rigidbody* body = nullptr;
    Host::Rigidbody2D* body2D = nullptr;
    std::shared_ptr<Host::Material> material;
};

inline Floats Of(Host::Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline Floats Of(Host::Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Floats Of(Host::Vector2 v) {
    return {v.x, v.y};
}

struct ShortcutRow {
    std::string name;
    std::function<OrvaneEngine::Interpolations::InterpolablePtr(ShortcutScene&)> make;
    std::function<Floats(ShortcutScene&)> read;
    Floats start;  // the property on the first frame
    Floats end;    // the property once the tween (1 s, linear) has finished
    Bound bound;
};

inline void ExpectNear(const Floats& actual, const Floats& expected, float tolerance,
                       const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " [" << i << "]";
}

// Builds the row's tween on a fresh scene: not started and bound as the row says; on the first frame
// the property sits at the start (within two frames of travel); half way it is half way; at the end it
// is the end.
template <class Scene = ShortcutScene>
void RunShortcutRow(const ShortcutRow& row) {
    SCOPED_TRACE(row.name);
    Scene scene;
    auto tween = row.make(scene);
    ASSERT_TRUE(tween) << row.name;
    EXPECT_FALSE(tween->IsStarted());
    EXPECT_EQ(tween->HasGameObject(), row.bound == Bound::Yes);
    tween->Start();
    scene.Frames(1);
    Floats travel(row.start.size());
    float span = 0.0f;
    for (size_t i = 0; i < travel.size(); ++i) span = std::fmax(span, std::fabs(row.end[i] - row.start[i]));
    ExpectNear(row.read(scene), row.start, span * 2.5f * kDt + 1e-4f, row.name + " at the start");
    scene.Frames(29);
    Floats middle(row.start.size());
    for (size_t i = 0; i < middle.size(); ++i) middle[i] = 0.5f * (row.start[i] + row.end[i]);
    ExpectNear(row.read(scene), middle, span * 2.5f * kDt + 1e-4f, row.name + " half way");
    scene.Frames(40);
    ExpectNear(row.read(scene), row.end, 1e-4f, row.name + " at the end");
}

}  // namespace ShortcutTest
