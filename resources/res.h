#pragma once
// Res: the kind of a catalogue resource. Positive values are host asset kinds, negative values plain
// value kinds (texts, booleans, colours, integers, XML documents), 0 no kind.
//
//   for (Res kind : AllRes()) Log(ResName(kind));   // "AnimationClip" ... "Texture2D", "String" ...
//   "XmlDocument"
//
// The values are stored with the catalogues and generated code refers to the names, so neither may
// change.

#include <cstdint>
#include <span>
#include <string_view>

namespace OrvaneEngine::ResourceManagement {

enum class Res : int32_t {
    None = 0,
    String = -5,
    Boolean = -4,
    Color = -3,
    Int32 = -2,
    XmlDocument = -1,
    AnimationClip = 1,
    AudioClip = 2,
    Font = 3,
    GameObject = 4,
    GUISkin = 5,
    Material = 6,
    Mesh = 7,
    PhysicMaterial = 8,
    PhysicsMaterial2D = 9,
    Shader = 10,
    Sprite = 11,
    TextAsset = 12,
    Texture2D = 13,
};

// Orders kinds by their value read as an unsigned 32-bit number: None, the asset kinds 1 to 13, then
// the value kinds -5 to -1. This is the order in which kinds are listed everywhere in the catalogue.
struct ResOrder {
    [[nodiscard]] constexpr bool operator()(Res a, Res b) const noexcept {
        return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
    }
};

// Every kind but None, in ResOrder.
[[nodiscard]] std::span<const Res> AllRes() noexcept;
// "AnimationClip", "XmlDocument", ...; "None" for None and "" for a value outside the enumeration.
[[nodiscard]] std::string_view ResName(Res res) noexcept;
[[nodiscard]] constexpr bool IsAssetRes(Res res) noexcept {
    return static_cast<int32_t>(res) > 0;
}
[[nodiscard]] constexpr bool IsValueRes(Res res) noexcept {
    return static_cast<int32_t>(res) < 0;
}

}  // namespace OrvaneEngine::ResourceManagement
