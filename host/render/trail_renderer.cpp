#include "host/render/trail_renderer.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/render/draw_list.h"
#include "host/render/line_renderer.h"
#include "host/render/material.h"

namespace Host {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail starts anew where its object appears, so a pooled object that is moved while inactive
    // does not draw a streak across the screen.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::GameTimeAsDouble();
    std::erase_if(points_, [this, now](const Point& p) { return now - p.born > static_cast<double>(time_); });
    const Transform* t = GetTransform();
    if (!emitting_ || !t) return;
    const Vector3 position = t->Position();
    if (points_.empty() || Vector3::Distance(points_.back().position, position) >= minVertexDistance_)
        points_.push_back({position, now});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("TrailRenderer::GetPosition: index " + std::to_string(index) + " is out of range (" +
                       std::to_string(PositionCount()) + " points).",
                   this);
        return {};
    }
    return points_[static_cast<std::size_t>(index)].position;
}

Bounds TrailRenderer::Bounds() const {
    if (points_.empty()) return Renderer::Bounds();
    Host::Bounds b(points_[0].position, Vector3{});
    for (const Point& p : points_) b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::Draw(const CameraProjection& view, DrawList& out) const {
    if (points_.empty()) return;
    // Newest first: the start width and colour belong to the end at the object.
    std::vector<Vector3> strip;
    strip.reserve(points_.size() + 1);
    if (const Transform* t = GetTransform(); t && emitting_) strip.push_back(t->Position());
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) strip.push_back(it->position);
    const std::shared_ptr<Host::Material> material = SharedMaterial();
    const Host::Color tint = material ? material->TintOrWhite() : Host::Color::White();
    DrawWorldStrip(view, strip, startWidth_, endWidth_, startColor_, endColor_, tint, false, out);
}

}  // namespace Host
