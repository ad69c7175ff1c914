#pragma once
// GUIStyle: how the immediate-mode GUI draws one kind of element (box, label): text size, alignment,
// colour, wrapping, the background and the spacing around the content.
//
//   Host::GUIStyle style = Host::GUI::Skin().Box();      // a copy to adjust
//   style.SetFontSize(18).SetAlignment(Host::TextAnchor::MiddleCenter).SetBorder({6, 6, 6, 6});
//
// Sizes are in pixels. Padding is the space between the element's edge and its text; the border is
// how much of the background's edges is kept unstretched (nine-slicing) and takes no part in
// measuring.

#include <memory>
#include <string_view>

#include "host/math/math.h"
#include "host/render/text_alignment.h"
#include "host/ui/text.h"

namespace Host {

class Font;
class Texture;

// What a style draws in one state of its element (only the normal state is used by boxes and labels).
class GUIStyleState {
public:
    [[nodiscard]] Host::Color TextColor() const noexcept { return textColor_; }
    GUIStyleState& SetTextColor(const Host::Color& c) noexcept {
        textColor_ = c;
        return *this;
    }
    // Stretched over the element; none draws no background.
    [[nodiscard]] const std::shared_ptr<Texture>& Background() const noexcept { return background_; }
    GUIStyleState& SetBackground(std::shared_ptr<Texture> t) {
        background_ = std::move(t);
        return *this;
    }

private:
    Host::Color textColor_ = Host::Color::Black();
    std::shared_ptr<Texture> background_;
};

class GUIStyle {
public:
    // The default font size: what a font size of 0 means.
    static constexpr int kDefaultFontSize = 14;

    GUIStyle() = default;

    [[nodiscard]] int FontSize() const noexcept { return fontSize_; }
    GUIStyle& SetFontSize(int size) noexcept {
        fontSize_ = size < 0 ? 0 : size;
        return *this;
    }
    // The size text is drawn at: FontSize, or the default for 0.
    [[nodiscard]] int EffectiveFontSize() const noexcept {
        return fontSize_ > 0 ? fontSize_ : kDefaultFontSize;
    }
    [[nodiscard]] Host::FontStyle FontStyle() const noexcept { return fontStyle_; }
    GUIStyle& SetFontStyle(Host::FontStyle s) noexcept {
        fontStyle_ = s;
        return *this;
    }
    [[nodiscard]] TextAnchor Alignment() const noexcept { return alignment_; }
    GUIStyle& SetAlignment(TextAnchor a) noexcept {
        alignment_ = a;
        return *this;
    }
    [[nodiscard]] const RectOffset& Border() const noexcept { return border_; }
    GUIStyle& SetBorder(const RectOffset& o) noexcept {
        border_ = o;
        return *this;
    }
    [[nodiscard]] const RectOffset& Padding() const noexcept { return padding_; }
    GUIStyle& SetPadding(const RectOffset& o) noexcept {
        padding_ = o;
        return *this;
    }
    [[nodiscard]] const RectOffset& Margin() const noexcept { return margin_; }
    GUIStyle& SetMargin(const RectOffset& o) noexcept {
        margin_ = o;
        return *this;
    }
    [[nodiscard]] GUIStyleState& Normal() noexcept { return normal_; }
    [[nodiscard]] const GUIStyleState& Normal() const noexcept { return normal_; }
    [[nodiscard]] bool WordWrap() const noexcept { return wordWrap_; }
    GUIStyle& SetWordWrap(bool v) noexcept {
        wordWrap_ = v;
        return *this;
    }
    // Kept for content; the host draws tags as they are written.
    [[nodiscard]] bool RichText() const noexcept { return richText_; }
    GUIStyle& SetRichText(bool v) noexcept {
        richText_ = v;
        return *this;
    }
    // None: the default font.
    [[nodiscard]] std::shared_ptr<Host::Font> Font() const;
    GUIStyle& SetFont(std::shared_ptr<Host::Font> font) {
        font_ = std::move(font);
        return *this;
    }

    // --- Measuring
    // The size of an element that shows `text` on one line per line break: the text plus the padding.
    [[nodiscard]] Vector2 CalcSize(std::string_view text) const;
    // The height `text` needs at `width` (wrapped when WordWrap is on), padding included.
    [[nodiscard]] float CalcHeight(std::string_view text, float width) const;

private:
    std::shared_ptr<Host::Font> font_;
    int fontSize_ = 0;
    Host::FontStyle fontStyle_ = Host::FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    RectOffset border_;
    RectOffset padding_;
    RectOffset margin_;
    GUIStyleState normal_;
    bool wordWrap_ = false;
    bool richText_ = true;
};

}  // namespace Host
