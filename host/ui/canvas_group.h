#pragma once
// CanvasGroup: settings shared by a whole subtree of the user interface.
//
//   auto* group = panel->AddComponent<Host::CanvasGroup>();
//   group->SetAlpha(0.5f);            // every graphic below is drawn at half its opacity
//   group->SetBlocksRaycasts(false);  // clicks pass through the panel to what lies beneath
//
// Groups nest: alphas multiply and the switches combine (any group that says no wins), up to and
// including the nearest group with IgnoreParentGroups. A disabled group has no effect.

#include "host/core/component.h"

namespace Host {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    // 0..1; values outside are clamped.
    [[nodiscard]] float Alpha() const noexcept { return alpha_; }
    void SetAlpha(float alpha) noexcept;
    // Off: the controls below ignore the pointer but still hide what lies beneath them.
    [[nodiscard]] bool Interactable() const noexcept { return interactable_; }
    void SetInteractable(bool v) noexcept { interactable_ = v; }
    // Off: the subtree is invisible to the pointer (clicks reach what lies beneath).
    [[nodiscard]] bool BlocksRaycasts() const noexcept { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) noexcept { blocksRaycasts_ = v; }
    [[nodiscard]] bool IgnoreParentGroups() const noexcept { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) noexcept { ignoreParentGroups_ = v; }

    // --- What the groups above an object (the object's own included) make of it
    [[nodiscard]] static float AlphaFor(const GameObject* go);
    [[nodiscard]] static bool InteractableFor(const GameObject* go);
    [[nodiscard]] static bool BlocksRaycastsFor(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Host
