#pragma once
// Layers and layer masks. Every game object is on one of 32 layers (GameObject::Layer); a mask has bit
// n set for layer n. The names of the layers are one process-wide table, like a project setting:
//
//   Host::Layers::SetName(8, "GameItem");
//   int mask = Host::LayerMask::GetMask("GameItem");          // 1 << 8 == 256
//
// Defaults: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the rest unnamed.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Host {

class Layers {
public:
    static constexpr int kCount = 32;

    // Names layer `index` (0..31); an empty name unnames it. An index out of range is refused with a
    // message.
    static void SetName(int index, std::string name);
    // The name of layer `index`, empty when it has none or the index is out of range.
    [[nodiscard]] static const std::string& Name(int index);
    // Back to the default names.
    static void Reset();
};

struct LayerMask {
    int value = 0;

    constexpr LayerMask() noexcept = default;
    constexpr LayerMask(int mask) noexcept : value(mask) {}
    constexpr operator int() const noexcept { return value; }

    // The mask of the named layers. A name no layer has adds nothing and is reported as a warning.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    [[nodiscard]] static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // The lowest layer with that name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The layer's name; empty when it has none or `layer` is out of range.
    [[nodiscard]] static const std::string& LayerToName(int layer);
};

}  // namespace Host
