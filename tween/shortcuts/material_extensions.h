#pragma once
// MaterialExtensions: one-call tweens of a material's colour properties and texture offsets.
//
//   using namespace OrvaneEngine::Extensions;
//   DOColor(glow, "_EmissionColor", Host::Color::Red(), 0.5f)->Start();
//   DOOffset(water, {1, 0}, 4.0f)->SetRepeat(-1, LoopTypes::Restart).Start();   // scrolls from (0, 0)
//
// None bound: a material is shared by its renderers rather than owned by an object; the tween holds
// it weakly and ends at its first step after the last owner let it go. Configured with the defaults
// and not started.
//
// Errors (through the framework logger; the answer is null): a material without the property named,
// "This material has no {0} property" ("_Color" for DOFade and the forms without a name); a null
// material, "<shortcut>: the Material is null". The host's materials are not scene objects, so no
// message carries the material as its context. DOOffset checks nothing.

#include <memory>
#include <string>
#include <vector>

#include "host/math/math.h"
#include "host/render/material.h"
#include "tween/interpolation.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

inline namespace MaterialExtensions {

using Interpolations::InterpolationPtr;
using MaterialPtr = std::shared_ptr<Host::Material>;

// Alpha of "_Color"; red, green and blue are those at the call, written back every frame.
InterpolationPtr<float> DOFade(const MaterialPtr& material, float to, float duration);
InterpolationPtr<float> DOFade(const MaterialPtr& material, float from, float to, float duration);
// The named colour property.
InterpolationPtr<Host::Color> DOColor(const MaterialPtr& material, const std::string& propertyName,
                                      Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(const MaterialPtr& material, const std::string& propertyName,
                                      Host::Color from, Host::Color to, float duration);
// "_Color".
InterpolationPtr<Host::Color> DOColor(const MaterialPtr& material, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(const MaterialPtr& material, Host::Color from, Host::Color to,
                                      float duration);
// Colour cycling of the named property ("_Color" when omitted).
InterpolationPtr<Host::Color> DORandomColor(const MaterialPtr& material, float interval, float duration);
InterpolationPtr<Host::Color> DORandomColor(const MaterialPtr& material, const std::string& propertyName,
                                            float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(const MaterialPtr& material, ColorList colors, float interval,
                                          float duration);
InterpolationPtr<Host::Color> DOPickColor(const MaterialPtr& material, std::vector<Host::Color> colors,
                                          float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(const MaterialPtr& material, const std::string& propertyName,
                                          ColorList colors, float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(const MaterialPtr& material, const std::string& propertyName,
                                          std::vector<Host::Color> colors, float interval, float duration);
// The texture offset of the named texture property (the main texture when omitted), always from
// (0, 0), whatever the offset is now.
InterpolationPtr<Host::Vector2> DOOffset(const MaterialPtr& material, Host::Vector2 to, float duration);
InterpolationPtr<Host::Vector2> DOOffset(const MaterialPtr& material, const std::string& propertyName,
                                         Host::Vector2 to, float duration);

}  // namespace MaterialExtensions

}  // namespace OrvaneEngine::Extensions
