#pragma once
// PointerEventData: what the EventSystem tells a control about the pointer.

#include "host/math/vector2.h"

namespace Host {

struct PointerEventData {
    Vector2 position{};       // screen pixels, y up
    Vector2 pressPosition{};  // where the button went down
    Vector2 delta{};          // movement since the previous frame
    int button = 0;           // 0 primary, 1 secondary, 2 middle
};

}  // namespace Host
