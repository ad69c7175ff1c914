// Sprite renderer shortcuts: property, start value, binding.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/sprite_renderer_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Makes sprite renderer tweens for alpha and colour and checks that each is bound and goes from
// the right start to the right end. Calls without a start argument begin at the sprite's own
// opaque grey; the others begin at the value passed in.
TEST(SpriteRendererExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    // The grey of 0.5 must come through both fades unchanged. As it is neither 0 nor 1, a fade
    // that disturbed red, green or blue would fail its row.
    const ShortcutRow rows[] = {
        {"SpriteRenderer DOFade",
         [](ShortcutScene& s) { return DOFade(s.sprite, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.sprite->Color()); },
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0},
         Bound::Yes},
        {"SpriteRenderer DOFade from",
         [](ShortcutScene& s) { return DOFade(s.sprite, 0.5f, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.sprite->Color()); },
         {0.5f, 0.5f, 0.5f, 0.5f},
         {0.5f, 0.5f, 0.5f, 0},
         Bound::Yes},
        {"SpriteRenderer DOColor",
         [red](ShortcutScene& s) { return DOColor(s.sprite, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.sprite->Color()); },
         {0.5f, 0.5f, 0.5f, 1},
         {1, 0, 0, 1},
         Bound::Yes},
        {"SpriteRenderer DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.sprite, Color(0, 0, 0, 0), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.sprite->Color()); },
         {0, 0, 0, 0},
         {1, 0, 0, 1},
         Bound::Yes},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

}  // namespace
