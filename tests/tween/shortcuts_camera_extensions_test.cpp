// Camera shortcuts: property, start value, binding; the fade keeps the colour seen at the call.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/camera_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Camera properties are read back as lists of floats, so single numbers and colours go through the
// same table and comparison. The table checks the plain course of each shortcut on an undisturbed
// camera. The tests after it disturb a running tween, by changing the colour or destroying the
// camera, or follow a shake on the camera's transform until it comes to rest.
Floats Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}

TEST(CameraExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    // Rows without a given start depend on the values set in the scene's constructor: size 5,
    // field of view 60, near 0.3, far 100 and the background colour. Changing one there means
    // changing it here. In the fade rows only the fourth number moves.
    const ShortcutRow rows[] = {
        {"DOOrtho",
         [](ShortcutScene& s) { return DOOrtho(s.camera, 7.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->OrthographicSize()}; },
         {5},
         {7},
         Bound::No},
        {"DOOrtho from",
         [](ShortcutScene& s) { return DOOrtho(s.camera, 3.0f, 4.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->OrthographicSize()}; },
         {3},
         {4},
         Bound::No},
        {"DOFieldOfView",
         [](ShortcutScene& s) { return DOFieldOfView(s.camera, 40.0f, 80.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->FieldOfView()}; },
         {40},
         {80},
         Bound::No},
        {"DOFieldOfViewTo",
         [](ShortcutScene& s) { return DOFieldOfViewTo(s.camera, 90.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->FieldOfView()}; },
         {60},
         {90},
         Bound::No},
        {"DONear",
         [](ShortcutScene& s) { return DONear(s.camera, 1.3f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->NearClipPlane()}; },
         {0.3f},
         {1.3f},
         Bound::No},
        {"DONear from",
         [](ShortcutScene& s) { return DONear(s.camera, 1.0f, 2.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->NearClipPlane()}; },
         {1},
         {2},
         Bound::No},
        {"DOFar",
         [](ShortcutScene& s) { return DOFar(s.camera, 50.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->FarClipPlane()}; },
         {100},
         {50},
         Bound::No},
        {"DOFar from",
         [](ShortcutScene& s) { return DOFar(s.camera, 10.0f, 20.0f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.camera->FarClipPlane()}; },
         {10},
         {20},
         Bound::No},
        {"DOColor",
         [](ShortcutScene& s) { return DOColor(s.camera, Color(0.6f, 0.4f, 0.2f, 1.0f), 1.0f); },
         [](ShortcutScene& s) { return Of(s.camera->BackgroundColor()); },
         {0.2f, 0.4f, 0.6f, 1},
         {0.6f, 0.4f, 0.2f, 1},
         Bound::No},
        {"DOColor from",
         [](ShortcutScene& s) { return DOColor(s.camera, Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1.0f); },
         [](ShortcutScene& s) { return Of(s.camera->BackgroundColor()); },
         {0, 0, 0, 1},
         {1, 1, 1, 1},
         Bound::No},
        {"DOFade",
         [](ShortcutScene& s) { return DOFade(s.camera, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.camera->BackgroundColor()); },
         {0.2f, 0.4f, 0.6f, 1},
         {0.2f, 0.4f, 0.6f, 0},
         Bound::No},
        {"DOFade from",
         [](ShortcutScene& s) { return DOFade(s.camera, 0.5f, 1.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.camera->BackgroundColor()); },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 1},
         Bound::No},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// The camera fade writes back the red, green and blue it saw when it was made, over any change since.
TEST(CameraExtensions, FadeRestoresTheColourSeenAtTheCall) {
    ShortcutScene scene;
    auto tween = DOFade(scene.camera, 0.5f, 1.0f, 1.0f);
    tween->Start();
    scene.Frames(5);
    // Sets red while the fade is running. The tween's next write must bring back 0.2 and 0.6 from
    // the call, since it writes the whole colour and not just alpha.
    scene.camera->SetBackgroundColor({1, 0, 0, 1});
    scene.Frames(2);
    const Color now = scene.camera->BackgroundColor();
    EXPECT_FLOAT_EQ(now.r, 0.2f);
    EXPECT_FLOAT_EQ(now.b, 0.6f);
}

TEST(CameraExtensions, AnUnboundTweenOfADestroyedCameraEndsWithoutWriting) {
    ShortcutScene scene;
    // This tween is not bound to a game object, so it has to notice by itself that its camera is
    // gone.
    auto tween = DOOrtho(scene.camera, 9.0f, 1.0f);
    tween->Start();
    scene.Frames(3);
    Host::Object::Destroy(scene.camera);
    scene.Frames(3);
    // Only six of the sixty frames have passed, so the tween cannot have ended by running its full
    // second.
    EXPECT_TRUE(tween->IsTerminated());
}

TEST(CameraExtensions, CameraShakesMoveTheCameraTransformAndRest) {
    ShortcutScene scene;
    Host::Transform* eye = scene.camera->GetTransform();
    eye->SetLocalPosition({0, 0, -10});
    // The strength on z is 0, so z must stay at exactly its resting value while x and y move.
    auto tween = DOShakePosition(scene.camera, {1, 1, 0}, 0.3f, 0.2f);
    tween->Start();
    scene.Frames(3);
    // Three frames are 0.05 s, still inside the shake, so the camera must be away from its resting
    // place.
    EXPECT_NE(eye->LocalPosition(), Host::Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(eye->LocalPosition().z, -10.0f);
    // Together with the first three frames this makes about 0.38 s, longer than either of the two
    // numbers passed. The position must then be exactly the original, with no offset left over.
    scene.Frames(20);
    EXPECT_EQ(eye->LocalPosition(), Host::Vector3(0, 0, -10));
}

}  // namespace
