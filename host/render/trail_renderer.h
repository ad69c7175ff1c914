#pragma once
// TrailRenderer: a ribbon behind its moving object. Each frame (after LateUpdate moves) the object's
// position is added when it has moved at least MinVertexDistance() since the last point; points
// older than Time() seconds of game time fade away. The newest end of the ribbon has the start
// width and colour, the oldest the end ones.

#include <vector>

#include "host/math/color.h"
#include "host/math/vector3.h"
#include "host/render/renderer.h"

namespace Host {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;

    // Seconds a point lives (default 5); below 0 counts as 0.
    [[nodiscard]] float Time() const noexcept { return time_; }
    void SetTime(float seconds) noexcept { time_ = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] float StartWidth() const noexcept { return startWidth_; }
    void SetStartWidth(float width) noexcept { startWidth_ = width; }
    [[nodiscard]] float EndWidth() const noexcept { return endWidth_; }
    void SetEndWidth(float width) noexcept { endWidth_ = width; }
    [[nodiscard]] Host::Color StartColor() const noexcept { return startColor_; }
    void SetStartColor(Host::Color color) noexcept { startColor_ = color; }
    [[nodiscard]] Host::Color EndColor() const noexcept { return endColor_; }
    void SetEndColor(Host::Color color) noexcept { endColor_ = color; }
    [[nodiscard]] float MinVertexDistance() const noexcept { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) noexcept { minVertexDistance_ = distance; }
    // While false no new points are added (the old ones still fade).
    [[nodiscard]] bool Emitting() const noexcept { return emitting_; }
    void SetEmitting(bool emitting) noexcept { emitting_ = emitting; }

    // Removes every point.
    void Clear() noexcept { points_.clear(); }
    [[nodiscard]] int PositionCount() const noexcept { return static_cast<int>(points_.size()); }
    // Oldest first; out of range reads (0, 0, 0) with a message.
    [[nodiscard]] Vector3 GetPosition(int index) const;

    [[nodiscard]] Host::Bounds Bounds() const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(const CameraProjection& view, DrawList& out) const override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
    float time_ = 5;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Host::Color startColor_ = Host::Color::White();
    Host::Color endColor_ = Host::Color::White();
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};

}  // namespace Host
