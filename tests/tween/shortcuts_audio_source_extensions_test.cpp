// Audio source shortcuts: property, start value; the limited target.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/audio_source_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;

namespace {

// The table runs each volume and pitch shortcut on its own scene and compares the property at the
// start, half way and at the end. Rows without a given start rely on the scene's volume of 0.5 and
// pitch of 1. The second test reads the end value straight from the tween, with no frames stepped.
TEST(AudioSourceExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const ShortcutRow rows[] = {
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
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

TEST(AudioSourceExtensions, AudioFadeWithoutAStartLimitsItsTarget) {
    ShortcutScene scene;
    // Without a start the target is held to the range 0 to 1, so 3 becomes 1 and -2 becomes 0.
    // With an explicit start it is kept as given.
    EXPECT_EQ(DOFade(scene.audio, 3.0f, 1.0f)->EndValue(), 1.0f);
    EXPECT_EQ(DOFade(scene.audio, -2.0f, 1.0f)->EndValue(), 0.0f);
    EXPECT_EQ(DOFade(scene.audio, 0.0f, 3.0f, 1.0f)->EndValue(), 3.0f);  // the caller's own range
}

}  // namespace
