#pragma once
// Screen: the size and orientation of the display the game draws to, in pixels.
//
// The window backend sets it when the window opens or is resized; headless runs and tests set it
// themselves. Screen coordinates have their origin at the bottom-left corner, y growing upwards.

namespace Host {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    [[nodiscard]] static int Width() noexcept;
    [[nodiscard]] static int Height() noexcept;
    [[nodiscard]] static float Dpi() noexcept;
    // Portrait when taller than wide, LandscapeLeft otherwise, unless set explicitly.
    [[nodiscard]] static ScreenOrientation Orientation() noexcept;
    static void SetOrientation(ScreenOrientation orientation) noexcept;
    // Non-positive sizes are refused (the size stays).
    static void SetSize(int width, int height) noexcept;
    static void SetDpi(float dpi) noexcept;
    // Back to the defaults: 720 x 1280 (a phone held upright), 160 dpi, orientation from the size.
    static void Reset() noexcept;
};

}  // namespace Host
