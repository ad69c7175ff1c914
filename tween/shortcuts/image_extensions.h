#pragma once
// ImageExtensions: one-call tweens of a UI image's colour and fill, and SetAlpha.
//
//   using namespace OrvaneEngine::Extensions;
//   DOFade(cover, 1.0f, 0.0f, 0.4f)->SetEase(EaseTypes::SineOut).Start();
//   DOFillAmount(timerBar, 1.0f, 0.0f, 60.0f)->Start();
//
// All bound to the image's object, configured with the defaults and not started. Forms without a
// start value start from the property's value at the call. A null image answers null, with an error
// through the framework logger.

#include <vector>

#include "host/ui/image.h"
#include "tween/interpolation.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

inline namespace ImageExtensions {

using Interpolations::InterpolationPtr;

// Writes the image's colour with only the alpha replaced. Not a tween.
void SetAlpha(Host::Image* image, float alpha);

// Alpha via SetAlpha: colour changes made meanwhile by others survive.
InterpolationPtr<float> DOFade(Host::Image* image, float to, float duration);
InterpolationPtr<float> DOFade(Host::Image* image, float from, float to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Image* image, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Image* image, Host::Color from, Host::Color to, float duration);
// Colour cycling (see CameraExtensions::DOPickColor for the list's fate).
InterpolationPtr<Host::Color> DORandomColor(Host::Image* image, float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::Image* image, ColorList colors, float interval,
                                          float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::Image* image, std::vector<Host::Color> colors, float interval,
                                          float duration);
// `from` is raised to 0 when it is 0 or below, `to` lowered to 1 when above 1; `from` is written into
// the fill amount at once, before the tween is started.
InterpolationPtr<float> DOFillAmount(Host::Image* image, float from, float to, float duration);
InterpolationPtr<float> DOFillAmountIn(Host::Image* image, float duration);   // 0 -> 1
InterpolationPtr<float> DOFillAmountOut(Host::Image* image, float duration);  // 1 -> 0

}  // namespace ImageExtensions

}  // namespace OrvaneEngine::Extensions
