#pragma once
// Canvas: the root of a screen-space user interface. Everything below it with a Graphic is drawn over
// the world, in hierarchy order (later siblings on top), and canvases with a higher SortingOrder are
// drawn over those with a lower one (equal orders: the canvas enabled later on top).
//
//   auto* ui = Host::GameObject::Create("HUD");
//   ui->AddComponent<Host::RectTransform>();
//   ui->AddComponent<Host::Canvas>()->SetSortingOrder(10);
//
// A root canvas spans the screen at one pixel per unit (see RectTransform); a canvas added to an
// object with a plain transform gives it a RectTransform first. A canvas below another
// canvas is part of its parent's drawing; only root canvases sort.
//
// Dependencies: adding a canvas makes sure the engine has an InputSystem, an EventSystem (clicks) and
// a CanvasSystem (the canvas list and its drawing pass, which joins a RenderSystem when there is one).

#include "host/core/component.h"

namespace Host {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    [[nodiscard]] int SortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }
    // Screen-space overlay is the only mode: the canvas is drawn over every camera.
    [[nodiscard]] Host::RenderMode RenderMode() const noexcept {
        return Host::RenderMode::ScreenSpaceOverlay;
    }

    // True when no canvas sits above this one.
    [[nodiscard]] bool IsRootCanvas() const;
    // The outermost canvas this one belongs to (itself when it is a root).
    [[nodiscard]] Canvas* RootCanvas() const;
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // Order in which root canvases were enabled, for ties of SortingOrder.
    [[nodiscard]] uint64_t EnableSerial() const noexcept { return enableSerial_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    uint64_t enableSerial_ = 0;
};

}  // namespace Host
