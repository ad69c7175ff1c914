// UI image, text and sprite renderer shortcuts: property, start value, binding; alpha-only fades;
// the fill clamp; the displayed score; zoom-out; colour cycling legs.

#include <gtest/gtest.h>

#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/image_extensions.h"
#include "tween/shortcuts/sprite_renderer_extensions.h"
#include "tween/shortcuts/text_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;
using OrvaneEngine::Interpolations::Interpolation;

namespace {

TEST(GraphicExtensions, EachShortcutWritesItsPropertyFromItsStart) {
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
             return DOZoomOut(s.text, {2, 2, 2}, "Combo", red, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.text->GetTransform()->LocalScale()); },
         {0, 0, 0},
         {2, 2, 2},
         Bound::Yes},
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

// Which colour cyclers are bound, and each starts from the current colour.
TEST(GraphicExtensions, ColourCyclersStartFromTheCurrentColourBoundAsTheirTable) {
    struct Case {
        const char* name;
        std::function<OrvaneEngine::Interpolations::InterpolationPtr<Color>(ShortcutScene&)> make;
        std::function<Color(ShortcutScene&)> current;
        bool bound;
    };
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
        const Color before = c.current(scene);
        auto tween = c.make(scene);
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->StartValue(), before);
        EXPECT_EQ(tween->HasGameObject(), c.bound);
        EXPECT_EQ(tween->RepeatCount(), -1);
        EXPECT_FLOAT_EQ(tween->RepeatInterval(), 0.1f);
    }
}

// Every leg runs from the colour the previous one reached; a list of one colour keeps giving it.
TEST(GraphicExtensions, ColourCyclingAlternatesLegs) {
    ShortcutScene scene;
    auto random = DORandomColor(scene.image, 0.1f, 0.5f);
    random->Start();
    for (int leg = 0; leg < 3; ++leg) {
        const Color target = random->EndValue();
        EXPECT_EQ(target.a, 1.0f);
        scene.Frames(31);  // the leg is over (0.5 s); the interval runs
        EXPECT_EQ(scene.image->Color(), target);
        EXPECT_EQ(random->StartValue(), target) << "leg " << leg;
        EXPECT_NE(random->EndValue(), target);
        scene.Frames(6);
    }

    auto one = std::make_shared<std::vector<Color>>(std::vector<Color>{{0, 0, 1, 1}});
    auto single = DOPickColor(scene.sprite, one, 0.0f, 0.2f);
    single->Start();
    scene.Frames(60);
    EXPECT_EQ(scene.sprite->Color(), Color(0, 0, 1, 1));
    EXPECT_FALSE(single->IsTerminated());
}

TEST(GraphicExtensions, PickColorShufflesTheCallersListInPlace) {
    ShortcutScene scene;
    auto colours = std::make_shared<std::vector<Color>>();
    for (int i = 0; i < 8; ++i) colours->push_back({i / 8.0f, 0, 0, 1});
    const std::vector<Color> original = *colours;
    Host::Random::InitState(7);
    auto tween = DOPickColor(scene.image, colours, 0.0f, 0.1f);
    tween->Start();
    scene.Frames(20);
    EXPECT_NE(*colours, original);
    EXPECT_TRUE(std::is_permutation(colours->begin(), colours->end(), original.begin()));
}

TEST(GraphicExtensions, AnEmptyColourListIsRefused) {
    ShortcutScene scene;
    EditorLogging editor;
    Host::LogCapture capture;
    EXPECT_EQ(DOPickColor(scene.image, std::vector<Color>{}, 0.1f, 1.0f), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOPickColor: the colour list is empty"));
}

TEST(GraphicExtensions, FadesReplaceOnlyTheAlpha) {
    ShortcutScene scene;
    auto tween = DOFade(scene.image, 0.5f, 1.0f, 1.0f);
    tween->Start();
    scene.Frames(10);
    scene.image->SetColor({1, 0, 0, scene.image->Color().a});
    scene.Frames(10);
    EXPECT_EQ(scene.image->Color().r, 1.0f);
    EXPECT_EQ(scene.image->Color().g, 0.0f);
    EXPECT_GT(scene.image->Color().a, 0.5f);

    SetAlpha(scene.text, 0.25f);
    SetAlpha(scene.sprite, 0.75f);
    SetAlpha(scene.image, 0.5f);
    EXPECT_EQ(scene.text->Color(), Color(0, 0, 0, 0.25f));
    EXPECT_EQ(scene.sprite->Color(), Color(0.5f, 0.5f, 0.5f, 0.75f));
    EXPECT_EQ(scene.image->Color(), Color(1, 0, 0, 0.5f));
}

TEST(GraphicExtensions, FillAmountIsClampedAndWrittenAtOnce) {
    ShortcutScene scene;
    scene.image->SetFillAmount(0.7f);
    auto tween = DOFillAmount(scene.image, -1.0f, 2.0f, 1.0f);
    EXPECT_EQ(scene.image->FillAmount(), 0.0f);  // before any Start
    EXPECT_EQ(tween->StartValue(), 0.0f);
    EXPECT_EQ(tween->EndValue(), 1.0f);
}

TEST(GraphicExtensions, TheScoreShowsTruncatedWholeNumbers) {
    ShortcutScene scene;
    auto tween = DOScore(scene.text, 0, 100, 1.0f);
    EXPECT_TRUE(tween->HasGameObject());
    tween->Start();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 70 && !tween->IsTerminated(); ++frame) {
        scene.Frames(1);
        if (shown.empty() || shown.back() != scene.text->GetText()) shown.push_back(scene.text->GetText());
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "100");
    EXPECT_EQ(shown[shown.size() - 2], "99");  // the frame before the end
    for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s;

    auto down = DOScore(scene.text, 0, -5, 0.1f);
    down->Start();
    scene.Frames(10);
    EXPECT_EQ(scene.text->GetText(), "-5");
}

TEST(GraphicExtensions, ZoomOutShowsItsMessageAtOnceAndHidesAtTheEnd) {
    ShortcutScene scene;
    Host::GameObject* words = scene.text->GetGameObject();
    words->SetActive(false);
    auto tween = DOZoomOut(scene.text, {1, 1, 1}, "Bonus!", Color(1, 1, 0, 1), 0.5f);
    EXPECT_TRUE(words->ActiveSelf());
    EXPECT_EQ(scene.text->GetText(), "Bonus!");
    EXPECT_EQ(scene.text->Color(), Color(1, 1, 0, 1));
    tween->Start();
    scene.Frames(40);
    EXPECT_FALSE(words->ActiveSelf());
}

}  // namespace
