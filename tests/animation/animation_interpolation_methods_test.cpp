// Interpolation methods and their chooser: what each member drives, forward and reverse settings,
// callbacks, hiding at the end, the editor preview, edit-time rules and the failure messages.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/animation_test_scene.h"
#include "animation/interpolation_method_chooser.h"
#include "animation/interpolation_methods.h"
#include "host/core/log.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/text.h"

using namespace OrvaneEngine::Interpolations;
using AnimationTest::ExpectNear;
using Host::Color;
using Host::Vector3;

namespace {

// Adds nothing to the scene fixture; it only gives these tests a suite name of their own.
// Simulated time moves only when a test asks for it, through Seconds, Frames or StepEditor, so the
// waits below are exact amounts rather than real sleeps.
class MethodTest : public AnimationTest::AnimationScene {};

// Builds a new material on each call, so tests that change a shared material cannot affect one
// another. The caller may keep its own handle and read the colour back after a renderer has been
// given the material.
std::shared_ptr<Host::Material> ColoredMaterial(Color color) {
    auto material = std::make_shared<Host::Material>();
    material->SetColor(color);
    return material;
}

}  // namespace

// Each member, invoked on its own object with duration 0.5, ends at its `to` value.
TEST_F(MethodTest, EachMemberDrivesItsProperty) {
    struct Case {
        const char* name;
        // The lambdas return a pointer to the concrete method type; std::function converts it to
        // the base pointer, which lets the loop treat all cases alike. Settings special to a type
        // must therefore be made inside make, while duration is set later by the loop.
        std::function<InterpolationMethod*(Host::GameObject*)> make;
        std::function<void(Host::GameObject*)> expectEnd;
    };
    // An expected end value should differ from the state the object starts in, otherwise a case
    // would pass even if its member drove nothing. Where a case leaves `from` unset, only the end
    // value matters, since nothing is checked on the way.
    const Case cases[] = {
        {"move in world space",
         [](Host::GameObject* go) {
             auto* parent = Host::GameObject::Create("Parent");
             // The parent's offset separates world from local space: world (10, 1, 0) is local (5,
             // 1, 0) under this parent, so a member that wrote the local position would end at
             // world x = 15 and fail.
             parent->GetTransform()->SetPosition(Vector3(5, 0, 0));
             go->GetTransform()->SetParent(parent->GetTransform(), false);
             auto* m = go->AddComponent<DOMoveMethod>();
             m->from = Vector3(0, 0, 0);
             m->to = Vector3(10, 1, 0);
             return m;
         },
         [](Host::GameObject* go) { ExpectNear(go->GetTransform()->Position(), Vector3(10, 1, 0)); }},
        {"move in local space",
         [](Host::GameObject* go) {
             auto* parent = Host::GameObject::Create("Parent");
             parent->GetTransform()->SetPosition(Vector3(5, 0, 0));
             go->GetTransform()->SetParent(parent->GetTransform(), false);
             auto* m = go->AddComponent<DOMoveMethod>();
             // The counterpart of the world case: local (1, 2, 3) is world (6, 2, 3) under this
             // parent, so treating `to` as a world position would leave local x at -4.
             m->space = Host::Space::Self;
             m->to = Vector3(1, 2, 3);
             return m;
         },
         [](Host::GameObject* go) { ExpectNear(go->GetTransform()->LocalPosition(), Vector3(1, 2, 3)); }},
        {"move of a layout transform",
         [](Host::GameObject* go) {
             // Adding the layout transform is all it takes to change the target: the same member,
             // with no other setting, now drives the anchored position. It must be present before
             // Invoke.
             go->AddComponent<Host::RectTransform>();
             auto* m = go->AddComponent<DOMoveMethod>();
             m->to = Vector3(40, -20, 0);
             return m;
         },
         [](Host::GameObject* go) {
             ExpectNear(go->GetComponent<Host::RectTransform>()->AnchoredPosition3D(), Vector3(40, -20, 0));
         }},
        {"rotate in local space",
         [](Host::GameObject* go) {
             auto* m = go->AddComponent<DORotateMethod>();
             m->space = Host::Space::Self;
             m->to = Vector3(0, 0, 90);
             m->rotationMode = RotationModes::Around360;
             return m;
         },
         [](Host::GameObject* go) { EXPECT_NEAR(go->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-2f); }},
        {"scale",
         [](Host::GameObject* go) {
             auto* m = go->AddComponent<DOScaleMethod>();
             m->from = Vector3(1, 1, 1);
             m->to = Vector3(2, 3, 1);
             return m;
         },
         [](Host::GameObject* go) { ExpectNear(go->GetTransform()->LocalScale(), Vector3(2, 3, 1)); }},
        {"fade of a group",
         [](Host::GameObject* go) {
             go->AddComponent<Host::CanvasGroup>();
             auto* m = go->AddComponent<DOFadeMethod>();
             // The string selects which component the member drives, by type name. The same member
             // type serves several kinds of component, so the name has to match one that is on the
             // object.
             m->componentType = "CanvasGroup";
             m->from = 1.0f;
             m->to = 0.25f;
             return m;
         },
         [](Host::GameObject* go) {
             EXPECT_FLOAT_EQ(go->GetComponent<Host::CanvasGroup>()->Alpha(), 0.25f);
         }},
        {"fill",
         [](Host::GameObject* go) {
             go->AddComponent<Host::Image>();
             auto* m = go->AddComponent<DOFillAmount>();
             m->from = 1.0f;
             m->to = 0.5f;
             return m;
         },
         [](Host::GameObject* go) { EXPECT_FLOAT_EQ(go->GetComponent<Host::Image>()->FillAmount(), 0.5f); }},
        {"texture offset",
         [](Host::GameObject* go) {
             go->AddComponent<Host::MeshRenderer>()->SetSharedMaterial(ColoredMaterial(Color(1, 1, 1, 1)));
             auto* m = go->AddComponent<DOOffsetMethod>();
             // This member has no `to` here; the offset reached after one run equals direction,
             // (0.5, 0.25). It is read back from the shared material, which is the object the
             // member writes to.
             m->direction = Host::Vector2(0.5f, 0.25f);
             return m;
         },
         [](Host::GameObject* go) {
             const Host::Vector2 offset =
                 go->GetComponent<Host::MeshRenderer>()->SharedMaterial()->MainTextureOffset();
             EXPECT_NEAR(offset.x, 0.5f, 1e-4f);
             EXPECT_NEAR(offset.y, 0.25f, 1e-4f);
         }},
        {"colour of a text on an object without camera",
         [](Host::GameObject* go) {
             go->AddComponent<Host::Text>();
             auto* m = go->AddComponent<DOColorMethod>();
             m->componentType = "Text";
             m->from = Color(1, 1, 1, 1);
             m->to = Color(1, 0, 0, 1);
             return m;
         },
         [](Host::GameObject* go) {
             ExpectNear(go->GetComponent<Host::Text>()->Color(), Color(1, 0, 0, 1));
         }},
        {"colour of a camera",
         [](Host::GameObject* go) {
             go->AddComponent<Host::Camera>();
             auto* m = go->AddComponent<DOColorMethod>();
             m->componentType = "Camera";
             m->to = Color(0, 0, 1, 1);
             return m;
         },
         [](Host::GameObject* go) {
             ExpectNear(go->GetComponent<Host::Camera>()->BackgroundColor(), Color(0, 0, 1, 1));
         }},
    };
    // Each case gets a fresh object, so components and values of one case do not leak into the
    // next. The wait of 0.7 exceeds the duration of 0.5 by 0.2, which leaves room for the run to
    // finish on a frame after its nominal end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = Host::GameObject::Create(c.name);
        InterpolationMethod* method = c.make(go);
        method->duration = 0.5f;
        method->Invoke();
        // ASSERT rather than EXPECT: the next line dereferences interpolable, so the test must
        // stop here if no run was started. That ends the whole table, not just this case.
        ASSERT_TRUE(method->IsStarted());
        EXPECT_TRUE(method->interpolable->IsCached());
        Seconds(0.7f);
        EXPECT_FALSE(method->IsStarted());
        c.expectEnd(go);
    }
}

TEST_F(MethodTest, ReverseUsesTheReverseSettingsThenForwardTheNormalOnesAgain) {
    auto* go = Host::GameObject::Create("Button");
    auto* pop = go->AddComponent<DOScaleMethod>();
    pop->from = Vector3(1, 1, 1);
    pop->to = Vector3(2, 2, 2);
    pop->duration = 0.4f;
    pop->normalStateOptions.options.SetEase(EaseTypes::QuadOut);
    // The two directions differ in both ease and delay, so each check below can tell which
    // settings were used. With the delay of 0.2 the reverse run ends at about 0.6, while the
    // normal one takes 0.4.
    pop->reverseStateOptions.options.SetEase(EaseTypes::QuadIn).SetDelay(0.2f);
    std::vector<std::string> events;
    pop->normalStatecallbacks.enableOnCompleteCallback = true;
    // The callback has to be emplaced before a handler can be added. The handlers capture events
    // by reference, so the vector must outlive every run that may still fire them.
    pop->normalStatecallbacks.onComplete.emplace().Add([&] { events.push_back("normal"); });
    pop->reverseStateCallbacks.enableOnCompleteCallback = true;
    pop->reverseStateCallbacks.onComplete.emplace().Add([&] { events.push_back("reverse"); });

    pop->InvokeReverse();
    EXPECT_FALSE(pop->isReverseMode) << "only for the duration of the call";
    EXPECT_EQ(pop->interpolable->EaseType(), EaseTypes::QuadIn);
    Seconds(0.15f);
    ExpectNear(go->GetTransform()->LocalScale(), Vector3(1, 1, 1));  // the reverse delay
    // Now about 0.45 after the call, so 0.25 into the movement of 0.4. That is 0.625 of the way;
    // quadratic ease-in gives 0.625 * 0.625 = 0.39, and the scale is near 2 - 0.39 = 1.61, well
    // above the limit of 1.2.
    Seconds(0.3f);
    EXPECT_GT(go->GetTransform()->LocalScale().x, 1.2f) << "from `to` towards `from`";
    // Brings the total to 0.85, past the end at 0.6. Only the reverse handler may have fired by
    // then, which shows that each direction keeps its own callbacks.
    Seconds(0.4f);
    ExpectNear(go->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(events, std::vector<std::string>{"reverse"});

    pop->Invoke();
    EXPECT_EQ(pop->interpolable->EaseType(), EaseTypes::QuadOut);
    Seconds(0.6f);
    ExpectNear(go->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"reverse", "normal"}));
}

TEST_F(MethodTest, CallbacksFireOnlyWhenEnabledAndBound) {
    auto* go = Host::GameObject::Create("Mover");
    auto* move = go->AddComponent<DOMoveMethod>();
    move->to = Vector3(1, 0, 0);
    move->duration = 0.2f;
    std::vector<std::string> events;
    // Covers the ways a callback can be half configured: onComplete is bound but not enabled, so
    // it must stay silent, and onTerminate is enabled but has no handler, so reaching it must do
    // no harm. Start and update have both and do fire.
    auto& c = move->normalStatecallbacks;
    c.enableOnStartCallback = true;
    c.onStart.emplace().Add([&] { events.push_back("start"); });
    c.onComplete.emplace().Add([&] { events.push_back("complete, not enabled"); });
    c.enableOnTerminateCallback = true;  // enabled, nothing bound
    int updates = 0;
    c.enableOnUpdateCallback = true;
    c.onUpdate.emplace().Add([&] { ++updates; });
    move->Invoke();
    Seconds(0.4f);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    // A lower bound only, because the number of updates depends on how many frames fit into the
    // duration of 0.2.
    EXPECT_GE(updates, 3);
}

TEST_F(MethodTest, HideAtEndAlsoWhenStoppedEarly) {
    auto* go = Host::GameObject::Create("Popup");
    auto* scale = go->AddComponent<DOScaleMethod>();
    scale->to = Vector3(1, 1, 1);
    scale->duration = 1.0f;
    scale->normalStateOptions.hideGameObjectAtEnd = true;
    // Deactivated after setup so that Invoke has something to change: a method starting on an
    // inactive object activates it first. Without this line the check for ActiveSelf would hold
    // from the beginning.
    go->SetActive(false);
    scale->Invoke();
    EXPECT_TRUE(go->ActiveSelf()) << "the object is shown when its method plays";
    Seconds(0.2f);
    // Proves that the run is really under way, at roughly 0.2 of its duration of 1.0, so the
    // hiding below comes from StopInvoke and not from a normal end.
    EXPECT_GT(scale->progress, 0.1f);
    scale->StopInvoke();
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(MethodTest, InvokeStopsTheRunStillGoing) {
    auto* go = Host::GameObject::Create("Again");
    auto* scale = go->AddComponent<DOScaleMethod>();
    scale->to = Vector3(3, 3, 3);
    scale->duration = 1.0f;
    // A repeat of -1 runs without end, so the first run cannot finish by itself; if it is
    // terminated below, the second Invoke did it. For the same reason the test has to call
    // StopInvoke itself.
    scale->normalStateOptions.options.SetRepeat(-1);
    scale->Invoke();
    Seconds(0.2f);
    const auto first = scale->interpolable.get();
    EXPECT_TRUE(scale->ShowsStopButton());
    scale->Invoke();
    EXPECT_TRUE(first->IsTerminated());
    EXPECT_NE(scale->interpolable.get(), first);
    scale->StopInvoke();
    EXPECT_FALSE(scale->ShowsStopButton());
}

TEST_F(MethodTest, PlayOnStartInvokesAtTheFirstFrame) {
    auto* go = Host::GameObject::Create("Intro");
    auto* scale = go->AddComponent<DOScaleMethod>();
    // Set before any frame has passed, which is early enough: adding the component starts nothing
    // by itself. The wait of 0.5 then covers the first frame as well as the run of 0.2.
    scale->playOnStart = true;
    scale->to = Vector3(2, 2, 2);
    scale->duration = 0.2f;
    EXPECT_FALSE(scale->IsStarted());
    Seconds(0.5f);
    ExpectNear(go->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(MethodTest, EditorPreviewRestoresTheValueAndFiresNoCallbacks) {
    // The mode is switched before the component is created and invoked. From here on time is
    // advanced with StepEditor, the editor's own step, in place of Seconds.
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    auto* go = Host::GameObject::Create("Previewed");
    auto* image = go->AddComponent<Host::Image>();
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    auto* tint = go->AddComponent<DOColorMethod>();
    tint->componentType = "Image";
    tint->to = Color(1, 0, 0, 1);
    tint->duration = 0.4f;
    int completes = 0;
    tint->normalStatecallbacks.enableOnCompleteCallback = true;
    tint->normalStatecallbacks.onComplete.emplace().Add([&] { ++completes; });
    tint->Invoke();
    EXPECT_TRUE(tint->isStartedInEditMode);
    OrvaneEngine::Orvane::StepEditor(0.2f);
    OrvaneEngine::Orvane::StepEditor(0.1f);
    // After steps of 0.2 and 0.1 the run is at about 0.3 of 0.4, so red has left its original 0.2
    // and is clearly on its way to 1. This matters for the restore check: the preview did change
    // the image.
    EXPECT_GT(image->Color().r, 0.5f);
    EXPECT_GT(tint->progress, 0.4f);
    // Four more steps bring the total to 0.7, past the duration of 0.4. The end of a preview puts
    // back the colour the image had before Invoke and resets progress to 0, so previewing leaves
    // no edit behind.
    for (int i = 0; i < 4; ++i) OrvaneEngine::Orvane::StepEditor(0.1f);
    EXPECT_FALSE(tint->IsStarted());
    ExpectNear(image->Color(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FLOAT_EQ(tint->progress, 0.0f);
    EXPECT_EQ(completes, 0);
}

TEST_F(MethodTest, ColourArrayModeCyclesTheSharedMaterialThroughTheArray) {
    auto* go = Host::GameObject::Create("Lamp");
    // The start colour is black, which satisfies neither test in the count below, so a material
    // that never changes would give a count of 0.
    auto material = ColoredMaterial(Color(0, 0, 0, 1));
    go->AddComponent<Host::MeshRenderer>()->SetSharedMaterial(material);
    auto* cycle = go->AddComponent<DOColorMethod>();
    cycle->componentType = "MeshRenderer";
    cycle->useColorArray = true;
    cycle->colorArray = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    cycle->changeInterval = 0.1f;
    cycle->duration = 0.2f;
    cycle->normalStateOptions.options.SetRepeat(-1);
    // changeInterval takes effect only through validation, which copies it into the repeat
    // interval of the options. Invoke comes after this, so the run already uses 0.1.
    Host::Engine::NotifyValidate(cycle);
    EXPECT_FLOAT_EQ(cycle->normalStateOptions.options.repeatInterval, 0.1f);
    cycle->Invoke();
    std::vector<Color> seen;
    // Takes 20 samples at 0.15 apart, 3 seconds in all, which is many times the duration of 0.2
    // plus the interval of 0.1. Samples may fall in the middle of a blend, so only those on pure
    // red or pure green are counted and just 3 are required.
    for (int i = 0; i < 20; ++i) {
        Seconds(0.15f);
        seen.push_back(material->Color());
    }
    EXPECT_TRUE(cycle->IsStarted());
    int picked = 0;
    for (const Color& c : seen)
        if ((c.r > 0.99f && c.g < 0.01f) || (c.g > 0.99f && c.r < 0.01f)) ++picked;
    EXPECT_GE(picked, 3) << "the material reaches colours of the array again and again";
    cycle->StopInvoke();
}

TEST_F(MethodTest, EditTimeRules) {
    auto* go = Host::GameObject::Create("Edited");
    auto* shake = go->AddComponent<DOShakeMethod>();
    // The axis is a set of switches: validation leaves a component of 1 as it is and turns 0.5 and
    // 2 into 0, giving (0, 1, 0). The negative duration is raised to 0.
    shake->axis = Vector3(0.5f, 1, 2);
    shake->duration = -1.0f;
    Host::Engine::NotifyValidate(shake);
    EXPECT_EQ(shake->axis, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(shake->duration, 0.0f);

    auto* color = go->AddComponent<DOColorMethod>();
    // Both colour modes are switched on at once to show which wins: they exclude each other, and
    // validation keeps the random colours and clears the array flag. The interval is still copied
    // into the options in this mode.
    color->useColorArray = true;
    color->useRandomColors = true;
    color->changeInterval = 0.3f;
    Host::Engine::NotifyValidate(color);
    EXPECT_TRUE(color->useRandomColors);
    EXPECT_FALSE(color->useColorArray);
    EXPECT_FLOAT_EQ(color->options.options.repeatInterval, 0.3f);

    // A reference to another object's component is replaced by the object's own.
    auto* other = Host::GameObject::Create("Other")->AddComponent<Host::Text>();
    auto* own = go->AddComponent<Host::Text>();
    auto* fade = go->AddComponent<DOFadeMethod>();
    fade->text = other;
    Host::Engine::NotifyValidate(fade);
    EXPECT_EQ(fade->text.Get(), own);
    EXPECT_EQ(fade->componentTypes, std::vector<std::string>{"Text"});
    // The check compares the chosen type name with what the object really has. Text is the only
    // entry in componentTypes, so "Image" counts as missing and "Text" does not.
    fade->componentType = "Image";
    EXPECT_TRUE(fade->HasNoFadableComponent());
    fade->componentType = "Text";
    EXPECT_FALSE(fade->HasNoFadableComponent());
}

TEST_F(MethodTest, ShakeReturnsToRestAndAnUnknownShakeBuildsNothing) {
    auto* go = Host::GameObject::Create("Shaken");
    // A rest position away from the origin lets the test tell a return to rest from a reset to
    // zero. The y value of 1 also serves as the axis check, since the shake may move x only.
    go->GetTransform()->SetLocalPosition(Vector3(1, 1, 0));
    auto* shake = go->AddComponent<DOShakeMethod>();
    shake->axis = Vector3(1, 0, 0);
    shake->amount = 0.5f;
    shake->duration = 0.3f;
    shake->Invoke();
    Frames(engine, 3);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().y, 1.0f) << "only along x";
    Seconds(0.5f);
    ExpectNear(go->GetTransform()->LocalPosition(), Vector3(1, 1, 0));

    shake->shakeType = "Wobble";
    shake->Invoke();
    EXPECT_FALSE(shake->IsStarted());
    // The object rests at (1, 1, 0), so a z of 1 shows that this value is not the position.
    EXPECT_EQ(shake->valueBeforePreview, Vector3(1, 1, 1));
}

// Each case: a method that cannot find what it drives writes its message and plays nothing.
TEST_F(MethodTest, MissingComponentsAreReportedAndNothingPlays) {
    struct Case {
        const char* name;
        std::function<InterpolationMethod*(Host::GameObject*)> make;
        const char* message;
    };
    const Case cases[] = {
        {"colour of a missing camera",
         [](Host::GameObject* go) {
             go->AddComponent<Host::Text>();
             auto* m = go->AddComponent<DOColorMethod>();
             m->componentType = "Camera";
             return m;
         },
         "Impossible to starts the interpolation because there is no Camera component in the GameObject"},
        {"single colour of a renderer without material",
         [](Host::GameObject* go) {
             // The renderer is present but its material is null, which has to be told apart from a
             // missing renderer: each has a message of its own.
             go->AddComponent<Host::MeshRenderer>()->SetSharedMaterial(nullptr);
             auto* m = go->AddComponent<DOColorMethod>();
             m->componentType = "MeshRenderer";
             return m;
         },
         "Impossible to starts the interpolation because there is no material in the MeshRenderer "
         "component "},
        {"fade of a missing sprite",
         [](Host::GameObject* go) {
             auto* m = go->AddComponent<DOFadeMethod>();
             m->componentType = "SpriteRenderer";
             return m;
         },
         "Impossible to starts the interpolation because there is no SpriteRenderer component in the "
         "GameObject"},
        {"fill without image", [](Host::GameObject* go) { return go->AddComponent<DOFillAmount>(); },
         "The GameObject must have an Image component"},
        {"offset without renderer", [](Host::GameObject* go) { return go->AddComponent<DOOffsetMethod>(); },
         "The GameObject must have an MeshRenderer component"},
        {"offset without material",
         [](Host::GameObject* go) {
             go->AddComponent<Host::MeshRenderer>()->SetSharedMaterial(nullptr);
             return go->AddComponent<DOOffsetMethod>();
         },
         "The GameObject must have a MeshRenderer component with a valid material"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = Host::GameObject::Create(c.name);
        InterpolationMethod* method = c.make(go);
        // A successful Invoke would activate the object, so starting inactive makes it visible
        // that a failing one returns before that step.
        go->SetActive(false);
        // Capturing starts after make, so the list holds only what Invoke writes. The comparison
        // is exact: one error per case, with spelling and trailing spaces as in the table.
        Host::LogCapture log;
        method->Invoke();
        EXPECT_EQ(log.Messages(Host::LogLevel::Error), std::vector<std::string>{c.message});
        EXPECT_FALSE(method->IsStarted());
        EXPECT_FALSE(go->ActiveSelf()) << "the object is not activated";
    }
    auto* go = Host::GameObject::Create("Quiet");
    auto* fade = go->AddComponent<DOFadeMethod>();
    fade->componentType = "Camera";  // not a fadable kind: nothing, silently
    Host::LogCapture log;
    fade->Invoke();
    // Checks entries of every level, not just errors, unlike the cases above: an unsupported type
    // name takes a different path from a supported one whose component is missing.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FLOAT_EQ(fade->valueBeforePreview, -1.0f);
}

TEST_F(MethodTest, ChooserInvokesByIndexAndNameAndReportsTheRest) {
    auto* go = Host::GameObject::Create("Chosen");
    // The order of adding fixes the chooser's indices: grow is 0 and move is 1. The names are
    // looked up in _name, not in the name of the game object.
    auto* grow = go->AddComponent<DOScaleMethod>();
    grow->_name = "Grow";
    grow->to = Vector3(2, 2, 2);
    grow->duration = 0.2f;
    auto* move = go->AddComponent<DOMoveMethod>();
    move->_name = "Move";
    move->to = Vector3(5, 0, 0);
    move->duration = 0.2f;
    auto* chooser = go->AddComponent<InterpolationMethodChooser>();
    EXPECT_EQ(grow->HasChooserComponent(), chooser);

    chooser->Invoke(1);
    EXPECT_TRUE(move->IsStarted());
    EXPECT_FALSE(grow->IsStarted());
    chooser->StopInvoke("Move");
    EXPECT_FALSE(move->IsStarted());
    chooser->Invoke("Grow");
    EXPECT_TRUE(grow->IsStarted());
    // Stops grow by index although it was started by name; both ways of addressing reach the same
    // component.
    chooser->StopInvoke(0);
    chooser->InvokeReverse("Move");
    Seconds(0.3f);
    ExpectNear(go->GetTransform()->Position(), Vector3(0, 0, 0));  // reverse: from `to` back to `from`

    Host::LogCapture log;
    // An unknown name is only logged and the call returns, whereas a bad index is logged and then
    // throws as well. Callers that pass an index must be ready for the exception.
    chooser->Invoke("Shrink");
    EXPECT_EQ(log.Messages(Host::LogLevel::Error),
              std::vector<std::string>{
                  "The gameobject does not contain an InterpolationMethod component with the name Shrink"});
    log.Clear();
    // With two methods the valid indices are 0 and 1, so 2 is the first one past the end and -1
    // the first below the start. The log was cleared before, so the two equal messages come from
    // these two calls.
    EXPECT_THROW(chooser->Invoke(2), std::out_of_range);
    EXPECT_THROW(chooser->StopInvoke(-1), std::out_of_range);
    EXPECT_EQ(log.Messages(Host::LogLevel::Error),
              (std::vector<std::string>{"The index of the component is not valid",
                                        "The index of the component is not valid"}));
    EXPECT_EQ(log.Entries()[0].contextName, "Chosen");
}

TEST_F(MethodTest, SetFromAndToTakeTheCurrentValues) {
    auto* go = Host::GameObject::Create("Picked");
    go->AddComponent<Host::RectTransform>()->SetAnchoredPosition3D(Vector3(3, 4, 0));
    auto* move = go->AddComponent<DOMoveMethod>();
    // With a layout transform on the object the value is taken from the anchored position, the
    // same property that the move drives, so reading and playing agree.
    move->SetFromAsGameObject();
    EXPECT_EQ(move->from, Vector3(3, 4, 0));
    EXPECT_FALSE(move->HasNotRectTransformComponent());
    auto* sprite = go->AddComponent<Host::SpriteRenderer>();
    // One colour serves two checks: the tint takes all four channels, while the fade takes only
    // the alpha of 0.25, which differs from the other channels so that a mix-up would show.
    sprite->SetColor(Color(0.5f, 0.5f, 0.5f, 0.25f));
    auto* tint = go->AddComponent<DOColorMethod>();
    tint->componentType = "SpriteRenderer";
    tint->SetToAsGameObject();
    ExpectNear(tint->to, Color(0.5f, 0.5f, 0.5f, 0.25f));
    // SetToAsGameObject must leave the other end alone, so `from` is still all zeros.
    EXPECT_EQ(tint->from, Color(0, 0, 0, 0));
    auto* fade = go->AddComponent<DOFadeMethod>();
    fade->componentType = "SpriteRenderer";
    fade->SetFromAsGameObject();
    EXPECT_FLOAT_EQ(fade->from, 0.25f);
}
