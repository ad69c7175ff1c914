#pragma once
// Sprite: a rectangle of a texture with a pivot, drawn at a given number of texture pixels per world
// unit. Sprites are shared (std::shared_ptr) between renderers, images and catalogues.
//
//   auto sprite = Host::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 64);  // 1 x 1 unit
//   renderer->SetSprite(sprite);

#include <memory>
#include <string>

#include "host/math/rect.h"
#include "host/math/vector2.h"
#include "host/math/vector4.h"

namespace Host {

class Texture;

class Sprite {
public:
    // `rectInPixels` is in the texture's pixel coordinates (origin bottom-left); it is clipped to the
    // texture. `pivot01` is the point of the rect that sits on the object's position (0..1 each,
    // (0.5, 0.5) the centre). A null texture, an empty rect or pixelsPerUnit <= 0 is reported and
    // answers nullptr.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Host::Texture> texture, Rect rectInPixels,
                                                        Vector2 pivot01 = {0.5f, 0.5f},
                                                        float pixelsPerUnit = 100.0f);
    // The whole texture, pivot at the centre.
    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Host::Texture> texture,
                                                        float pixelsPerUnit = 100.0f);

    [[nodiscard]] const std::shared_ptr<Host::Texture>& Texture() const noexcept { return texture_; }
    [[nodiscard]] Rect GetRect() const noexcept { return rect_; }
    [[nodiscard]] Vector2 Pivot() const noexcept { return pivot_; }
    // The pivot in pixels from the rect's bottom-left corner.
    [[nodiscard]] Vector2 PivotPixels() const noexcept { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    [[nodiscard]] float PixelsPerUnit() const noexcept { return pixelsPerUnit_; }
    // Size in world units: the rect's size divided by the pixels per unit.
    [[nodiscard]] Vector2 BoundsSize() const noexcept {
        return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
    }
    // The rect in texture coordinates 0..1 (v up).
    [[nodiscard]] Rect UvRect() const noexcept;
    // Nine-slice border in pixels: x left, y bottom, z right, w top (zero: not sliced).
    [[nodiscard]] Vector4 Border() const noexcept { return border_; }
    void SetBorder(Vector4 border) noexcept { border_ = border; }

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    Sprite() = default;
    std::shared_ptr<Host::Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{};
    std::string name_;
};

}  // namespace Host
