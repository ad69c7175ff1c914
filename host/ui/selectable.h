#pragma once
// Selectable: the base of the controls the pointer works (Button, Toggle, Slider).
//
//   button->SetInteractable(false);   // drawn greyed out, ignores clicks
//
// A control reacts only while it is active, enabled and interactable, and every CanvasGroup above it
// lets it interact. Its target graphic (the graphic on its own object unless set) is tinted with the
// colour of its state: normal, highlighted (pointer over it), pressed, or disabled.
//
// The EventSystem calls the pointer handlers below; code may call them too (tests, keyboard
// navigation), and they check the control's state themselves.

#include "host/core/component.h"
#include "host/math/math.h"
#include "host/ui/pointer_event_data.h"

namespace Host {

class Graphic;
class RectTransform;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Behaviour {
public:
    Selectable() = default;
    // A copy starts untouched by the pointer (not pressed, not hovered).
    Selectable(const Selectable& other);

    [[nodiscard]] bool Interactable() const noexcept { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, and allowed by the groups above.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    [[nodiscard]] const ColorBlock& Colors() const noexcept { return colors_; }
    void SetColors(const ColorBlock& colors);
    [[nodiscard]] SelectionState CurrentState() const;

    [[nodiscard]] RectTransform* GetRectTransform() const;
    // True when the screen point lies on this control's rectangle.
    [[nodiscard]] bool HitTest(Vector2 screenPx) const;

    // --- Pointer handlers
    virtual void OnPointerEnter(const PointerEventData& e);
    virtual void OnPointerExit(const PointerEventData& e);
    virtual void OnPointerDown(const PointerEventData& e);
    virtual void OnPointerUp(const PointerEventData& e);
    // The button went down and up over this control.
    virtual void OnPointerClick(const PointerEventData& e);
    // The pointer moved while pressed on this control.
    virtual void OnDrag(const PointerEventData& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Puts the tint of the current state on the target graphic.
    void ApplyTint() const;

private:
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace Host
