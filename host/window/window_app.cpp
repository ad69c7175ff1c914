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

bool gRanInWindow = false;

float FrameSeconds() {
    const int fps = Application::TargetFrameRate();
    return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

bool QuitWanted(const Engine& engine) {
    return engine.QuitRequested() || Application::IsQuitRequested();
}

int SaveScreenshot(RenderSystem& render, const std::string& path) {
    if (path.empty()) return 0;
    if (render.SavePng(path)) {
        std::printf("Screenshot written to %s\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "Could not write the screenshot %s\n", path.c_str());
    return 1;
}

int RunHeadless(Engine& engine, const WindowOptions& options) {
    Screen::SetSize(std::max(options.width, 1), std::max(options.height, 1));
    RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
    const int frames = options.frames > 0 ? options.frames : WindowApp::kHeadlessDefaultFrames;
    if (options.onStart) options.onStart(false);
    for (int i = 0; i < frames && !QuitWanted(engine); ++i) engine.Step(FrameSeconds());
    const int code = SaveScreenshot(render, options.screenshot);
    engine.NotifyQuit();
    return code;
}

}  // namespace

bool WindowApp::DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool WindowApp::RanInWindow() noexcept {
    return gRanInWindow;
}

int WindowApp::Run(Engine& engine, const WindowOptions& options) {
    gRanInWindow = false;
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
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        std::printf("No display available (only SDL's %s video driver started); running headless.\n", driver.c_str());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RunHeadless(engine, options);
    }
    detail::WindowContext context;
    context.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(options.width, 1), std::max(options.height, 1), SDL_WINDOW_RESIZABLE);
    if (!context.window) {
        std::printf("No window could be opened (%s); running headless.\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RunHeadless(engine, options);
    }
    std::unique_ptr<detail::RenderBackend> backend = detail::MakeWindowBackend(context);
    if (!backend) {
        std::printf("No renderer for the window; running headless.\n");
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
    while (!context.quit && !QuitWanted(engine) && (options.frames <= 0 || frame < options.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) detail::FeedEvent(event, engine, context);
        if (context.quit) break;
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(context.window, &w, &h);
        if (w > 0 && h > 0 && (w != Screen::Width() || h != Screen::Height())) Screen::SetSize(w, h);

        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a debugger) counts as one slow frame, not as a jump.
        const float dt = std::min(static_cast<float>(static_cast<double>(now - last) / frequency), 0.25f);
        last = now;
        engine.Step(dt);
        ++frame;

        // Pacing: sleep away what is left of this frame's share of a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        const double left = static_cast<double>(FrameSeconds()) - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    const int code = SaveScreenshot(render, options.screenshot);
    engine.NotifyQuit();
    render.SetBackend(nullptr);  // the renderer goes before its window
    SDL_DestroyWindow(context.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}

}  // namespace Host
