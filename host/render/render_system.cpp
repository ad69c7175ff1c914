/*
 * Produces a frame in two halves: Render draws the cameras and overlay passes, EndFrame adds the
 * GUI and presents. Each stage fills a DrawList that is executed on a canvas straight away, so
 * later stages cover earlier ones. frameOpen_ links the halves: EndFrame draws only after a Render
 * whose BeginFrame succeeded. For each camera, BuildCameraList picks and orders the renderers, and
 * RenderCamera sends the result to the screen directly or through an image for effects.
 */
#include "host/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/input/screen.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/render_backend_internal.h"
#include "host/render/render_settings.h"
#include "host/render/renderer.h"
#include "host/render/texture.h"

namespace Host {

RenderSystem::RenderSystem() : RenderSystem(detail::MakeHeadlessBackend()) {}

// The other methods use backend_ without a check, so a null argument is replaced by the headless
// backend.
RenderSystem::RenderSystem(std::unique_ptr<detail::RenderBackend> backend)
    : backend_(backend ? std::move(backend) : detail::MakeHeadlessBackend()),
      effectTarget_(std::make_unique<detail::SoftwareTarget>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

// The frame state belongs to the old backend and is dropped: CaptureFrame returns null until
// another frame ends, and an EndFrame after a swap in mid-frame only clears the GUI. Overlay
// passes stay registered.
void RenderSystem::SetBackend(std::unique_ptr<detail::RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : detail::MakeHeadlessBackend();
    lastFrame_.reset();
    frameOpen_ = false;
    hasFrame_ = false;
}

bool RenderSystem::Headless() const noexcept {
    return backend_->Headless();
}

const char* RenderSystem::BackendName() const noexcept {
    return backend_->Name();
}

// ---------------------------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------------------------

int RenderSystem::AddOverlayPass(int order, std::function<void(DrawList&)> pass) {
    // Calling an empty std::function throws, so it is refused here rather than failing in the
    // middle of a frame.
    if (!pass) {
        Log::Error("RenderSystem::AddOverlayPass: empty pass; nothing added.");
        return 0;
    }
    const int id = nextPassId_++;
    // Kept sorted by order; equal orders keep the order of adding.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const OverlayPass& p) { return o < p.order; });
    // With orders 0, 10, 10 present, a new 10 goes last and a new 5 lands right after the 0.
    passes_.insert(at, OverlayPass{id, order, std::move(pass)});
    return id;
}

void RenderSystem::RemoveOverlayPass(int id) {
    std::erase_if(passes_, [id](const OverlayPass& p) { return p.id == id; });
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void RenderSystem::Render() {
    // Counting starts afresh here and goes on into EndFrame, so the command total is complete only
    // after that.
    stats_ = {};
    frameWidth_ = Screen::Width();
    frameHeight_ = Screen::Height();
    frameOpen_ = backend_->BeginFrame(frameWidth_, frameHeight_);
    if (!frameOpen_) return;
    detail::SdlCanvas& canvas = backend_->Canvas();

    // 1. Black behind everything: parts of the screen no camera covers (skipped when the first
    //    camera clears the whole screen anyway).
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // A full viewport is not enough: a first camera that does not clear would leave showing
    // whatever the target held before.
    const bool covered = !cameras.empty() && cameras[0]->ViewportRect() == Rect(0, 0, 1, 1) &&
                         (cameras[0]->ClearFlags() == CameraClearFlags::SolidColor ||
                          cameras[0]->ClearFlags() == CameraClearFlags::Skybox);
    if (!covered) detail::ClearCanvas(canvas, Color::Black());

    // 2. Cameras, lowest depth first, each over the ones before.
    for (Camera* camera : cameras) {
        Ref<Camera> alive(camera);
        if (alive) RenderCamera(*camera);
    }

    // 3. Overlay passes (UI canvases). A copy: a pass may add or remove passes.
    const std::vector<OverlayPass> passes = passes_;
    // One list serves all passes. It is emptied before each and executed right after, so no pass
    // draws the commands of another again.
    for (const OverlayPass& p : passes) {
        overlay_.Clear();
        p.pass(overlay_);
        stats_.commands += static_cast<int>(overlay_.Size());
        detail::DrawCommands(canvas, overlay_);
        ++stats_.overlayPasses;
    }
    overlay_.Clear();
}

void RenderSystem::EndFrame() {
    // The GUI list is emptied even when no frame is open; otherwise its commands would pile up
    // until one opens.
    if (!frameOpen_) {
        gui_.Clear();
        return;
    }
    frameOpen_ = false;
    detail::SdlCanvas& canvas = backend_->Canvas();
    // 4. The immediate-mode GUI over everything.
    stats_.commands += static_cast<int>(gui_.Size());
    detail::DrawCommands(canvas, gui_);
    gui_.Clear();
    // 5. Keep (headless frames are read from the surface on demand) and present.
    if (keepFrames_ && !backend_->Headless()) {
        if (!lastFrame_) lastFrame_ = Texture::Create(1, 1);
        // A failed read drops the older picture, so that CaptureFrame does not pass it off as this
        // frame.
        if (!backend_->ReadFrame(*lastFrame_)) lastFrame_.reset();
    }
    backend_->Present();
    hasFrame_ = true;
}

// Appends the sky first, so that everything else paints over it, then the renderers from back to
// front. Returns how many renderers added commands, not how many were considered.
int RenderSystem::BuildCameraList(const Camera& camera, DrawList& out) const {
    EmitSky(camera, out);
    const CameraProjection view(camera);
    struct Entry {
        Renderer* renderer;
        float depth;
        std::size_t order;
    };
    std::vector<Entry> entries;
    const std::vector<Renderer*> renderers = Renderer::ActiveRenderers();
    entries.reserve(renderers.size());
    const std::uint32_t mask = camera.CullingMask();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        const GameObject* go = r->GetGameObject();
        // The layer number selects one bit: layer 3 tests bit value 8, so a mask of 8 shows that
        // layer and hides layer 0.
        if (!go || !r->IsActiveAndEnabled() || (mask & (1u << go->Layer())) == 0) continue;
        const Transform* t = r->GetTransform();
        // Depth is taken at the object's position, not its bounds, so a large object sorts by that
        // one point.
        entries.push_back({r, t ? view.WorldToCamera(t->Position()).z : 0.0f, i});
    }
    // Sorting layer and order outrank distance. The index as last key leaves no ties, which makes
    // the result repeatable although std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->SortingLayer() != b.renderer->SortingLayer()) return a.renderer->SortingLayer() < b.renderer->SortingLayer();
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.order < b.order;
    });
    int drawn = 0;
    for (const Entry& e : entries) {
        const std::size_t before = out.Size();
        e.renderer->Draw(view, out);
        if (out.Size() != before) ++drawn;
    }
    return drawn;
}

// Adds nothing when there is no panorama; the colour RenderCamera clears with is then all there is
// of the sky.
void RenderSystem::EmitSky(const Camera& camera, DrawList& out) const {
    if (camera.ClearFlags() != CameraClearFlags::Skybox) return;
    const std::shared_ptr<Material> sky = RenderSettings::Skybox();
    if (!sky || !sky->HasProperty("_MainTex")) return;
    const std::shared_ptr<Texture> panorama = sky->GetTexture("_MainTex");
    if (!panorama) return;
    const Rect pr = camera.PixelRect();
    // The panorama spans 360 degrees; the camera sees the part around its yaw, turned by "_Rotation".
    const float fovY = camera.FieldOfView() * Mathf::Deg2Rad;
    // The aspect scales the tangent, not the angle: 60 degrees at 16:9 gives about 91.5 degrees,
    // not 106.7.
    const float fovX = 2.0f * std::atan(std::tan(fovY * 0.5f) * camera.Aspect()) * Mathf::Rad2Deg;
    const float rotation = sky->HasProperty("_Rotation") ? sky->GetFloat("_Rotation") : 0.0f;
    const Transform* t = camera.GetTransform();
    const float yaw = t ? t->EulerAngles().y : 0.0f;
    const float span = std::min(fovX / 360.0f, 1.0f);
    // Yaw equal to the rotation looks at the middle of the panorama: a 90 degree view has span
    // 0.25 and starts at 0.375.
    float u0 = (yaw - rotation) / 360.0f + 0.5f - span * 0.5f;
    // Wraps the start into one turn: 1.125 becomes 0.125 and -0.1 becomes 0.9.
    u0 -= std::floor(u0);
    Color tint{1, 1, 1, 1};
    if (sky->HasProperty("_Tint")) {
        const Color c = sky->GetColor("_Tint");
        const float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
        // Because of the doubling, a tint of 0.5 at exposure 1 leaves the panorama's colours
        // unchanged.
        tint = {c.r * 2 * exposure, c.g * 2 * exposure, c.b * 2 * exposure, 1};
    }
    // SDL does not wrap texture coordinates: a view across the seam is drawn as two pieces.
    auto piece = [&](float fromU, float toU, float fromX, float toX) {
        // The full height of the panorama fills the view whatever the camera's pitch; only yaw
        // shifts the picture.
        const Vector2 corners[4] = {{fromX, pr.YMin()}, {toX, pr.YMin()}, {toX, pr.YMax()}, {fromX, pr.YMax()}};
        out.AddQuad(panorama.get(), corners, Rect(fromU, 0, toU - fromU, 1), tint);
    };
    if (u0 + span <= 1.0f) {
        piece(u0, u0 + span, pr.XMin(), pr.XMax());
    } else {
        // The split divides the width in proportion: start 0.9, span 0.25 and 800 pixels give 320
        // pixels for 0.9 to 1 and 480 for 0 to 0.15.
        const float split = pr.XMin() + pr.width * (1.0f - u0) / span;
        piece(u0, 1.0f, pr.XMin(), split);
        piece(0.0f, u0 + span - 1.0f, split, pr.XMax());
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    const Rect pr = camera.PixelRect();
    // A viewport under one pixel is skipped before it counts as a camera in the statistics.
    if (pr.width < 1 || pr.height < 1) return;
    ++stats_.cameras;
    world_.Clear();
    world_.PushClip(pr);
    stats_.renderers += BuildCameraList(camera, world_);
    world_.PopClip();
    // The clip's push and pop are commands too; they are taken off so that only drawing is
    // counted.
    stats_.commands += static_cast<int>(world_.Size()) - 2;

    Color background = camera.BackgroundColor();
    if (camera.ClearFlags() == CameraClearFlags::Skybox) {
        if (const auto sky = RenderSettings::Skybox(); sky && sky->HasProperty("_Tint")) background = sky->GetColor("_Tint");
    }
    background.a = 1;  // the screen is opaque
    const bool clears = camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox;
    detail::SdlCanvas& canvas = backend_->Canvas();

    if (!camera.HasPostRender()) {
        // Only the camera's own rectangle is cleared, which keeps what earlier cameras drew around
        // it.
        if (clears) detail::ClearCanvas(canvas, background, &pr);
        detail::DrawCommands(canvas, world_);
        return;
    }

    // With image effects the camera draws into an image of its own first; the effects turn it into
    // what reaches the screen.
    const int w = static_cast<int>(std::lround(pr.width)), h = static_cast<int>(std::lround(pr.height));
    // Without a target of this size the camera is left out of the frame; the others still draw.
    if (!effectTarget_->Resize(w, h)) return;
    detail::SdlCanvas& offscreen = effectTarget_->Canvas();
    // The target is reused between cameras and frames, so it is cleared whatever the clear flags
    // say.
    detail::ClearCanvas(offscreen, background);
    // The commands hold screen positions; subtracting the viewport corner moves a view that starts
    // at x 400 to x 0 of the image.
    detail::DrawCommands(offscreen, world_, {pr.x, pr.y});
    if (!effectImage_) effectImage_ = Texture::Create(w, h);
    if (!effectTarget_->Read(*effectImage_)) return;
    detail::EndCanvasFrame(offscreen);
    camera.ApplyPostRender(*effectImage_);
    DrawList image;
    const Vector2 corners[4] = {{pr.XMin(), pr.YMin()}, {pr.XMax(), pr.YMin()}, {pr.XMax(), pr.YMax()}, {pr.XMin(), pr.YMax()}};
    image.AddQuad(effectImage_.get(), corners, Rect(0, 0, 1, 1), Color::White());
    // Executed at once, because the next camera with effects overwrites effectImage_.
    detail::DrawCommands(canvas, image);
}

// ---------------------------------------------------------------------------------------------
// The last frame
// ---------------------------------------------------------------------------------------------

std::shared_ptr<Texture> RenderSystem::CaptureFrame() const {
    if (!hasFrame_) return nullptr;
    if (backend_->Headless()) {
        auto frame = Texture::Create(1, 1);
        if (!backend_->ReadFrame(*frame)) return nullptr;
        frame->SetName("Frame");
        return frame;
    }
    // The caller gets a copy, since EndFrame writes later frames into the same lastFrame_ texture.
    return lastFrame_ ? std::make_shared<Texture>(*lastFrame_) : nullptr;
}

bool RenderSystem::SavePng(const std::string& path, std::string* error) const {
    const std::shared_ptr<Texture> frame = CaptureFrame();
    if (!frame) {
        Log::Error("RenderSystem::SavePng: no frame has been drawn yet; '" + path + "' not written.");
        if (error) *error = "no frame has been drawn yet";
        return false;
    }
    return frame->SavePng(path, error);
}

}  // namespace Host
