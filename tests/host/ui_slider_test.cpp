// Sliders: clamping and notifications only on change, values from presses and drags along the track.

#include <gtest/gtest.h>

#include <cmath>

#include "ui_scene_test.h"

using Host::Slider;
using Host::Vector2;
using UiTest::kDt;
using UiTest::UiScene;

namespace {

// The fixture puts one slider on a screen canvas and records each value its listeners receive, so
// a test can compare what the slider holds with what it announced. Values arrive either through
// the setters or through scripted pointer input, which takes effect as the engine steps. The
// recording starts in SetUp, before a test body runs, and a test that cares only about later
// changes clears it first.
class Sliders : public ::testing::Test {
protected:
    // Declared before the slider because members are initialised in order and the slider is
    // created through the scene.
    UiScene scene;
    // A 400 x 40 slider at the screen centre: its track runs from x = 160 to x = 560.
    Slider* slider =
        scene.Add<Host::Image>("volume", {0, 0}, {400, 40})->GetGameObject()->AddComponent<Slider>();
    std::vector<float> notified;
    void SetUp() override {
        slider->OnValueChanged().Add([this](float v) { notified.push_back(v); });
    }
};

TEST_F(Sliders, ValuesAreClampedAndNotifiedOnlyOnChange) {
    // Each pair is the value given and the value kept. The change test works on the clamped value:
    // 2.0 becomes 1.0 and is announced, then 3.0 also becomes 1.0 and is silent.
    const std::pair<float, float> steps[] = {
        {0.5f, 0.5f}, {0.5f, 0.5f}, {2.0f, 1.0f}, {3.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto& [given, kept] : steps) {
        slider->SetValue(given);
        EXPECT_FLOAT_EQ(slider->Value(), kept) << given;
    }
    EXPECT_EQ(notified, (std::vector<float>{0.5f, 1.0f, 0.0f}));
}

TEST_F(Sliders, RangeAndWholeNumbers) {
    // The maximum has to be raised first, otherwise 7.6 would be clamped to the default maximum of
    // 1.
    slider->SetMaxValue(10);
    slider->SetValue(7.6f);
    // Turning whole numbers on rounds the value already held, 7.6 to 8, and 8 of 10 is 0.8 along
    // the range.
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.8f);
    notified.clear();
    slider->SetMaxValue(5);  // the value no longer fits: clamped, and listeners hear of it
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    EXPECT_EQ(notified, (std::vector<float>{5}));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(notified.size(), 1u);
}

TEST_F(Sliders, NotANumberIsRefused) {
    slider->SetValue(0.25f);
    Host::LogCapture capture;
    // NaN compares false with everything, so neither clamping nor a plain change test can be
    // relied on to stop it. The old value stays and one error is logged.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 1);
}

TEST_F(Sliders, PressAndDragSetTheValue) {
    // The value is the distance along the track over its length: (460 - 160) / 400 = 0.75 and (260
    // - 160) / 400 = 0.25, while x = 900 is clamped to 1. The release changes nothing, hence four
    // values but three notifications.
    Host::InputScript script;
    script.At(0).PointerDown({460, 640});  // three quarters along
    script.At(1).MoveTo({260, 650});       // a quarter, a little off the line
    script.At(2).MoveTo({900, 640});       // past the end
    script.At(3).PointerUp();
    scene.input.SetScript(script);
    std::vector<float> values;
    // One step for each scripted frame, so each value read belongs to one pointer event.
    for (int i = 0; i < 4; ++i) {
        scene.engine.Step(kDt);
        values.push_back(slider->Value());
    }
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(notified, (std::vector<float>{0.75f, 0.25f, 1.0f}));
}

TEST_F(Sliders, DirectionsMeasureAlongTheirAxis) {
    const struct {
        Host::SliderDirection direction;
        Vector2 at;
        float value;
    } cases[] = {
        {Host::SliderDirection::LeftToRight, {260, 640}, 0.25f},
        {Host::SliderDirection::RightToLeft, {260, 640}, 0.75f},
        {Host::SliderDirection::BottomToTop, {360, 630}, 0.25f},
        {Host::SliderDirection::TopToBottom, {360, 630}, 0.75f},
    };
    for (const auto& c : cases) {
        slider->SetDirection(c.direction);
        scene.Click(c.at);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << static_cast<int>(c.direction);
    }
}

TEST_F(Sliders, FillAndHandleFollowTheValue) {
    auto* area =
        scene.Add<Host::Image>("fill area", {0, 0}, {400, 40}, slider->GetTransform())->GetRectTransform();
    auto* fill = scene.Add<Host::Image>("fill", {0, 0}, {0, 0}, area)->GetRectTransform();
    auto* handle = scene.Add<Host::Image>("handle", {0, 0}, {20, 0}, area)->GetRectTransform();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetValue(0.3f);
    // Only the x anchors carry the value; y keeps its default of 0.5.
    EXPECT_EQ(fill->AnchorMin(), Vector2(0, 0.5f));
    EXPECT_EQ(fill->AnchorMax(), Vector2(0.3f, 0.5f));
    const Host::Rect r = handle->ScreenRect();
    EXPECT_FLOAT_EQ(r.Center().x, 160 + 0.3f * 400);
}

TEST_F(Sliders, NotInteractableIgnoresThePointer) {
    slider->SetInteractable(false);
    // On an interactable slider this point would give 0.75.
    scene.Click({460, 640});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(notified.empty());
}

}  // namespace
