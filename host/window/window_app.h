#pragma once
// WindowApp: runs a program's frames for a player, in a resizable SDL2 window, or headless when
// asked to or when there is no display.
//
//   Host::Engine engine;
//   ... build the scene ...
//   Host::WindowOptions options;
//   options.frames = 600;                       // 0: until the window closes or the game quits
//   return Host::WindowApp::Run(engine, options);
//
// In a window: SDL's mouse, touch and key events feed the input system, the screen size follows the
// window, each frame is stepped with the real time that passed and paced to
// Application::TargetFrameRate() (60 when it is not set), and the render system draws into the
// window. Headless: each frame is stepped with 1 / target frame rate, drawn off screen, and no
// window or device is touched. When a window was wanted but no display answers, the program says so
// on stdout and runs headless.

#include <functional>
#include <string>

namespace Host {

class Engine;

struct WindowOptions {
    std::string title = "Tavrel";
    int width = 720;  // window size in pixels (the screen size when headless)
    int height = 1280;
    bool headless = false;
    // Frames to run; 0 runs until quit (headless: at most kHeadlessDefaultFrames).
    int frames = 0;
    // When set, the last frame is written there as a PNG.
    std::string screenshot;
    // Window only. Frames are drawn at width x height whatever the window's size, and shown scaled
    // into it, centred, with black bars where the window's shape differs; pointer and touch positions
    // are mapped back into the frame. Screen::Width()/Height() stay width x height.
    bool keepAspect = false;
    // Window only. The window opens scaled down (keeping its shape) to fit the display's usable area
    // when width x height would not.
    bool fitToDisplay = false;
    // Window only. F11 toggles between the window and fullscreen at the desktop's resolution.
    bool fullscreenKey = false;
    // Asked after every frame (both paths); true ends the run there.
    std::function<bool()> stop;
    // Window only. When set, gives the length of the next frame from the real time that passed (a
    // replay steps the lengths it recorded); called between frames, so it may notify the engine.
    std::function<float(float realSeconds)> frameSeconds;
    // Window only. The window's pointer, touch, key and focus events are not fed to the game (a
    // replay feeds its own); closing the window still ends the run.
    bool ignoreInput = false;
    // Called once it is known where the frames run (true: in a window), before the first frame;
    // a program opens its audio device or scripts its input here.
    std::function<void(bool inWindow)> onStart;
};

class WindowApp {
public:
    static constexpr int kHeadlessDefaultFrames = 600;

    // Runs the frames; answers the process exit code (0, or 1 when the screenshot could not be
    // written: the reason is on stderr).
    static int Run(Engine& engine, const WindowOptions& options);
    // True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
    [[nodiscard]] static bool DisplayNamed();
    // True when the last Run drew into a window.
    [[nodiscard]] static bool RanInWindow() noexcept;
    // True while the window has the input focus (always true headless); a recorder reads it.
    [[nodiscard]] static bool Focused() noexcept;
    // The window size that fits `width` x `height` into a usable display area of `areaWidth` x
    // `areaHeight`, keeping its shape (unchanged when it fits already).
    static void FitSize(int& width, int& height, int areaWidth, int areaHeight) noexcept;
};

}  // namespace Host
