#pragma once
// RenderSettings: the scene-wide drawing settings: the sky material and the ambient light.
//
// The sky is drawn by cameras whose clear flags are Skybox: the material's "_MainTex" (a panorama)
// fills the view behind everything, turned by "_Rotation" degrees about the vertical axis and tinted
// by "_Tint"; without a texture the camera clears to the sky's "_Tint" (or its background colour
// when there is no sky material).
//
// The settings belong to the process (scene builders set them); Reset() puts the defaults back.

#include <memory>

#include "host/math/color.h"

namespace Host {

class Material;

class RenderSettings {
public:
    // Null until a scene sets one.
    [[nodiscard]] static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    [[nodiscard]] static Color AmbientLight() noexcept;
    static void SetAmbientLight(Color color) noexcept;
    // A new sky material of the panoramic shader ("_Tint", "_Exposure", "_Rotation", "_MainTex").
    [[nodiscard]] static std::shared_ptr<Material> CreateSkyboxMaterial();
    static void Reset();
};

}  // namespace Host
