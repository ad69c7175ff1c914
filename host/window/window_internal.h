#pragma once
// Internal: the window backend's pieces. The state of the open window is one context struct; the
// render backend draws through its renderer; events reach the input system through one function.

#include <SDL.h>

#include <memory>

#include "host/render/render_backend_internal.h"

namespace Host {
class Engine;
}

namespace Host::detail {

struct WindowContext {
    SDL_Window* window = nullptr;  // owned by the runner
    bool quit = false;             // the window was closed
    bool focused = true;
    bool fullscreenKey = false;  // F11 toggles fullscreen
    int drawableWidth = 0;
    int drawableHeight = 0;
    // Kept aspect: frames are drawn at logicalWidth x logicalHeight (0: the drawable size) and shown
    // in `view`, the largest rect of that shape centred in the drawable area (pixels, y down).
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_Rect view{0, 0, 0, 0};
    float pixelsPerPoint = 1;  // drawable pixels per window point (above 1 on high-density screens)
};

// Between the window and fullscreen at the desktop's resolution.
void ToggleFullscreen(SDL_Window* window);

// The letterbox rect of a logical size inside a drawable size (both in pixels).
[[nodiscard]] SDL_Rect FitRect(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight);

// A render backend drawing into the window through an SDL renderer (accelerated when possible,
// SDL's software renderer otherwise). Null, with a message, when neither can be made.
[[nodiscard]] std::unique_ptr<RenderBackend> MakeWindowBackend(WindowContext& context);

// Hands one SDL event to the engine: pointer, touch and key events to its input system, focus
// changes as application pauses, a close request to `context.quit`.
void FeedEvent(const SDL_Event& event, Engine& engine, WindowContext& context);

}  // namespace Host::detail
