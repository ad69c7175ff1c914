/*
 * Turns a sprite and its object's transform into one tinted quad for the draw list. WorldCorners
 * does the geometry for both Bounds and Draw, so the box and the picture agree. Draw then projects
 * the corners, picks the texture coordinates and adds the quad.
 */
#include "host/render/sprite_renderer.h"

#include "host/core/transform.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/material.h"
#include "host/render/shader.h"
#include "host/render/sprite.h"

namespace Host {

std::shared_ptr<Material> SpriteRenderer::DefaultSpriteMaterial() {
    // Made on the first call and kept for the whole run; callers get the same object, so a change
    // to it shows in each renderer that uses it.
    static std::shared_ptr<Host::Material> material = [] {
        auto m = Host::Material::Create(Shader::Find("Sprites/Default"));
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    const Transform* t = GetTransform();
    if (!sprite_ || !t) return false;
    const Vector2 size = sprite_->BoundsSize();
    const Vector2 pivot = sprite_->Pivot();
    // A flip mirrors the quad about the pivot; the corners stay in bl, br, tr, tl order and the
    // texture coordinates do the mirroring.
    float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
    float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
    // With width 4 and pivot 0.25 the quad runs from -1 to 3; flipped it runs from -3 to 1.
    // Negating and swapping keeps x0 the left edge.
    if (flipX_) {
        const float a = -x1, b = -x0;
        x0 = a;
        x1 = b;
    }
    if (flipY_) {
        const float a = -y1, b = -y0;
        y0 = a;
        y1 = b;
    }
    out[0] = t->TransformPoint({x0, y0, 0});
    out[1] = t->TransformPoint({x1, y0, 0});
    out[2] = t->TransformPoint({x1, y1, 0});
    out[3] = t->TransformPoint({x0, y1, 0});
    return true;
}

Bounds SpriteRenderer::Bounds() const {
    Vector3 corners[4];
    if (!WorldCorners(corners)) return Renderer::Bounds();
    Host::Bounds b(corners[0], Vector3{});
    for (int i = 1; i < 4; ++i) b.Encapsulate(corners[i]);
    return b;
}

void SpriteRenderer::Draw(const CameraProjection& view, DrawList& out) const {
    Vector3 corners[4];
    if (!WorldCorners(corners) || !sprite_->Texture()) return;
    // Corners 0 and 2 are diagonal, so their midpoint is the quad's centre; its depth alone
    // decides for the whole quad.
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (!view.InDepthRange(view.WorldToCamera(centre).z)) return;
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = view.WorldToScreen(corners[i]);
        screen[i] = {s.x, s.y};
    }
    Rect uv = sprite_->UvRect();
    // Starting at the far edge with a negative width reads the texture backwards: x 0.25, width
    // 0.5 becomes x 0.75, width -0.5.
    if (flipX_) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY_) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    const std::shared_ptr<Host::Material> material = SharedMaterial();
    const Host::Color tint = material ? color_ * material->TintOrWhite() : color_;
    out.AddQuad(sprite_->Texture().get(), screen, uv, tint);
}

}  // namespace Host
