#pragma once
// CanvasSystem: the enabled canvases of an engine, their drawing order, and the one overlay pass that
// draws them all (registered with the RenderSystem as soon as there is one).
//
// Draw order is also hit-test order read backwards: whatever is drawn last is on top. Both walk the
// same list, so what the player sees on top is what a click reaches.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/engine.h"
#include "host/core/object.h"

namespace Host {

class Canvas;
class DrawList;
class GameObject;

class CanvasSystem : public System {
public:
    CanvasSystem() = default;

    // The current engine's canvas system, or null.
    [[nodiscard]] static CanvasSystem* Current() noexcept;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    [[nodiscard]] uint64_t NextSerial() noexcept { return ++serial_; }

    // Enabled root canvases, bottom first.
    [[nodiscard]] std::vector<Canvas*> SortedRootCanvases() const;
    // Every object active in the hierarchy below the root canvases, in draw order (bottom first),
    // with the canvas it belongs to.
    void ForEachInDrawOrder(const std::function<void(GameObject*, Canvas*)>& visit) const;

    // Every graphic of every canvas, bottom first, into `list`.
    void BuildDrawList(DrawList& list) const;

    void BeginFrame() override;

private:
    void JoinRenderSystem();
    void CollectSortedRoots(std::vector<Canvas*>& roots) const;

    std::vector<Ref<Canvas>> canvases_;
    mutable std::vector<Canvas*> scratch_;  // root canvases of the walk in progress
    uint64_t serial_ = 0;
    bool joined_ = false;
};

}  // namespace Host
