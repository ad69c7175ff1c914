// UI image shortcuts: property, start value, binding; the fill clamp.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/image_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Makes UI image tweens through the shortcuts and checks the property each one writes, its start
// and end values, and that it is bound. A row holds a lambda that makes the tween, one that reads
// the property back, the expected start and the expected end. The colour rows called without a
// start argument expect the colour the image already has, so the plain fade begins at alpha 0.8. A
// second test covers the range of the fill amount.
TEST(ImageExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
        {"Image DOFade",
         [](ShortcutScene& s) { return DOFade(s.image, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.image->Color()); },
         {1, 1, 1, 0.8f},
         {1, 1, 1, 0},
         Bound::Yes},
        {"Image DOFade from",
         [](ShortcutScene& s) { return DOFade(s.image, 0.2f, 0.6f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.image->Color()); },
         {1, 1, 1, 0.2f},
         {1, 1, 1, 0.6f},
         Bound::Yes},
        {"Image DOColor",
         [red](ShortcutScene& s) { return DOColor(s.image, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.image->Color()); },
         {1, 1, 1, 0.8f},
         {1, 0, 0, 1},
         Bound::Yes},
        {"Image DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.image, Color(0, 0, 1, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.image->Color()); },
         {0, 0, 1, 1},
         {1, 0, 0, 1},
         Bound::Yes},
        {"Image DOFillAmount",
         [](ShortcutScene& s) { return DOFillAmount(s.image, 0.2f, 0.8f, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.image->FillAmount()}; },
         {0.2f},
         {0.8f},
         Bound::Yes},
        {"Image DOFillAmountIn",
         [](ShortcutScene& s) { return DOFillAmountIn(s.image, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.image->FillAmount()}; },
         {0},
         {1},
         Bound::Yes},
        {"Image DOFillAmountOut",
         [](ShortcutScene& s) { return DOFillAmountOut(s.image, 1.0f); },
         [](ShortcutScene& s) { return Floats{s.image->FillAmount()}; },
         {1},
         {0},
         Bound::Yes},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// Both arguments lie outside 0 to 1, so -1 must become a start of 0 and 2 an end of 1.
TEST(ImageExtensions, FillAmountIsClampedAndWrittenAtOnce) {
    ShortcutScene scene;
    // 0.7 is neither of the clamped ends, so the 0 read after the call shows that the call itself
    // wrote the start value.
    scene.image->SetFillAmount(0.7f);
    auto tween = DOFillAmount(scene.image, -1.0f, 2.0f, 1.0f);
    EXPECT_EQ(scene.image->FillAmount(), 0.0f);  // before any Start
    EXPECT_EQ(tween->StartValue(), 0.0f);
    EXPECT_EQ(tween->EndValue(), 1.0f);
}

}  // namespace
