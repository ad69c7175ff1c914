// Toggles: notifications only on change, clicks flip, the check mark follows.

#include <gtest/gtest.h>

#include "ui_scene_test.h"

using Host::Toggle;
using UiTest::UiScene;

namespace {

// The fixture holds one toggle on a screen canvas and records what its listeners hear, so each
// test can tell a change of value from a mere call. Changes come from the setters or from clicks
// sent through the scene's input.
class Toggles : public ::testing::Test {
protected:
    UiScene scene;
    Toggle* toggle =
        scene.Add<Host::Image>("music", {0, 0}, {60, 60})->GetGameObject()->AddComponent<Toggle>();
    std::vector<bool> notified;
    void SetUp() override {
        toggle->OnValueChanged().Add([this](bool on) { notified.push_back(on); });
    }
};

TEST_F(Toggles, NotifiesOnlyOnChange) {
    // The toggle starts on, so setting it to true below must stay silent.
    ASSERT_TRUE(toggle->IsOn());
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(notified, (std::vector<bool>{false, true}));
}

TEST_F(Toggles, WithoutNotifySetsQuietly) {
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(notified.empty());
}

TEST_F(Toggles, ClickFlips) {
    scene.Click(UiScene::ScreenPoint({0, 0}));
    scene.Click(UiScene::ScreenPoint({0, 0}));
    EXPECT_EQ(notified, (std::vector<bool>{false, true}));
    // The third click must add nothing to the two notifications already recorded.
    toggle->SetInteractable(false);
    scene.Click(UiScene::ScreenPoint({0, 0}));
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(Toggles, CheckMarkShowsTheValue) {
    // The mark is a child lying over the middle of the toggle, so a click there meets the mark
    // first.
    auto* check = scene.Add<Host::Image>("check", {0, 0}, {40, 40}, toggle->GetTransform());
    toggle->SetGraphic(check);
    EXPECT_FLOAT_EQ(check->DrawColor().a, 1.0f);
    // The mark is hidden by its drawn alpha, at once and without a frame in between.
    toggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(check->DrawColor().a, 0.0f);
    // Clicking the check mark reaches its toggle.
    scene.Click(UiScene::ScreenPoint({0, 0}));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(check->DrawColor().a, 1.0f);
}

}  // namespace
