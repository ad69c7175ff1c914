/*
 * Measures a string and emits it to the draw list at a pixel size that follows the transform's
 * scale. Draw adds the outline copies first and the text itself last, all with the same font, size
 * and wrapping, so the copies break into the same lines.
 */
#include "host/ui/text.h"

#include <cmath>

#include "host/core/game_object.h"
#include "host/render/draw_list.h"
#include "host/render/font.h"
#include "host/ui/components_internal.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"

namespace Host {

std::shared_ptr<Host::Font> Text::Font() const {
    return font_ ? font_ : Host::Font::Default();
}

Vector2 Text::PreferredSize() const {
    const auto font = Font();
    // The result uses the unscaled font size, so it does not follow the transform's scale as Draw
    // does.
    if (!font || fontSize_ < 1 || text_.empty()) return Vector2::Zero();
    return font->MeasureText(text_, fontSize_);
}

void Text::Draw(DrawList& list) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || text_.empty() || fontSize_ < 1) return;
    const auto font = Font();
    if (!font) return;
    // The glyphs follow the layout's scale (a label that scales in grows from nothing), at the nearest
    // whole pixel size; the outline's shifts scale with them.
    const float scale = std::fabs(rt->LossyScale().y);
    // Size 14 at scale 0.5 gives 7; at scale 0.03 it rounds to 0 and nothing is drawn.
    const int size = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale));
    if (size < 1) return;
    const Rect box = rt->ScreenRect();
    const Host::Color color = DrawColor();
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    detail::ForEachComponent<const Outline>(GetGameObject(), [&](const Outline& outline) {
        if (!outline.Enabled()) return;
        const Host::Color effect = outline.ColorOver(color);
        for (Vector2 offset : outline.Offsets()) {
            // An offset of 2 at scale 1.5 shifts the copy by 3 pixels.
            const Rect shifted(box.x + offset.x * scale, box.y + offset.y * scale, box.width, box.height);
            list.AddText(font.get(), text_, size, shifted, alignment_, effect, wrap);
        }
    });
    list.AddText(font.get(), text_, size, box, alignment_, color, wrap);
}

}  // namespace Host
