#pragma once
// Shader: a named handle that says which properties a material of it has (with their defaults) and,
// for full-screen effects, how an image is drawn through it.
//
// The host draws sprites, meshes, lines and texts itself; a shader's properties steer that drawing
// ("_Color" tints, "_MainTex" with its offset and scale textures meshes). A shader made for an
// image effect carries a function that computes the output image from the input and the material.
//
//   auto blend = Host::Shader::Create("Custom/Blend", {{"_BlendAmount", 0.5f}},
//                                     [](const Host::Texture& in, Host::Texture& out, const Host::Material& m) { ... });
//
// Built in: "Sprites/Default", "Unlit/Color", "Unlit/Texture", "Standard", "Skybox/Panoramic",
// "Hidden/BlitCopy". Shader::Find knows them and every shader passed to Register.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/color.h"
#include "host/math/vector4.h"

namespace Host {

class Material;
class Texture;

enum class ShaderPropertyType : std::uint8_t { Color, Float, Vector, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Host::Color color{};  // Color default
    float value = 0;      // Float default
    Vector4 vector{};     // Vector default

    ShaderProperty(std::string name_, Host::Color default_)
        : name(std::move(name_)), type(ShaderPropertyType::Color), color(default_) {}
    ShaderProperty(std::string name_, float default_)
        : name(std::move(name_)), type(ShaderPropertyType::Float), value(default_) {}
    ShaderProperty(std::string name_, Vector4 default_)
        : name(std::move(name_)), type(ShaderPropertyType::Vector), vector(default_) {}
    // A texture slot (no default texture).
    explicit ShaderProperty(std::string name_)
        : name(std::move(name_)), type(ShaderPropertyType::Texture) {}
};

class Shader {
public:
    using ImageFunction = std::function<void(const Texture& source, Texture& destination, const Material& material)>;

    [[nodiscard]] static std::shared_ptr<Shader> Create(std::string name, std::vector<ShaderProperty> properties = {},
                                                        ImageFunction image = {});
    // A built-in or registered shader by name; nullptr when there is none (no message: callers test it).
    [[nodiscard]] static std::shared_ptr<Shader> Find(std::string_view name);
    // Makes `shader` findable by its name (replacing one of the same name).
    static void Register(std::shared_ptr<Shader> shader);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::vector<ShaderProperty>& Properties() const noexcept { return properties_; }
    [[nodiscard]] const ShaderProperty* FindProperty(std::string_view name) const noexcept;
    [[nodiscard]] bool HasProperty(std::string_view name) const noexcept { return FindProperty(name) != nullptr; }
    // Empty for shaders that only steer the host's drawing.
    [[nodiscard]] const ImageFunction& Image() const noexcept { return image_; }

private:
    Shader() = default;
    std::string name_;
    std::vector<ShaderProperty> properties_;
    ImageFunction image_;
};

}  // namespace Host
