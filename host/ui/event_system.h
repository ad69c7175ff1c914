#pragma once
// EventSystem: takes the pointer to the controls of the canvases. At the start of each frame (after
// the input of the frame is known, before any Update) it:
// - finds what lies under the pointer, topmost first: the canvas with the highest SortingOrder, then
//   within a canvas the object drawn last (later siblings above earlier ones, children above their
//   parent). Graphics that are raycast targets and controls both catch the pointer; a CanvasGroup
//   with BlocksRaycasts off hides its subtree from it. The control hit is the one on the object
//   caught, or the nearest above it; an object caught without a control shields whatever is
//   beneath (a panel in front of a button takes its clicks).
// - on a press of the primary button, tells that control (pressed); on the release, tells it again,
//   and when the pointer is still over the same control, clicks it;
// - while the button is held and the pointer moves, lets the pressed control follow (sliders);
// - when the pointer enters or leaves a control, tells it (highlighting).
// Only controls that are active, enabled and interactable react (each control checks for itself).
// The hit test needs no render system: headless runs and tests click like players do.

#include <vector>

#include "host/core/engine.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "host/ui/selectable.h"

namespace Host {

class GameObject;

struct RaycastHit {
    GameObject* gameObject = nullptr;  // the object caught
    Selectable* selectable = nullptr;  // the control it belongs to, or null (shielding)
};

class EventSystem : public System {
public:
    EventSystem() = default;

    // The current engine's event system, or null.
    [[nodiscard]] static EventSystem* Current() noexcept;

    // Everything under the screen point, topmost first.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vector2 screenPx) const;
    // The topmost thing under the point (both fields null when nothing is).
    [[nodiscard]] RaycastHit Raycast(Vector2 screenPx) const;
    // True when the pointer is over something of a canvas (gameplay code ignores such presses).
    [[nodiscard]] bool IsPointerOverUi() const;

    // The control the primary button went down on, while it is held.
    [[nodiscard]] Selectable* PressedControl() const { return pressed_.Get(); }
    [[nodiscard]] Selectable* HoveredControl() const { return hovered_.Get(); }

    // Off: the pointer reaches no control (and a press in progress is let go without a click).
    [[nodiscard]] bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool enabled);

    void BeginFrame() override;
    void SceneUnloaded() override;

private:
    void SetHovered(Selectable* control, Vector2 position);

    Ref<Selectable> pressed_;
    Ref<Selectable> hovered_;
    Vector2 pressPosition_{};
    Vector2 lastPosition_{};
    bool havePosition_ = false;
    bool enabled_ = true;
};

}  // namespace Host
