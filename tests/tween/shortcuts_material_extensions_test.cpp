// Material, light, canvas group, audio source, body, line and trail shortcuts: property, start value,
// binding, and what each does at once or at its end.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/audio_source_extensions.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "tween/shortcuts/light_extensions.h"
#include "tween/shortcuts/line_renderer_extensions.h"
#include "tween/shortcuts/material_extensions.h"
#include "tween/shortcuts/rigid_body_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;
using Host::Quaternion;
using Host::Vector2;
using Host::Vector3;
using OrvaneEngine::Interpolations::DoubleColor;

namespace {

TEST(ComponentExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
        // Materials
        {"Material DOFade",
         [](ShortcutScene& s) { return DOFade(s.material, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 1},
         {0.1f, 0.2f, 0.3f, 0},
         Bound::No},
        {"Material DOFade from",
         [](ShortcutScene& s) { return DOFade(s.material, 0.5f, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 0.5f},
         {0.1f, 0.2f, 0.3f, 0},
         Bound::No},
        {"Material DOColor named",
         [](ShortcutScene& s) { return DOColor(s.material, "_Tint", Color(0, 0, 1, 1), 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->GetColor("_Tint")); },
         {1, 0, 0, 1},
         {0, 0, 1, 1},
         Bound::No},
        {"Material DOColor named from",
         [red](ShortcutScene& s) { return DOColor(s.material, "_Tint", Color(0, 1, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->GetColor("_Tint")); },
         {0, 1, 0, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOColor",
         [red](ShortcutScene& s) { return DOColor(s.material, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.material, Color(0, 0, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOOffset",
         [](ShortcutScene& s) {
             return DOOffset(s.material, {1, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.material->MainTextureOffset()); },
         {0, 0},
         {1, 0},
         Bound::No},
        {"Material DOOffset named",
         [](ShortcutScene& s) {
             return DOOffset(s.material, "_Detail", {0, 2}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.material->GetTextureOffset("_Detail")); },
         {0, 0},
         {0, 2},
         Bound::No},
        // Lights
        {"Light DOFade",
         [](ShortcutScene& s) { return DOFade(s.light, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.light->Color()); },
         {1, 0.9f, 0.8f, 1},
         {1, 0.9f, 0.8f, 0},
         Bound::No},
        {"Light DOFade from",
         [](ShortcutScene& s) { return DOFade(s.light, 0.0f, 0.5f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.light->Color()); },
         {1, 0.9f, 0.8f, 0},
         {1, 0.9f, 0.8f, 0.5f},
         Bound::No},
        {"Light DOColor",
         [red](ShortcutScene& s) { return DOColor(s.light, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.light->Color()); },
         {1, 0.9f, 0.8f, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Light DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.light, Color(0, 0, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.light->Color()); },
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Light DOIntensity",
         [](ShortcutScene& s) { return DOIntensity(s.light, 3.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.light->Intensity()}; },
         {1},
         {3},
         Bound::No},
        {"Light DOIntensity from",
         [](ShortcutScene& s) { return DOIntensity(s.light, 2.0f, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.light->Intensity()}; },
         {2},
         {0},
         Bound::No},
        {"Light DOShadowStrength",
         [](ShortcutScene& s) { return DOShadowStrength(s.light, 0.0f, 1.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.light->ShadowStrength()}; },
         {0},
         {1},
         Bound::No},
        {"Light DOShadowStrengthTo",
         [](ShortcutScene& s) { return DOShadowStrengthTo(s.light, 1.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.light->ShadowStrength()}; },
         {0.5f},
         {1},
         Bound::No},
        // Canvas groups
        {"CanvasGroup DOFade",
         [](ShortcutScene& s) { return DOFade(s.group, 0.2f, 0.6f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.group->Alpha()}; },
         {0.2f},
         {0.6f},
         Bound::Yes},
        {"CanvasGroup DOFadeIn",
         [](ShortcutScene& s) { return DOFadeIn(s.group, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.group->Alpha()}; },
         {0},
         {1},
         Bound::Yes},
        {"CanvasGroup DOFadeOut",
         [](ShortcutScene& s) { return DOFadeOut(s.group, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.group->Alpha()}; },
         {1},
         {0},
         Bound::Yes},
        // Audio sources
        {"AudioSource DOFade",
         [](ShortcutScene& s) { return DOFade(s.audio, 1.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.audio->Volume()}; },
         {0.5f},
         {1},
         Bound::No},
        {"AudioSource DOFade from",
         [](ShortcutScene& s) { return DOFade(s.audio, 1.0f, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.audio->Volume()}; },
         {1},
         {0},
         Bound::No},
        {"AudioSource DOPitch",
         [](ShortcutScene& s) { return DOPitch(s.audio, 2.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.audio->Pitch()}; },
         {1},
         {2},
         Bound::No},
        {"AudioSource DOPitch from",
         [](ShortcutScene& s) { return DOPitch(s.audio, 0.5f, 1.5f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.audio->Pitch()}; },
         {0.5f},
         {1.5f},
         Bound::No},
        // Lines and trails
        {"LineRenderer DOColor",
         [red](ShortcutScene& s) {
             return DOColor(s.line, DoubleColor(Color(0, 0, 0, 1), Color(0, 0, 0, 0)), DoubleColor(red, red),
                            1.0f);
         },
         [](ShortcutScene& s) {
             Floats f = Of(s.line->StartColor());
             for (float v : Of(s.line->EndColor())) f.push_back(v);
             return f;
         },
         {0, 0, 0, 1, 0, 0, 0, 0},
         {1, 0, 0, 1, 1, 0, 0, 1},
         Bound::No},
        {"LineRenderer DOSize",
         [](ShortcutScene& s) { return DOSize(s.line, Vector2(0, 1), Vector2(2, 3), 1.0f); },
         [](ShortcutScene& s) {
             return Floats{s.line->StartWidth(), s.line->EndWidth()};
         },
         {0, 1},
         {2, 3},
         Bound::No},
        {"LineRenderer DOPosition",
         [](ShortcutScene& s) {
             return DOPosition(s.line, {1, 1, 0}, {5, 1, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.line->GetPosition(1)); },
         {1, 1, 0},
         {5, 1, 0},
         Bound::No},
        {"TrailRenderer DOSize",
         [](ShortcutScene& s) { return DOSize(s.trail, 3.0f, 0.0f, 1.0f); },
         [](ShortcutScene& s) {
             return Floats{s.trail->StartWidth(), s.trail->EndWidth()};
         },
         {1, 0.5f},
         {3, 0},
         Bound::No},
        {"TrailRenderer DOEndWidth",
         [](ShortcutScene& s) { return DOEndWidth(s.trail, 1.5f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->EndWidth()}; },
         {0.5f},
         {1.5f},
         Bound::No},
        {"TrailRenderer DOStartWidth",
         [](ShortcutScene& s) { return DOStartWidth(s.trail, 0.2f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->StartWidth()}; },
         {1},
         {0.2f},
         Bound::No},
        {"TrailRenderer DOTime",
         [](ShortcutScene& s) { return DOTime(s.trail, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.trail->Time()}; },
         {2},
         {0},
         Bound::No},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// Bodies move at the fixed steps, after the frame that asked: sampled loosely.
TEST(ComponentExtensions, BodyShortcutsMoveThroughThePhysicsStep) {
    struct Case {
        const char* name;
        std::function<OrvaneEngine::Interpolations::InterpolablePtr(ShortcutScene&)> make;
        std::function<Floats(ShortcutScene&)> read;
        Floats end;
    };
    const Case cases[] = {
        {"DOMove",
         [](ShortcutScene& s) { return DOMove(s.body, Vector3(0, 4, 0), 1.0f); },
         [](ShortcutScene& s) { return Of(s.body->Position()); },
         {0, 4, 0}},
        {"DOMove from",
         [](ShortcutScene& s) { return DOMove(s.body, Vector3(1, 0, 0), Vector3(3, 0, 0), 1.0f); },
         [](ShortcutScene& s) { return Of(s.body->Position()); },
         {3, 0, 0}},
        {"DORotate",
         [](ShortcutScene& s) { return DORotate(s.body, Quaternion::Euler(0, 0, 90), 1.0f); },
         [](ShortcutScene& s) { return Floats{s.body->Rotation().EulerAngles().z}; },
         {90}},
        {"DORotate from",
         [](ShortcutScene& s) {
             return DORotate(s.body, Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 50), 1.0f);
         },
         [](ShortcutScene& s) { return Floats{s.body->Rotation().EulerAngles().z}; },
         {50}},
        {"DOMove2D",
         [](ShortcutScene& s) { return DOMove2D(s.body2D, Vector2(2, -1), 1.0f); },
         [](ShortcutScene& s) { return Of(s.body2D->Position()); },
         {2, -1}},
        {"DOMove2D from",
         [](ShortcutScene& s) { return DOMove2D(s.body2D, Vector2(1, 1), Vector2(-1, -1), 1.0f); },
         [](ShortcutScene& s) { return Of(s.body2D->Position()); },
         {-1, -1}},
        {"DORotate2D",
         [](ShortcutScene& s) { return DORotate2D(s.body2D, 45.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.body2D->Rotation()}; },
         {45}},
        {"DORotate2D from",
         [](ShortcutScene& s) { return DORotate2D(s.body2D, 10.0f, 30.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.body2D->Rotation()}; },
         {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutScene scene;
        auto tween = c.make(scene);
        ASSERT_TRUE(tween);
        EXPECT_TRUE(tween->HasGameObject());
        tween->Start();
        scene.Frames(75);
        ExpectNear(c.read(scene), c.end, 1e-3f, c.name);
    }
}

TEST(ComponentExtensions, AMissingMaterialPropertyIsNamedAndMakesNothing) {
    ShortcutScene scene;
    EditorLogging editor;
    Host::LogCapture capture;
    auto bare = Host::Material::Create();
    EXPECT_EQ(DOFade(bare, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(DOColor(scene.material, "_Glow", Color(1, 1, 1, 1), 1.0f), nullptr);
    EXPECT_EQ(DOPickColor(scene.material, "_Glow", std::vector<Color>{{1, 1, 1, 1}}, 0.1f, 1.0f), nullptr);
    EXPECT_EQ(DORandomColor(scene.material, "_Glow", 0.1f, 1.0f), nullptr);
    EXPECT_EQ(DOColor(MaterialPtr{}, Color(1, 1, 1, 1), 1.0f), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "This material has no _Color property"));
    EXPECT_EQ(capture.Messages(Host::LogLevel::Error).size(), 5u);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "This material has no _Glow property"));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOColor: the Material is null"));
    EXPECT_NE(DOOffset(bare, {1, 0}, 1.0f), nullptr);  // no check
}

TEST(ComponentExtensions, MaterialColourCyclesRunOnTheNamedProperty) {
    ShortcutScene scene;
    auto tween = DOPickColor(scene.material, "_Tint", std::vector<Color>{{0, 1, 0, 1}}, 0.0f, 0.2f);
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->StartValue(), Color(1, 0, 0, 1));
    tween->Start();
    scene.Frames(40);
    EXPECT_EQ(scene.material->GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_EQ(tween->RepeatCount(), -1);
    auto random = DORandomColor(scene.material, 0.1f, 0.2f);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->StartValue(), Color(0.1f, 0.2f, 0.3f, 1));
}

TEST(ComponentExtensions, AMaterialTweenEndsOnceTheMaterialIsGone) {
    ShortcutScene scene;
    auto tween = DOOffset(scene.material, {1, 1}, 1.0f);
    tween->Start();
    scene.Frames(2);
    scene.material.reset();
    scene.Frames(2);
    EXPECT_TRUE(tween->IsTerminated());
}

TEST(ComponentExtensions, LightFadeRestoresTheColourSeenAtTheCall) {
    ShortcutScene scene;
    auto tween = DOFade(scene.light, 1.0f, 0.0f, 1.0f);
    tween->Start();
    scene.Frames(5);
    scene.light->SetColor({0, 0, 1, 1});
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.light->Color().r, 1.0f);
    EXPECT_FLOAT_EQ(scene.light->Color().g, 0.9f);
}

TEST(ComponentExtensions, GroupFadesShowAtOnceAndHideAtTheEnd) {
    ShortcutScene scene;
    Host::GameObject* widgets = scene.group->GetGameObject();
    widgets->SetActive(false);
    auto in = DOFadeIn(scene.group, 0.2f);  // never started
    EXPECT_TRUE(widgets->ActiveSelf());
    EXPECT_EQ(scene.group->Alpha(), 0.0f);
    EXPECT_FALSE(in->IsStarted());

    auto out = DOFadeOut(scene.group, 0.2f);
    EXPECT_EQ(scene.group->Alpha(), 1.0f);
    out->Start();
    scene.Frames(20);
    EXPECT_FALSE(widgets->ActiveSelf());
}

TEST(ComponentExtensions, AudioFadeWithoutAStartLimitsItsTarget) {
    ShortcutScene scene;
    EXPECT_EQ(DOFade(scene.audio, 3.0f, 1.0f)->EndValue(), 1.0f);
    EXPECT_EQ(DOFade(scene.audio, -2.0f, 1.0f)->EndValue(), 0.0f);
    EXPECT_EQ(DOFade(scene.audio, 0.0f, 3.0f, 1.0f)->EndValue(), 3.0f);  // the caller's own range
}

TEST(ComponentExtensions, LinePositionWritesTheFirstPointAtOnce) {
    ShortcutScene scene;
    auto tween = DOPosition(scene.line, {1, 2, 0}, {4, 2, 0}, 1.0f);
    EXPECT_EQ(scene.line->PositionCount(), 2);
    EXPECT_EQ(scene.line->GetPosition(0), Vector3(1, 2, 0));
    EXPECT_FALSE(tween->IsStarted());
}

}  // namespace
