// UI text shortcuts: property, start value, binding; the displayed score; zoom-out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/text_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Makes UI text tweens and checks colour, alpha and scale in a table, then follows two shortcuts
// that also change the words shown. The score tween turns its running number into text each frame,
// and the zoom-out sets the message and colour at the call, then hides the object when it ends.
// All the tweens in the table are bound.
TEST(TextExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
        {"Text DOFade",
         [](ShortcutScene& s) { return DOFade(s.text, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.text->Color()); },
         {0, 0, 0, 1},
         {0, 0, 0, 0},
         Bound::Yes},
        {"Text DOFade from",
         [](ShortcutScene& s) { return DOFade(s.text, 0.0f, 0.5f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.text->Color()); },
         {0, 0, 0, 0},
         {0, 0, 0, 0.5f},
         Bound::Yes},
        {"Text DOColor",
         [red](ShortcutScene& s) { return DOColor(s.text, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.text->Color()); },
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         Bound::Yes},
        {"Text DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.text, Color(0, 1, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.text->Color()); },
         {0, 1, 0, 1},
         {1, 0, 0, 1},
         Bound::Yes},
        {"Text DOZoomOut",
         [red](ShortcutScene& s) {
             // The zoom has no start argument: the scale grows from 0 to the size given.
             return DOZoomOut(s.text, {2, 2, 2}, "Combo", red, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.text->GetTransform()->LocalScale()); },
         {0, 0, 0},
         {2, 2, 2},
         Bound::Yes},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

TEST(TextExtensions, TheScoreShowsTruncatedWholeNumbers) {
    ShortcutScene scene;
    auto tween = DOScore(scene.text, 0, 100, 1.0f);
    EXPECT_TRUE(tween->HasGameObject());
    tween->Start();
    // Collects the texts in the order they appear, leaving out repeats, so the last two entries
    // are the final number and the one before it.
    std::vector<std::string> shown;
    // The limit of 70 frames stops the loop if the tween never ends; the one-second tween needs
    // fewer.
    for (int frame = 0; frame < 70 && !tween->IsTerminated(); ++frame) {
        scene.Frames(1);
        if (shown.empty() || shown.back() != scene.text->GetText()) shown.push_back(scene.text->GetText());
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "100");
    // Fractions are cut off, not rounded: 99.6 would still show as 99, so 100 appears only when
    // the end is reached.
    EXPECT_EQ(shown[shown.size() - 2], "99");  // the frame before the end
    for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s;

    // Counting below zero keeps the sign, and the end value is reached exactly.
    auto down = DOScore(scene.text, 0, -5, 0.1f);
    down->Start();
    scene.Frames(10);
    EXPECT_EQ(scene.text->GetText(), "-5");
}

TEST(TextExtensions, ZoomOutShowsItsMessageAtOnceAndHidesAtTheEnd) {
    ShortcutScene scene;
    Host::GameObject* words = scene.text->GetGameObject();
    // Hidden beforehand, so that the active state seen after the call is the shortcut's doing.
    words->SetActive(false);
    auto tween = DOZoomOut(scene.text, {1, 1, 1}, "Bonus!", Color(1, 1, 0, 1), 0.5f);
    // The object, its message and its colour are all set before the tween is started.
    EXPECT_TRUE(words->ActiveSelf());
    EXPECT_EQ(scene.text->GetText(), "Bonus!");
    EXPECT_EQ(scene.text->Color(), Color(1, 1, 0, 1));
    tween->Start();
    // Forty frames run past the half second of the zoom, after which the object is inactive again.
    scene.Frames(40);
    EXPECT_FALSE(words->ActiveSelf());
}

}  // namespace
