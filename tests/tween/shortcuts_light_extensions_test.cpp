// Light shortcuts: property, start value; the fade keeps the colour seen at the call.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/light_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Makes light tweens through the shortcuts and checks colour, intensity and shadow strength at the
// start and the end of each. None of these tweens is bound, unlike those of the UI images. Rows
// without a start argument begin at what the light already has: colour 1, 0.9, 0.8 with alpha 1,
// intensity 1 and shadow strength 0.5. A separate test pins down that a fade holds on to the
// colour it saw when it was made.
TEST(LightExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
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
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// The fade writes the whole colour each frame, with red, green and blue taken at the call, so a
// colour set by other code while it runs is lost. Image fades differ: they replace the alpha
// alone.
TEST(LightExtensions, LightFadeRestoresTheColourSeenAtTheCall) {
    ShortcutScene scene;
    auto tween = DOFade(scene.light, 1.0f, 0.0f, 1.0f);
    tween->Start();
    scene.Frames(5);
    // Blue is set in the middle of the one-second fade, with red and green both 0, so either
    // channel tells the kept colour from the new one.
    scene.light->SetColor({0, 0, 1, 1});
    // A single frame is enough for the fade to overwrite the blue.
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.light->Color().r, 1.0f);
    EXPECT_FLOAT_EQ(scene.light->Color().g, 0.9f);
}

}  // namespace
