#pragma once
// The smoke scene: a small scene that exercises the host from end to end until the game's own
// scenes take over. A camera, sprites that circle and spin, a particle burst, a line, a trail, a
// world text, and a screen canvas with a title and a button that changes colour (and beeps) when
// clicked.

#include "host/math/vector2.h"

namespace App {

class SmokeScene {
public:
    static constexpr const char* kName = "Smoke";
    // Registers the scene with the scene manager.
    static void Register();
    // The button's centre in screen pixels on the current screen (for scripted clicks).
    [[nodiscard]] static Host::Vector2 ButtonCentre();
    // Clicks of the button since the scene was built.
    [[nodiscard]] static int Clicks();
};

}  // namespace App
