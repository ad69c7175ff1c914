#pragma once
// Material: a shader and the values of its properties (colours, floats, vectors, textures with their
// offset and scale). Materials are shared through std::shared_ptr: every renderer that holds the same
// one sees its changes; Renderer::Material() gives a renderer a copy of its own.
//
// A material has a property when its shader declares it or when a value was set under that name.
// Reading a property it does not have reports it in the host log and answers the neutral value
// (transparent black, 0, no texture).
//
//   auto m = Host::Material::Create(Host::Shader::Find("Unlit/Texture"));
//   m->SetMainTextureOffset({0.5f, 0});

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/color.h"
#include "host/math/vector2.h"
#include "host/math/vector4.h"

namespace Host {

class Shader;
class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<Host::Shader> shader = nullptr);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    [[nodiscard]] static std::shared_ptr<Material> Create(std::shared_ptr<Host::Shader> shader = nullptr);
    [[nodiscard]] std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::shared_ptr<Host::Shader>& Shader() const noexcept { return shader_; }
    void SetShader(std::shared_ptr<Host::Shader> shader) { shader_ = std::move(shader); }

    [[nodiscard]] bool HasProperty(std::string_view name) const noexcept;

    // --- Colours ("_Color" is the main colour)
    [[nodiscard]] Host::Color Color() const { return GetColor("_Color"); }
    void SetColor(Host::Color color) { SetColor("_Color", color); }
    [[nodiscard]] Host::Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Host::Color color);

    // --- Numbers and vectors
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);

    // --- Textures ("_MainTex" is the main texture). Offset and scale belong to the texture slot.
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    [[nodiscard]] Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    [[nodiscard]] Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }
    [[nodiscard]] Vector2 MainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale("_MainTex", scale); }

    // The colour to draw with: "_Color" when the material has it, white otherwise (no message).
    [[nodiscard]] Host::Color TintOrWhite() const noexcept;

private:
    enum class Kind : std::uint8_t { Color, Float, Vector, Texture };
    struct Value {
        std::string name;
        Kind kind = Kind::Float;
        Vector4 v{};  // colour (r, g, b, a), float (x) or vector
        std::shared_ptr<Texture> texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    [[nodiscard]] const Value* Find(std::string_view name, Kind kind) const noexcept;
    Value& Slot(std::string_view name, Kind kind);
    // The set value, or the shader's default; false (and a message, `out` zero) when the material
    // lacks it.
    bool Read(std::string_view name, Kind kind, const char* what, Vector4& out) const;

    std::string name_;
    std::shared_ptr<Host::Shader> shader_;
    std::vector<Value> values_;
};

}  // namespace Host
