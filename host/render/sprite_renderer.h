#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by its colour (times the
// material's "_Color"). No sprite draws nothing.
//
//   auto* r = go->AddComponent<Host::SpriteRenderer>();
//   r->SetSprite(sprite);
//   r->SetColor(Host::Color(1, 1, 1, 0.5f));   // half transparent

#include <memory>

#include "host/math/color.h"
#include "host/render/renderer.h"

namespace Host {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    [[nodiscard]] const std::shared_ptr<Host::Sprite>& Sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<Host::Sprite> sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Host::Color Color() const noexcept { return color_; }
    void SetColor(Host::Color color) noexcept { color_ = color; }
    // Mirror the sprite about its pivot.
    [[nodiscard]] bool FlipX() const noexcept { return flipX_; }
    void SetFlipX(bool flip) noexcept { flipX_ = flip; }
    [[nodiscard]] bool FlipY() const noexcept { return flipY_; }
    void SetFlipY(bool flip) noexcept { flipY_ = flip; }

    // The sprite's quad in the world (empty, at the object's position, without a sprite).
    [[nodiscard]] Host::Bounds Bounds() const override;
    // The sprite's four corners in the world: bl, br, tr, tl. False without a sprite.
    bool WorldCorners(Vector3 out[4]) const;

    // The material every sprite renderer starts with ("Sprites/Default", shared by all).
    [[nodiscard]] static std::shared_ptr<Host::Material> DefaultSpriteMaterial();

protected:
    void Draw(const CameraProjection& view, DrawList& out) const override;
    [[nodiscard]] std::shared_ptr<Host::Material> DefaultMaterial() const override { return DefaultSpriteMaterial(); }

private:
    std::shared_ptr<Host::Sprite> sprite_;
    Host::Color color_ = Host::Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace Host
