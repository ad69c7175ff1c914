#pragma once
// Time: the current engine's frame clock.
//
// Game time is scaled by TimeScale (0 freezes it); unscaled and real time are not. Inside fixed steps
// DeltaTime is the fixed step length.

#include <cstdint>

namespace Host {

class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // values <= 0 are refused with a message
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);          // negative values are refused with a message
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Scaled seconds since start-up, at the start of this frame.
    [[nodiscard]] static float GameTime();
    [[nodiscard]] static double GameTimeAsDouble();
    [[nodiscard]] static float UnscaledTime();
    [[nodiscard]] static float FixedTime();
    // Real seconds since start-up.
    [[nodiscard]] static float RealtimeSinceStartup();
    [[nodiscard]] static double RealtimeSinceStartupAsDouble();
    [[nodiscard]] static uint64_t FrameCount();
    [[nodiscard]] static bool InFixedStep();
};

}  // namespace Host
