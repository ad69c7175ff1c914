/*
 * Lists the resource kinds and turns a kind into its printable name. One constexpr table feeds
 * both: the kind list is copied out of it at compile time and the name lookup scans it, so the two
 * cannot drift apart.
 */
#include "resources/res.h"

#include <array>

namespace OrvaneEngine::ResourceManagement {

namespace {

struct NamedRes {
    Res res;
    std::string_view name;
};

// Every kind but None, in ResOrder.
constexpr std::array<NamedRes, 18> kNamed = {{
    {Res::AnimationClip, "AnimationClip"},
    {Res::AudioClip, "AudioClip"},
    {Res::Font, "Font"},
    {Res::GameObject, "GameObject"},
    {Res::GUISkin, "GUISkin"},
    {Res::Material, "Material"},
    {Res::Mesh, "Mesh"},
    {Res::PhysicMaterial, "PhysicMaterial"},
    {Res::PhysicsMaterial2D, "PhysicsMaterial2D"},
    {Res::Shader, "Shader"},
    {Res::Sprite, "Sprite"},
    {Res::TextAsset, "TextAsset"},
    {Res::Texture2D, "Texture2D"},
    {Res::String, "String"},
    {Res::Boolean, "Boolean"},
    {Res::Color, "Color"},
    {Res::Int32, "Int32"},
    {Res::XmlDocument, "XmlDocument"},
}};

// Takes its length and order from kNamed, so a kind added there appears here too. A table with
// fewer rows than its declared size would end in None entries.
constexpr std::array<Res, kNamed.size()> kAllRes = [] {
    std::array<Res, kNamed.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = kNamed[i].res;
    return all;
}();

}  // namespace

std::span<const Res> AllRes() noexcept {
    return kAllRes;
}

std::string_view ResName(Res res) noexcept {
    if (res == Res::None) return "None";
    for (const NamedRes& named : kNamed)
        if (named.res == res) return named.name;
    return "";
}

}  // namespace OrvaneEngine::ResourceManagement
