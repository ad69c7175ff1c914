#pragma once
// GUISkin: the styles of the immediate-mode GUI's elements.
//
//   Host::GUISkin& skin = Host::GUI::Skin();
//   skin.Box().SetFontSize(20);   // every box drawn with the skin's style from now on

#include "host/ui/gui_style.h"

namespace Host {

class GUISkin {
public:
    // The host's look: light text; boxes on a dark, translucent background with centred text on top.
    GUISkin();

    [[nodiscard]] GUIStyle& Box() noexcept { return box_; }
    [[nodiscard]] const GUIStyle& Box() const noexcept { return box_; }
    [[nodiscard]] GUIStyle& Label() noexcept { return label_; }
    [[nodiscard]] const GUIStyle& Label() const noexcept { return label_; }

private:
    GUIStyle box_;
    GUIStyle label_;
};

}  // namespace Host
