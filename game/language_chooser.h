#pragma once
// The language choice of the menu, and the one call that makes a label follow the language.
//
//   // In a scene builder, after Tavrel::RegisterLocalization() ran once at start-up:
//   Host::Text* title = detail::AddLabel(rect, "", 112, kCream);
//   Tavrel::Localize(title, Tavrel::Texts::kTitle);
//   Tavrel::LanguageChooser chooser = Tavrel::BuildLanguageChooser(canvas->GetTransform(), {0.5f, 0}, {0,
//   275});
//
// BuildLanguageChooser makes, under a screen canvas laid out for 720 x 1280:
// - a button "LanguageButton" showing the current language's flag and the localized word "Language"
//   (a LocalizedSprite and a LocalizedString, so both follow every change);
// - a panel "LanguagePanel" over the whole canvas, hidden until the button is pressed, with the 32
//   languages on a 4 x 8 grid (flag and own name, in value order) and a close button.
// A flag of the grid switches the language (a Flag component), stores it as the language to start in
// next time (the service alone would forget it at the next start), and closes the panel.

#include <string_view>

#include "host/math/vector2.h"

namespace Host {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Host

namespace OrvaneEngine::Localization {
class LocalizedString;
}

namespace Tavrel {

// Adds a LocalizedString with `key` to the label's object: it shows the current language's text from
// the next frame on and redraws at every language change. Null for a null label.
OrvaneEngine::Localization::LocalizedString* Localize(Host::Text* label, std::string_view key);

struct LanguageChooser {
    Host::Button* open = nullptr;       // shows the panel
    Host::GameObject* panel = nullptr;  // inactive until opened
};

// `anchor` (0..1 of the canvas) and `position` (pixels from it) place the 180 x 110 button.
LanguageChooser BuildLanguageChooser(Host::Transform* canvas, Host::Vector2 anchor, Host::Vector2 position);

}  // namespace Tavrel
