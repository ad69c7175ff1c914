#include "resources/res.h"

#include <array>

namespace OrvaneEngine::ResourceManagement {

namespace {

constexpr std::array<Res, 18> kAllRes = {
    Res::AnimationClip, Res::AudioClip, Res::Font,    Res::GameObject, Res::GUISkin, Res::Material,
    Res::Mesh,          Res::PhysicMaterial, Res::PhysicsMaterial2D, Res::Shader, Res::Sprite,
    Res::TextAsset,     Res::Texture2D, Res::String,  Res::Boolean,    Res::Color,   Res::Int32,
    Res::XmlDocument,
};

}  // namespace

std::span<const Res> AllRes() noexcept { return kAllRes; }

std::string_view ResName(Res res) noexcept {
    switch (res) {
        case Res::None: return "None";
        case Res::String: return "String";
        case Res::Boolean: return "Boolean";
        case Res::Color: return "Color";
        case Res::Int32: return "Int32";
        case Res::XmlDocument: return "XmlDocument";
        case Res::AnimationClip: return "AnimationClip";
        case Res::AudioClip: return "AudioClip";
        case Res::Font: return "Font";
        case Res::GameObject: return "GameObject";
        case Res::GUISkin: return "GUISkin";
        case Res::Material: return "Material";
        case Res::Mesh: return "Mesh";
        case Res::PhysicMaterial: return "PhysicMaterial";
        case Res::PhysicsMaterial2D: return "PhysicsMaterial2D";
        case Res::Shader: return "Shader";
        case Res::Sprite: return "Sprite";
        case Res::TextAsset: return "TextAsset";
        case Res::Texture2D: return "Texture2D";
    }
    return "";
}

}  // namespace OrvaneEngine::ResourceManagement
