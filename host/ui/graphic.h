#pragma once
// Graphic: the base of everything a canvas draws (Text, Image), with its colour and whether it
// catches the pointer.
//
//   image->SetColor(Host::Color(1, 1, 1, 0.5f));   // half transparent
//   image->SetRaycastTarget(false);                // a decoration clicks go through
//
// A graphic is drawn when it is enabled, its object is active and it lies below a canvas. Its drawn
// colour is Color() times the tint of the control it belongs to (pressed, disabled, ...), with the
// alpha also multiplied by every CanvasGroup above it. Outline effects on the same object are drawn
// beneath it.

#include <memory>

#include "host/core/component.h"
#include "host/math/math.h"
#include "host/ui/ui_mesh.h"

namespace Host {

class Canvas;
class DrawList;
class RectTransform;
class Texture;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    [[nodiscard]] Host::Color Color() const noexcept { return color_; }
    void SetColor(const Host::Color& color) noexcept { color_ = color; }
    [[nodiscard]] bool RaycastTarget() const noexcept { return raycastTarget_; }
    void SetRaycastTarget(bool v) noexcept { raycastTarget_ = v; }

    // The tint controls put on their graphics (a pressed button darkens); white when none.
    [[nodiscard]] Host::Color TransitionTint() const noexcept { return tint_; }
    void SetTransitionTint(const Host::Color& tint) noexcept { tint_ = tint; }
    // The colour as drawn this frame: colour x tint, alpha x the groups' alpha.
    [[nodiscard]] Host::Color DrawColor() const;

    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) the object, or null.
    [[nodiscard]] Canvas* GetCanvas() const;

    // True when the screen point lies on this graphic's rectangle.
    [[nodiscard]] bool HitTest(Vector2 screenPx) const;

    // Adds this graphic (and its outline effects) to `list`, in screen pixels.
    virtual void Draw(DrawList& list) const;
    // The triangles Draw would add, in screen pixels, outlines excluded (empty for text).
    void BuildScreenMesh(UiMesh& mesh) const;

protected:
    // Fills `mesh` in the rectangle's own space (GetRect()); the base emits nothing.
    virtual void Populate(UiMesh& mesh, const Rect& rect, const Host::Color& color) const;
    // The texture the mesh's uvs refer to; null draws solid colour.
    [[nodiscard]] virtual const Texture* MainTexture() const { return nullptr; }

private:
    Host::Color color_ = Host::Color::White();
    Host::Color tint_ = Host::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Host
