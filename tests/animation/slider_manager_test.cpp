// Sliders: the layout at start (from the first or the middle slide, any count), moving, refusals,
// hidden slides and buttons.

#include "animation/slider_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notification_scene.h"

using namespace OrvaneEngine::Interpolations;
using NotificationTest::NotificationScene;

namespace {

// Builds a row of slides this far apart, moves it through Slide or the two buttons, and compares
// positions, active flags and the current index. A negative distance moves the row left and brings
// in the next slide, a positive one brings back the previous, so the left button is the one that
// leads to the next slide. A movement takes 0.5 s, and steps of 0.6 s or more therefore see it
// finished. Make has to run first in a test, since it creates the buttons and starts the slider.
constexpr float kD = 100.0f;

class Sliders : public ::testing::Test {
protected:
    // A slider over `count` slides, started (its Start runs on the next frame).
    SliderManager* Make(int count, bool disableOnHide = true, bool startFromMiddle = false,
                        bool autoHide = false) {
        Host::GameObject* row = Host::GameObject::Create("Slides");
        auto* parent = row->AddComponent<Host::RectTransform>();
        row->GetTransform()->SetParent(scene.canvas->GetTransform(), false);
        for (int i = 0; i < count; ++i) {
            Host::GameObject* page = Host::GameObject::Create("Slide" + std::to_string(i));
            page->AddComponent<Host::RectTransform>();
            page->GetTransform()->SetParent(parent, false);
        }
        // Both members are overwritten by each call, so after a second Make they refer to the
        // newest slider's buttons.
        left = Host::GameObject::Create("Left")->AddComponent<Host::Button>();
        right = Host::GameObject::Create("Right")->AddComponent<Host::Button>();
        // Added after the slides are in place, and its fields are filled before the frame below,
        // because the start-up layout depends on both.
        auto* slider = row->AddComponent<SliderManager>();
        slider->slidesParent = parent;
        slider->leftButton = left;
        slider->rightButton = right;
        slider->distanceBetweenSlides = kD;
        slider->speed = 0.5f;
        slider->disableOnHide = disableOnHide;
        slider->startFromMiddle = startFromMiddle;
        slider->autoHideButton = autoHide;
        scene.Frames(1);
        return slider;
    }
    // Positions come in slide order. The tests compare them with ==, so a finished movement has to
    // land exactly on multiples of kD.
    static std::vector<float> Xs(const SliderManager* slider) {
        std::vector<float> xs;
        for (const auto& slide : slider->slides) xs.push_back(slide->AnchoredPosition3D().x);
        return xs;
    }
    // Hidden slides stay in the list, so index i means the same slide here as in Xs.
    static std::vector<bool> Shown(const SliderManager* slider) {
        std::vector<bool> shown;
        for (const auto& slide : slider->slides) shown.push_back(slide->GetGameObject()->ActiveSelf());
        return shown;
    }

    NotificationScene scene;
    Host::Button* left = nullptr;
    Host::Button* right = nullptr;
};

// With a single slide there is nothing on either side, so Slide refuses both directions by
// returning false.
TEST_F(Sliders, OneSlideHidesBothButtonsAndNeverMoves) {
    SliderManager* slider = Make(1);
    EXPECT_FALSE(left->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(right->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(slider->Slide(-kD));
    EXPECT_FALSE(slider->Slide(kD));
}

TEST_F(Sliders, FromTheFirstSlideOnlyTheNextOneCanBeShown) {
    SliderManager* slider = Make(3);
    EXPECT_EQ(slider->slideCount, 3);
    EXPECT_EQ(Xs(slider), (std::vector<float>{0, kD, 2 * kD}));
    EXPECT_EQ(Shown(slider), (std::vector<bool>{true, false, false}));

    right->Press();  // no previous slide
    scene.Seconds(0.6f);
    EXPECT_EQ(slider->current, 0);
    EXPECT_EQ(Xs(slider), (std::vector<float>{0, kD, 2 * kD}));

    // Moves the row by -kD: {0, 100, 200} becomes {-100, 0, 100}, and the current index goes from
    // 0 to 1.
    left->Press();
    EXPECT_EQ(Shown(slider), (std::vector<bool>{true, true, true}));  // all shown while they move
    scene.Seconds(0.25f);
    // Slide 1 travels from 100 to 0 and is near 50 half way. One frame moves it by about 3.3,
    // within the tolerance of 5.
    EXPECT_NEAR(Xs(slider)[1], 0.5f * kD, 5.0f);
    scene.Seconds(0.3f);
    EXPECT_EQ(slider->current, 1);
    EXPECT_EQ(Xs(slider), (std::vector<float>{-kD, 0, kD}));
    EXPECT_EQ(Shown(slider), (std::vector<bool>{false, true, false}));
}

TEST_F(Sliders, APressDuringAMovementIsRefused) {
    SliderManager* slider = Make(3, false);
    EXPECT_TRUE(slider->Slide(-kD));
    // 5 frames out of the movement's 30, so both calls below arrive while it is under way.
    scene.Frames(5);
    EXPECT_FALSE(slider->Slide(-kD));
    EXPECT_FALSE(slider->Slide(kD));
    scene.Seconds(0.6f);
    // Only the first call counted: a second step forward would have given 2, a step back 0.
    EXPECT_EQ(slider->current, 1);
    EXPECT_EQ(Xs(slider), (std::vector<float>{-kD, 0, kD}));
    EXPECT_EQ(Shown(slider), (std::vector<bool>{true, true, true}));  // disableOnHide off
    EXPECT_TRUE(slider->Slide(kD));
    scene.Seconds(0.6f);
    EXPECT_EQ(slider->current, 0);
}

// Any count: the middle slide at the centre, the others one distance apart on both sides.
TEST_F(Sliders, StartingFromTheMiddleCentresTheMiddleSlideForAnyCount) {
    // The middle index is (count - 1) / 2 rounded down, so an even count takes the left of its two
    // middle slides: 4 slides give 1. Slide i then sits at (i - current) x kD, which puts slide 3
    // of 4 at 200.
    struct Case {
        int count;
        int current;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {2, 0, {0, kD}},
        {3, 1, {-kD, 0, kD}},
        {4, 1, {-kD, 0, kD, 2 * kD}},
        {5, 2, {-2 * kD, -kD, 0, kD, 2 * kD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        SliderManager* slider = Make(c.count, true, true);
        EXPECT_EQ(slider->current, c.current);
        EXPECT_EQ(Xs(slider), c.xs);
        const std::vector<bool> shown = Shown(slider);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], i == c.current) << i;
        // Removes this row at once, before the next case builds its own under the same canvas.
        Host::Object::DestroyImmediate(slider->GetGameObject());
    }
}

// A scene change drops the façade's delayed calls, the end of a movement among them.
TEST_F(Sliders, AMovementWhoseEndWasDroppedStillEnds) {
    SliderManager* slider = Make(3);
    EXPECT_TRUE(slider->Slide(-kD));
    // Comes right after the movement begins, so the delayed call that would have ended it is gone
    // before it can run.
    OrvaneEngine::Orvane::Clear();
    scene.Seconds(0.6f);
    EXPECT_FALSE(slider->IsMoving());
    // Accepting another movement shows that the slider is not stuck. Three slides leave a next one
    // to go to whether the index is still 0 or already 1.
    EXPECT_TRUE(slider->Slide(-kD));
}

// With two slides, one button is hidden at either end: right at index 0, where there is no
// previous slide, and left at index 1, where there is no next.
TEST_F(Sliders, AutoHiddenButtonsShowOnlyTowardsASlide) {
    SliderManager* slider = Make(2, true, false, true);
    scene.Frames(1);
    EXPECT_FALSE(right->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(left->GetGameObject()->ActiveSelf());
    left->Press();
    scene.Seconds(0.6f);
    EXPECT_EQ(slider->current, 1);
    EXPECT_TRUE(right->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(left->GetGameObject()->ActiveSelf());
}

}  // namespace
