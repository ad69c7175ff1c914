// Body shortcuts: bound, moving through the physics step.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/rigid_body_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Quaternion;
using Host::Vector2;
using Host::Vector3;

namespace {

// Bodies move at the fixed steps, after the frame that asked: sampled loosely.
TEST(RigidBodyExtensions, BodyShortcutsMoveThroughThePhysicsStep) {
    // A case has no expected start value, because a body takes its new pose at a fixed step and a
    // reading taken in an early frame would depend on the timing. Only the end is compared.
    struct Case {
        const char* name;
        // The common pointer type lets tweens of vectors, rotations and plain angles share one
        // table.
        std::function<OrvaneEngine::Interpolations::InterpolablePtr(ShortcutScene&)> make;
        // Readings are flattened to floats for the same reason: three for a position, two for a 2D
        // position, one for an angle in degrees.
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
             // The 3D rotations turn about z alone, so the z angle describes them fully: 10
             // degrees at the start, 50 at the end.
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
        // Each case gets its own scene, so a body moved by one case does not carry its pose into
        // the next.
        ShortcutScene scene;
        auto tween = c.make(scene);
        ASSERT_TRUE(tween);
        // Body tweens are bound to the game object in all eight cases.
        EXPECT_TRUE(tween->HasGameObject());
        tween->Start();
        // The tween lasts one second; the frames beyond that leave room for a fixed step to apply
        // the last target.
        scene.Frames(75);
        ExpectNear(c.read(scene), c.end, 1e-3f, c.name);
    }
}

}  // namespace
