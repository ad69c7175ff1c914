#pragma once
// MinMax: a float range, in whatever unit its user gives it (seconds for wave intervals and
// animation times, key indices for the localization editor's paging).
//
//   OrvaneEngine::MinMax interval{0.5f, 1.5f};
//   float span = interval.max - interval.min;

namespace OrvaneEngine {

struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    friend constexpr bool operator==(const MinMax&, const MinMax&) noexcept = default;
};

}  // namespace OrvaneEngine
