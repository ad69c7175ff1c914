#pragma once
// Internal: what the render system needs of a place to draw, and the drawing code they share.
//
// Every backend draws through an SDL_Renderer: the headless one through SDL's software renderer into
// an off-screen surface (headless_backend.cpp), the window one through the window's renderer
// (host/window/window_backend.cpp). The commands of a DrawList are executed by one function over one
// context struct (sdl_canvas.cpp), so both show the same pixels. Where the canvas has the software
// surface at hand, triangles are drawn into its pixels directly (software_raster.cpp), as SDL's
// software renderer would draw them but several times sooner.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/math/color.h"
#include "host/math/rect.h"
#include "host/math/vector2.h"

namespace Host {
class DrawList;
class Texture;
}

namespace Host::detail {

// The state of drawing into one SDL_Renderer: its size and the device copies of the textures and
// text lines drawn lately. Entries unused for a while are freed at the end of a frame.
struct SdlCanvas {
    SDL_Renderer* renderer = nullptr;  // not owned
    // The software renderer's target, not owned; null for a window. When set, triangles are drawn
    // into its pixels here instead of through SDL_RenderGeometry.
    SDL_Surface* surface = nullptr;
    // An SDL draw may be waiting in the renderer's queue: it must be flushed before pixels are
    // written directly, or it would land over them.
    bool sdlQueued = false;
    int width = 0;                     // target size in pixels
    int height = 0;
    std::uint64_t frame = 0;

    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        // Every pixel has alpha 255: drawn at full alpha it replaces what is under it, so it is
        // copied without blending (SDL's blend loops cost several times a plain copy).
        bool opaque = false;
        // The pixels in ARGB8888, rows packed, kept for canvases with a surface (their own triangles
        // sample them); empty otherwise.
        std::vector<Uint32> pixels;
    };
    std::unordered_map<std::uint64_t, CachedTexture> textures;  // by Texture::Id
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> texts;  // by font id, size and line
    std::string keyScratch;
    std::vector<SDL_Vertex> vertexScratch;
    std::vector<SDL_Rect> clips;
};

// Draws `list` over what the canvas holds; `origin` (pixels) is subtracted from every position.
void DrawCommands(SdlCanvas& canvas, const DrawList& list, Vector2 origin = {0, 0});
// Fills `area` (screen pixels, y up; the whole target when null) with `color`, replacing what was there.
void ClearCanvas(SdlCanvas& canvas, Color color, const Rect* area = nullptr);
// Frees cache entries unused for some frames; call once per frame.
void EndCanvasFrame(SdlCanvas& canvas);
// Frees every cached device texture (before the renderer goes).
void ReleaseCanvas(SdlCanvas& canvas);
// Reads the target's pixels into `out` (resized to the target).
bool ReadCanvas(SdlCanvas& canvas, Texture& out);
// The device copy of `texture`, uploaded when it changed; null when SDL cannot make one.
const SdlCanvas::CachedTexture* DeviceTexture(SdlCanvas& canvas, const Texture& texture);

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Makes the target `width` x `height` and opens a frame; false when nothing can be drawn.
    virtual bool BeginFrame(int width, int height) = 0;
    [[nodiscard]] virtual SdlCanvas& Canvas() = 0;
    // Copies the frame drawn last into `out`; false when this backend cannot.
    virtual bool ReadFrame(Texture& out) = 0;
    // Shows the frame (windows) or keeps it (headless).
    virtual void Present() = 0;
    [[nodiscard]] virtual bool Headless() const noexcept = 0;
    [[nodiscard]] virtual const char* Name() const noexcept = 0;
};

// A software surface with its renderer: the headless frame and the cameras' off-screen images.
class SoftwareTarget {
public:
    SoftwareTarget() = default;
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // Makes the surface `width` x `height` (kept when the size is the same); false (with a
    // message) when SDL cannot.
    bool Resize(int width, int height);
    [[nodiscard]] SdlCanvas& Canvas() noexcept { return canvas_; }
    [[nodiscard]] bool Valid() const noexcept { return surface_ != nullptr; }
    bool Read(Texture& out);

private:
    void Release();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlCanvas canvas_;
};

[[nodiscard]] std::unique_ptr<RenderBackend> MakeHeadlessBackend();

}  // namespace Host::detail
