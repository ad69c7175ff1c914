/*
 * Creates the screen objects and sets them up step by step: the Make functions create an object
 * with its rectangle, and the Add functions put an image or a label on a rectangle that already
 * exists. MakeButton joins the two kinds, and MakeFill is MakeRect with its anchors spread. All
 * labels share the one font held by GameFont.
 */
#include "game/ui_kit.h"

#include <string>

#include "game/language_chooser.h"
#include "host/render/font.h"
#include "host/render/sprite.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace Tavrel::detail {

Host::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    Host::GameObject* go = Host::GameObject::Create(name);
    go->AddComponent<Host::RectTransform>();
    go->AddComponent<Host::Canvas>()->SetSortingOrder(sortingOrder);
    return go;
}

Host::RectTransform* MakeRect(Host::Transform* parent, const std::string& name, Host::Vector2 anchor,
                              Host::Vector2 position, Host::Vector2 size) {
    Host::GameObject* go = Host::GameObject::Create(name);
    auto* rect = go->AddComponent<Host::RectTransform>();
    // The parent comes first, since the anchors and position that follow are measured against it.
    rect->SetParent(parent, false);
    // With both anchors on one point, the size delta is the plain size of the rectangle.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Host::RectTransform* MakeFill(Host::Transform* parent, const std::string& name) {
    Host::RectTransform* rect = MakeRect(parent, name, {0, 0}, {0, 0}, {0, 0});
    rect->SetAnchorMax({1, 1});
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero means exactly as large as the parent.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

Host::Image* AddImage(Host::RectTransform* rect, std::shared_ptr<Host::Sprite> sprite, Host::Color color) {
    auto* image = rect->GetGameObject()->AddComponent<Host::Image>();
    // Worked out before the sprite is moved away on the next line, after which the pointer is
    // empty. Only the x and z borders count; a sprite without them keeps the default image type.
    const bool sliced = sprite && (sprite->Border().x > 0 || sprite->Border().z > 0);
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Host::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

std::shared_ptr<Host::Font> GameFont() {
    // Loaded on the first call and kept for the rest of the run, including the fallback if the
    // bold face could not be loaded.
    static std::shared_ptr<Host::Font> font = [] {
        std::shared_ptr<Host::Font> bold =
            Host::Font::Load(std::string(ORVANE_FONT_DIR) + "/DejaVuSans-Bold.ttf");
        return bold ? bold : Host::Font::Default();
    }();
    return font;
}

Host::Text* AddLabel(Host::RectTransform* rect, const std::string& text, int fontSize, Host::Color color,
                     Host::TextAnchor alignment) {
    Host::GameObject* go = rect->GetGameObject();
    auto* label = go->AddComponent<Host::Text>();
    label->SetText(text);
    label->SetFont(GameFont());
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetHorizontalOverflow(Host::HorizontalWrapMode::Overflow);
    // Lets a press on the caption reach the button beneath it.
    label->SetRaycastTarget(false);
    auto* outline = go->AddComponent<Host::Outline>();
    outline->SetEffectColor(Host::Color(0.18f, 0.09f, 0.03f, 0.9f));
    // Large text gets the thicker outline: size 48 uses 3, while the default button size of 40
    // uses 2.
    const float d = fontSize >= 48 ? 3.0f : 2.0f;
    outline->SetEffectDistance({d, -d});
    return label;
}

Host::Text* AddLocalizedLabel(Host::RectTransform* rect, std::string_view key, int fontSize,
                              Host::Color color) {
    // Starts out empty; Localize supplies the text.
    Host::Text* label = AddLabel(rect, "", fontSize, color);
    Localize(label, key);
    return label;
}

// The caption is a child that fills the button, so its text is centred on the picture whatever the
// size. With an empty key no child is made.
Host::Button* MakeButton(Host::Transform* parent, const std::string& name, Host::Vector2 anchor,
                         Host::Vector2 position, Host::Vector2 size, std::shared_ptr<Host::Sprite> sprite,
                         std::string_view captionKey, int fontSize) {
    Host::RectTransform* rect = MakeRect(parent, name, anchor, position, size);
    AddImage(rect, std::move(sprite));
    auto* button = rect->GetGameObject()->AddComponent<Host::Button>();
    if (!captionKey.empty())
        AddLocalizedLabel(MakeFill(rect, "Caption"), captionKey, fontSize, Host::Color::White());
    return button;
}

}  // namespace Tavrel::detail
