#pragma once
// Small builders for the game's screens: rectangles, pictures, labels and buttons under a canvas laid
// out for a 720 x 1280 portrait screen (positions in pixels from an anchor of the parent).

#include <memory>
#include <string>
#include <string_view>

#include "host/core/game_object.h"
#include "host/math/color.h"
#include "host/math/vector2.h"
#include "host/render/text_alignment.h"

namespace Host {
class Button;
class Font;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Host

namespace Tavrel::detail {

// A root screen canvas.
Host::GameObject* MakeCanvas(const std::string& name, int sortingOrder);

// A rectangle of `size` whose pivot sits at `position` from `anchor` (0..1 of the parent).
Host::RectTransform* MakeRect(Host::Transform* parent, const std::string& name, Host::Vector2 anchor,
                              Host::Vector2 position, Host::Vector2 size);
// A rectangle stretched over the whole parent.
Host::RectTransform* MakeFill(Host::Transform* parent, const std::string& name);

Host::Image* AddImage(Host::RectTransform* rect, std::shared_ptr<Host::Sprite> sprite,
                      Host::Color color = Host::Color::White());
// A label with a dark outline, in the game's bold face.
Host::Text* AddLabel(Host::RectTransform* rect, const std::string& text, int fontSize, Host::Color color,
                     Host::TextAnchor alignment = Host::TextAnchor::MiddleCenter);
// A picture button; the localized text of `captionKey` (none when empty) is drawn on it.
Host::Button* MakeButton(Host::Transform* parent, const std::string& name, Host::Vector2 anchor,
                         Host::Vector2 position, Host::Vector2 size, std::shared_ptr<Host::Sprite> sprite,
                         std::string_view captionKey = {}, int fontSize = 40);
// A label that shows the localized text of `key` and follows every language change.
Host::Text* AddLocalizedLabel(Host::RectTransform* rect, std::string_view key, int fontSize,
                              Host::Color color);

// The bold face of the game (DejaVu Sans Bold), the default face when it is missing.
[[nodiscard]] std::shared_ptr<Host::Font> GameFont();

}  // namespace Tavrel::detail
