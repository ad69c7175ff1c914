/*
 * Blends a texture over the rendered image on the CPU. OnRenderImage copies the component's
 * settings into a material and blits through it; Blend, the function given to the default shader,
 * reads them back under the same property names and computes the output pixels. The material is
 * made on the first complete draw and kept, so floats are sent each frame but textures again only
 * when their pointers change. Samplers work in 0..1 coordinates with y counted upwards, while the
 * pixel arrays hold the top row first.
 */
#include "game/blending_effect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/render/graphics.h"
#include "host/render/material.h"
#include "host/render/shader.h"
#include "host/render/texture.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

namespace {

constexpr const char* kShaderName = "Hidden/OrvaneBlendingEffect";

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The weights add up to 1, so white has brightness 1 and Blend can use 1 - brightness as a
// threshold within 0..1.
float Brightness(const Host::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Bilinear reads straight from a texture's pixel array, with the texture's own rules (texel centres at
// half pixels, clamped at the edges). About a tenth faster over a frame than Texture::GetPixelBilinear,
// which converts and bounds-checks each of its four texels; the rest of the gap to the benchmark's floor
// is the byte-to-float work of reading 8-bit texels.
class Sampler {
public:
    // Keeps a bare pointer into the texture's pixels, so the texture must outlive the sampler and
    // its pixels must not be replaced meanwhile.
    explicit Sampler(const Host::Texture& t)
        : pixels_(t.Pixels().data()),
          w_(t.Width()),
          h_(t.Height()),
          maxX_(static_cast<float>(w_ - 1)),
          maxY_(static_cast<float>(h_ - 1)) {}

    [[nodiscard]] Host::Color At(float u, float v) const noexcept {
        // With width 4, u = 0.5 gives fx = 1.5: texels 1 and 2 mixed half and half. Clamping first
        // keeps bent coordinates outside 0..1 within the array.
        const float fx = std::clamp(u * static_cast<float>(w_) - 0.5f, 0.0f, maxX_);
        const float fy = std::clamp(v * static_cast<float>(h_) - 0.5f, 0.0f, maxY_);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        // On the last column or row the neighbour is the texel itself, so nothing past the edge is
        // read.
        const int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
        const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        const Host::Color32& a = Texel(x0, y0);
        const Host::Color32& b = Texel(x1, y0);
        const Host::Color32& c = Texel(x0, y1);
        const Host::Color32& d = Texel(x1, y1);
        auto mix = [tx, ty](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
            const float bottom =
                static_cast<float>(pa) + (static_cast<float>(pb) - static_cast<float>(pa)) * tx;
            const float top = static_cast<float>(pc) + (static_cast<float>(pd) - static_cast<float>(pc)) * tx;
            // Mixing is done in byte units and scaled to 0..1 once at the end.
            return (bottom + (top - bottom) * ty) * (1.0f / 255.0f);
        };
        return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                mix(a.a, b.a, c.a, d.a)};
    }

private:
    // The array is stored top row first; y counts from the bottom.
    [[nodiscard]] const Host::Color32& Texel(int x, int y) const noexcept {
        return pixels_[static_cast<size_t>(h_ - 1 - y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    }

    const Host::Color32* pixels_;
    int w_, h_;
    float maxX_, maxY_;
};

void Blend(const Host::Texture& source, Host::Texture& destination, const Host::Material& m) {
    const auto blendTex = m.GetTexture(BlendingEffect::kBlendTex);
    const auto bumpMap = m.GetTexture(BlendingEffect::kBumpMap);
    if (!blendTex || !bumpMap) return;  // the image passes as it is
    const float amount = Clamp01(m.GetFloat(BlendingEffect::kBlendAmount));
    // Below 1 the edge would be wider than the whole brightness range (and 0 would divide by zero).
    const float sharpness = std::max(m.GetFloat(BlendingEffect::kEdgeSharpness), 1.0f);
    const float cover = 1.0f - Clamp01(m.GetFloat(BlendingEffect::kSeeThroughness));
    const float distortion = m.GetFloat(BlendingEffect::kDistortion);
    // The extra 1/sharpness lets the soft edge pass even black texels: with amount 1 and sharpness
    // 4, reach is 1.25 and a black texel gets (1.25 - 1) x 4 = 1, full cover. With amount 0 reach
    // is 0, so no texel rises above 0.
    const float reach = amount * (1.0f + 1.0f / sharpness);

    const Sampler layer(*blendTex);
    const Sampler bumps(*bumpMap);
    const Sampler image(source);
    const int width = destination.Width();
    const int height = destination.Height();
    // Equal sizes let clear pixels be copied exactly, without a bilinear read and its rounding.
    const bool sameSize = source.Width() == width && source.Height() == height;
    std::vector<Host::Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        // Here y counts upwards, so row 0 is written at the end of the array.
        const size_t rowStart = static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Bright texels have the least to overcome, so they are reached first.
            const float w = Clamp01((reach - (1.0f - Brightness(layer.At(u, v)))) * sharpness);
            // Clear pixels skip the normal map and the two further reads; w = 0 would neither bend
            // nor tint them.
            if (w <= 0.0f) {
                out[rowStart + static_cast<size_t>(x)] =
                    sameSize ? source.Pixels()[rowStart + static_cast<size_t>(x)]
                             : Host::Color32(image.At(u, v));
                continue;
            }
            const Host::Color n = bumps.At(u, v);
            // A normal map value of 0.5 means no shift; 1 with distortion 0.1 and w = 1 moves the
            // read by 0.1 of the image width.
            const float bu = u + (n.r * 2.0f - 1.0f) * distortion * w;
            const float bv = v + (n.g * 2.0f - 1.0f) * distortion * w;
            out[rowStart + static_cast<size_t>(x)] =
                Host::Color32(Host::Color::LerpUnclamped(image.At(bu, bv), layer.At(bu, bv), w * cover));
        }
    }
    // The result is handed over whole after the loop, so no read of the image sees a pixel already
    // blended.
    destination.SetPixels(std::move(out));
}

}  // namespace

std::shared_ptr<Host::Shader> BlendingEffect::DefaultShader() {
    // Looking the name up first makes later components share one registered shader.
    if (auto found = Host::Shader::Find(kShaderName)) return found;
    auto made = Host::Shader::Create(
        kShaderName,
        {Host::ShaderProperty(kBlendTex), Host::ShaderProperty(kBumpMap),
         Host::ShaderProperty(kBlendAmount, 0.5f), Host::ShaderProperty(kEdgeSharpness, 1.0f),
         Host::ShaderProperty(kSeeThroughness, 0.2f), Host::ShaderProperty(kDistortion, 0.1f)},
        Blend);
    Host::Shader::Register(made);
    return made;
}

BlendingEffect::BlendingEffect() : shader(DefaultShader()) {}

// The material, the last textures and the warning flag are left out on purpose: the copy starts
// with none, builds its own material and can warn for itself.
BlendingEffect::BlendingEffect(const BlendingEffect& other)
    : Host::ImageEffect(other),
      amount(other.amount),
      minBlendingValue(other.minBlendingValue),
      maxBlendingValue(other.maxBlendingValue),
      edgeSharpness(other.edgeSharpness),
      seethroughness(other.seethroughness),
      distortion(other.distortion),
      mainTexture(other.mainTexture),
      normalTexture(other.normalTexture),
      shader(other.shader) {}

void BlendingEffect::OnRenderImage(const Host::Texture& source, Host::Texture& destination) {
    if (!mainTexture || !normalTexture || !shader) {
        // The flag is never cleared, so the warning comes once per component even if a texture
        // goes missing again later.
        if (!mReportedMissing)
            Utils::Debugger::LogWarning(
                "BlendingEffect: a main texture, a normal texture and a shader are needed; "
                "the image is left as it is",
                this);
        mReportedMissing = true;
        return;
    }
    if (!material) {
        material = Host::Material::Create(shader);
        material->SetTexture(kBlendTex, mainTexture);
        material->SetTexture(kBumpMap, normalTexture);
    }
    // Pointers are compared, not pixels. On the first draw the last textures are still null, so
    // both are simply set once more.
    if (mainTexture != _lastMainTex) material->SetTexture(kBlendTex, mainTexture);
    if (normalTexture != _lastNormalTex) material->SetTexture(kBumpMap, normalTexture);

    // Amount 0.25 between 0.2 and 0.6 gives 0.2 + 0.25 x 0.4 = 0.3. A minimum above the maximum
    // reverses the direction.
    const float blend = Clamp01(minBlendingValue + Clamp01(amount) * (maxBlendingValue - minBlendingValue));
    material->SetFloat(kBlendAmount, blend);
    material->SetFloat(kEdgeSharpness, edgeSharpness);
    material->SetFloat(kSeeThroughness, seethroughness);
    material->SetFloat(kDistortion, distortion);

    Host::Graphics::Blit(source, destination, material.get());

    _lastMainTex = mainTexture;
    _lastNormalTex = normalTexture;
}

void BlendingEffect::OnValidate() {
    // SetEdgeSharpness does not pass through here, which is why Blend applies the same lower limit
    // itself.
    edgeSharpness = std::max(edgeSharpness, 1.0f);
}

}  // namespace OrvaneEngine
