#pragma once
// Image: a sprite (or, without one, a solid rectangle) drawn in its rectangle, whole, nine-sliced,
// tiled, or partly filled.
//
//   auto* bar = go->AddComponent<Host::Image>();
//   bar->SetType(Host::ImageType::Filled);
//   bar->SetFillMethod(Host::FillMethod::Horizontal);
//   bar->SetFillAmount(0.5f);   // the left half is drawn
//
// Fill origins, by method (FillOrigin's integer value):
//   Horizontal  0 Left, 1 Right                Vertical   0 Bottom, 1 Top
//   Radial90    0 BottomLeft, 1 TopLeft, 2 TopRight, 3 BottomRight   (the corner the fan turns about)
//   Radial180   0 Bottom, 1 Left, 2 Top, 3 Right                     (the edge the fan turns about)
//   Radial360   0 Bottom, 1 Right, 2 Top, 3 Left                     (where the sweep starts)
// A radial fill sweeps FillAmount of its full angle from its start, clockwise as seen on screen when
// FillClockwise is set (the default), counter-clockwise otherwise.
//
// Sprite sizes count one sprite pixel as one canvas unit at 100 pixels per unit (the usual import
// setting), so borders, tiles and the native size scale with the sprite's pixels per unit.

#include <memory>

#include "host/ui/graphic.h"

namespace Host {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    Image() = default;
    Image(const Image& other) = default;

    [[nodiscard]] const std::shared_ptr<Host::Sprite>& Sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Host::Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] ImageType Type() const noexcept { return type_; }
    void SetType(ImageType type) noexcept { type_ = type; }

    [[nodiscard]] Host::FillMethod FillMethod() const noexcept { return fillMethod_; }
    void SetFillMethod(Host::FillMethod method) noexcept { fillMethod_ = method; }
    // 0..1; values outside are clamped, a value that is not a number reads as 0 (with a message).
    [[nodiscard]] float FillAmount() const noexcept { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool FillClockwise() const noexcept { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) noexcept { fillClockwise_ = clockwise; }
    // See the table above; out-of-range values are reported and kept as they were.
    [[nodiscard]] int FillOrigin() const noexcept { return fillOrigin_; }
    void SetFillOrigin(int origin);
    // Sliced images: whether the middle part is drawn.
    [[nodiscard]] bool FillCenter() const noexcept { return fillCenter_; }
    void SetFillCenter(bool v) noexcept { fillCenter_ = v; }
    // Keeps the sprite's proportions inside the rectangle (Simple and Filled).
    [[nodiscard]] bool PreserveAspect() const noexcept { return preserveAspect_; }
    void SetPreserveAspect(bool v) noexcept { preserveAspect_ = v; }

    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();
    // Canvas units per sprite pixel (1 at 100 pixels per unit); 1 without a sprite.
    [[nodiscard]] float UnitsPerSpritePixel() const;

protected:
    void Populate(UiMesh& mesh, const Rect& rect, const Host::Color& color) const override;
    [[nodiscard]] const Texture* MainTexture() const override;

private:
    void PopulateSliced(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const;
    void PopulateTiled(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const;
    void PopulateFilled(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const;
    [[nodiscard]] Rect AspectRect(const Rect& rect) const;

    std::shared_ptr<Host::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    Host::FillMethod fillMethod_ = Host::FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace Host
