/*
 * Turns pointer state into hover, press, drag, release and click calls on controls. BeginFrame
 * refreshes the input, casts once, and compares the control found with hovered_ and pressed_,
 * which carry over from frame to frame. The raycast queries leave that state alone and walk the
 * canvases afresh on each call, so they can be used at any point of the frame.
 */
#include "host/ui/event_system.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/input/input_system.h"
#include "host/ui/canvas_group.h"
#include "host/ui/canvas_system.h"
#include "host/ui/components_internal.h"
#include "host/ui/graphic.h"
#include "host/ui/selectable.h"

namespace Host {

EventSystem* EventSystem::Current() noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

namespace {

// Whether something on `go` catches the pointer at `px`.
bool Catches(GameObject* go, Vector2 px) {
    // Graphics are asked first, then controls, so a control without a raycast target can still
    // catch the pointer by its own hit test.
    bool caught = false;
    detail::ForEachComponent<const Graphic>(go, [&](const Graphic& g) {
        caught = g.Enabled() && g.RaycastTarget() && g.HitTest(px);
        return !caught;
    });
    if (caught) return true;
    detail::ForEachComponent<const Selectable>(go, [&](const Selectable& s) {
        caught = s.Enabled() && s.HitTest(px);
        return !caught;
    });
    return caught;
}

// Takes the first active, enabled control on the object or above it. A disabled control is passed
// over and the search goes on upwards, while one that is merely not interactable is still found
// and decides for itself how to react.
Selectable* ControlOf(GameObject* go) {
    Selectable* found = nullptr;
    for (Transform* t = go->GetTransform(); t && !found; t = t->Parent()) {
        detail::ForEachComponent<Selectable>(t->GetGameObject(), [&](Selectable& s) {
            if (s.IsActiveAndEnabled()) found = &s;
            return found == nullptr;
        });
    }
    return found;
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vector2 px) const {
    std::vector<RaycastHit> hits;
    const CanvasSystem* canvases = CanvasSystem::Current();
    if (!canvases) return hits;
    canvases->ForEachInDrawOrder([&](GameObject* go, Canvas*) {
        // The walk carries no group state down, so each object asks the groups above it.
        if (!CanvasGroup::BlocksRaycastsFor(go) || !Catches(go, px)) return;
        hits.push_back({go, ControlOf(go)});
    });
    // Drawn last is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

RaycastHit EventSystem::Raycast(Vector2 px) const {
    const auto hits = RaycastAll(px);
    return hits.empty() ? RaycastHit{} : hits.front();
}

bool EventSystem::IsPointerOverUi() const {
    const InputSystem* input =
        Engine::TryCurrent() ? Engine::TryCurrent()->GetSystem<InputSystem>() : nullptr;
    return input && Raycast(input->PointerPosition()).gameObject != nullptr;
}

void EventSystem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    PointerEventData e;
    e.position = lastPosition_;
    // The pressed control gets its release but no click, and the hovered one its exit below, so
    // neither is left waiting for an event that will not come.
    if (Selectable* s = pressed_.Get()) s->OnPointerUp(e);
    pressed_.Reset();
    SetHovered(nullptr, lastPosition_);
}

void EventSystem::SetHovered(Selectable* control, Vector2 position) {
    if (hovered_.Get() == control) return;
    PointerEventData e;
    e.position = position;
    // The exit comes before the enter and hovered_ changes between them, so HoveredControl names
    // the old control during the first call and the new one during the second.
    if (Selectable* old = hovered_.Get()) old->OnPointerExit(e);
    hovered_ = control;
    if (control) control->OnPointerEnter(e);
}

void EventSystem::BeginFrame() {
    Engine* engine = Engine::TryCurrent();
    InputSystem* input = engine ? engine->GetSystem<InputSystem>() : nullptr;
    if (!input || !enabled_) return;
    // The input of this frame must be known before it is handed out, whichever system came first.
    input->BeginFrame();

    PointerEventData e;
    e.position = input->PointerPosition();
    e.delta = havePosition_ ? Vector2(e.position.x - lastPosition_.x, e.position.y - lastPosition_.y)
                            : Vector2::Zero();
    e.pressPosition = pressPosition_;
    // The first frame counts as a move although its delta is zero, so a control already under the
    // pointer gets its enter.
    const bool moved = !havePosition_ || e.delta.x != 0 || e.delta.y != 0;
    const bool down = input->ButtonDown(0), up = input->ButtonUp(0);
    lastPosition_ = e.position;
    havePosition_ = true;

    // Only look when something could have changed: a still, idle pointer costs nothing.
    if (!moved && !down && !up) return;
    Selectable* under = Raycast(e.position).selectable;
    SetHovered(under, e.position);

    if (down) {
        pressPosition_ = e.position;
        e.pressPosition = e.position;
        // Stored even when null, so a press on empty space leaves nothing to drag or click.
        pressed_ = under;
        if (under) under->OnPointerDown(e);
    } else if (Selectable* pressed = pressed_.Get(); pressed && moved && input->Button(0)) {
        // Goes to the control that was pressed, not the one under the pointer, so a slider keeps
        // following when the pointer leaves its rectangle.
        pressed->OnDrag(e);
    }
    // Not an else: a press and release within one frame give down, up and click in turn.
    if (up) {
        Selectable* pressed = pressed_.Get();
        pressed_.Reset();
        if (pressed) {
            pressed->OnPointerUp(e);
            // Compares controls, not the objects caught: pressing on a button's label and
            // releasing on its background still clicks.
            if (pressed == under) pressed->OnPointerClick(e);
        }
    }
}

void EventSystem::SceneUnloaded() {
    // References are dropped without an up or exit call.
    pressed_.Reset();
    hovered_.Reset();
}

}  // namespace Host
