#pragma once
// CanvasGroupExtensions: one-call fades of a whole UI subtree through its group opacity.
//
//   using namespace OrvaneEngine::Extensions;
//   DOFadeIn(panelGroup, 0.3f)->Start();    // shown at once, then 0 -> 1
//   DOFadeOut(panelGroup, 0.3f)->Start();   // 1 -> 0, then hidden
//
// All bound to the group's object, configured with the defaults and not started. A null group answers
// null, with an error through the framework logger.

#include "host/ui/canvas_group.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace CanvasGroupExtensions {

using Interpolations::InterpolationPtr;

// Writes `from` into the group alpha at once, then tweens it to `to`.
InterpolationPtr<float> DOFade(Host::CanvasGroup* canvas, float from, float to, float duration);
// Activates the group's object at once (even if the tween is never started), then DOFade 0 -> 1.
InterpolationPtr<float> DOFadeIn(Host::CanvasGroup* canvas, float duration);
// DOFade 1 -> 0, deactivating the group's object when it completes.
InterpolationPtr<float> DOFadeOut(Host::CanvasGroup* canvas, float duration);

}  // namespace CanvasGroupExtensions

}  // namespace OrvaneEngine::Extensions
