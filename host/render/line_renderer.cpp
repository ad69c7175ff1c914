/*
 * Stores a line's points and turns them into a flat strip of triangles in screen space. Draw takes
 * the points through WorldPoints, adds the material's tint and passes them to DrawWorldStrip,
 * which projects them, measures the length along the line and emits two vertices per kept point.
 * Bounds starts from the same world points, so both follow the world-space setting.
 */
#include "host/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/material.h"

namespace Host {

// Shrinking drops points from the end; the remaining ones keep their positions.
void LineRenderer::SetPositionCount(int count) {
    points_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3{});
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer::GetPosition: index " + std::to_string(index) + " is out of range (" +
                       std::to_string(PositionCount()) + " points).",
                   this);
        return {};
    }
    return points_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer::SetPosition: index " + std::to_string(index) + " is out of range (" +
                       std::to_string(PositionCount()) + " points).",
                   this);
        return;
    }
    points_[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (worldSpace_) return points_;
    std::vector<Vector3> world(points_.size());
    const Transform* t = GetTransform();
    for (std::size_t i = 0; i < points_.size(); ++i) world[i] = t ? t->TransformPoint(points_[i]) : points_[i];
    return world;
}

Bounds LineRenderer::Bounds() const {
    const auto world = WorldPoints();
    if (world.empty()) return Renderer::Bounds();
    Host::Bounds b(world[0], Vector3{});
    for (const Vector3& p : world) b.Encapsulate(p);
    // Half the wider end is added on both sides of each axis: widths 1 and 0.2 give w = 0.5, so
    // the box grows by 1 per axis.
    const float w = std::max(startWidth_, endWidth_) * 0.5f;
    b.size = b.size + Vector3{w, w, w} * 2.0f;
    return b;
}

void LineRenderer::Draw(const CameraProjection& view, DrawList& out) const {
    const std::shared_ptr<Host::Material> material = SharedMaterial();
    const Host::Color tint = material ? material->TintOrWhite() : Host::Color::White();
    DrawWorldStrip(view, WorldPoints(), startWidth_, endWidth_, startColor_, endColor_, tint, loop_, out);
}

void DrawWorldStrip(const CameraProjection& view, const std::vector<Vector3>& points, float startWidth,
                    float endWidth, Color startColor, Color endColor, Color tint, bool loop, DrawList& out) {
    struct Point {
        Vector2 screen;
        float pixelsPerUnit;
        float along;  // world length from the first point
    };
    std::vector<Point> strip;
    strip.reserve(points.size() + 1);
    float length = 0;
    auto add = [&](const Vector3& world, const Vector3* previous) {
        const Vector3 s = view.WorldToScreen(world);
        if (!view.InDepthRange(s.z)) return false;
        // Length is added before the merge test below, so a merged point still counts towards the
        // distance of the points after it.
        if (previous) length += Vector3::Distance(*previous, world);
        const Vector2 screen{s.x, s.y};
        // Points on top of each other give no direction; they are merged.
        if (!strip.empty() && Vector2::Distance(screen, strip.back().screen) < 1e-3f) return true;
        strip.push_back({screen, view.PixelsPerUnit(s.z), length});
        return true;
    };
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!add(points[i], i > 0 ? &points[i - 1] : nullptr)) return;  // a strip through the camera is not drawn
    // Closing the loop repeats the first point with the full length, so the end width and colour
    // meet the start ones there. Two points are left open, as closing them would only retrace the
    // segment.
    if (loop && points.size() > 2 && !add(points[0], &points.back())) return;
    if (strip.size() < 2) return;

    const float total = length > 0 ? length : 1.0f;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(strip.size() * 2);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // Blending follows length, not point index: segments of length 1 and 3 put their points at
        // t = 0, 0.25 and 1.
        const float t = strip[i].along / total;
        // Half the width in pixels, at least 0.5 so that thin or distant lines stay one pixel
        // wide: width 0.02 at 20 pixels per unit gives 0.2, raised to 0.5.
        const float halfWidth =
            std::max(Mathf::LerpUnclamped(startWidth, endWidth, t) * strip[i].pixelsPerUnit * 0.5f, 0.5f);
        // Direction through the point: the average of the segments it joins (a miter), held to
        // twice the width at sharp turns.
        const Vector2 in = i > 0 ? (strip[i].screen - strip[i - 1].screen).Normalized() : Vector2{};
        const Vector2 outDir = i + 1 < strip.size() ? (strip[i + 1].screen - strip[i].screen).Normalized() : Vector2{};
        Vector2 dir = (in + outDir).Normalized();
        // The sum vanishes when the line doubles straight back; one segment's direction then
        // stands in.
        if (dir.SqrMagnitude() == 0) dir = outDir.SqrMagnitude() > 0 ? outDir : in;
        const Vector2 normal{-dir.y, dir.x};
        const Vector2 segmentNormal = outDir.SqrMagnitude() > 0 ? Vector2{-outDir.y, outDir.x} : Vector2{-in.y, in.x};
        // Dividing by the cosine keeps the segments' width through a bend: a 90 degree turn gives
        // about 0.71, so the offset is 1.41 half widths. The floor of 0.5 stops the corner from
        // shooting far out.
        const float cosine = std::max(std::fabs(Vector2::Dot(normal, segmentNormal)), 0.5f);
        const Vector2 offset = normal * (halfWidth / cosine);
        const Color color = Color::LerpUnclamped(startColor, endColor, t) * tint;
        vertices.push_back({strip[i].screen + offset, color, {t, 1}});
        vertices.push_back({strip[i].screen - offset, color, {t, 0}});
        if (i > 0) {
            // Each point owns vertices 2i and 2i + 1, so i = 1 joins the first two pairs with
            // triangles 0, 1, 2 and 1, 3, 2.
            const int b = static_cast<int>(2 * i);
            indices.insert(indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    out.AddGeometry(nullptr, vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace Host
