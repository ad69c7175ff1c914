/*
 * Measures text for a style: both functions take the font and the effective size, ask the font for
 * the text's extent and add the padding, so without a font only the padding is left.
 */
#include "host/ui/gui_style.h"

#include <algorithm>

#include "host/render/font.h"

namespace Host {

std::shared_ptr<Host::Font> GUIStyle::Font() const {
    return font_ ? font_ : Host::Font::Default();
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
    const auto font = Font();
    const int size = EffectiveFontSize();
    Vector2 content = Vector2::Zero();
    if (font) {
        content = font->MeasureText(text, size);
        // An empty text still takes one line, so an empty box keeps its height.
        content.y = std::max(content.y, font->LineHeight(size));
    }
    return {content.x + static_cast<float>(padding_.Horizontal()),
            content.y + static_cast<float>(padding_.Vertical())};
}

float GUIStyle::CalcHeight(std::string_view text, float width) const {
    const auto font = Font();
    const int size = EffectiveFontSize();
    float content = 0;
    if (font) {
        const float inner = width - static_cast<float>(padding_.Horizontal());
        // Wrapping needs some inner width: with 12 pixels of horizontal padding, a width of 20
        // wraps the text at 8, while a width of 10 leaves nothing and measures it unwrapped.
        content = wordWrap_ && inner > 0 ? font->MeasureWrapped(text, size, inner).y
                                         : font->MeasureText(text, size).y;
        content = std::max(content, font->LineHeight(size));
    }
    return content + static_cast<float>(padding_.Vertical());
}

}  // namespace Host
