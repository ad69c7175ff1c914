#pragma once
// LineRenderer: a polyline through its points, its width and colour blended from the start values at
// the first point to the end values at the last one (by length along the line). Points are world
// positions, or positions in the object's space when UseWorldSpace() is false.
//
//   auto* line = go->AddComponent<Host::LineRenderer>();
//   line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
//   line->SetWidth(0.1f, 0.02f);

#include <vector>

#include "host/math/color.h"
#include "host/math/vector3.h"
#include "host/render/renderer.h"

namespace Host {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    [[nodiscard]] int PositionCount() const noexcept { return static_cast<int>(points_.size()); }
    // New points start at the origin. Negative counts become 0.
    void SetPositionCount(int count);
    // Out-of-range indices are reported; the get reads (0, 0, 0).
    [[nodiscard]] Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    [[nodiscard]] const std::vector<Vector3>& Positions() const noexcept { return points_; }
    void SetPositions(std::vector<Vector3> positions) { points_ = std::move(positions); }

    // Widths in world units (default 1 and 1).
    [[nodiscard]] float StartWidth() const noexcept { return startWidth_; }
    void SetStartWidth(float width) noexcept { startWidth_ = width; }
    [[nodiscard]] float EndWidth() const noexcept { return endWidth_; }
    void SetEndWidth(float width) noexcept { endWidth_ = width; }
    void SetWidth(float start, float end) noexcept {
        startWidth_ = start;
        endWidth_ = end;
    }
    [[nodiscard]] Host::Color StartColor() const noexcept { return startColor_; }
    void SetStartColor(Host::Color color) noexcept { startColor_ = color; }
    [[nodiscard]] Host::Color EndColor() const noexcept { return endColor_; }
    void SetEndColor(Host::Color color) noexcept { endColor_ = color; }
    void SetColors(Host::Color start, Host::Color end) noexcept {
        startColor_ = start;
        endColor_ = end;
    }
    [[nodiscard]] bool UseWorldSpace() const noexcept { return worldSpace_; }
    void SetUseWorldSpace(bool world) noexcept { worldSpace_ = world; }
    // Joins the last point back to the first.
    [[nodiscard]] bool Loop() const noexcept { return loop_; }
    void SetLoop(bool loop) noexcept { loop_ = loop; }

    [[nodiscard]] Host::Bounds Bounds() const override;

protected:
    void Draw(const CameraProjection& view, DrawList& out) const override;

private:
    [[nodiscard]] std::vector<Vector3> WorldPoints() const;

    std::vector<Vector3> points_{{0, 0, 0}, {0, 0, 1}};
    float startWidth_ = 1;
    float endWidth_ = 1;
    Host::Color startColor_ = Host::Color::White();
    Host::Color endColor_ = Host::Color::White();
    bool worldSpace_ = true;
    bool loop_ = false;
};

// Draws a polyline of world points as a strip (shared by lines and trails): widths in world units
// and colours blended from the first point to the last by length along the line.
void DrawWorldStrip(const CameraProjection& view, const std::vector<Vector3>& points, float startWidth, float endWidth,
                    Color startColor, Color endColor, Color tint, bool loop, DrawList& out);

}  // namespace Host
