#pragma once
// BlendingEffect: a full-screen blend of the camera's image with a texture, drawn after the camera has
// rendered (the host's post-render hook for image effects).
//
//   auto* blend = camera->GetGameObject()->AddComponent<BlendingEffect>();
//   blend->SetMainTexture(frost);          // what is blended in; its brightness orders the reveal
//   blend->SetNormalTexture(ripples);      // tangent-space normal map that bends the image
//   blend->SetAmount(0.4f);                // 0..1, mapped onto MinBlendingValue..MaxBlendingValue
//
// Each frame the material (made from `shader` on first use) receives "_BlendTex", "_BumpMap",
// "_BlendAmount" = clamp01(min + clamp01(amount) x (max - min)), "_EdgeSharpness", "_SeeThroughness"
// and "_Distortion", and the image is drawn through it. Without a main texture, a normal texture or a
// shader nothing is drawn (the image passes unchanged) and the component says so once through the
// framework logger.
//
// The default shader is the host-side software one of DefaultShader(); see there for the blend itself.

#include <memory>

#include "host/render/camera.h"

namespace Host {
class Material;
class Shader;
class Texture;
}  // namespace Host

namespace OrvaneEngine {

class BlendingEffect : public Host::ImageEffect {
public:
    // Material property names the shader reads.
    static constexpr const char* kBlendTex = "_BlendTex";
    static constexpr const char* kBumpMap = "_BumpMap";
    static constexpr const char* kBlendAmount = "_BlendAmount";
    static constexpr const char* kEdgeSharpness = "_EdgeSharpness";
    static constexpr const char* kSeeThroughness = "_SeeThroughness";
    static constexpr const char* kDistortion = "_Distortion";

    // The blend, in software, per output pixel at (u, v) in 0..1:
    //   n      = the normal map's (r, g) mapped to -1..1 at (u, v)
    //   w      = clamp01((_BlendAmount x (1 + 1/s) - (1 - brightness of _BlendTex at (u, v))) x s), with
    //            s = max(_EdgeSharpness, 1): the brightest texels of the blend texture are reached first
    //            and the edge between blended and clear parts is 1/s wide in brightness
    //   (u',v')= (u, v) + n x _Distortion x w: the image is bent only where it is blended
    //   out    = lerp(image at (u', v'), _BlendTex at (u', v'), w x (1 - _SeeThroughness))
    // So amount 0 leaves the image untouched and amount 1 covers it with the blend texture, through which
    // the image shows by _SeeThroughness.
    // Registered as "Hidden/OrvaneBlendingEffect" on first use.
    [[nodiscard]] static std::shared_ptr<Host::Shader> DefaultShader();

    BlendingEffect();
    // A copy shares the settings and the textures but makes its own material on first use.
    BlendingEffect(const BlendingEffect& other);

    [[nodiscard]] float Amount() const noexcept { return amount; }
    void SetAmount(float value) noexcept { amount = value; }
    [[nodiscard]] float SeeThroughness() const noexcept { return seethroughness; }
    void SetSeeThroughness(float value) noexcept { seethroughness = value; }
    [[nodiscard]] float Distortion() const noexcept { return distortion; }
    void SetDistortion(float value) noexcept { distortion = value; }
    [[nodiscard]] float EdgeSharpness() const noexcept { return edgeSharpness; }
    void SetEdgeSharpness(float value) noexcept { edgeSharpness = value; }
    [[nodiscard]] float MinBlendingValue() const noexcept { return minBlendingValue; }
    void SetMinBlendingValue(float value) noexcept { minBlendingValue = value; }
    [[nodiscard]] float MaxBlendingValue() const noexcept { return maxBlendingValue; }
    void SetMaxBlendingValue(float value) noexcept { maxBlendingValue = value; }
    [[nodiscard]] const std::shared_ptr<Host::Texture>& MainTexture() const noexcept { return mainTexture; }
    void SetMainTexture(std::shared_ptr<Host::Texture> texture) { mainTexture = std::move(texture); }
    [[nodiscard]] const std::shared_ptr<Host::Texture>& NormalTexture() const noexcept {
        return normalTexture;
    }
    void SetNormalTexture(std::shared_ptr<Host::Texture> texture) { normalTexture = std::move(texture); }

    // The material the image was last drawn through (none before the first draw).
    [[nodiscard]] const std::shared_ptr<Host::Material>& GetMaterial() const noexcept { return material; }

    void OnRenderImage(const Host::Texture& source, Host::Texture& destination) override;

    // Content, in declaration order.
    float amount = 0.5f;
    float minBlendingValue = 0.0f;
    float maxBlendingValue = 1.0f;
    float edgeSharpness = 1.0f;  // raised to at least 1 when edited
    float seethroughness = 0.2f;
    float distortion = 0.1f;
    std::shared_ptr<Host::Texture> mainTexture;
    std::shared_ptr<Host::Texture> normalTexture;
    std::shared_ptr<Host::Shader> shader;  // DefaultShader() unless a designer picks another

protected:
    void OnValidate() override;

private:
    // The textures last given to the material, compared by identity.
    std::shared_ptr<Host::Texture> _lastMainTex;
    std::shared_ptr<Host::Texture> _lastNormalTex;
    std::shared_ptr<Host::Material> material;
    bool mReportedMissing = false;
};

}  // namespace OrvaneEngine
