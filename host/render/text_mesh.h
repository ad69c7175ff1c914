#pragma once
// TextMesh: a text drawn in the world at its object's position.
//
// Size: one pixel of the font is CharacterSize() / 10 world units, so a font size of 10 with
// character size 1 makes a line about one world unit high. The anchor says which point of the text
// block sits on the object's position (UpperLeft: its top-left corner). Texts are drawn upright
// (the object's rotation is not applied) and scaled by the object's world scale (y).

#include <memory>
#include <string>

#include "host/math/color.h"
#include "host/render/renderer.h"
#include "host/render/text_alignment.h"

namespace Host {

class Font;

class TextMesh : public Renderer {
public:
    TextMesh() = default;

    [[nodiscard]] const std::string& Text() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    [[nodiscard]] Host::Color Color() const noexcept { return color_; }
    void SetColor(Host::Color color) noexcept { color_ = color; }
    // Pixels per em of the font (default 13).
    [[nodiscard]] int FontSize() const noexcept { return fontSize_; }
    void SetFontSize(int size) noexcept { fontSize_ = size; }
    [[nodiscard]] float CharacterSize() const noexcept { return characterSize_; }
    void SetCharacterSize(float size) noexcept { characterSize_ = size; }
    [[nodiscard]] TextAnchor Anchor() const noexcept { return anchor_; }
    void SetAnchor(TextAnchor anchor) noexcept { anchor_ = anchor; }
    // Null: the default font.
    [[nodiscard]] const std::shared_ptr<Host::Font>& Font() const noexcept { return font_; }
    void SetFont(std::shared_ptr<Host::Font> font) { font_ = std::move(font); }

    [[nodiscard]] Host::Bounds Bounds() const override;

protected:
    void Draw(const CameraProjection& view, DrawList& out) const override;

private:
    [[nodiscard]] const Host::Font* UsedFont() const;

    std::string text_;
    Host::Color color_ = Host::Color::White();
    int fontSize_ = 13;
    float characterSize_ = 1;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    std::shared_ptr<Host::Font> font_;
};

}  // namespace Host
