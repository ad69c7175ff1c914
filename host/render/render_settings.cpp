/*
 * Keeps the sky material and ambient colour in one process-wide object that the static methods
 * reach through State().
 */
#include "host/render/render_settings.h"

#include "host/render/material.h"
#include "host/render/shader.h"

namespace Host {

namespace {
struct Settings {
    std::shared_ptr<Material> skybox;
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};
// Built on first use, so callers do not depend on the order of static initialisation.
Settings& State() {
    static Settings settings;
    return settings;
}
}  // namespace

std::shared_ptr<Material> RenderSettings::Skybox() {
    return State().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    State().skybox = std::move(material);
}
Color RenderSettings::AmbientLight() noexcept {
    return State().ambient;
}
void RenderSettings::SetAmbientLight(Color color) noexcept {
    State().ambient = color;
}
std::shared_ptr<Material> RenderSettings::CreateSkyboxMaterial() {
    return Material::Create(Shader::Find("Skybox/Panoramic"));
}
// Drops the skybox reference and takes the defaults from the member initialisers.
void RenderSettings::Reset() {
    State() = Settings{};
}

}  // namespace Host
