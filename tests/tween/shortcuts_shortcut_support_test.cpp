// What the shortcuts share: colour cycling (start, binding, legs, the shuffled list, an empty list) and
// alpha-only fades.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/core/log.h"
#include "host/math/random.h"
#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/image_extensions.h"
#include "tween/shortcuts/shortcut_support.h"
#include "tween/shortcuts/sprite_renderer_extensions.h"
#include "tween/shortcuts/text_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Which colour cyclers are bound, and each starts from the current colour.
TEST(ShortcutSupport, ColourCyclersStartFromTheCurrentColourBoundAsTheirTable) {
    // One case for each cycler. The bound flag is stored per case because the cyclers do not
    // agree: the random one on text is unbound, while the picking one on text and all those on
    // images and sprites are bound.
    struct Case {
        const char* name;
        std::function<OrvaneEngine::Interpolations::InterpolationPtr<Color>(ShortcutScene&)> make;
        // Reads the colour straight from the component, to be compared with the tween's own start
        // value.
        std::function<Color(ShortcutScene&)> current;
        bool bound;
    };
    // The lambdas capture this list by value, so each call works on colours that no other case has
    // touched.
    const std::vector<Color> two{{1, 0, 0, 1}, {0, 1, 0, 1}};
    const Case cases[] = {
        {"Image DORandomColor", [](ShortcutScene& s) { return DORandomColor(s.image, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.image->Color(); }, true},
        {"Image DOPickColor", [two](ShortcutScene& s) { return DOPickColor(s.image, two, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.image->Color(); }, true},
        {"Text DORandomColor", [](ShortcutScene& s) { return DORandomColor(s.text, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.text->Color(); }, false},
        {"Text DOPickColor", [two](ShortcutScene& s) { return DOPickColor(s.text, two, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.text->Color(); }, true},
        {"SpriteRenderer DORandomColor", [](ShortcutScene& s) { return DORandomColor(s.sprite, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.sprite->Color(); }, true},
        {"SpriteRenderer DOPickColor",
         [two](ShortcutScene& s) { return DOPickColor(s.sprite, two, 0.1f, 0.5f); },
         [](ShortcutScene& s) { return s.sprite->Color(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShortcutScene scene;
        // Read before the tween is made, so the comparison still holds if making the tween were to
        // change the colour.
        const Color before = c.current(scene);
        auto tween = c.make(scene);
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->StartValue(), before);
        EXPECT_EQ(tween->HasGameObject(), c.bound);
        // A repeat count of -1 goes with the endless cycle; the 0.1 passed to each cycler comes
        // back as the pause between legs.
        EXPECT_EQ(tween->RepeatCount(), -1);
        EXPECT_FLOAT_EQ(tween->RepeatInterval(), 0.1f);
    }
}

// Every leg runs from the colour the previous one reached; a list of one colour keeps giving it.
TEST(ShortcutSupport, ColourCyclingAlternatesLegs) {
    ShortcutScene scene;
    // Legs of 0.5 s with pauses of 0.1 s: the frame counts in the loop are chosen to fit these two
    // numbers.
    auto random = DORandomColor(scene.image, 0.1f, 0.5f);
    random->Start();
    for (int leg = 0; leg < 3; ++leg) {
        // The target has to be saved before the leg plays, since the end value is replaced as soon
        // as the leg is over.
        const Color target = random->EndValue();
        // Random colours are opaque, though the image itself starts at alpha 0.8.
        EXPECT_EQ(target.a, 1.0f);
        scene.Frames(31);  // the leg is over (0.5 s); the interval runs
        EXPECT_EQ(scene.image->Color(), target);
        // The next leg is set up before the pause ends: its start is the colour just reached and
        // its end is already a new one.
        EXPECT_EQ(random->StartValue(), target) << "leg " << leg;
        EXPECT_NE(random->EndValue(), target);
        // Runs out the pause. With the 31 frames above that makes 37, about one more than a leg
        // and a pause take, so over three legs each reading still falls inside a pause.
        scene.Frames(6);
    }

    auto one = std::make_shared<std::vector<Color>>(std::vector<Color>{{0, 0, 1, 1}});
    // With no pause and legs of 0.2 s, sixty frames hold about five legs, which all end on the
    // same blue.
    auto single = DOPickColor(scene.sprite, one, 0.0f, 0.2f);
    single->Start();
    scene.Frames(60);
    EXPECT_EQ(scene.sprite->Color(), Color(0, 0, 1, 1));
    // Having nothing new to show does not end the cycle.
    EXPECT_FALSE(single->IsTerminated());
}

// A list passed by shared pointer is not copied: the cycle reorders the caller's own vector, and
// whoever else holds it sees the new order.
TEST(ShortcutSupport, PickColorShufflesTheCallersListInPlace) {
    ShortcutScene scene;
    auto colours = std::make_shared<std::vector<Color>>();
    // Eight different reds, from 0 to 0.875, so a change of order makes the vectors unequal.
    for (int i = 0; i < 8; ++i) colours->push_back({i / 8.0f, 0, 0, 1});
    const std::vector<Color> original = *colours;
    // A fixed seed keeps the result repeatable; a free shuffle could now and then leave the order
    // as it was.
    Host::Random::InitState(7);
    auto tween = DOPickColor(scene.image, colours, 0.0f, 0.1f);
    tween->Start();
    scene.Frames(20);
    EXPECT_NE(*colours, original);
    // The shuffle may only move colours, so none may be lost or doubled.
    EXPECT_TRUE(std::is_permutation(colours->begin(), colours->end(), original.begin()));
}

// With no colour to go to, the call gives null and logs an error in place of making a tween.
TEST(ShortcutSupport, AnEmptyColourListIsRefused) {
    ShortcutScene scene;
    EditorLogging editor;
    Host::LogCapture capture;
    EXPECT_EQ(DOPickColor(scene.image, std::vector<Color>{}, 0.1f, 1.0f), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOPickColor: the colour list is empty"));
}

TEST(ShortcutSupport, FadesReplaceOnlyTheAlpha) {
    ShortcutScene scene;
    auto tween = DOFade(scene.image, 0.5f, 1.0f, 1.0f);
    tween->Start();
    scene.Frames(10);
    // Paints the image red but passes on the alpha the fade has reached, so the fade is not
    // disturbed.
    scene.image->SetColor({1, 0, 0, scene.image->Color().a});
    scene.Frames(10);
    // The red survives ten more frames of fading. A light's fade would have put back the colour it
    // saw at the call.
    EXPECT_EQ(scene.image->Color().r, 1.0f);
    EXPECT_EQ(scene.image->Color().g, 0.0f);
    EXPECT_GT(scene.image->Color().a, 0.5f);

    // SetAlpha acts at once on all three component types, without a tween.
    SetAlpha(scene.text, 0.25f);
    SetAlpha(scene.sprite, 0.75f);
    // The fade on this image has not finished, but no frame runs after this line, so the 0.5 stays
    // as written.
    SetAlpha(scene.image, 0.5f);
    EXPECT_EQ(scene.text->Color(), Color(0, 0, 0, 0.25f));
    EXPECT_EQ(scene.sprite->Color(), Color(0.5f, 0.5f, 0.5f, 0.75f));
    EXPECT_EQ(scene.image->Color(), Color(1, 0, 0, 0.5f));
}

}  // namespace
