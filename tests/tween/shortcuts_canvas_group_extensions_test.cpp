// Canvas group shortcuts: property, start value, binding; shown at once, hidden at the end.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/canvas_group_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;

namespace {

// The table checks the alpha of each fade over a full run and that its tween is bound to a game
// object. The second test looks at side effects: what a fade does to the object's active state and
// alpha when it is made, and what it does when it ends.
TEST(CanvasGroupExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const ShortcutRow rows[] = {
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
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

TEST(CanvasGroupExtensions, GroupFadesShowAtOnceAndHideAtTheEnd) {
    ShortcutScene scene;
    Host::GameObject* widgets = scene.group->GetGameObject();
    widgets->SetActive(false);
    auto in = DOFadeIn(scene.group, 0.2f);  // never started
    // The call itself activates the object and sets alpha to 0; the tween need not be started.
    EXPECT_TRUE(widgets->ActiveSelf());
    EXPECT_EQ(scene.group->Alpha(), 0.0f);
    EXPECT_FALSE(in->IsStarted());

    auto out = DOFadeOut(scene.group, 0.2f);
    // Making the fade out lifts alpha from 0 to 1 at once.
    EXPECT_EQ(scene.group->Alpha(), 1.0f);
    out->Start();
    // Twenty frames outlast the 0.2 s fade, which takes twelve.
    scene.Frames(20);
    EXPECT_FALSE(widgets->ActiveSelf());
}

}  // namespace
