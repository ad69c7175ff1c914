#pragma once
// Slider: a value between MinValue and MaxValue set by pressing or dragging along the control.
//
//   slider->SetValueWithoutNotify(SoundManager::MusicVolume());
//   slider->OnValueChanged().Add([](float v) { SoundManager::SetMusicVolume(v); });
//
// Values are clamped to the range (and rounded with WholeNumbers); OnValueChanged runs only when the
// value really changes. The optional fill rectangle is stretched from the start to the value, the
// optional handle placed at it; the pointer is measured along the handle's parent rectangle (or the
// fill's, or the slider's own).

#include "host/core/delegate.h"
#include "host/ui/selectable.h"

namespace Host {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Slider() = default;
    Slider(const Slider& other) = default;

    [[nodiscard]] float Value() const noexcept { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as 0..1 of the range.
    [[nodiscard]] float NormalizedValue() const noexcept;
    void SetNormalizedValue(float t);
    [[nodiscard]] Delegate<float>& OnValueChanged() noexcept { return onValueChanged_; }

    // A new bound clamps the value into the range again (notifying when it changes).
    [[nodiscard]] float MinValue() const noexcept { return minValue_; }
    void SetMinValue(float v);
    [[nodiscard]] float MaxValue() const noexcept { return maxValue_; }
    void SetMaxValue(float v);
    [[nodiscard]] bool WholeNumbers() const noexcept { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    [[nodiscard]] SliderDirection Direction() const noexcept { return direction_; }
    void SetDirection(SliderDirection d);

    [[nodiscard]] RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    [[nodiscard]] float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals() const;
    void SetFromPointer(Vector2 screenPx);

    Delegate<float> onValueChanged_;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace Host
