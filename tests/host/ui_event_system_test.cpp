// The pointer reaching controls: scripted clicks by rectangle hit tests, topmost first, and every
// reason a control does not react.

#include <gtest/gtest.h>

#include <functional>

#include "ui_scene_test.h"

using Host::Button;
using Host::Vector2;
using UiTest::kDt;
using UiTest::UiScene;

namespace {

// Members are initialised in the order they are declared, so scene has to stay above button, whose
// initialiser calls AddButton, which uses scene.
class Clicks : public ::testing::Test {
protected:
    UiScene scene{720, 1280};
    // A 200 x 80 button 300 px below the screen centre, with a background image.
    Button* button = AddButton("Play", {0, -300}, {200, 80});
    // Counts the calls of the main button's listener; tests that click several times either reset
    // it or expect the running total.
    int clicks = 0;

    // The button goes on the image's own object, so the image gives it both its look and the area
    // the pointer can hit.
    Button* AddButton(const std::string& name, Vector2 at, Vector2 size, Host::Transform* parent = nullptr) {
        auto* image = scene.Add<Host::Image>(name, at, size, parent);
        return image->GetGameObject()->AddComponent<Button>();
    }
    void SetUp() override {
        button->OnClick().Add([this] { ++clicks; });
    }
    const Vector2 centre = UiScene::ScreenPoint({0, -300});
};

TEST_F(Clicks, ClickAtTheCentreFiresOnce) {
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
    // Five frames without new input show that a finished click is not reported again.
    scene.engine.StepFrames(5, kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, OnlyPointsOnTheButtonCount) {
    // Offsets are from the button's centre, with half sizes of 100 and 40. The left edge belongs
    // to the button and the right edge does not, so that two controls side by side never share a
    // point. Upwards, 39.5 is still inside and 41 is past the edge.
    const struct {
        const char* name;
        Vector2 offset;
        int clicks;
    } cases[] = {
        {"just inside the left edge", {-100, 0}, 1},
        {"just inside the top edge", {0, 39.5f}, 1},
        {"on the right edge", {100, 0}, 0},
        {"above", {0, 41}, 0},
        {"far away", {300, 500}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        scene.Click({centre.x + c.offset.x, centre.y + c.offset.y});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(Clicks, PressHereReleaseThereIsNoClick) {
    Host::InputScript script;
    script.At(0).PointerDown(centre);
    // The move comes before the release within the same frame, so the pointer is let go at (10,
    // 10), away from the button.
    script.At(2).MoveTo({10, 10}).PointerUp();
    scene.input.SetScript(script);
    // Four steps cover script frames 0 to 2 with one to spare.
    scene.engine.StepFrames(4, kDt);
    EXPECT_EQ(clicks, 0);
    // Sliding off and back on before letting go still clicks.
    script = {};
    script.At(0).PointerDown(centre);
    script.At(1).MoveTo({10, 10});
    script.At(2).MoveTo(centre).PointerUp();
    // Four frames have already run, yet this script begins at frame 0 again: the test relies on
    // script frames being counted from SetScript.
    scene.input.SetScript(script);
    scene.engine.StepFrames(4, kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ATouchClicksToo) {
    Host::InputScript script;
    // Press and release come from one touch, id 0, whose Began and Ended phases stand for the
    // button going down and up.
    script.At(0).Touch(0, centre, Host::TouchPhase::Began);
    script.At(1).Touch(0, centre, Host::TouchPhase::Ended);
    scene.input.SetScript(script);
    scene.engine.StepFrames(3, kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, SecondaryButtonDoesNotClick) {
    Host::InputScript script;
    // The point is one that clicks with the primary button, so the button index 1 is the sole
    // reason nothing happens.
    script.At(0).Click(centre, 1);
    scene.input.SetScript(script);
    scene.engine.StepFrames(3, kDt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Clicks, ControlsThatMustNotReact) {
    // Each row breaks one condition and then puts it back. The second click must count, which
    // proves that the row's own change blocked the first one and leaves the button working for the
    // next row. The groups are removed with DestroyImmediate because that click follows at once,
    // and a removal put off until later could still block it.
    const struct {
        const char* name;
        std::function<void(Button*)> spoil;
        std::function<void(Button*)> restore;
    } cases[] = {
        {"not interactable", [](Button* b) { b->SetInteractable(false); },
         [](Button* b) { b->SetInteractable(true); }},
        {"button disabled", [](Button* b) { b->SetEnabled(false); }, [](Button* b) { b->SetEnabled(true); }},
        {"object inactive", [](Button* b) { b->GetGameObject()->SetActive(false); },
         [](Button* b) { b->GetGameObject()->SetActive(true); }},
        {"canvas disabled", [](Button* b) { b->GetComponentInParent<Host::Canvas>()->SetEnabled(false); },
         [](Button* b) { b->GetComponentInParent<Host::Canvas>()->SetEnabled(true); }},
        {"in a group that is not interactable",
         [](Button* b) { b->GetGameObject()->AddComponent<Host::CanvasGroup>()->SetInteractable(false); },
         [](Button* b) { Host::Object::DestroyImmediate(b->GetComponent<Host::CanvasGroup>()); }},
        {"in a group that lets the pointer through",
         [](Button* b) { b->GetGameObject()->AddComponent<Host::CanvasGroup>()->SetBlocksRaycasts(false); },
         [](Button* b) { Host::Object::DestroyImmediate(b->GetComponent<Host::CanvasGroup>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.spoil(button);
        scene.Click(centre);
        EXPECT_EQ(clicks, 0);
        c.restore(button);
        scene.Click(centre);
        EXPECT_EQ(clicks, 1) << "restored";
    }
}

TEST_F(Clicks, AGroupAboveReachesDownTheTree) {
    // The panel fills the 720 x 1280 screen and lies over the fixture's button; inner is its
    // child, so it is drawn above the panel and the pointer reaches it first.
    auto* panel = scene.Add<Host::Image>("panel", {0, 0}, {720, 1280});
    auto* inner = AddButton("inner", {0, 100}, {100, 100}, panel->GetTransform());
    int innerClicks = 0;
    inner->OnClick().Add([&] { ++innerClicks; });
    auto* group = panel->GetGameObject()->AddComponent<Host::CanvasGroup>();
    // The switch is set on the panel's group, while the button it has to stop sits one level
    // further down.
    group->SetInteractable(false);
    const Vector2 at = UiScene::ScreenPoint({0, 100});
    scene.Click(at);
    EXPECT_EQ(innerClicks, 0);
    // A nested group that ignores its parents takes the decision back.
    auto* own = inner->GetGameObject()->AddComponent<Host::CanvasGroup>();
    // With the parents ignored, the group's own interactable value decides, and that is still true
    // by default.
    own->SetIgnoreParentGroups(true);
    scene.Click(at);
    EXPECT_EQ(innerClicks, 1);
}

TEST_F(Clicks, TopmostWins) {
    // A later sibling is drawn over an earlier one.
    auto* over = AddButton("over", {0, -300}, {50, 50});
    int overClicks = 0;
    over->OnClick().Add([&] { ++overClicks; });
    // The point lies in both buttons, 50 x 50 over 200 x 80. One click goes to one button, so the
    // lower one must stay at 0.
    scene.Click(centre);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 0);
    // Moved to the back, it is beneath the first button.
    over->GetTransform()->SetAsFirstSibling();
    scene.Click(centre);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, HigherSortingOrderIsOnTop) {
    // The popup has no parent, which makes its canvas a second root whose sorting order is
    // compared with that of the scene's canvas.
    auto* go = Host::GameObject::Create("Popup");
    go->AddComponent<Host::RectTransform>();
    auto* popupCanvas = go->AddComponent<Host::Canvas>();
    auto* popupButton = AddButton("ok", {0, -300}, {100, 100}, go->GetTransform());
    int popupClicks = 0;
    popupButton->OnClick().Add([&] { ++popupClicks; });
    // With 5 against 1 the scene's button wins although the popup was created later: the sorting
    // order counts before the order of creation.
    scene.canvas->SetSortingOrder(5);
    popupCanvas->SetSortingOrder(1);
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(popupClicks, 0);
    // With 10 against 5 the same point now belongs to the popup, and the first button keeps its
    // single click.
    popupCanvas->SetSortingOrder(10);
    scene.Click(centre);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, AnImageInFrontShieldsTheButton) {
    // The cover has no button of its own. It still takes the pointer, because a graphic that is a
    // raycast target stops the search for anything beneath it.
    auto* cover = scene.Add<Host::Image>("cover", {0, 0}, {720, 1280});
    scene.Click(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Host::EventSystem::Current()->Raycast(centre).gameObject, cover->GetGameObject());
    // No longer a raycast target, the cover is passed over by the hit test though it is still
    // drawn on top.
    cover->SetRaycastTarget(false);
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ChildImagesBelongToTheirButton) {
    auto* icon = scene.Add<Host::Image>("icon", {0, 0}, {20, 20}, button->GetTransform());
    // The hit reports two things: the graphic that was struck, here the 20 x 20 icon in the
    // middle, and the selectable found by going up from it. The click goes to the latter, so an
    // icon does not shield its own button.
    const auto hit = Host::EventSystem::Current()->Raycast(centre);
    EXPECT_EQ(hit.gameObject, icon->GetGameObject());
    EXPECT_EQ(hit.selectable, button);
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, PressingTintsAndHoverHighlights) {
    auto* image = button->GetComponent<Host::Image>();
    Host::InputScript script;
    // One state is noted per frame: hovering highlights, the press at frame 1 holds through frame
    // 2 where nothing is scripted, the release at frame 3 returns to Highlighted because the
    // pointer is still over the button, and leaving at frame 4 gives Normal.
    script.At(0).MoveTo(centre);
    script.At(1).PointerDown(centre);
    script.At(3).PointerUp();
    script.At(4).MoveTo({5, 5});
    scene.input.SetScript(script);
    std::vector<Host::SelectionState> states;
    for (int i = 0; i < 5; ++i) {
        scene.engine.Step(kDt);
        states.push_back(button->CurrentState());
    }
    using S = Host::SelectionState;
    EXPECT_EQ(states, (std::vector<S>{S::Highlighted, S::Pressed, S::Pressed, S::Highlighted, S::Normal}));
    // No frame runs between this call and the check, so the disabled tint has to be applied by the
    // setter itself.
    button->SetInteractable(false);
    EXPECT_EQ(image->TransitionTint(), button->Colors().disabledColor);
}

TEST_F(Clicks, AListenerMayDestroyItsButton) {
    // The button is still calling its listeners when this one runs, hence Destroy and not
    // DestroyImmediate. The second click then finds no button and the count stays at 1.
    button->OnClick().Add([this] { Host::Object::Destroy(button->GetGameObject()); });
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
    scene.Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, PressFromCodeObeysTheSameRules) {
    // No pointer is involved: Press calls the listeners directly, but it is refused once the
    // button is not interactable, so the two calls add up to one click.
    button->Press();
    button->SetInteractable(false);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, PointerOverUi) {
    Host::InputScript script;
    script.At(0).MoveTo(centre);
    script.At(1).MoveTo({5, 5});
    scene.input.SetScript(script);
    // Single steps are used because the answer belongs to the latest frame: over the button after
    // the first, over nothing after the second.
    scene.engine.Step(kDt);
    EXPECT_TRUE(Host::EventSystem::Current()->IsPointerOverUi());
    scene.engine.Step(kDt);
    EXPECT_FALSE(Host::EventSystem::Current()->IsPointerOverUi());
}

}  // namespace

namespace {

TEST(ClickCopies, AnInstantiatedButtonCallsItsOwnParts) {
    // A template button whose listener is a component of the template: each copy calls its own copy.
    struct Counter : Host::Behaviour {
        int count = 0;
        void Hit() { ++count; }
    };
    UiScene scene;
    auto* tpl = Host::GameObject::CreateTemplate("PlayButton");
    auto* rt = tpl->AddComponent<Host::RectTransform>();
    rt->SetSizeDelta({100, 100});
    tpl->AddComponent<Host::Image>();
    auto* button = tpl->AddComponent<Button>();
    // The listener is given as a component and a member function, so the copying code can see the
    // target and swap it for the copy's own Counter. A pointer captured in a lambda could not be
    // seen and would still lead to the template.
    button->OnClick().Add(tpl->AddComponent<Counter>(), &Counter::Hit);
    auto* left = Host::GameObject::Instantiate(tpl, scene.canvasRect);
    auto* right = Host::GameObject::Instantiate(tpl, scene.canvasRect);
    // The copies are 100 wide and 400 apart, spanning -250 to -150 and 150 to 250, so a click at
    // 200 can hit the right one alone.
    left->GetComponent<Host::RectTransform>()->SetAnchoredPosition({-200, 0});
    right->GetComponent<Host::RectTransform>()->SetAnchoredPosition({200, 0});
    scene.Click(UiScene::ScreenPoint({200, 0}));
    EXPECT_EQ(right->GetComponent<Counter>()->count, 1);
    EXPECT_EQ(left->GetComponent<Counter>()->count, 0);
    EXPECT_EQ(tpl->GetComponent<Counter>()->count, 0);
    // The graphic that the button tints is a reference inside the template too, and must likewise
    // lead to the copy's own image.
    EXPECT_EQ(right->GetComponent<Button>()->TargetGraphic(), right->GetComponent<Host::Image>());
}

}  // namespace
