/*
 * Fills one texture from another, either through the image function of a material's shader or by a
 * plain copy. Blit picks the route and falls back to Copy, which passes the pixels on unchanged
 * when the sizes match and resamples them otherwise.
 */
#include "host/render/graphics.h"

#include "host/render/material.h"
#include "host/render/shader.h"
#include "host/render/texture.h"

namespace Host {

void Graphics::Copy(const Texture& source, Texture& destination) {
    if (&source == &destination) return;
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
        destination.SetPixels(source.Pixels());
        return;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(destination.Width()) *
                                static_cast<std::size_t>(destination.Height()));
    const float w = static_cast<float>(destination.Width()), h = static_cast<float>(destination.Height());
    for (int y = 0; y < destination.Height(); ++y) {
        // v grows with y while the row index falls: at height 4, y = 0 samples v = 0.125 and fills
        // row 3. The added 0.5 samples at pixel centres.
        const std::size_t row = static_cast<std::size_t>(destination.Height() - 1 - y) *
                                static_cast<std::size_t>(destination.Width());
        for (int x = 0; x < destination.Width(); ++x)
            pixels[row + static_cast<std::size_t>(x)] = Color32(
                source.GetPixelBilinear((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
    }
    destination.SetPixels(std::move(pixels));
}

void Graphics::Blit(const Texture& source, Texture& destination, const Material* material) {
    const Shader* shader = material ? material->Shader().get() : nullptr;
    // A non-null shader implies a non-null material, so `*material` can be dereferenced below.
    if (shader && shader->Image()) {
        shader->Image()(source, destination, *material);
        return;
    }
    Copy(source, destination);
}

}  // namespace Host
