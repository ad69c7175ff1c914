/*
 * Builds shader descriptions and keeps them in one name-keyed map shared by the whole program.
 * Create only fills an object; Find can return it only after Register has stored it. Both Find and
 * Register reach the map through Registry, so the built-ins are in place before either acts.
 */
#include "host/render/shader.h"

#include <map>

#include "host/render/graphics.h"
#include "host/render/texture.h"

namespace Host {

namespace {
// Registered shaders by name, with the built-in ones made on first use.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    // The lambda runs once, on the first call, so a later Register under a built-in name replaces
    // that built-in instead of being overwritten by it.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> r;
        const Color white = Color::White();
        auto add = [&r](std::shared_ptr<Shader> s) { r[s->Name()] = std::move(s); };
        // Texture slots are spelled out because their one-argument constructor is explicit.
        add(Shader::Create("Sprites/Default", {{"_Color", white}, ShaderProperty("_MainTex")}));
        add(Shader::Create("Unlit/Color", {{"_Color", white}}));
        add(Shader::Create("Unlit/Texture", {ShaderProperty("_MainTex")}));
        add(Shader::Create("Standard", {{"_Color", white}, ShaderProperty("_MainTex"), ShaderProperty("_BumpMap"),
                                        {"_Glossiness", 0.5f}, {"_Metallic", 0.0f}}));
        add(Shader::Create("Skybox/Panoramic", {{"_Tint", Color(0.5f, 0.5f, 0.5f, 0.5f)},
                                                {"_Exposure", 1.0f},
                                                {"_Rotation", 0.0f},
                                                ShaderProperty("_MainTex")}));
        add(Shader::Create("Hidden/BlitCopy", {ShaderProperty("_MainTex")},
                           [](const Texture& in, Texture& out, const Material&) { Graphics::Copy(in, out); }));
        return r;
    }();
    return registry;
}
}  // namespace

std::shared_ptr<Shader> Shader::Create(std::string name, std::vector<ShaderProperty> properties, ImageFunction image) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Shader> s(new Shader());
    s->name_ = std::move(name);
    s->properties_ = std::move(properties);
    s->image_ = std::move(image);
    return s;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    // The caller shares ownership, so a shader it holds outlives its replacement in the map.
    return it == r.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    Registry()[shader->Name()] = std::move(shader);
}

// Scans in declaration order, so the first of two equal names wins. The pointer refers into
// properties_ and must not outlive the shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const noexcept {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace Host
