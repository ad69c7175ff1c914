// Anim: settings, the start of each kind on its component, timing, component resolution, copies, the
// editor preview and the record's lifetime against its running tween.

#include "animation/anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/anim_creator.h"
#include "animation/animation_test_scene.h"
#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/math/quaternion.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/text.h"

using namespace OrvaneEngine::Interpolations;
using AnimationTest::ExpectNear;
using AnimationTest::kDt;
using Host::Color;
using Host::Vector3;

namespace {

// Adds nothing to the scene; it only gives these tests a suite of their own.
class AnimTest : public AnimationTest::AnimationScene {};

}  // namespace

TEST_F(AnimTest, RepeatAndIntervalSettersClamp) {
    Anim anim;
    // Each row pairs the value handed to a setter with the value it must store.
    struct Case {
        int repeat;
        int storedRepeat;
        float interval;
        float storedInterval;
    };
    // The first row lies below both limits (-5 becomes -1, -2 becomes 0), the second sits exactly
    // on them and the third passes through unchanged.
    for (const Case& c : {Case{-5, -1, -2.0f, 0.0f}, Case{-1, -1, 0.0f, 0.0f}, Case{3, 3, 0.25f, 0.25f}}) {
        anim.SetRepeat(c.repeat);
        anim.SetRepeatInterval(c.interval);
        EXPECT_EQ(anim.Repeat(), c.storedRepeat);
        EXPECT_FLOAT_EQ(anim.RepeatInterval(), c.storedInterval);
    }
    // -1 means that no run is under way. It is the initial value, and it comes back after a run
    // completes or is stopped.
    EXPECT_FLOAT_EQ(anim.m_completedPercent, -1.0f);
    EXPECT_EQ(anim.RotationMode(), RotationModes::Fast);
}

TEST_F(AnimTest, FactoryMakesTheCreatorOfEachType) {
    Anim anim;
    // Takes a plain int so that values outside the enumeration can be tried as well.
    const auto made = [&](int type) {
        anim.SetAnimationType(static_cast<AnimationTypes>(type));
        return AnimCreatorFactory::Create(anim);
    };
    EXPECT_NE(dynamic_cast<TranslationAnim*>(made(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<RotationAnim*>(made(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<ScaleAnim*>(made(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<FadeAnim*>(made(3).get()), nullptr);
    EXPECT_NE(dynamic_cast<ColorAnim*>(made(4).get()), nullptr);
    // The five types are 0 to 4. The first value past them and a negative one must give a null
    // creator, not a default kind.
    EXPECT_EQ(made(5), nullptr);
    EXPECT_EQ(made(-1), nullptr);
}

// Which records start, by type and component present on the target.
TEST_F(AnimTest, StartNeedsATargetAndTheComponentOfItsKind) {
    // One object per situation: nothing but a transform, a camera, a mesh with a colour, a mesh
    // without one, a text, and a panel that brings a canvas group and an image.
    auto* plain = Host::GameObject::Create("Plain");
    auto* camera = Host::GameObject::Create("Camera")->AddComponent<Host::Camera>();
    auto* mesh = Host::GameObject::Create("Mesh")->AddComponent<Host::MeshRenderer>();
    auto* bare = Host::GameObject::Create("BareMesh")->AddComponent<Host::MeshRenderer>();
    auto colored = std::make_shared<Host::Material>();
    colored->SetColor(Color(1, 1, 1, 1));
    mesh->SetSharedMaterial(colored);
    bare->SetSharedMaterial(std::make_shared<Host::Material>());  // no shader, so no "_Color"
    auto* text = Host::GameObject::Create("Text")->AddComponent<Host::Text>();
    auto* panel = Panel("Panel");

    // The component is what the record asks for, not what the target has; several rows make the
    // two disagree on purpose.
    struct Case {
        const char* name;
        AnimationTypes type;
        Host::Transform* target;
        AnimatableComponents component;
        bool starts;
    };
    // Translation, rotation and scale start even with None, because they act on the transform
    // itself. Fade and colour depend on the component: a camera or a mesh takes a colour but no
    // fade, a canvas group a fade but no colour.
    const Case cases[] = {
        {"no target", AnimationTypes::Scale, nullptr, AnimatableComponents::Transform, false},
        {"unknown type", static_cast<AnimationTypes>(7), plain->GetTransform(),
         AnimatableComponents::Transform, false},
        {"translation", AnimationTypes::Translation, plain->GetTransform(), AnimatableComponents::None, true},
        {"rotation", AnimationTypes::Rotation, plain->GetTransform(), AnimatableComponents::None, true},
        {"scale", AnimationTypes::Scale, plain->GetTransform(), AnimatableComponents::None, true},
        {"fade camera", AnimationTypes::Fade, camera->GetTransform(), AnimatableComponents::Camera, false},
        {"fade mesh", AnimationTypes::Fade, mesh->GetTransform(), AnimatableComponents::MeshRenderer, false},
        {"fade group", AnimationTypes::Fade, panel->GetTransform(), AnimatableComponents::CanvasGroup, true},
        {"fade absent group", AnimationTypes::Fade, plain->GetTransform(), AnimatableComponents::CanvasGroup,
         false},
        {"fade text", AnimationTypes::Fade, text->GetTransform(), AnimatableComponents::Text, true},
        {"colour camera", AnimationTypes::Color, camera->GetTransform(), AnimatableComponents::Camera, true},
        {"colour mesh", AnimationTypes::Color, mesh->GetTransform(), AnimatableComponents::MeshRenderer,
         true},
        {"colour mesh without _Color", AnimationTypes::Color, bare->GetTransform(),
         AnimatableComponents::MeshRenderer, false},
        {"colour group", AnimationTypes::Color, panel->GetTransform(), AnimatableComponents::CanvasGroup,
         false},
        {"colour image", AnimationTypes::Color, panel->GetTransform(), AnimatableComponents::Image, true},
    };
    // Opened before the loop, so that an error logged by any row is caught by the single check at
    // the end.
    Host::LogCapture log;
    for (const Case& c : cases) {
        Anim anim(c.type, c.target);
        anim.SetAnimatableComponent(c.component);
        anim.time = {0.0f, 0.2f};
        // The row's name is added to the failure text, since the line number is the same for all
        // rows.
        EXPECT_EQ(anim.Start(), c.starts) << c.name;
        EXPECT_EQ(anim.IsPlaying(), c.starts) << c.name;
        // Runs for the rows that failed to start as well, where it must do no harm. For the others
        // it ends the tween before a later row uses the same object.
        anim.Stop();
    }
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 0) << "Start reports by its answer only";
}

TEST_F(AnimTest, IsValidLooksAtTheComponentOnly) {
    auto* panel = Panel("Panel");
    Anim anim(AnimationTypes::Translation, panel->GetTransform());
    // Stricter than Start, which accepts None for a translation: IsValid asks for a named
    // component that the target really has.
    EXPECT_FALSE(anim.IsValid()) << "None is never valid";
    anim.SetAnimatableComponent(AnimatableComponents::Transform);
    EXPECT_TRUE(anim.IsValid());
    anim.SetAnimatableComponent(AnimatableComponents::RectTransform);
    EXPECT_TRUE(anim.IsValid());
    // The panel has no sprite renderer, so naming one makes the record invalid although its target
    // is fine.
    anim.SetAnimatableComponent(AnimatableComponents::SpriteRenderer);
    EXPECT_FALSE(anim.IsValid());
    // The component is set back to one that was valid a moment ago, so the missing target is the
    // only reason left for false.
    anim.SetTransform(nullptr);
    anim.SetAnimatableComponent(AnimatableComponents::Transform);
    EXPECT_FALSE(anim.IsValid());
}

TEST_F(AnimTest, AReferenceToAnotherObjectsComponentIsDroppedAndLookedUpAgain) {
    auto* mine = Host::GameObject::Create("Mine")->AddComponent<Host::SpriteRenderer>();
    auto* other = Host::GameObject::Create("Other")->AddComponent<Host::SpriteRenderer>();
    // The two alphas differ, 0.5 against 1, so the fade read below tells which of the sprites was
    // used.
    mine->SetColor(Color(0.25f, 0, 0, 0.5f));
    other->SetColor(Color(1, 1, 1, 1));
    Anim anim(AnimationTypes::Fade, mine->GetTransform());
    anim.SetAnimatableComponent(AnimatableComponents::SpriteRenderer);
    anim.spriteRendererReferenceValue = other;
    // The read itself repairs the record: it finds that the reference belongs to another object,
    // looks the component up on its own target and stores it, as the next check shows.
    EXPECT_FLOAT_EQ(anim.GetFade(), 0.5f);
    EXPECT_EQ(anim.spriteRendererReferenceValue.Get(), mine);
    ExpectNear(anim.GetColor(), Color(0.25f, 0, 0, 0.5f));
    anim.SetAnimatableComponent(AnimatableComponents::None);
    // With no component to read, the answers are fixed: opaque black for the colour and 0 for the
    // fade.
    ExpectNear(anim.GetColor(), Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(anim.GetFade(), 0.0f);
}

TEST_F(AnimTest, TranslationWaitsForItsDelayButShowsItsObjectAtOnce) {
    auto* go = Host::GameObject::Create("Mover");
    // Hidden beforehand, so that the check right after Start can show that Start activates the
    // object without waiting for the delay.
    go->SetActive(false);
    Anim anim(AnimationTypes::Translation, go->GetTransform());
    anim.SetVector3Value({Vector3(0, 0, 0), Vector3(3, 0, 0)});
    // A delay of 0.5 s followed by 1.5 s of movement, since the second number is an end time and
    // not a length.
    anim.time = {0.5f, 2.0f};
    ASSERT_TRUE(anim.Start());
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(anim.IsPlaying()) << "busy while waiting for its delay";
    // Still 0.05 s short of the delay, so the object must not have left its from position.
    Seconds(0.45f);
    ExpectNear(go->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
    Seconds(0.75f);  // 1.2 s: 0.7 s of 1.5 s
    // In a straight line, 3 units in 1.5 s is 2 units per second, so 0.7 s gives 1.4. The
    // tolerance of 0.11 allows for about 0.055 s of timing difference.
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 3.0f * 0.7f / 1.5f, 0.11f);
    EXPECT_GT(anim.m_completedPercent, 0.3f);
    EXPECT_NEAR(anim.CompletingPercent(), anim.m_completedPercent, 1e-6f);
    // Reaches 2.1 s, just after the end at 2.0 s.
    Seconds(0.9f);
    ExpectNear(go->GetTransform()->LocalPosition(), Vector3(3, 0, 0));
    EXPECT_FALSE(anim.IsPlaying());
    // The two values part once the run is over: the field returns to its -1 marker, while
    // CompletingPercent answers 0.
    EXPECT_FLOAT_EQ(anim.m_completedPercent, -1.0f);
    EXPECT_FLOAT_EQ(anim.CompletingPercent(), 0.0f);
}

// Each kind drives its own property, and Reset puts `from` back into that same property.
TEST_F(AnimTest, EachKindDrivesItsPropertyAndResetWritesFrom) {
    auto* panel = Panel("Panel");
    auto* rect = panel->GetComponent<Host::RectTransform>();
    auto* parent = Host::GameObject::Create("Parent");
    // Moving the parent makes local and world positions differ: a local (1, 2, 0) is (11, 2, 0) in
    // the world. A tween in the wrong space would fail the child's checks.
    parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
    auto* child = Host::GameObject::Create("Child");
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* camera = Host::GameObject::Create("Camera")->AddComponent<Host::Camera>();

    // A row sets up a record and then checks the property after the run and after Reset. The
    // functions capture the objects above by reference, so they must run within this test.
    struct Case {
        const char* name;
        std::function<void(Anim&)> configure;
        std::function<void()> expectTo;
        std::function<void()> expectFrom;
    };
    const Vector3 a(1, 2, 0), b(4, -2, 0);
    const Case cases[] = {
        {"anchored translation",
         [&](Anim& x) {
             // A RectTransform target is moved by its anchored position; the plain transform in
             // the next row is moved by its local position.
             x.SetTransform(rect);
             x.SetVector3Value({a, b});
         },
         [&] { ExpectNear(rect->AnchoredPosition3D(), b); },
         [&] { ExpectNear(rect->AnchoredPosition3D(), a); }},
        {"local translation under a moved parent",
         [&](Anim& x) {
             x.SetTransform(child->GetTransform());
             x.SetVector3Value({a, b});
         },
         [&] { ExpectNear(child->GetTransform()->LocalPosition(), b); },
         [&] { ExpectNear(child->GetTransform()->LocalPosition(), a); }},
        {"rotation",
         [&](Anim& x) {
             x.SetAnimationType(AnimationTypes::Rotation);
             x.SetTransform(child->GetTransform());
             // Only z turns, and the angles are compared by z alone. The parent is not rotated, so
             // the child's world angle equals its local one.
             x.SetVector3Value({Vector3(0, 0, 10), Vector3(0, 0, 80)});
         },
         [&] { EXPECT_NEAR(child->GetTransform()->EulerAngles().z, 80.0f, 1e-3f); },
         [&] { EXPECT_NEAR(child->GetTransform()->EulerAngles().z, 10.0f, 1e-3f); }},
        {"scale",
         [&](Anim& x) {
             x.SetAnimationType(AnimationTypes::Scale);
             x.SetTransform(child->GetTransform());
             // Rows share their objects, and the final Reset leaves the child at scale zero. Later
             // rows do not use the child; a new one that does would begin from there.
             x.SetVector3Value({Vector3(0, 0, 0), Vector3(2, 2, 2)});
         },
         [&] { ExpectNear(child->GetTransform()->LocalScale(), Vector3(2, 2, 2)); },
         [&] { ExpectNear(child->GetTransform()->LocalScale(), Vector3(0, 0, 0)); }},
        {"group fade",
         [&](Anim& x) {
             x.SetAnimationType(AnimationTypes::Fade);
             x.SetTransform(rect);
             x.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
             x.SetFloatValue({0.0f, 0.75f});
         },
         [&] { EXPECT_FLOAT_EQ(panel->GetComponent<Host::CanvasGroup>()->Alpha(), 0.75f); },
         [&] { EXPECT_FLOAT_EQ(panel->GetComponent<Host::CanvasGroup>()->Alpha(), 0.0f); }},
        {"image fade keeps the colour",
         [&](Anim& x) {
             // Pure red before the start, so the checks can show that a fade writes the alpha and
             // leaves the other three channels alone.
             panel->GetComponent<Host::Image>()->SetColor(Color(1, 0, 0, 1));
             x.SetAnimationType(AnimationTypes::Fade);
             x.SetTransform(rect);
             x.SetAnimatableComponent(AnimatableComponents::Image);
             x.SetFloatValue({1.0f, 0.25f});
         },
         [&] { ExpectNear(panel->GetComponent<Host::Image>()->Color(), Color(1, 0, 0, 0.25f)); },
         [&] { ExpectNear(panel->GetComponent<Host::Image>()->Color(), Color(1, 0, 0, 1)); }},
        {"camera colour",
         [&](Anim& x) {
             x.SetAnimationType(AnimationTypes::Color);
             x.SetTransform(camera->GetTransform());
             x.SetAnimatableComponent(AnimatableComponents::Camera);
             x.SetColorValue({Color(0, 0, 0, 1), Color(0, 1, 0, 1)});
         },
         [&] {
             ExpectNear(camera->BackgroundColor(), Color(0, 1, 0, 1));
             // A second record that is never started: GetColor reads the camera itself, not a
             // value kept from a run.
             Anim reader(AnimationTypes::Color, camera->GetTransform());
             reader.SetAnimatableComponent(AnimatableComponents::Camera);
             ExpectNear(reader.GetColor(), Color(0, 1, 0, 1));
         },
         [&] { ExpectNear(camera->BackgroundColor(), Color(0, 0, 0, 1)); }},
    };
    for (const Case& c : cases) {
        // The checks sit inside the row's functions, so a failure would otherwise not say which
        // row was running.
        SCOPED_TRACE(c.name);
        Anim anim;
        c.configure(anim);
        // Set after the row's own setup, so a time given in a row would be overwritten here.
        anim.time = {0.0f, 0.5f};
        // A failed start ends the whole test, not just this row, so the rows after it are not
        // tried.
        ASSERT_TRUE(anim.Start());
        Seconds(0.7f);
        EXPECT_FALSE(anim.IsPlaying());
        c.expectTo();
        // Called after the run is over: Reset needs the creator left by Start, not a tween that is
        // still playing.
        anim.Reset();
        c.expectFrom();
    }
}

TEST_F(AnimTest, MeshRendererColourTweensTheSharedMaterial) {
    auto* renderer = Host::GameObject::Create("Mesh")->AddComponent<Host::MeshRenderer>();
    // The test keeps its own handle on the material, so it can see that the tween changes this
    // very object and not a private copy. Whatever else shares the material changes colour with
    // it.
    auto material = std::make_shared<Host::Material>();
    material->SetColor(Color(1, 1, 1, 1));
    renderer->SetSharedMaterial(material);
    Anim anim(AnimationTypes::Color, renderer->GetTransform());
    anim.SetAnimatableComponent(AnimatableComponents::MeshRenderer);
    anim.SetColorValue({Color(1, 1, 1, 1), Color(0, 0, 1, 1)});
    anim.time = {0.0f, 0.2f};
    ASSERT_TRUE(anim.Start());
    Seconds(0.4f);
    ExpectNear(material->Color(), Color(0, 0, 1, 1));
    ExpectNear(anim.GetColor(), Color(0, 0, 1, 1));
}

TEST_F(AnimTest, RepeatsWithItsLoopTypeAndInterval) {
    auto* go = Host::GameObject::Create("Pulse");
    Anim anim(AnimationTypes::Scale, go->GetTransform());
    anim.SetVector3Value({Vector3(1, 1, 1), Vector3(2, 2, 2)});
    anim.time = {0.0f, 0.5f};
    // One repeat means two cycles. With the 0.25 s interval after each, the scale grows until 0.5
    // s, waits until 0.75 s, shrinks until 1.25 s and ends at 1.5 s.
    anim.SetRepeat(1);
    anim.SetLoopType(LoopTypes::Reverse);
    anim.SetRepeatInterval(0.25f);
    ASSERT_TRUE(anim.Start());
    // At 0.6 s the first cycle is done and the interval is running, so the scale rests at 2 while
    // the record still counts as playing.
    Seconds(0.6f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_TRUE(anim.IsPlaying()) << "waiting for its second cycle";
    // Reaches 1.8 s, past the end at 1.5 s. The reversed cycle has brought the scale back to 1,
    // where a plain restart would have left it at 2.
    Seconds(1.2f);  // the second cycle, then the interval before the end
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(AnimTest, CustomEaseFollowsTheCurve) {
    auto* go = Host::GameObject::Create("Eased");
    Anim anim(AnimationTypes::Translation, go->GetTransform());
    anim.SetVector3Value({Vector3(0, 0, 0), Vector3(10, 0, 0)});
    anim.time = {0.0f, 1.0f};
    // Custom takes its shape from the curve given to SetMotion, so the two settings belong
    // together.
    anim.SetEase(EaseTypes::Custom);
    // Jumps to the end value at once and stays there.
    anim.SetMotion(std::make_shared<Host::AnimationCurve>(Host::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)));
    ASSERT_TRUE(anim.Start());
    // Without the curve an even movement would be at x = 2 after 0.2 s; the constant curve puts it
    // at 10.
    Seconds(0.2f);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 10.0f, 1e-4f);
    // Guards the dereference on the next line; a running record must hand out its tween.
    ASSERT_NE(anim.GetInterpolable(), nullptr);
    EXPECT_EQ(anim.GetInterpolable()->EaseType(), EaseTypes::Custom);
}

TEST_F(AnimTest, StopTerminatesAndIsHarmlessBeforeAnyStart) {
    auto* go = Host::GameObject::Create("Mover");
    Anim anim(AnimationTypes::Translation, go->GetTransform());
    // Neither call has a tween or a creator to act on yet. The normal start that follows shows
    // that they left the record usable.
    anim.Stop();
    anim.Reset();  // no creator yet: nothing
    anim.SetVector3Value({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    anim.time = {0.0f, 1.0f};
    ASSERT_TRUE(anim.Start());
    Seconds(0.5f);
    anim.Stop();
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_FLOAT_EQ(anim.m_completedPercent, -1.0f);
    // Kept as measured, because the exact position at the stop depends on the frame steps. Half a
    // second more would have completed the movement had it gone on.
    const float stoppedAt = go->GetTransform()->LocalPosition().x;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().x, stoppedAt);
}

TEST_F(AnimTest, SoundsAndDesignerEventsFireInTheRunningGame) {
    // The audio system is obtained before the start, so that the plays requested during the run
    // are recorded and can be listed afterwards.
    auto& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    auto* go = Host::GameObject::Create("Loud");
    Anim anim(AnimationTypes::Scale, go->GetTransform());
    anim.SetVector3Value({Vector3(0, 0, 0), Vector3(1, 1, 1)});
    // A delay of 0.1 s and a run of 0.2 s, so 0.5 s is enough for every event.
    anim.time = {0.1f, 0.3f};
    anim.SetOnStartSound(Host::AudioClip::Create("whoosh", 100, 1, 1000, std::vector<float>(100, 0.1f)));
    anim.SetOnCompleteSound(Host::AudioClip::Create("ding", 100, 1, 1000, std::vector<float>(100, 0.1f)));
    std::vector<std::string> events;
    // The callbacks are optional and empty by default, so each has to be created with emplace
    // before a listener is added. The listeners hold references to locals declared after the
    // record; that holds because the run is over before those locals go.
    anim.m_onStartCallback.emplace().Add([&] { events.push_back("start"); });
    anim.m_onCompleteCallback.emplace().Add([&] { events.push_back("complete"); });
    anim.m_onTerminateCallback.emplace().Add([&] { events.push_back("terminate"); });
    int updates = 0;
    anim.m_onUpdateCallback.emplace().Add([&] { ++updates; });
    ASSERT_TRUE(anim.Start());
    Seconds(0.5f);
    // Checks the order as well as the presence: completing comes before terminating, and each
    // event fires once.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "terminate"}));
    // Only a lower bound, since the number of updates depends on the frame step.
    EXPECT_GE(updates, 3);
    std::vector<std::string> clips;
    for (const auto& play : audio.Headless()->Plays()) clips.push_back(play.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"whoosh", "ding"}));
}

TEST_F(AnimTest, EditorPreviewSkipsEventsAndRestoresTheValueAtTheEnd) {
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    auto* go = Host::GameObject::Create("Previewed");
    // A scale of 3 is neither end of the animation (0 and 1), so finding it again after the run
    // proves a restore.
    go->GetTransform()->SetLocalScale(Vector3(3, 3, 3));
    Anim anim(AnimationTypes::Scale, go->GetTransform());
    anim.SetVector3Value({Vector3(0, 0, 0), Vector3(1, 1, 1)});
    anim.time = {0.0f, 0.5f};
    int events = 0;
    anim.m_onCompleteCallback.emplace().Add([&] { ++events; });
    // Must come before Start: it records the value to go back to, and once the tween has begun the
    // object shows an animated value instead.
    anim.OnBeforePreview();
    ASSERT_TRUE(anim.Start());
    // 0.4 s of a 0.5 s run is 80 %. One step of 0.1 s is worth 0.2 in scale, so the tolerance of
    // 0.21 allows the clock to be one step off.
    for (int i = 0; i < 4; ++i) OrvaneEngine::Orvane::StepEditor(0.1f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 0.8f, 0.21f) << "the preview runs on the editor clock";
    // Brings the editor clock to 0.8 s, well past the end, where the saved scale is written back.
    for (int i = 0; i < 4; ++i) OrvaneEngine::Orvane::StepEditor(0.1f);
    EXPECT_FALSE(anim.IsPlaying());
    ExpectNear(go->GetTransform()->LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(events, 0);
}

TEST_F(AnimTest, PreviewOfAFadeSavesAndRestoresTheComponentsAlpha) {
    auto* sprite = Host::GameObject::Create("Sprite")->AddComponent<Host::SpriteRenderer>();
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 0.8f));
    Anim anim(AnimationTypes::Fade, sprite->GetTransform());
    anim.SetAnimatableComponent(AnimatableComponents::SpriteRenderer);
    anim.OnBeforePreview();
    EXPECT_FLOAT_EQ(anim.m_onAfterPreviewFloatValue, 0.8f);
    // Plays the part of a preview that has changed the alpha; no tween is needed to test the save
    // and the restore by themselves.
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 0.1f));
    anim.OnAfterPreview();
    ExpectNear(sprite->Color(), Color(0.5f, 0.5f, 0.5f, 0.8f));
}

TEST_F(AnimTest, AutoSetTakesTheCurrentValueOfTheAnimatedQuantity) {
    auto* panel = Panel("Panel");
    auto* rect = panel->GetComponent<Host::RectTransform>();
    rect->SetAnchoredPosition3D(Vector3(5, 6, 7));
    Anim move(AnimationTypes::Translation, rect);
    move.AutoSetFromValue();
    // Moved between the two calls, so that from and to can only match if each call reads the
    // position at that moment.
    rect->SetAnchoredPosition3D(Vector3(-1, 0, 0));
    move.AutoSetToValue();
    EXPECT_EQ(move.Vector3Value(), (Vector3Value{Vector3(5, 6, 7), Vector3(-1, 0, 0)}));

    panel->GetComponent<Host::CanvasGroup>()->SetAlpha(0.3f);
    Anim fade(AnimationTypes::Fade, rect);
    fade.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
    // For a fade, the value comes from the alpha of the named component and goes into the float
    // pair, not the vector pair.
    fade.AutoSetToValue();
    EXPECT_FLOAT_EQ(fade.FloatValue().ends, 0.3f);

    // Without a target there is nothing to read, so the pair must keep its default.
    Anim orphan(AnimationTypes::Scale, nullptr);
    orphan.AutoSetFromValue();
    EXPECT_EQ(orphan.Vector3Value(), Vector3Value{});
}

TEST_F(AnimTest, CloneAndCopyTakeTheAuthoredTimingButNotTheTypeModeOrTarget) {
    auto* go = Host::GameObject::Create("Spinner");
    Anim spin(AnimationTypes::Rotation, go->GetTransform());
    // Differs from the default Fast on purpose: finding Fast in the clone below shows that the
    // mode is not carried over.
    spin.SetRotationMode(RotationModes::Around360);
    spin.SetVector3Value({Vector3(0, 0, 0), Vector3(0, 0, 90)});
    spin.time = {0.25f, 1.0f};
    spin.SetRepeat(2);
    spin.SetEase(EaseTypes::Custom);
    spin.SetMotion(std::make_shared<Host::AnimationCurve>(Host::AnimationCurve::Linear(0, 0, 1, 1)));
    // Created without a listener; the clone is checked only for whether a callback exists at all.
    spin.m_onStartCallback.emplace();

    // Clone makes a new record with the same type and target, whereas Copy, used further down,
    // writes into an existing record and leaves its type as it was.
    const std::unique_ptr<Anim> clone = spin.Clone();
    EXPECT_EQ(clone->AnimationType(), AnimationTypes::Rotation);
    EXPECT_EQ(clone->RotationMode(), RotationModes::Fast);
    EXPECT_EQ(clone->Transform(), go->GetTransform());
    EXPECT_EQ(clone->Vector3Value(), spin.Vector3Value());
    EXPECT_EQ(clone->time, spin.time);
    EXPECT_EQ(clone->Repeat(), 2);
    EXPECT_EQ(clone->Motion(), spin.Motion()) << "the curve is shared";
    EXPECT_FALSE(clone->m_onStartCallback.has_value());

    // A fade receiving from a scale copies the FloatValue the scale record holds.
    Anim scale(AnimationTypes::Scale, nullptr);
    scale.SetFloatValue({0.2f, 0.9f});
    scale.SetVector3Value({Vector3(1, 1, 1), Vector3(2, 2, 2)});
    scale.SetAnimatableComponent(AnimatableComponents::Image);
    Anim fade(AnimationTypes::Fade, nullptr);
    // The receiver's type decides which value is taken: a fade takes the float pair, and its
    // vector pair stays at the default although the source has one.
    fade.Copy(scale);
    EXPECT_EQ(fade.FloatValue(), (FloatValue{0.2f, 0.9f}));
    EXPECT_EQ(fade.Vector3Value(), Vector3Value{});
    EXPECT_EQ(fade.AnimatableComponent(), AnimatableComponents::Image);
    EXPECT_EQ(fade.AnimationType(), AnimationTypes::Fade);
}

TEST_F(AnimTest, HasTransformReportsAMissingTarget) {
    Host::Application::SetMode(Host::ApplicationMode::EditorPlaying);  // the framework logger writes
    Host::LogCapture log;
    Anim anim;
    EXPECT_FALSE(anim.HasTransform());
    EXPECT_TRUE(log.Contains(Host::LogLevel::Error, "There is no Transform attached to the animation"));
}

// A copied record is a new record: it shares no tween with the original, and a record destroyed (or a
// target destroyed) while its tween runs is never touched again.
TEST_F(AnimTest, CopiesAndDestructionLeaveRunningTweensSafe) {
    auto* go = Host::GameObject::Create("Mover");
    // Held by pointer, so that the record can be destroyed in the middle of its run.
    auto anim = std::make_unique<Anim>(AnimationTypes::Translation, go->GetTransform());
    anim->SetVector3Value({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    anim->time = {0.0f, 0.5f};
    // Gives the tween something to call on each update, so that it would reach for the record
    // after it is gone.
    anim->m_onUpdateCallback.emplace().Add([] {});
    ASSERT_TRUE(anim->Start());
    Anim copy(*anim);
    EXPECT_EQ(copy.GetInterpolable(), nullptr);
    EXPECT_FALSE(copy.IsPlaying());
    // The copy has no tween of its own, and stopping it must not reach the original's, which is
    // checked next.
    copy.Stop();
    EXPECT_TRUE(anim->IsPlaying());
    Seconds(0.1f);
    // About 0.4 s of the run is left. The object must still arrive at x = 1, because the tween
    // does not depend on the record.
    anim.reset();
    Seconds(0.6f);  // the tween finishes on its own and its actions find no record
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 1.0f, 1e-4f);

    Anim second(AnimationTypes::Scale, go->GetTransform());
    second.time = {0.0f, 1.0f};
    ASSERT_TRUE(second.Start());
    Frames(engine, 2);
    // The opposite case: here the record lives on and its target goes. It must then report no
    // target and refuse to start, like a record that never had one.
    Host::Object::Destroy(go);
    Seconds(0.2f);
    EXPECT_FALSE(second.IsPlaying()) << "the tween ends with its object";
    EXPECT_EQ(second.Transform(), nullptr);
    EXPECT_FALSE(second.Start());
}

TEST_F(AnimTest, NamesOfTheEnumerationsReadBack) {
    // Covers the types 0 to 4, and the loop below the components 0 to 8. Both bounds are written
    // by hand, so a new enumerator is not checked until they are raised.
    for (int i = 0; i < 5; ++i) {
        const auto type = static_cast<AnimationTypes>(i);
        EXPECT_EQ(ParseAnimationType(ToString(type)), type);
    }
    for (int i = 0; i < 9; ++i) {
        const auto component = static_cast<AnimatableComponents>(i);
        EXPECT_EQ(ParseAnimatableComponent(ToString(component)), component);
    }
    // The two directions fail differently: an unknown value gives an empty name, an unknown name
    // gives no value.
    EXPECT_EQ(ToString(static_cast<AnimationTypes>(5)), "");
    EXPECT_EQ(ParseAnimationType("scale"), std::nullopt) << "names are case-sensitive";
    EXPECT_EQ(ParseAnimatableComponent("Sprite"), std::nullopt);
}
