#pragma once
// Text: a block of text laid out in its rectangle.
//
//   auto* label = go->AddComponent<Host::Text>();
//   label->SetText("Best 120");
//   label->SetFontSize(32);
//   label->SetAlignment(Host::TextAnchor::MiddleCenter);
//
// The text is drawn with Font() (the default font when none is set), placed in the rectangle's screen
// bounds by Alignment, wrapped at the rectangle's width unless HorizontalOverflow is Overflow.

#include <memory>
#include <string>

#include "host/render/text_alignment.h"
#include "host/ui/graphic.h"

namespace Host {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text& other) = default;

    [[nodiscard]] const std::string& GetText() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Pixels; sizes below 1 draw nothing.
    [[nodiscard]] int FontSize() const noexcept { return fontSize_; }
    void SetFontSize(int size) noexcept { fontSize_ = size; }
    [[nodiscard]] TextAnchor Alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAnchor a) noexcept { alignment_ = a; }
    // The font set, or the default font when none is.
    [[nodiscard]] std::shared_ptr<Host::Font> Font() const;
    void SetFont(std::shared_ptr<Host::Font> font) { font_ = std::move(font); }
    // Kept for content; the host draws every style with the regular face.
    [[nodiscard]] Host::FontStyle FontStyle() const noexcept { return fontStyle_; }
    void SetFontStyle(Host::FontStyle s) noexcept { fontStyle_ = s; }
    [[nodiscard]] HorizontalWrapMode HorizontalOverflow() const noexcept { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) noexcept { horizontalOverflow_ = m; }
    [[nodiscard]] bool SupportRichText() const noexcept { return richText_; }
    void SetSupportRichText(bool v) noexcept { richText_ = v; }

    // The size the text needs unwrapped, in pixels (zero without a font).
    [[nodiscard]] Vector2 PreferredSize() const;

    void Draw(DrawList& list) const override;

private:
    std::string text_;
    std::shared_ptr<Host::Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Host::FontStyle fontStyle_ = Host::FontStyle::Normal;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    bool richText_ = true;
};

}  // namespace Host
