/*
 * Maps points between world, screen and viewport space, tracks the enabled cameras and runs
 * post-render steps over a drawn image. The world mappings go through CameraProjection, which
 * copies the pose, pixel rect and lens values when built, so one that is held does not follow
 * later changes to its camera. OnEnable and OnDisable maintain the shared list that Main and
 * AllCameras read. World-to-viewport mappings pass through screen pixels and so use the current
 * screen size.
 */
#include "host/render/camera.h"

#include <algorithm>
#include <cmath>

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/input/screen.h"
#include "host/render/enabled_list_internal.h"
#include "host/render/graphics.h"
#include "host/render/material.h"
#include "host/render/texture.h"

namespace Host {

namespace {
// A function-local static is built on first use, so the list exists however early a camera is
// enabled.
detail::EnabledList<Camera>& Cameras() {
    static detail::EnabledList<Camera> list;
    return list;
}
// Keeps perspective divisions finite for points on the camera plane.
constexpr float kMinDepth = 1e-6f;
}  // namespace

// ---------------------------------------------------------------------------------------------
// CameraProjection
// ---------------------------------------------------------------------------------------------

CameraProjection::CameraProjection(const Camera& camera)
    : camera_(&camera),
      pixelRect_(camera.PixelRect()),
      aspect_(camera.Aspect()),
      near_(camera.NearClipPlane()),
      far_(camera.FarClipPlane()),
      orthographic_(camera.Orthographic()) {
    // Without a transform the camera maps as if it stood unrotated at the origin.
    const Transform* t = camera.GetTransform();
    position_ = t ? t->Position() : Vector3{};
    rotation_ = t ? t->Rotation() : Quaternion::Identity();
    inverse_ = Quaternion::Inverse(rotation_);
    // The perspective value is half the view height per unit of depth: 60 degrees gives tan(30°),
    // about 0.577, so at depth 10 the view reaches 5.77 units above and below the centre.
    halfHeight_ = orthographic_ ? camera.OrthographicSize()
                                : std::tan(camera.FieldOfView() * Mathf::Deg2Rad * 0.5f);
}

// The position comes off before the inverse rotation, the exact reverse of the last step in
// ScreenToWorld.
Vector3 CameraProjection::WorldToCamera(Vector3 world) const noexcept {
    return inverse_ * (world - position_);
}

Vector3 CameraProjection::WorldToScreen(Vector3 world) const noexcept {
    const Vector3 c = WorldToCamera(world);
    float nx, ny;  // -1..1 across the pixel rect
    if (orthographic_) {
        nx = c.x / (halfHeight_ * aspect_);
        ny = c.y / halfHeight_;
    } else {
        // The clamp keeps the sign, so a point just behind the camera stays behind. Negative depth
        // mirrors x and y, so a caller must check the returned z, which is the unclamped depth,
        // before using them.
        const float z = std::fabs(c.z) < kMinDepth ? (c.z < 0 ? -kMinDepth : kMinDepth) : c.z;
        nx = c.x / (z * halfHeight_ * aspect_);
        ny = c.y / (z * halfHeight_);
    }
    // With the rect starting at x 100 and 800 wide, nx 0.5 gives 100 + 0.75 * 800 = 700.
    return {pixelRect_.x + (nx + 1.0f) * 0.5f * pixelRect_.width, pixelRect_.y + (ny + 1.0f) * 0.5f * pixelRect_.height,
            c.z};
}

Vector3 CameraProjection::ScreenToWorld(Vector3 screen) const noexcept {
    // An empty rect would divide by zero; a side of 1 keeps the result finite.
    const float w = pixelRect_.width > 0 ? pixelRect_.width : 1.0f;
    const float h = pixelRect_.height > 0 ? pixelRect_.height : 1.0f;
    const float nx = (screen.x - pixelRect_.x) / w * 2.0f - 1.0f;
    const float ny = (screen.y - pixelRect_.y) / h * 2.0f - 1.0f;
    Vector3 c;
    if (orthographic_) {
        c = {nx * halfHeight_ * aspect_, ny * halfHeight_, screen.z};
    } else {
        // Multiplying by depth undoes the perspective division, so screen.z must be the wanted
        // distance: at 0, all pixels map to the camera's own position.
        c = {nx * screen.z * halfHeight_ * aspect_, ny * screen.z * halfHeight_, screen.z};
    }
    return position_ + rotation_ * c;
}

float CameraProjection::PixelsPerUnit(float depth) const noexcept {
    // Orthographic size 5 on a rect 1080 pixels high gives 1080 / 10 = 108 at any depth. In
    // perspective the sign of the depth is ignored.
    const float span = orthographic_ ? halfHeight_ : std::max(std::fabs(depth), kMinDepth) * halfHeight_;
    return span > 0 ? pixelRect_.height / (2.0f * span) : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Camera
// ---------------------------------------------------------------------------------------------

Camera* Camera::Main() {
    Camera* found = nullptr;
    Cameras().ForEach([&found](Camera* c) {
        // The walk goes on after a match, so the test on `found` is what keeps the first one.
        if (!found && c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) found = c;
    });
    return found;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Cameras().Alive();
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    // The sort must be stable: cameras of equal depth keep their order from the list.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

void Camera::OnEnable() {
    enableOrder_ = Cameras().Add(this);
}

void Camera::OnDisable() {
    Cameras().Remove(this);
}

void Camera::SetOrthographicSize(float size) {
    // Negating `size > 0` also refuses NaN, which `size <= 0` would let through. The size later
    // serves as a divisor, hence no zero.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::Error("Camera::SetOrthographicSize: " + std::to_string(size) + " is not above 0; the size stays " +
                       std::to_string(orthographicSize_) + ".",
                   this);
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetFieldOfView(float degrees) noexcept {
    // NaN would pass through the clamp unchanged, so it is dropped here and the old angle stays.
    if (!std::isfinite(degrees)) return;
    // The limits keep the half-angle tangent away from 0, which the projection divides by, and
    // from its blow-up at 90 degrees.
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::PixelRect() const noexcept {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Edges are clamped, not position and size, so an overhanging viewport is cut off, not
    // shifted: edges -0.25 and 0.5 on an 800-pixel screen become 0 and 400.
    const float x0 = std::clamp(viewport_.XMin(), 0.0f, 1.0f) * w, x1 = std::clamp(viewport_.XMax(), 0.0f, 1.0f) * w;
    const float y0 = std::clamp(viewport_.YMin(), 0.0f, 1.0f) * h, y1 = std::clamp(viewport_.YMax(), 0.0f, 1.0f) * h;
    // A viewport of negative size ends up empty instead of inverted.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

int Camera::PixelWidth() const noexcept {
    return static_cast<int>(std::lround(PixelRect().width));
}

int Camera::PixelHeight() const noexcept {
    return static_cast<int>(std::lround(PixelRect().height));
}

float Camera::Aspect() const noexcept {
    const Rect r = PixelRect();
    // An empty rect answers 1, since the projection divides by the aspect.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return CameraProjection(*this).WorldToScreen(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return CameraProjection(*this).ScreenToWorld(screen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const noexcept {
    const Rect r = PixelRect();
    // An axis without extent answers 0 instead of dividing by zero; z passes through as the
    // distance.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const noexcept {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

float Camera::PixelsPerUnit(float depth) const noexcept {
    return CameraProjection(*this).PixelsPerUnit(depth);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = GetTransform();
    if (!t) return Matrix4x4::Identity();
    // Scale is fixed at one, so a scaled camera object does not change the view, in agreement with
    // CameraProjection, which reads only position and rotation.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

// ---------------------------------------------------------------------------------------------
// Post-render hook
// ---------------------------------------------------------------------------------------------

void Camera::SetPostRender(PostRenderFunction function) {
    // Function and material exclude each other: setting either drops the other, so at most one
    // hook runs before the image effects.
    postRender_ = std::move(function);
    postMaterial_.reset();
}

void Camera::SetPostRender(std::shared_ptr<Host::Material> material) {
    postMaterial_ = std::move(material);
    postRender_ = nullptr;
}

void Camera::ClearPostRender() {
    postRender_ = nullptr;
    postMaterial_.reset();
}

bool Camera::HasPostRender() const {
    if (postRender_ || postMaterial_) return true;
    const GameObject* go = GetGameObject();
    if (!go) return false;
    // A disabled effect does not count, matching ApplyPostRender, which skips it.
    for (const ImageEffect* e : go->GetComponents<ImageEffect>())
        if (e->Enabled()) return true;
    return false;
}

void Camera::ApplyPostRender(Texture& image) const {
    // Each step starts its output as a copy of its input, so a step that draws nothing passes the
    // image on unchanged instead of blanking the screen.
    auto step = [&image](const auto& draw) {
        Texture out(image);
        draw(static_cast<const Texture&>(image), out);
        // Written back at once, so the following step reads this one's result; the steps form a
        // chain.
        image = out;
    };
    if (postRender_) step(postRender_);
    if (postMaterial_) step([this](const Texture& in, Texture& out) { Graphics::Blit(in, out, postMaterial_.get()); });
    const GameObject* go = GetGameObject();
    if (!go) return;
    // Weak references: an effect may remove another one while it runs.
    std::vector<Ref<ImageEffect>> effects;
    for (const ImageEffect* e : go->GetComponents<ImageEffect>()) effects.emplace_back(e);
    for (const auto& alive : effects) {
        ImageEffect* effect = alive.Get();
        // Checked right before the effect's turn, so one that an earlier effect removed or
        // disabled is skipped without copying the image. An effect added during the run waits for
        // the next call.
        if (!effect || !effect->Enabled()) continue;
        step([&alive](const Texture& in, Texture& out) {
            if (ImageEffect* e = alive.Get()) e->OnRenderImage(in, out);
        });
    }
}

}  // namespace Host
