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
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(canvas_.renderer);
    }
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool BeginFrame(int width, int height) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(canvas_.renderer, &w, &h) != 0 || w < 1 || h < 1) return false;
        context_.drawableWidth = w;
        context_.drawableHeight = h;
        (void)width;
        (void)height;
        if (context_.logicalWidth > 0 && context_.logicalHeight > 0) return BeginLogicalFrame(w, h);
        // The runner keeps the screen size equal to the drawable size; should they differ for a
        // frame (a resize in between), the frame is drawn at the screen's size in the corner.
        canvas_.width = w;
        canvas_.height = h;
        context_.view = {0, 0, w, h};
        return true;
    }
    SdlCanvas& Canvas() override { return canvas_; }
    // With a kept aspect this runs while the frame texture is still the target, so it reads the frame
    // at its logical size, bars excluded.
    bool ReadFrame(Texture& out) override { return ReadCanvas(canvas_, out); }
    void Present() override {
        if (drawingToFrame_) {
            SDL_SetRenderTarget(canvas_.renderer, nullptr);
            SDL_SetRenderDrawColor(canvas_.renderer, 0, 0, 0, 255);
            SDL_RenderClear(canvas_.renderer);
            SDL_RenderCopy(canvas_.renderer, frame_, nullptr, &context_.view);
            drawingToFrame_ = false;
        }
        SDL_RenderPresent(canvas_.renderer);
        EndCanvasFrame(canvas_);
    }
    [[nodiscard]] bool Headless() const noexcept override { return false; }
    [[nodiscard]] const char* Name() const noexcept override {
        return accelerated_ ? "window" : "window (software)";
    }

private:
    // The frame is drawn into a texture of the logical size, then scaled into the letterbox rect.
    bool BeginLogicalFrame(int w, int h) {
        const int lw = context_.logicalWidth, lh = context_.logicalHeight;
        if (!frame_ || frameWidth_ != lw || frameHeight_ != lh) {
            if (frame_) SDL_DestroyTexture(frame_);
            frame_ =
                SDL_CreateTexture(canvas_.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, lw, lh);
            frameWidth_ = lw;
            frameHeight_ = lh;
            if (!frame_) {
                Log::Error(std::string("Window: cannot make the frame texture: ") + SDL_GetError());
                context_.logicalWidth = context_.logicalHeight =
                    0;  // draw straight into the window from now on
                canvas_.width = w;
                canvas_.height = h;
                return true;
            }
            SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        }
        if (SDL_SetRenderTarget(canvas_.renderer, frame_) != 0) return false;
        drawingToFrame_ = true;
        canvas_.width = lw;
        canvas_.height = lh;
        context_.view = FitRect(lw, lh, w, h);
        return true;
    }

    WindowContext& context_;
    SdlCanvas canvas_;
    bool accelerated_;
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool drawingToFrame_ = false;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeWindowBackend(WindowContext& context) {
    bool accelerated = true;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(context.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        accelerated = false;
        renderer = SDL_CreateRenderer(context.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Log::Error(std::string("Window: cannot make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::make_unique<WindowBackend>(context, renderer, accelerated);
}

}  // namespace Host::detail
