/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Lookups search the live table, so a mask built earlier does not follow a later rename.
 */
#include "host/physics/layer_mask.h"

#include <array>

#include "host/core/log.h"

namespace Host {

namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Table() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static std::array<std::string, Layers::kCount> names = DefaultNames();
    return names;
}

const std::string kNoName;

}  // namespace

void Layers::SetName(int index, std::string name) {
    if (index < 0 || index >= kCount) {
        Log::Error("Layers::SetName: a layer index must be between 0 and 31; " + std::to_string(index) +
                   " was refused.");
        return;
    }
    Table()[static_cast<size_t>(index)] = std::move(name);
}

// The reference points into the table, so a later SetName or Reset changes the text seen through
// it.
const std::string& Layers::Name(int index) {
    if (index < 0 || index >= kCount) return kNoName;
    return Table()[static_cast<size_t>(index)];
}

void Layers::Reset() {
    Table() = DefaultNames();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer is named '" + std::string(name) + "'.");
            continue;
        }
        // The shift is unsigned so that layer 31 can use the sign bit. "Default" and "Water" give
        // 1 | 16 = 17.
        mask |= static_cast<int>(1u << static_cast<unsigned>(layer));
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < Layers::kCount; ++i)
        if (table[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    return Layers::Name(layer);
}

}  // namespace Host
