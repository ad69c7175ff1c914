/*
 * Pointer clicks end in Press, so one guard covers both ways to the listeners.
 */
#include "host/ui/button.h"

namespace Host {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

}  // namespace Host
