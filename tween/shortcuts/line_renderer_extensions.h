#pragma once
// LineRendererExtensions and TrailRendererExtensions: one-call tweens of line and trail widths,
// colours, points and lifetime.
//
//   using namespace OrvaneEngine::Extensions;
//   DOPosition(laser, muzzle, target, 0.1f)->Start();   // draws the line out from the muzzle
//   DOTime(bladeTrail, 0.0f, 0.3f)->Start();            // the trail shrinks away
//
// None bound: each ends at its first step after the renderer is gone. Configured with the defaults and
// not started. A null renderer answers null, with an error through the framework logger.

#include "host/math/math.h"
#include "host/render/line_renderer.h"
#include "host/render/trail_renderer.h"
#include "tween/double_color.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace LineRendererExtensions {

using Interpolations::InterpolationPtr;

// Start colour <- First, end colour <- Second.
InterpolationPtr<Interpolations::DoubleColor> DOColor(Host::LineRenderer* lineRenderer,
                                                      Interpolations::DoubleColor from,
                                                      Interpolations::DoubleColor to, float duration);
// Start width <- x, end width <- y.
InterpolationPtr<Host::Vector2> DOSize(Host::LineRenderer* lineRenderer, Host::Vector2 from, Host::Vector2 to,
                                       float duration);
// Writes `from` into point 0 at once (making room for two points when the line has fewer); the tween
// moves point 1 from `from` to `to`, drawing the line out.
InterpolationPtr<Host::Vector3> DOPosition(Host::LineRenderer* lineRenderer, Host::Vector3 from,
                                           Host::Vector3 to, float duration);

}  // namespace LineRendererExtensions

inline namespace TrailRendererExtensions {

using Interpolations::InterpolationPtr;

// From the current (start width, end width) to (newStartWidth, newEndWidth).
InterpolationPtr<Host::Vector2> DOSize(Host::TrailRenderer* trail, float newStartWidth, float newEndWidth,
                                       float duration);
InterpolationPtr<float> DOEndWidth(Host::TrailRenderer* trail, float to, float duration);
// From the current start width to `to` (the target, whatever the name of the original parameter said).
InterpolationPtr<float> DOStartWidth(Host::TrailRenderer* trail, float to, float duration);
// The trail's lifetime, seconds.
InterpolationPtr<float> DOTime(Host::TrailRenderer* trail, float to, float duration);

}  // namespace TrailRendererExtensions

}  // namespace OrvaneEngine::Extensions
