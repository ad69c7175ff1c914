#pragma once
// Toggle: an on/off control; a click flips it.
//
//   toggle->SetIsOnWithoutNotify(SoundManager::IsMusicOn());   // set up without a notification
//   toggle->OnValueChanged().Add([](bool on) { on ? DOOnMusic() : DOOffMusic(); });
//
// OnValueChanged runs only when the value really changes. Its check mark graphic (optional) is shown
// while the toggle is on and hidden while it is off.

#include "host/core/delegate.h"
#include "host/ui/selectable.h"

namespace Host {

class Graphic;

class Toggle : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle& other) = default;

    [[nodiscard]] bool IsOn() const noexcept { return isOn_; }
    // Notifies the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] Delegate<bool>& OnValueChanged() noexcept { return onValueChanged_; }

    [[nodiscard]] Host::Graphic* Graphic() const { return checkmark_.Get(); }
    void SetGraphic(Host::Graphic* checkmark);

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void ShowCheckmark() const;

    Delegate<bool> onValueChanged_;
    Ref<Host::Graphic> checkmark_;
    bool isOn_ = true;
};

}  // namespace Host
