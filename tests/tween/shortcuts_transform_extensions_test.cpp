// Transform and layout-transform shortcuts: property, start value, binding; shakes come back to rest.

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/transform_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Quaternion;
using Host::Vector2;
using Host::Vector3;

namespace {

// Makes tweens for position, rotation, scale and layout, and checks each property at the start and
// the end. The small helpers turn vectors and rotations into lists of floats, which lets one table
// hold them all. Tweens in the table are bound and end with their object; shakes are not bound,
// yet they too end when the transform is destroyed. The remaining tests cover null transforms, the
// long way round of a rotation, and shakes that must return to the pose they found.
Floats Of(Vector3 v) {
    return {v.x, v.y, v.z};
}
Floats Of(Vector2 v) {
    return {v.x, v.y};
}
// Rotations about z only, as their angle.
Floats ZAngle(Quaternion q) {
    // In degrees. The turns in the table stay between 0 and 80, well away from the wrap at 360.
    return {q.EulerAngles().z};
}

TEST(TransformExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const ShortcutRow rows[] = {
        {"DOMove",
         [](ShortcutScene& s) {
             // No start is given, so the move begins at the scene's own 1, 2, 3 and only x
             // changes.
             return DOMove(s.transform, {3, 2, 3}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->Position()); },
         {1, 2, 3},
         {3, 2, 3},
         Bound::Yes},
        {"DOMove from",
         [](ShortcutScene& s) {
             // A start passed to the call replaces the current position.
             return DOMove(s.transform, {0, 0, 0}, {0, 4, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->Position()); },
         {0, 0, 0},
         {0, 4, 0},
         Bound::Yes},
        {"DOMoveLocal",
         [](ShortcutScene& s) {
             // The local position also starts at 1, 2, 3, equal to the world one, and here only z
             // moves.
             return DOMoveLocal(s.transform, {1, 2, 7}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalPosition()); },
         {1, 2, 3},
         {1, 2, 7},
         Bound::Yes},
        {"DOMoveLocal from",
         [](ShortcutScene& s) {
             return DOMoveLocal(s.transform, {5, 0, 0}, {7, 0, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalPosition()); },
         {5, 0, 0},
         {7, 0, 0},
         Bound::Yes},
        {"DORotate",
         [](ShortcutScene& s) { return DORotate(s.transform, Quaternion::Euler(0, 0, 80), 1.0f); },
         [](ShortcutScene& s) { return ZAngle(s.transform->Rotation()); },
         {0},
         {80},
         Bound::Yes},
        {"DORotate from",
         [](ShortcutScene& s) {
             return DORotate(s.transform, Quaternion::Euler(0, 0, 20), Quaternion::Euler(0, 0, 60), 1.0f);
         },
         [](ShortcutScene& s) { return ZAngle(s.transform->Rotation()); },
         {20},
         {60},
         Bound::Yes},
        {"DORotateLocal",
         [](ShortcutScene& s) { return DORotateLocal(s.transform, Quaternion::Euler(0, 0, 40), 1.0f); },
         [](ShortcutScene& s) { return ZAngle(s.transform->LocalRotation()); },
         {0},
         {40},
         Bound::Yes},
        {"DORotateLocal from",
         [](ShortcutScene& s) {
             // World and local rotation are read through different getters, and the angles differ
             // from those of the world rows.
             return DORotateLocal(s.transform, Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 30),
                                  1.0f);
         },
         [](ShortcutScene& s) { return ZAngle(s.transform->LocalRotation()); },
         {10},
         {30},
         Bound::Yes},
        {"DOScale",
         [](ShortcutScene& s) {
             // The scale starts at 2, not at the usual 1, so a tween that assumed 1 would fail at
             // its start.
             return DOScale(s.transform, {4, 4, 4}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalScale()); },
         {2, 2, 2},
         {4, 4, 4},
         Bound::Yes},
        {"DOScale from",
         [](ShortcutScene& s) {
             return DOScale(s.transform, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalScale()); },
         {0, 0, 0},
         {1.5f, 1.5f, 1.5f},
         Bound::Yes},
        {"DOScale on a layout transform",
         [](ShortcutScene& s) {
             // A layout transform goes through the same scale shortcut and is bound in the same
             // way.
             return DOScale(s.rect, {3, 3, 3}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->LocalScale()); },
         {1, 1, 1},
         {3, 3, 3},
         Bound::Yes},
        {"DOMoveAnchor3D",
         [](ShortcutScene& s) {
             // The 3D anchor shortcut starts from the anchored position, 10 and 20 with z 0.
             return DOMoveAnchor3D(s.rect, {30, 20, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->AnchoredPosition3D()); },
         {10, 20, 0},
         {30, 20, 0},
         Bound::Yes},
        {"DOMoveAnchor3D from",
         [](ShortcutScene& s) {
             return DOMoveAnchor3D(s.rect, {0, 0, 0}, {0, 40, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->AnchoredPosition3D()); },
         {0, 0, 0},
         {0, 40, 0},
         Bound::Yes},
        {"DOMoveAnchor2D",
         [](ShortcutScene& s) {
             // Crosses zero on y, from 20 to -20, while x stays at 10.
             return DOMoveAnchor2D(s.rect, {10, -20}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->AnchoredPosition()); },
         {10, 20},
         {10, -20},
         Bound::Yes},
        {"DOMoveAnchor2D from",
         [](ShortcutScene& s) {
             return DOMoveAnchor2D(s.rect, {-8, 0}, {8, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->AnchoredPosition()); },
         {-8, 0},
         {8, 0},
         Bound::Yes},
        {"DOSizeDelta",
         [](ShortcutScene& s) {
             // Both sizes are passed in: the delta is set to 0, 0 at the start and grows to 200 by
             // 100.
             return DOSizeDelta(s.rect, {0, 0}, {200, 100}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.rect->SizeDelta()); },
         {0, 0},
         {200, 100},
         Bound::Yes},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// A null argument gives no tween, and the message names both the shortcut and the type it wanted,
// Transform or RectTransform.
TEST(TransformExtensions, ANullTransformAnswersNothingAndSaysWhy) {
    // An engine without a scene is enough here, as no transform is touched.
    Host::Engine engine;
    EditorLogging editor;
    Host::LogCapture capture;
    EXPECT_EQ(DOScale(nullptr, Vector3::One(), 1.0f), nullptr);
    EXPECT_EQ(DOMoveAnchor2D(nullptr, Vector2::Zero(), 1.0f), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOScale: the Transform is null"));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOMoveAnchor2D: the RectTransform is null"));
}

// The turn of Around360 rotation: from 350 degrees to 10 the short way would be 20 degrees forwards;
// the default mode goes back through 180.
TEST(TransformExtensions, RotationKeepsTheDefaultAround360Turn) {
    ShortcutScene scene;
    scene.transform->SetRotation(Quaternion::Euler(0, 350, 0));
    auto tween = DORotate(scene.transform, Quaternion::Euler(0, 10, 0), 1.0f);
    // The call passes no mode, so this is the default one.
    EXPECT_EQ(tween->RotationMode(), OrvaneEngine::Interpolations::RotationModes::Around360);
    tween->Start();
    // Half of the one-second turn. Going back from 350 to 10 covers 340 degrees, and its midpoint
    // is (350 + 10) / 2 = 180; the short way would be near 0 by now.
    scene.Frames(30);
    // A frame at an even pace is worth 340 / 60, about 5.7 degrees, so 6 allows for being one
    // frame off.
    EXPECT_NEAR(scene.transform->Rotation().EulerAngles().y, 180.0f, 6.0f);
}

TEST(TransformExtensions, ABoundTweenStopsWritingWhenItsObjectIsDestroyed) {
    ShortcutScene scene;
    auto tween = DOScale(scene.transform, {9, 9, 9}, 1.0f);
    tween->Start();
    // Gets the tween well under way, so it is still writing the scale when its object goes.
    scene.Frames(10);
    Host::Object::Destroy(scene.transform->GetGameObject());
    scene.Frames(2);  // under the sanitizer a write after the destroy would be a use after free
    // Only twelve frames of a one-second tween have run, so it was the destroy that ended it.
    EXPECT_TRUE(tween->IsTerminated());
}

// One shake to try. The mover and the reader work on the same three-component property, so an
// index from 0 to 2 picks the same axis in the reading and in the rest value.
struct ShakeCase {
    const char* name;
    std::function<OrvaneEngine::Interpolations::InterpolablePtr(ShortcutScene&)> make;
    std::function<Floats(ShortcutScene&)> read;
    int movingAxis;  // the only component that may leave the rest value
};

TEST(TransformExtensions, ShakesMoveOnlyAlongTheirAxisAndComeBackToRest) {
    const ShakeCase cases[] = {
        {"DOShakePosition",
         [](ShortcutScene& s) {
             // The vector picks the axis, the next number is the strength and the last the
             // duration in seconds, here 0.5 each.
             return DOShakePosition(s.transform, {1, 0, 0}, 0.5f, 0.5f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalPosition()); }, 0},
        {"DOShakeScale",
         [](ShortcutScene& s) {
             return DOShakeScale(s.transform, {0, 1, 0}, 0.5f, 0.5f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalScale()); }, 1},
        {"DOShakeRotation",
         [](ShortcutScene& s) {
             // The strength is in degrees, so z may swing by up to 10.
             return DOShakeRotation(s.transform, {0, 0, 1}, 10.0f, 0.5f);
         },
         [](ShortcutScene& s) { return Of(s.transform->LocalEulerAngles()); }, 2},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutScene scene;
        // Turned by 30 degrees so that a swing of 10 stays between 20 and 40. From 0 it would dip
        // below zero and could be read as an angle near 360.
        scene.transform->SetLocalEulerAngles({0, 0, 30});
        // Taken after the turn and before the shake is made, since this is the pose the shake must
        // come back to.
        const Floats rest = c.read(scene);
        auto tween = c.make(scene);
        EXPECT_FALSE(tween->HasGameObject());
        tween->Start();
        bool moved = false;
        // Twenty frames are about a third of a second, so every reading is taken while the shake
        // of 0.5 s is running.
        for (int frame = 0; frame < 20; ++frame) {
            scene.Frames(1);
            const Floats now = c.read(scene);
            for (int axis = 0; axis < 3; ++axis) {
                if (axis == c.movingAxis) {
                    // One clear departure from rest is enough; a shake may pass through its rest
                    // value in single frames.
                    moved = moved || std::fabs(now[axis] - rest[axis]) > 1e-3f;
                    // The strength with a little slack for rounding: 10 degrees for the rotation,
                    // 0.5 for position and scale.
                    EXPECT_LE(std::fabs(now[axis] - rest[axis]), c.movingAxis == 2 ? 10.01f : 0.501f);
                } else {
                    EXPECT_NEAR(now[axis], rest[axis], 1e-3f) << "axis " << axis;
                }
            }
        }
        // Without this, a shake that never moved anything would pass the limits above.
        EXPECT_TRUE(moved);
        // Forty frames in all, more than the half second of the shake.
        scene.Frames(20);
        EXPECT_TRUE(tween->IsTerminated());
        // The return is checked more tightly than the motion, within 1e-4, so no leftover offset
        // may stay behind.
        ExpectNear(c.read(scene), rest, 1e-4f, "after the shake");
    }
}

TEST(TransformExtensions, AShakeOfADestroyedTransformEndsQuietly) {
    ShortcutScene scene;
    // Five seconds long, so the six frames played here cannot bring it to its natural end.
    auto tween = DOShakePosition(scene.transform, {1, 1, 1}, 1.0f, 5.0f);
    tween->Start();
    scene.Frames(3);
    Host::Object::Destroy(scene.transform->GetGameObject());
    scene.Frames(3);
    // The shake has no bound object to follow, so it has to notice by itself that its transform is
    // gone.
    EXPECT_TRUE(tween->IsTerminated());
}

}  // namespace
