#pragma once
// InterpolationOptions: the timing and easing settings a designer fills in once and applies to a tween
// with Interpolable::SetOptions (which copies them without clamping).
//
//   InterpolationOptions options;
//   options.SetDelay(0.5f).SetEase(EaseTypes::BackOut);
//
// A plain value: copies are independent, the curve included.

#include <cstdint>
#include <optional>

#include "tween/animation_curve.h"
#include "tween/ease_types.h"
#include "tween/loop_types.h"

namespace OrvaneEngine::Interpolations {

struct InterpolationOptions {
    float delay = 0.0f;           // start delay, real-time seconds
    std::int32_t repeat = 0;      // extra cycles after the first; -1 repeats forever
    float repeatInterval = 0.0f;  // real-time seconds between cycles
    LoopTypes repeatType = LoopTypes::Restart;
    EaseTypes ease = EaseTypes::Linear;
    std::optional<Host::AnimationCurve> curve;  // the custom easing, used when `ease` is Custom

    [[nodiscard]] float Delay() const noexcept { return delay; }
    [[nodiscard]] std::int32_t Repeat() const noexcept { return repeat; }
    [[nodiscard]] float RepeatInterval() const noexcept { return repeatInterval; }
    [[nodiscard]] LoopTypes RepeatType() const noexcept { return repeatType; }
    [[nodiscard]] EaseTypes Ease() const noexcept { return ease; }
    [[nodiscard]] const std::optional<Host::AnimationCurve>& Curve() const noexcept { return curve; }

    // Fluent setters:
    //   InterpolationOptions o;
    //   o.SetRepeat(2).SetRepeatType(LoopTypes::Reverse);
    InterpolationOptions& SetDelay(float value) noexcept {
        delay = value;
        return *this;
    }
    InterpolationOptions& SetRepeat(std::int32_t value) noexcept {
        repeat = value;
        return *this;
    }
    InterpolationOptions& SetRepeatInterval(float value) noexcept {
        repeatInterval = value;
        return *this;
    }
    InterpolationOptions& SetRepeatType(LoopTypes value) noexcept {
        repeatType = value;
        return *this;
    }
    InterpolationOptions& SetEase(EaseTypes value) noexcept {
        ease = value;
        return *this;
    }
    InterpolationOptions& SetCurve(std::optional<Host::AnimationCurve> value) {
        curve = std::move(value);
        return *this;
    }
};

}  // namespace OrvaneEngine::Interpolations
