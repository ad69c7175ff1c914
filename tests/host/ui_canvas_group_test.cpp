// Canvas groups: opacity over a subtree and the switches, nested and ignoring their parents.

#include <gtest/gtest.h>

#include "ui_scene_test.h"

using Host::CanvasGroup;
using UiTest::UiScene;

namespace {

// One scene serves the whole table and no step undoes its change, so each row is checked on top of
// those above it and the order of the rows matters.
TEST(CanvasGroup, NestedGroupsCombine) {
    UiScene scene;
    auto* panel = scene.Add<Host::Image>("panel", {0, 0}, {100, 100});
    auto* inner = scene.Add<Host::Image>("inner", {0, 0}, {50, 50}, panel->GetTransform());
    auto* leaf = scene.Add<Host::Text>("leaf", {0, 0}, {10, 10}, inner->GetTransform());
    auto* outer = panel->GetGameObject()->AddComponent<CanvasGroup>();
    auto* middle = inner->GetGameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    middle->SetAlpha(0.5f);
    leaf->SetColor({1, 1, 1, 0.8f});

    // The leaf's own alpha is 0.8. Under both groups it is 0.8 x 0.5 x 0.5 = 0.2; once middle
    // ignores its parents, outer's 0.5 drops out and 0.4 is left. Disabling middle also gives 0.4,
    // now from outer alone, and outer's earlier "not interactable" counts again.
    const struct {
        const char* name;
        std::function<void()> change;
        float leafAlpha;
        bool interactable, blocks;
    } steps[] = {
        {"alphas multiply", [] {}, 0.2f, true, true},
        {"a group that says no wins", [&] { outer->SetInteractable(false); }, 0.2f, false, true},
        {"ignoring the parents", [&] { middle->SetIgnoreParentGroups(true); }, 0.4f, true, true},
        {"a disabled group counts for nothing", [&] { middle->SetEnabled(false); }, 0.4f, false, true},
        {"the raycast switch", [&] { outer->SetBlocksRaycasts(false); }, 0.4f, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_FLOAT_EQ(leaf->DrawColor().a, s.leafAlpha);
        EXPECT_EQ(CanvasGroup::InteractableFor(leaf->GetGameObject()), s.interactable);
        EXPECT_EQ(CanvasGroup::BlocksRaycastsFor(leaf->GetGameObject()), s.blocks);
    }
}

TEST(CanvasGroup, AlphaIsClamped) {
    Host::Engine engine;
    auto* group = Host::GameObject::Create("g")->AddComponent<CanvasGroup>();
    // NaN compares false with everything, so a clamp built on plain comparisons could let it
    // through; the expected result is 0, fully transparent.
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0.3f, 0.3f}, {4, 1}, {std::nanf(""), 0}};
    for (const auto& [given, kept] : cases) {
        group->SetAlpha(given);
        EXPECT_FLOAT_EQ(group->Alpha(), kept) << given;
    }
}

TEST(CanvasGroup, WithoutGroupsEverythingIsAllowed) {
    Host::Engine engine;
    auto* go = Host::GameObject::Create("plain");
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(go), 1);
    EXPECT_TRUE(CanvasGroup::InteractableFor(go));
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(go));
    // A null object is answered like one with no group above it, so alpha stays at 1.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(nullptr), 1);
}

}  // namespace
