/*
 * Turns pointer events and the interactable switches into one selection state, and that state into
 * a tint on the target graphic. Handlers and setters change a stored field and then call
 * ApplyTint, which works the state out afresh through CurrentState, so no state is cached. The
 * groups' permission is read live as well, and LateUpdate repeats the tint because a change there
 * calls nothing here.
 */
#include "host/ui/selectable.h"

#include "host/core/game_object.h"
#include "host/ui/canvas_group.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"

namespace Host {

// The members are listed by hand, so a field added to the class is copied only when it is added
// here too.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_),
      interactable_(other.interactable_) {}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    // A press does not survive the switch: turned back on with the button still held, the control
    // shows Highlighted or Normal.
    if (!v) pointerDown_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableFor(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

// The order of the tests is the precedence: Disabled hides a press, and Pressed hides the hover.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

RectTransform* Selectable::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool Selectable::HitTest(Vector2 screenPx) const {
    const RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(screenPx);
}

void Selectable::ApplyTint() const {
    Graphic* g = targetGraphic_.Get();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (CurrentState()) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    // With a multiplier of 2, a channel of 0.3 becomes 0.6 and one of 0.78 stops at 1; alpha is
    // scaled too.
    const float m = colors_.colorMultiplier;
    g->SetTransitionTint(
        {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData& e) {
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& e) {
    // Unlike the press, a release is taken in any state, so a control disabled meanwhile does not
    // stay pressed.
    if (e.button != 0) return;
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerClick(const PointerEventData&) {}

void Selectable::OnDrag(const PointerEventData&) {}

void Selectable::Awake() {
    if (!targetGraphic_.WasSet()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    ApplyTint();
}

// Groups above may change their interactable switch at any time; the tint follows once per frame.
void Selectable::LateUpdate() {
    ApplyTint();
}

}  // namespace Host
