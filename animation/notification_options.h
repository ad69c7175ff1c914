#pragma once
// NotificationOptions: how pop-up notifications enter and how long they stay, made once by the caller
// and shared by every notification it creates.
//
//   NotificationOptions options;
//   options.SetEntryDuration(0.5f).SetCloseDelay(1.0f);
//   QuickNotificationManager::CreateScalableNotication("Notification", options, 1.5f);
//
// A notification reads the options when it is created: changing them later changes only the
// notifications created afterwards.

#include <optional>

#include "tween/interpolation_options.h"

namespace OrvaneEngine::Interpolations {

// The record type under another name: inside NotificationOptions its own name is taken by the accessor.
using EntryInterpolationOptions = InterpolationOptions;

class NotificationOptions {
public:
    NotificationOptions() = default;

    // When set, applied to the entry tween once it is built (delay, repeats, loop type, ease, curve).
    [[nodiscard]] const std::optional<EntryInterpolationOptions>& InterpolationOptions() const noexcept {
        return mInterpolationOptions;
    }
    NotificationOptions& SetInterpolationOptions(std::optional<EntryInterpolationOptions> options) {
        mInterpolationOptions = std::move(options);
        return *this;
    }
    // Seconds of the entry animation (scale-up or fade-in).
    [[nodiscard]] float EntryDuration() const noexcept { return mEntryDuration; }
    NotificationOptions& SetEntryDuration(float seconds) noexcept {
        mEntryDuration = seconds;
        return *this;
    }
    // Seconds of game time between the end of the entry and the return to the pool.
    [[nodiscard]] float CloseDelay() const noexcept { return mCloseDelay; }
    NotificationOptions& SetCloseDelay(float seconds) noexcept {
        mCloseDelay = seconds;
        return *this;
    }

private:
    std::optional<EntryInterpolationOptions> mInterpolationOptions;
    float mEntryDuration = 0.0f;
    float mCloseDelay = 0.0f;
};

}  // namespace OrvaneEngine::Interpolations
