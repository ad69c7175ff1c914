/*
 * Keeps a material's own property values in a flat list keyed by name and kind, layered over the
 * defaults its shader declares. Setters go through Slot, which finds or creates an entry; getters
 * look for an entry first, and the colour, float and vector ones then fall back to the shader
 * through Read. Reading never creates an entry, so an unset property keeps following the current
 * shader's default.
 */
#include "host/render/material.h"

#include "host/core/log.h"
#include "host/render/shader.h"
#include "host/render/texture.h"

namespace Host {

namespace {
// Takes an int because Material::Kind is private to the class. The cases repeat the order of that
// enum (Color 0, Float 1, Vector 2, Texture 3), so reordering it means changing them too.
ShaderPropertyType ToShaderType(int kind) {
    switch (kind) {
        case 0: return ShaderPropertyType::Color;
        case 1: return ShaderPropertyType::Float;
        case 2: return ShaderPropertyType::Vector;
        default: return ShaderPropertyType::Texture;
    }
}
}  // namespace

// The shader's name is taken only here; a later SetShader changes neither the name nor the values
// already set.
Material::Material(std::shared_ptr<Host::Shader> shader) : shader_(std::move(shader)) {
    if (shader_) name_ = shader_->Name();
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<Host::Shader> shader) {
    return std::make_shared<Material>(std::move(shader));
}

const Material::Value* Material::Find(std::string_view name, Kind kind) const noexcept {
    for (const auto& v : values_)
        if (v.kind == kind && v.name == name) return &v;
    return nullptr;
}

// The reference points into `values_` and may dangle once another slot is added, so callers write
// through it at once. The same name can hold one slot per kind.
Material::Value& Material::Slot(std::string_view name, Kind kind) {
    for (auto& v : values_)
        if (v.kind == kind && v.name == name) return v;
    Value& v = values_.emplace_back();
    v.name = std::string(name);
    v.kind = kind;
    // A slot the shader declares starts from the shader's default.
    if (const ShaderProperty* p = shader_ ? shader_->FindProperty(name) : nullptr) {
        if (p->type == ShaderPropertyType::Color) v.v = {p->color.r, p->color.g, p->color.b, p->color.a};
        if (p->type == ShaderPropertyType::Float) v.v = {p->value, 0, 0, 0};
        if (p->type == ShaderPropertyType::Vector) v.v = p->vector;
    }
    return v;
}

// Kind is ignored here: after SetFloat("x", 1) this answers true for "x", though GetColor("x") can
// still fail.
bool Material::HasProperty(std::string_view name) const noexcept {
    for (const auto& v : values_)
        if (v.name == name) return true;
    return shader_ && shader_->HasProperty(name);
}

bool Material::Read(std::string_view name, Kind kind, const char* what, Vector4& out) const {
    if (const Value* v = Find(name, kind)) {
        out = v->v;
        return true;
    }
    if (const ShaderProperty* p = shader_ ? shader_->FindProperty(name) : nullptr) {
        // A default counts only when its declared type matches the kind asked for; a float
        // property read as a colour ends in the error below.
        if (p->type == ToShaderType(static_cast<int>(kind))) {
            if (kind == Kind::Color) out = {p->color.r, p->color.g, p->color.b, p->color.a};
            if (kind == Kind::Float) out = {p->value, 0, 0, 0};
            if (kind == Kind::Vector) out = p->vector;
            return true;
        }
    }
    Log::Error("Material '" + name_ + "' has no " + what + " property '" + std::string(name) + "'.");
    out = {};
    return false;
}

Color Material::GetColor(std::string_view name) const {
    Vector4 v;
    Read(name, Kind::Color, "colour", v);
    return Host::Color(v);
}

void Material::SetColor(std::string_view name, Host::Color color) {
    Slot(name, Kind::Color).v = {color.r, color.g, color.b, color.a};
}

float Material::GetFloat(std::string_view name) const {
    Vector4 v;
    Read(name, Kind::Float, "float", v);
    return v.x;
}

void Material::SetFloat(std::string_view name, float value) {
    Slot(name, Kind::Float).v = {value, 0, 0, 0};
}

Vector4 Material::GetVector(std::string_view name) const {
    Vector4 v;
    Read(name, Kind::Vector, "vector", v);
    return v;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    Slot(name, Kind::Vector).v = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    // A slot made by setting only the offset or scale holds a null texture, which is returned
    // without a message. So is null for a texture the shader declares but nobody set.
    if (const Value* v = Find(name, Kind::Texture)) return v->texture;
    const ShaderProperty* p = shader_ ? shader_->FindProperty(name) : nullptr;
    if (!p || p->type != ShaderPropertyType::Texture)
        Log::Error("Material '" + name_ + "' has no texture property '" + std::string(name) + "'.");
    return nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

// Unset slots answer the same neutral values a new slot starts with, offset 0 and scale 1, and
// nothing is logged.
Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Value* v = Find(name, Kind::Texture);
    return v ? v->offset : Vector2{0, 0};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Slot(name, Kind::Texture).offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const Value* v = Find(name, Kind::Texture);
    return v ? v->scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Slot(name, Kind::Texture).scale = scale;
}

// Same lookup order as GetColor, but a missing "_Color", or one of another kind, quietly gives
// white.
Color Material::TintOrWhite() const noexcept {
    if (const Value* v = Find("_Color", Kind::Color)) return Host::Color(v->v);
    if (const ShaderProperty* p = shader_ ? shader_->FindProperty("_Color") : nullptr)
        if (p->type == ShaderPropertyType::Color) return p->color;
    return Host::Color::White();
}

}  // namespace Host
