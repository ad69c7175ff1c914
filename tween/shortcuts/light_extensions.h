#pragma once
// LightExtensions: one-call tweens of a light's colour, intensity and shadow strength.
//
//   using namespace OrvaneEngine::Extensions;
//   DOIntensity(sun, 0.2f, 2.0f)->SetEase(EaseTypes::SineInOut).Start();
//
// None bound: each ends at its first step after the light is gone. Configured with the defaults and not
// started. A null light answers null, with an error through the framework logger.

#include "host/render/light.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace LightExtensions {

using Interpolations::InterpolationPtr;

// Colour alpha; red, green and blue are those of the light at the call, written back every frame.
InterpolationPtr<float> DOFade(Host::Light* light, float to, float duration);
InterpolationPtr<float> DOFade(Host::Light* light, float from, float to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Light* light, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::Light* light, Host::Color from, Host::Color to, float duration);
InterpolationPtr<float> DOIntensity(Host::Light* light, float to, float duration);
InterpolationPtr<float> DOIntensity(Host::Light* light, float from, float to, float duration);
InterpolationPtr<float> DOShadowStrength(Host::Light* light, float from, float to, float duration);
InterpolationPtr<float> DOShadowStrengthTo(Host::Light* light, float to, float duration);

}  // namespace LightExtensions

}  // namespace OrvaneEngine::Extensions
