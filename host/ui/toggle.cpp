/*
 * Holds an on/off value that a left click flips, and shows it through the alpha of the check
 * mark's tint.
 */
#include "host/ui/toggle.h"

#include "host/ui/graphic.h"

namespace Host {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the listeners run, so they read the new value and setting it again returns at
    // once.
    isOn_ = on;
    ShowCheckmark();
    onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetGraphic(Host::Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    Host::Graphic* g = checkmark_.Get();
    if (!g) return;
    Color tint = g->TransitionTint();
    // Only alpha changes; the tint's colour channels are kept.
    tint.a = isOn_ ? 1.0f : 0.0f;
    g->SetTransitionTint(tint);
}

void Toggle::OnPointerClick(const PointerEventData& e) {
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

}  // namespace Host
