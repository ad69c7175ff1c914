#pragma once
// Camera: what part of the world is drawn where on the screen.
//
// A camera looks along its transform's forward (+z) with its up as screen up. Orthographic cameras
// show OrthographicSize() world units above and below their centre (the width follows the aspect);
// perspective ones a vertical FieldOfView() in degrees. Screen points are in pixels, origin at the
// bottom-left, y up, z the distance in front of the camera in world units; viewport points are the
// same in 0..1 of the camera's pixel rect.
//
//   camera->SetOrthographicSize(5);                   // 10 world units fill the height
//   Host::Vector3 px = camera->WorldToScreenPoint({1, 2, 0});
//
// The mapping is exact: the pixel whose square contains WorldToScreenPoint(p) is the one that shows p.

#include <functional>
#include <memory>
#include <vector>

#include "host/core/component.h"
#include "host/math/math.h"

namespace Host {

class Material;
class Texture;

enum class CameraClearFlags : std::uint8_t { Skybox, SolidColor, Depth, Nothing };

// A full-screen effect on the camera of its object: after the camera has drawn the world, every
// enabled ImageEffect on the camera's object runs in component order, each turning `source` into
// `destination`. `destination` starts as a copy of `source`, so an effect that draws nothing
// leaves the image as it was.
class ImageEffect : public Behaviour {
public:
    virtual void OnRenderImage(const Texture& source, Texture& destination) = 0;
};

class Camera;

// One camera's mapping, taken once: the render system makes one per camera per frame, and the
// camera's own mapping functions go through one, so both always agree.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);

    [[nodiscard]] const Camera& GetCamera() const noexcept { return *camera_; }
    // Screen pixels (y up); z is the distance in front of the camera.
    [[nodiscard]] Vector3 WorldToScreen(Vector3 world) const noexcept;
    [[nodiscard]] Vector3 ScreenToWorld(Vector3 screen) const noexcept;
    // x right, y up, z forward, in world units from the camera.
    [[nodiscard]] Vector3 WorldToCamera(Vector3 world) const noexcept;
    [[nodiscard]] float PixelsPerUnit(float depth) const noexcept;
    [[nodiscard]] Rect PixelRect() const noexcept { return pixelRect_; }
    // Between the near and far clip planes.
    [[nodiscard]] bool InDepthRange(float depth) const noexcept { return depth >= near_ && depth <= far_; }
    [[nodiscard]] bool Orthographic() const noexcept { return orthographic_; }

private:
    const Camera* camera_;
    Vector3 position_;
    Quaternion rotation_;
    Quaternion inverse_;
    Rect pixelRect_;
    float halfHeight_;  // orthographic: world units; perspective: tan(fov / 2)
    float aspect_;
    float near_;
    float far_;
    bool orthographic_;
};

class Camera : public Behaviour {
public:
    using PostRenderFunction = std::function<void(const Texture& source, Texture& destination)>;

    Camera() = default;

    // The first enabled camera, in order of enabling, whose object is active and tagged "MainCamera";
    // null when there is none.
    [[nodiscard]] static Camera* Main();
    // Every enabled camera on an active object, lowest depth first (equal depths: order of enabling).
    [[nodiscard]] static std::vector<Camera*> AllCameras();

    [[nodiscard]] bool Orthographic() const noexcept { return orthographic_; }
    void SetOrthographic(bool orthographic) noexcept { orthographic_ = orthographic; }
    // Half the view height in world units (default 5). Sizes at or below 0 are refused.
    [[nodiscard]] float OrthographicSize() const noexcept { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // Vertical field of view in degrees (default 60), kept within 1..179.
    [[nodiscard]] float FieldOfView() const noexcept { return fieldOfView_; }
    void SetFieldOfView(float degrees) noexcept;
    [[nodiscard]] float NearClipPlane() const noexcept { return near_; }
    void SetNearClipPlane(float distance) noexcept { near_ = distance; }
    [[nodiscard]] float FarClipPlane() const noexcept { return far_; }
    void SetFarClipPlane(float distance) noexcept { far_ = distance; }
    [[nodiscard]] Host::Color BackgroundColor() const noexcept { return background_; }
    void SetBackgroundColor(Host::Color color) noexcept { background_ = color; }
    [[nodiscard]] CameraClearFlags ClearFlags() const noexcept { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) noexcept { clearFlags_ = flags; }
    // Cameras draw in order of depth, lowest first.
    [[nodiscard]] float Depth() const noexcept { return depth_; }
    void SetDepth(float depth) noexcept { depth_ = depth; }
    // Layers this camera draws (bit n for layer n; all by default).
    [[nodiscard]] std::uint32_t CullingMask() const noexcept { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) noexcept { cullingMask_ = mask; }

    // The part of the screen the camera draws into, in 0..1 of the screen (default all of it).
    [[nodiscard]] Rect ViewportRect() const noexcept { return viewport_; }
    void SetViewportRect(Rect normalized) noexcept { viewport_ = normalized; }
    // The same in pixels of the current screen.
    [[nodiscard]] Rect PixelRect() const noexcept;
    [[nodiscard]] int PixelWidth() const noexcept;
    [[nodiscard]] int PixelHeight() const noexcept;
    // Width over height of the pixel rect.
    [[nodiscard]] float Aspect() const noexcept;

    // --- Mappings
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const noexcept;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const noexcept;
    // Screen pixels per world unit at distance `depth` (orthographic cameras: the same everywhere).
    [[nodiscard]] float PixelsPerUnit(float depth = 1.0f) const noexcept;
    // World to camera space: x right, y up, z forward, in world units.
    [[nodiscard]] Matrix4x4 WorldToCameraMatrix() const;

    // --- Post-render hook: the camera's image goes through it before it reaches the screen.
    // A function turning the image into the output...
    void SetPostRender(PostRenderFunction function);
    // ...or a material the image is drawn through (Graphics::Blit with it).
    void SetPostRender(std::shared_ptr<Host::Material> material);
    void ClearPostRender();
    // True when the hook is set or an enabled ImageEffect sits on the camera's object.
    [[nodiscard]] bool HasPostRender() const;
    // Runs the hook and the image effects over `image` (what the render system does each frame).
    void ApplyPostRender(Texture& image) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Host::Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    Rect viewport_{0, 0, 1, 1};
    PostRenderFunction postRender_;
    std::shared_ptr<Host::Material> postMaterial_;
    std::uint64_t enableOrder_ = 0;
};

}  // namespace Host
