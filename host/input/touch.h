#pragma once
// Touch: one finger on the screen during one frame.

#include "host/math/vector2.h"

namespace Host {

// The life of a finger, one value per frame: Began on the frame it lands, then Moved on frames in
// which it moved and Stationary on the others, then Ended (lifted) or Canceled (the system took the
// touch away) for exactly one frame, after which the finger is no longer reported.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;         // stable for the life of the finger; reused after it lifts
    Vector2 position{};       // screen pixels, origin bottom-left, y up
    Vector2 deltaPosition{};  // movement since the previous frame, pixels
    TouchPhase phase = TouchPhase::Began;
    float deltaTime = 0.0f;  // real seconds since the finger last changed
    int tapCount = 0;        // 1 for a single tap, 2 for a quick second tap at the same spot, ...
};

}  // namespace Host
