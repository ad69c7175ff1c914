#pragma once
// RenderSystem: draws the frame. Rendering is off until one is added to the engine:
//
//   auto& render = engine.GetOrAddSystem<Host::RenderSystem>();   // headless, sized like Screen
//   engine.Step(1.0f / 60);
//   render.SavePng("frame.png");
//
// Each frame, in order:
//   Render()   every enabled camera by depth (lowest first): clear, then the world's renderers sorted
//              by sorting layer, sorting order, then distance (farthest first), then the camera's
//              image effects; then every overlay pass by order (UI canvases register one at 100)
//   EndFrame() the immediate-mode GUI list (filled by OnGUI) over everything, then the list is
//              cleared and the frame presented (window) or kept (headless)
//
// Without a window the frame is drawn by SDL's software renderer into an off-screen surface whose
// size follows Screen::Width() x Screen::Height(); the window backend draws the same commands
// through the window's renderer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/render/draw_list.h"

namespace Host {

class Camera;
class Texture;

namespace detail {
class RenderBackend;
class SoftwareTarget;
}

// What the last frame drew; tests read it to tell "drew nothing" from "drew off screen".
struct RenderStats {
    int cameras = 0;
    int renderers = 0;  // renderers that emitted commands
    int commands = 0;   // draw commands executed, overlays and GUI included
    int overlayPasses = 0;
};

class RenderSystem : public System {
public:
    static constexpr int kUiOverlayOrder = 100;

    // Headless: SDL's software renderer into an off-screen surface.
    RenderSystem();
    explicit RenderSystem(std::unique_ptr<detail::RenderBackend> backend);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The current engine's render system, or null when rendering is off.
    [[nodiscard]] static RenderSystem* Current() noexcept;

    // --- Passes
    // Adds a pass drawn after the cameras, passes of lower order first (equal orders: first added
    // first). Answers an id for RemoveOverlayPass. A pass added or removed while passes run takes
    // effect from the next frame.
    int AddOverlayPass(int order, std::function<void(DrawList&)> pass);
    void RemoveOverlayPass(int id);
    // Commands drawn over everything at the end of this frame, then cleared.
    [[nodiscard]] DrawList& GuiList() noexcept { return gui_; }

    // --- The last frame
    // A copy of the last frame (top row first in Pixels(), GetPixel with y up); nullptr before the
    // first frame, or on a window whose frames are not kept (SetKeepFrames).
    [[nodiscard]] std::shared_ptr<Texture> CaptureFrame() const;
    // Writes the last frame as a PNG; false (and a message) when there is none or writing fails.
    // (Through the crash-safe writer; `error`, when given, receives the reason of a failure.)
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    [[nodiscard]] int FrameWidth() const noexcept { return frameWidth_; }
    [[nodiscard]] int FrameHeight() const noexcept { return frameHeight_; }
    [[nodiscard]] const RenderStats& LastFrameStats() const noexcept { return stats_; }
    // A window reads every frame back before presenting it only when asked (it costs a copy);
    // headless frames are always kept.
    void SetKeepFrames(bool keep) noexcept { keepFrames_ = keep; }
    [[nodiscard]] bool Headless() const noexcept;
    [[nodiscard]] const char* BackendName() const noexcept;

    // Replaces the backend (the window runner puts its own in; null goes back to headless).
    void SetBackend(std::unique_ptr<detail::RenderBackend> backend);

    // The world as one camera sees it, as commands in screen pixels (no clear, no effects).
    // Answers how many renderers added commands.
    int BuildCameraList(const Camera& camera, DrawList& out) const;

    // --- Frame hooks
    void Render() override;
    void EndFrame() override;

private:
    struct OverlayPass {
        int id;
        int order;
        std::function<void(DrawList&)> pass;
    };
    void RenderCamera(Camera& camera);
    void EmitSky(const Camera& camera, DrawList& out) const;


    std::unique_ptr<detail::RenderBackend> backend_;
    std::unique_ptr<detail::SoftwareTarget> effectTarget_;  // cameras with image effects draw here first
    std::shared_ptr<Texture> effectImage_;                  // reused, so its device copy is too
    std::vector<OverlayPass> passes_;
    int nextPassId_ = 1;
    DrawList world_;
    DrawList overlay_;
    DrawList gui_;
    std::shared_ptr<Texture> lastFrame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    RenderStats stats_;
    bool frameOpen_ = false;
    bool hasFrame_ = false;
    bool keepFrames_ = false;
};

}  // namespace Host
