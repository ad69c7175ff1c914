#include "game/blending_effect.h"

#include <algorithm>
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

float Brightness(const Host::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

void Blend(const Host::Texture& source, Host::Texture& destination, const Host::Material& m) {
    const auto blendTex = m.GetTexture(BlendingEffect::kBlendTex);
    const auto bumpMap = m.GetTexture(BlendingEffect::kBumpMap);
    if (!blendTex || !bumpMap) return;  // the image passes as it is
    const float amount = Clamp01(m.GetFloat(BlendingEffect::kBlendAmount));
    // Below 1 the edge would be wider than the whole brightness range (and 0 would divide by zero).
    const float sharpness = std::max(m.GetFloat(BlendingEffect::kEdgeSharpness), 1.0f);
    const float cover = 1.0f - Clamp01(m.GetFloat(BlendingEffect::kSeeThroughness));
    const float distortion = m.GetFloat(BlendingEffect::kDistortion);
    const float reach = amount * (1.0f + 1.0f / sharpness);

    const int width = destination.Width();
    const int height = destination.Height();
    std::vector<Host::Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        Host::Color32* row = out.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Bright texels have the least to overcome, so they are reached first.
            const float w =
                Clamp01((reach - (1.0f - Brightness(blendTex->GetPixelBilinear(u, v)))) * sharpness);
            if (w <= 0.0f) {
                row[x] = source.GetPixel32(x, y);
                continue;
            }
            const Host::Color n = bumpMap->GetPixelBilinear(u, v);
            const float bu = u + (n.r * 2.0f - 1.0f) * distortion * w;
            const float bv = v + (n.g * 2.0f - 1.0f) * distortion * w;
            const Host::Color image = source.GetPixelBilinear(bu, bv);
            const Host::Color layer = blendTex->GetPixelBilinear(bu, bv);
            row[x] = Host::Color32(Host::Color::LerpUnclamped(image, layer, w * cover));
        }
    }
    destination.SetPixels(std::move(out));
}

}  // namespace

std::shared_ptr<Host::Shader> BlendingEffect::DefaultShader() {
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
    if (mainTexture != _lastMainTex) material->SetTexture(kBlendTex, mainTexture);
    if (normalTexture != _lastNormalTex) material->SetTexture(kBumpMap, normalTexture);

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
    edgeSharpness = std::max(edgeSharpness, 1.0f);
}

}  // namespace OrvaneEngine
