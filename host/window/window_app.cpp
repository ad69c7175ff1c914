/*
 * Runs the engine's frame loop in an SDL window, or without one when headless is asked for or a
 * step of opening the window fails. Each windowed frame takes in events, updates the screen size,
 * measures the elapsed time, steps the engine and sleeps off the remainder. Both paths call
 * onStart before the first step, save the optional screenshot after the last one, notify the
 * engine of quitting and return the screenshot's result as the exit code.
 */
#include "host/window/window_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/input/input_system.h"
#include "host/input/screen.h"
#include "host/platform/application.h"
#include "host/render/render_system.h"
#include "host/window/window_internal.h"

namespace Host {

namespace {

// Reset at the start of Run and set only once a window and its backend exist, so a fallback to
// headless leaves it false; the value stays readable after Run returns.
bool gRanInWindow = false;
bool gFocused = true;

float FrameSeconds() {
    const int fps = Application::TargetFrameRate();
    // A target of 30 gives about 0.033 s; zero or a negative target counts as 60, which also
    // avoids dividing by zero.
    return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

bool QuitWanted(const Engine& engine) {
    return engine.QuitRequested() || Application::IsQuitRequested();
}

// Answers an exit code: 0 when no path is given or the file was written, 1 when writing failed.
int SaveScreenshot(RenderSystem& render, const std::string& path) {
    if (path.empty()) return 0;
    std::string error;
    if (render.SavePng(path, &error)) {
        std::printf("Screenshot written to %s\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "Could not write the screenshot %s: %s\n", path.c_str(), error.c_str());
    return 1;
}

bool StopWanted(const WindowOptions& options) {
    return options.stop && options.stop();
}

int RunHeadless(Engine& engine, const WindowOptions& options) {
    Screen::SetSize(std::max(options.width, 1), std::max(options.height, 1));
    RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
    // A headless run is always bounded: without a positive frame count it uses the default, as
    // there is no window to close.
    const int frames = options.frames > 0 ? options.frames : WindowApp::kHeadlessDefaultFrames;
    if (options.onStart) options.onStart(false);
    for (int i = 0; i < frames && !QuitWanted(engine); ++i) {
        // Headless steps use the nominal frame time instead of a clock and do not sleep, so the
        // run goes as fast as the engine can step.
        engine.Step(FrameSeconds());
        if (StopWanted(options)) break;
    }
    const int code = SaveScreenshot(render, options.screenshot);
    engine.NotifyQuit();
    return code;
}

}  // namespace

bool WindowApp::DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as not set.
    return (x11 && *x11) || (wayland && *wayland);
}

bool WindowApp::RanInWindow() noexcept {
    return gRanInWindow;
}

bool WindowApp::Focused() noexcept {
    return gFocused;
}

// Only shrinks, keeping the proportions up to integer rounding; sizes that fit, and any size below
// 1, are left alone.
void WindowApp::FitSize(int& width, int& height, int areaWidth, int areaHeight) noexcept {
    if (width < 1 || height < 1 || areaWidth < 1 || areaHeight < 1) return;
    if (width <= areaWidth && height <= areaHeight) return;
    // Scale by the tighter of the two limits, in integers (long long: no overflow for any screen).
    if (static_cast<long long>(width) * areaHeight > static_cast<long long>(height) * areaWidth) {
        // 1920x1080 in an area of 1280x1000 is limited by width: 1080 * 1280 / 1920 = 720, giving
        // 1280x720. The minimum of 1 keeps a very thin shape from vanishing.
        height = std::max(1, static_cast<int>(static_cast<long long>(height) * areaWidth / width));
        width = areaWidth;
    } else {
        // 1080x1920 in an area of 1920x1040 is limited by height: 1080 * 1040 / 1920 = 585, giving
        // 585x1040.
        width = std::max(1, static_cast<int>(static_cast<long long>(width) * areaHeight / height));
        height = areaHeight;
    }
}

int WindowApp::Run(Engine& engine, const WindowOptions& options) {
    gRanInWindow = false;
    gFocused = true;
    if (options.headless) return RunHeadless(engine, options);
    if (!DisplayNamed()) {
        std::printf("No display available (DISPLAY and WAYLAND_DISPLAY are not set); running headless.\n");
        return RunHeadless(engine, options);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("No display available (%s); running headless.\n", SDL_GetError());
        return RunHeadless(engine, options);
    }
    // When no display answers, SDL falls back to drivers that show nothing; a window there would
    // run the game unseen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // With SDL_VIDEODRIVER set, such a driver was chosen on purpose and the windowed path goes on.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        std::printf("No display available (only SDL's %s video driver started); running headless.\n",
                    driver.c_str());
        // SDL counts subsystem starts, so each exit after the successful start above needs one
        // matching quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RunHeadless(engine, options);
    }
    detail::WindowContext context;
    // The requested size is kept apart from the window size: with keepAspect, a window shrunk to
    // 585x1040 still gives the game a 1080x1920 screen.
    const int frameWidth = std::max(options.width, 1), frameHeight = std::max(options.height, 1);
    int width = frameWidth, height = frameHeight;
    SDL_Rect usable{};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        FitSize(width, height, usable.w, usable.h);
    }
    context.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context.fullscreenKey = options.fullscreenKey;
    if (options.keepAspect) {
        context.logicalWidth = frameWidth;
        context.logicalHeight = frameHeight;
    }
    if (!context.window) {
        std::printf("No window could be opened (%s); running headless.\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RunHeadless(engine, options);
    }
    std::unique_ptr<detail::RenderBackend> backend = detail::MakeWindowBackend(context);
    if (!backend) {
        std::printf("No renderer for the window; running headless.\n");
        // The window has to go before the video subsystem that made it is shut down.
        SDL_DestroyWindow(context.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RunHeadless(engine, options);
    }
    gRanInWindow = true;
    RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
    render.SetBackend(std::move(backend));
    render.SetKeepFrames(!options.screenshot.empty());
    InputSystem& input = engine.GetOrAddSystem<InputSystem>();
    input.SetMousePresent(true);
    input.SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    if (options.onStart) options.onStart(true);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frame = 0;
    // A frame count of zero or less means no limit.
    while (!context.quit && !QuitWanted(engine) && (options.frames <= 0 || frame < options.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Events are still drained here but not passed to FeedEvent, so closing the window and
            // F11 are handled on the spot.
            if (options.ignoreInput) {
                if (event.type == SDL_QUIT) context.quit = true;
                // F11 still toggles: it changes the window, not the game.
                if (event.type == SDL_KEYDOWN && options.fullscreenKey && event.key.keysym.sym == SDLK_F11 &&
                    !event.key.repeat)
                    detail::ToggleFullscreen(context.window);
                continue;
            }
            detail::FeedEvent(event, engine, context);
        }
        gFocused = context.focused;
        // A close seen among the events ends the loop without stepping another frame.
        if (context.quit) break;
        int w = 0, h = 0, points = 0, ignored = 0;
        SDL_GetWindowSizeInPixels(context.window, &w, &h);
        SDL_GetWindowSize(context.window, &points, &ignored);
        // A window 800 points wide with 1600 pixels gives 2. This comes before the logical size
        // replaces w, since the ratio concerns the real window.
        if (points > 0 && w > 0) context.pixelsPerPoint = static_cast<float>(w) / static_cast<float>(points);
        if (context.logicalWidth > 0) {
            w = context.logicalWidth;
            h = context.logicalHeight;
        }
        // A zero size is ignored, and an unchanged one does not set the screen again.
        if (w > 0 && h > 0 && (w != Screen::Width() || h != Screen::Height())) Screen::SetSize(w, h);

        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a debugger) counts as one slow frame, not as a jump.
        float dt = std::min(static_cast<float>(static_cast<double>(now - last) / frequency), 0.25f);
        last = now;
        // The hook receives the capped time, and what it returns is used without a further cap.
        if (options.frameSeconds) dt = options.frameSeconds(dt);
        engine.Step(dt);
        ++frame;
        if (StopWanted(options)) break;

        // Pacing: sleep away what is left of this frame's share of a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        const double left = static_cast<double>(FrameSeconds()) - spent;
        // At 60 frames per second, 10 ms of work leaves about 6.67 ms and sleeps 6; the fraction
        // is dropped, and a remainder of 1 ms or less is not slept.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    // The screenshot and the quit notice come first, while the backend and the window still exist.
    const int code = SaveScreenshot(render, options.screenshot);
    engine.NotifyQuit();
    render.SetBackend(nullptr);  // the renderer goes before its window
    SDL_DestroyWindow(context.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}

}  // namespace Host
