/*
 * Tweens line and trail renderers by packing paired values into one interpolated value: two
 * colours into a DoubleColor, two widths into a Vector2. The local setters unpack each step into
 * the renderer's start and end. Line tweens take an explicit start, while trail tweens read theirs
 * from the renderer through the matching getter. None is bound to the renderer's object.
 */
#include "tween/shortcuts/line_renderer_extensions.h"

#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::LineRenderer;
using Host::TrailRenderer;
using Host::Vector2;
using Host::Vector3;
using Interpolations::DoubleColor;

namespace {

constexpr const char* kLineRenderer = "LineRenderer";
constexpr const char* kTrailRenderer = "TrailRenderer";
constexpr Binding kUnbound = Binding::Unbound;

void SetColors(LineRenderer& l, DoubleColor c) {
    l.SetColors(c.First(), c.Second());
}
void SetLineWidths(LineRenderer& l, Vector2 w) {
    l.SetWidth(w.x, w.y);
}
void SetSecondPoint(LineRenderer& l, Vector3 p) {
    // Index 1 is fixed, so the line must already hold at least two points; DOPosition sees to that
    // before it builds the tween.
    l.SetPosition(1, p);
}
// The start width travels in x and the end width in y. SetTrailWidths unpacks in the same order,
// and swapping one without the other would exchange the trail's ends.
Vector2 TrailWidths(TrailRenderer& t) {
    return {t.StartWidth(), t.EndWidth()};
}
void SetTrailWidths(TrailRenderer& t, Vector2 w) {
    t.SetStartWidth(w.x);
    t.SetEndWidth(w.y);
}
float StartWidth(TrailRenderer& t) {
    return t.StartWidth();
}
void SetStartWidth(TrailRenderer& t, float w) {
    t.SetStartWidth(w);
}
float EndWidth(TrailRenderer& t) {
    return t.EndWidth();
}
void SetEndWidth(TrailRenderer& t, float w) {
    t.SetEndWidth(w);
}
float Lifetime(TrailRenderer& t) {
    return t.Time();
}
void SetLifetime(TrailRenderer& t, float s) {
    t.SetTime(s);
}

}  // namespace

inline namespace LineRendererExtensions {

InterpolationPtr<DoubleColor> DOColor(LineRenderer* lineRenderer, DoubleColor from, DoubleColor to,
                                      float duration) {
    return Shortcut("DOColor", kLineRenderer, lineRenderer, from, to, duration, kUnbound, SetColors);
}
InterpolationPtr<Vector2> DOSize(LineRenderer* lineRenderer, Vector2 from, Vector2 to, float duration) {
    return Shortcut("DOSize", kLineRenderer, lineRenderer, from, to, duration, kUnbound, SetLineWidths);
}
InterpolationPtr<Vector3> DOPosition(LineRenderer* lineRenderer, Vector3 from, Vector3 to, float duration) {
    if (!detail::Present(lineRenderer, "DOPosition", kLineRenderer)) return nullptr;
    // The count only ever grows: 0 or 1 becomes 2, while a line of five points keeps all five,
    // with those from index 2 on left untouched.
    if (lineRenderer->PositionCount() < 2) lineRenderer->SetPositionCount(2);
    // Point 0 is written once here and not by the tween, so the line's origin does not follow a
    // moving object.
    lineRenderer->SetPosition(0, from);
    return detail::Tween<Vector3>(lineRenderer, from, to, duration, kUnbound, SetSecondPoint);
}

}  // namespace LineRendererExtensions

inline namespace TrailRendererExtensions {

InterpolationPtr<Vector2> DOSize(TrailRenderer* trail, float newStartWidth, float newEndWidth,
                                 float duration) {
    // Both widths share one tween and therefore one duration. A trail of widths 0.5 and 0.1 sent
    // to (0, 0) starts from (0.5, 0.1) and reaches zero at both ends together.
    return ShortcutFromCurrent("DOSize", kTrailRenderer, trail, TrailWidths,
                               Vector2(newStartWidth, newEndWidth), duration, kUnbound, SetTrailWidths);
}
InterpolationPtr<float> DOEndWidth(TrailRenderer* trail, float to, float duration) {
    // Writes the end width alone, so a separate tween can drive the start width at the same time.
    return ShortcutFromCurrent("DOEndWidth", kTrailRenderer, trail, EndWidth, to, duration, kUnbound,
                               SetEndWidth);
}
InterpolationPtr<float> DOStartWidth(TrailRenderer* trail, float to, float duration) {
    return ShortcutFromCurrent("DOStartWidth", kTrailRenderer, trail, StartWidth, to, duration, kUnbound,
                               SetStartWidth);
}
InterpolationPtr<float> DOTime(TrailRenderer* trail, float to, float duration) {
    return ShortcutFromCurrent("DOTime", kTrailRenderer, trail, Lifetime, to, duration, kUnbound,
                               SetLifetime);
}

}  // namespace TrailRendererExtensions

}  // namespace OrvaneEngine::Extensions
