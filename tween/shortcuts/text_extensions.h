#pragma once
// TextExtensions: one-call tweens of a UI text's colour, displayed number and zoom, and SetAlpha.
//
//   using namespace OrvaneEngine::Extensions;
//   DOScore(scoreLabel, 120, 150, 0.4f)->Start();                            // counts up in whole numbers
//   DOZoomOut(comboLabel, {1, 1, 1}, "Combo x3", gold, 0.5f)->Start();       // shows, grows, hides
//
// Configured with the defaults and not started. All bound to the text's object except DORandomColor.
// A null text answers null, with an error through the framework logger.

#include <string>
#include <vector>

#include "host/ui/text.h"
#include "tween/interpolation.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

inline namespace TextExtensions {

using Interpolations::InterpolationPtr;

// Writes the text's colour with only the alpha replaced. Not a tween.
void SetAlpha(Host::Text* text, float alpha);

InterpolationPtr<float> DOFade(Host::Text* text, float to, float duration);
InterpolationPtr<float> DOFade(Host::Text* text, float from, float to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Text* text, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Text* text, Host::Color from, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::Text* text, ColorList colors, float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::Text* text, std::vector<Host::Color> colors, float interval,
                                          float duration);
// Not bound.
InterpolationPtr<Host::Color> DORandomColor(Host::Text* text, float interval, float duration);
// The displayed text is the blended whole number in decimal digits (a minus sign when negative).
InterpolationPtr<int> DOScore(Host::Text* text, int from, int to, float duration);
// Sets the text to `message` and its colour to `color` and activates its object, all at once; then
// the local scale grows from (0, 0, 0) to `to`, and the object is deactivated when it completes.
InterpolationPtr<Host::Vector3> DOZoomOut(Host::Text* text, Host::Vector3 to, std::string message,
                                          Host::Color color, float duration);

}  // namespace TextExtensions

}  // namespace OrvaneEngine::Extensions
