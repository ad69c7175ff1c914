#pragma once
// LoopTypes: how a repeating tween or sequence begins its next cycle.
//
// The numeric values are stored in sequence files and designer-set fields, so they never change.

#include <cstdint>
#include <optional>
#include <string_view>

namespace OrvaneEngine::Interpolations {

enum class LoopTypes : std::int32_t {
    Restart = 0,  // every cycle runs from the start value to the end value again
    Reverse = 1,  // the ends are swapped after each cycle, so the value runs back and forth
};

// "Restart" / "Reverse"; "" for a value outside 0..1.
[[nodiscard]] constexpr std::string_view ToString(LoopTypes type) noexcept {
    switch (type) {
        case LoopTypes::Restart: return "Restart";
        case LoopTypes::Reverse: return "Reverse";
    }
    return "";
}

// The exact, case-sensitive name back to its value; empty for anything else.
[[nodiscard]] constexpr std::optional<LoopTypes> ParseLoopType(std::string_view name) noexcept {
    if (name == "Restart") return LoopTypes::Restart;
    if (name == "Reverse") return LoopTypes::Reverse;
    return std::nullopt;
}

}  // namespace OrvaneEngine::Interpolations
