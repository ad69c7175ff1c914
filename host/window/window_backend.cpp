// The window backend: the frame drawn through the window's SDL renderer with the same drawing code
// as the headless one.

#include "host/core/log.h"
#include "host/window/window_internal.h"

namespace Host::detail {

namespace {

class WindowBackend final : public RenderBackend {
public:
    WindowBackend(WindowContext& context, SDL_Renderer* renderer, bool accelerated)
        : context_(context), accelerated_(accelerated) {
        canvas_.renderer = renderer;
    }
    ~WindowBackend() override {
        // Device textures belong to the renderer: free them first.
        ReleaseCanvas(canvas_);
        SDL_DestroyRenderer(canvas_.renderer);
    }
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool BeginFrame(int width, int height) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(canvas_.renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
        // The runner keeps the screen size equal to the drawable size; should they differ for a
        // frame (a resize in between), the frame is drawn at the screen's size in the corner.
        canvas_.width = w;
        canvas_.height = h;
        (void)width;
        (void)height;
        context_.drawableWidth = w;
        context_.drawableHeight = h;
        return true;
    }
    SdlCanvas& Canvas() override { return canvas_; }
    bool ReadFrame(Texture& out) override { return ReadCanvas(canvas_, out); }
    void Present() override {
        SDL_RenderPresent(canvas_.renderer);
        EndCanvasFrame(canvas_);
    }
    [[nodiscard]] bool Headless() const noexcept override { return false; }
    [[nodiscard]] const char* Name() const noexcept override { return accelerated_ ? "window" : "window (software)"; }

private:
    WindowContext& context_;
    SdlCanvas canvas_;
    bool accelerated_;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeWindowBackend(WindowContext& context) {
    bool accelerated = true;
    SDL_Renderer* renderer = SDL_CreateRenderer(context.window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        accelerated = false;
        renderer = SDL_CreateRenderer(context.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Window: cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<WindowBackend>(context, renderer, accelerated);
}

}  // namespace Host::detail
