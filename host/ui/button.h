#pragma once
// Button: a control that runs its click listeners when pressed and released over it.
//
//   button->OnClick().Add([] { Host::Log::Info("Play"); });
//   button->OnClick().Add(controller, &Controller::OnPause);
//
// Listeners run in the order they were added, only while the button is active, enabled and
// interactable (see Selectable), and only for the primary pointer button.

#include "host/core/delegate.h"
#include "host/ui/selectable.h"

namespace Host {

class Button : public Selectable {
public:
    Button() = default;
    Button(const Button& other) = default;

    [[nodiscard]] Delegate<>& OnClick() noexcept { return onClick_; }
    [[nodiscard]] const Delegate<>& OnClick() const noexcept { return onClick_; }

    // Clicks the button from code, under the same conditions as the pointer.
    void Press();

    void OnPointerClick(const PointerEventData& e) override;

private:
    Delegate<> onClick_;
};

}  // namespace Host
