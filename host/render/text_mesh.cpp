/*
 * Places a block of text around its object's position, as a world box in Bounds and as screen text
 * in Draw. Both measure the text with the font from UsedFont and hand the size to AnchoredBox.
 * Bounds measures at the set font size and scales the result to world units; Draw first works out
 * the on-screen font size and measures at that.
 */
#include "host/render/text_mesh.h"

#include <cmath>

#include "host/core/transform.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/font.h"
#include "host/render/material.h"

namespace Host {

namespace {
// World units per font pixel at character size 1.
constexpr float kUnitsPerFontPixel = 0.1f;

// The text block's box with the anchor point at `anchor` (all in the same units, y up).
Rect AnchoredBox(Vector2 anchor, Vector2 size, TextAnchor a) {
    // The parts 0, 1 and 2 shift the box left by none, half or all of its width. With y up, an
    // upper anchor lies on the top edge: anchor (10, 20), size (4, 2) and UpperLeft give a box
    // starting at (10, 18).
    const float x = anchor.x - size.x * 0.5f * static_cast<float>(HorizontalPart(a));
    const float y = anchor.y - size.y * (1.0f - 0.5f * static_cast<float>(VerticalPart(a)));
    return {x, y, size.x, size.y};
}
}  // namespace

const Font* TextMesh::UsedFont() const {
    if (font_) return font_.get();
    static const std::shared_ptr<Host::Font> fallback = Host::Font::Default();
    return fallback.get();
}

Bounds TextMesh::Bounds() const {
    const Transform* t = GetTransform();
    const Host::Font* font = UsedFont();
    if (!t || !font || text_.empty() || fontSize_ < Host::Font::kMinSize) return Renderer::Bounds();
    const Vector3 scale = t->LossyScale();
    const float unit = characterSize_ * kUnitsPerFontPixel;
    const Vector2 size = font->MeasureText(text_, fontSize_) * unit;
    const Vector3 p = t->Position();
    // A negative scale would turn the box inside out, so only its magnitude counts.
    const Rect box = AnchoredBox({p.x, p.y}, {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)}, anchor_);
    return Host::Bounds({box.Center().x, box.Center().y, p.z}, {box.width, box.height, 0});
}

void TextMesh::Draw(const CameraProjection& view, DrawList& out) const {
    const Transform* t = GetTransform();
    const Host::Font* font = UsedFont();
    if (!t || !font || text_.empty()) return;
    const Vector3 s = view.WorldToScreen(t->Position());
    if (!view.InDepthRange(s.z)) return;
    // Drawn at the on-screen size, so glyphs stay sharp instead of being scaled bitmaps.
    const float pixelsPerFontPixel =
        view.PixelsPerUnit(s.z) * characterSize_ * kUnitsPerFontPixel * std::fabs(t->LossyScale().y);
    // At 100 screen pixels per unit, character size 1 and scale 1, a font pixel covers 10 screen
    // pixels, so font size 13 is drawn at 130.
    const int size = static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerFontPixel));
    if (size < Host::Font::kMinSize) return;
    // Measured at the rounded size, so the box fits the glyphs that are drawn.
    const Vector2 measured = font->MeasureText(text_, size);
    const std::shared_ptr<Host::Material> material = SharedMaterial();
    const Host::Color color = material ? color_ * material->TintOrWhite() : color_;
    out.AddText(font, text_, size, AnchoredBox({s.x, s.y}, measured, anchor_), anchor_, color, false);
}

}  // namespace Host
