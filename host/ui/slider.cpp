/*
 * Keeps one number inside a range and shows it by moving the anchors of the fill and the handle.
 * Pointer presses and drags become a fraction of the track, then a value, and end in Set like the
 * value and range setters. Set clamps, stores, redraws and only then notifies, so a listener that
 * reads the slider finds the new value already in place.
 */
#include "host/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/core/transform.h"
#include "host/ui/rect_transform.h"

namespace Host {
namespace {
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // std::clamp needs its low bound first, and the range may run backwards, such as from 10 down
    // to 0.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through the clamp and, being unequal to everything, count as a change on each
    // call.
    if (std::isnan(v)) {
        Log::Error("Slider: a value that is not a number was refused.", this);
        return;
    }
    const float clamped = ClampValue(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const noexcept {
    // An empty range would divide by zero. A backward one works: 8 between 10 and 0 gives -2 / -10
    // = 0.2.
    if (maxValue_ == minValue_) return 0.0f;
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(t));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Setting the current value again pulls it into the new range and notifies if that moved it.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const float t = NormalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the other axis keeps its
        // anchors.
        min[axis] = reversed ? 1.0f - t : 0.0f;
        max[axis] = reversed ? 1.0f : t;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        // Equal anchors make a point, so the handle moves along this axis without being stretched.
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::SetFromPointer(Vector2 screenPx) {
    // The track: where the handle or the fill can go.
    const RectTransform* track = nullptr;
    // The parent is measured because the handle itself moves with the value.
    if (const RectTransform* h = handleRect_.Get()) track = dynamic_cast<const RectTransform*>(h->Parent());
    if (!track) {
        if (const RectTransform* f = fillRect_.Get()) track = dynamic_cast<const RectTransform*>(f->Parent());
    }
    if (!track) track = GetRectTransform();
    if (!track) return;
    const Rect r = track->ScreenRect();
    const int axis = Vertical(direction_) ? 1 : 0;
    const float length = axis ? r.height : r.width;
    if (length <= 0) return;
    // A pointer at x 150 on a track from 100 with width 200 gives 0.25, or 0.75 when reversed;
    // points beyond the ends are clamped by SetNormalizedValue.
    float t = ((axis ? screenPx.y - r.y : screenPx.x - r.x)) / length;
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base handler does not report whether it accepted the press, so its conditions are tested
    // again.
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace Host
