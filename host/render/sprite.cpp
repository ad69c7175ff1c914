/*
 * Makes sprites from a texture and a pixel rect, and turns that rect into texture coordinates.
 * Both factories end in the four-argument Create, which checks its input before it allocates.
 * UvRect divides by the texture's size at the time of the call, while the rect stays as clipped at
 * creation.
 */
#include "host/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/render/texture.h"

namespace Host {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Host::Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite::Create: no texture; no sprite made.");
        return nullptr;
    }
    // Negated so that NaN, for which > is false, is refused along with 0 and negatives.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Log::Error("Sprite::Create: pixels per unit must be above 0; no sprite made.");
        return nullptr;
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // A rect {-10, 0, 64, 64} on a 32 x 32 texture becomes {0, 0, 32, 32}; the pivot then applies
    // to the clipped rect.
    const Rect clipped = Rect::MinMaxRect(std::max(rect.XMin(), 0.0f), std::max(rect.YMin(), 0.0f),
                                          std::min(rect.XMax(), w), std::min(rect.YMax(), h));
    if (!(clipped.width > 0) || !(clipped.height > 0)) {
        Log::Error("Sprite::Create: the rect lies outside the texture or is empty; no sprite made.");
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = clipped;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    // The parameter was moved from above, so the name is read through the member.
    sprite->name_ = sprite->texture_->Name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Host::Texture> texture, float pixelsPerUnit) {
    if (!texture) return Create(nullptr, Rect{}, {0.5f, 0.5f}, pixelsPerUnit);
    const Rect all(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), all, {0.5f, 0.5f}, pixelsPerUnit);
}

Rect Sprite::UvRect() const noexcept {
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace Host
