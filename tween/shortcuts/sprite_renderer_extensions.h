#pragma once
// SpriteRendererExtensions: one-call tweens of a sprite renderer's colour, and SetAlpha.
//
//   using namespace OrvaneEngine::Extensions;
//   DOFade(woodPicture, 0.0f, 0.25f)->Start();
//
// All bound to the renderer's object, configured with the defaults and not started. A null renderer
// answers null, with an error through the framework logger.

#include <vector>

#include "host/render/sprite_renderer.h"
#include "tween/interpolation.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

inline namespace SpriteRendererExtensions {

using Interpolations::InterpolationPtr;

// Writes the renderer's colour with only the alpha replaced. Not a tween.
void SetAlpha(Host::SpriteRenderer* spriteRenderer, float alpha);

InterpolationPtr<float> DOFade(Host::SpriteRenderer* spriteRenderer, float to, float duration);
InterpolationPtr<float> DOFade(Host::SpriteRenderer* spriteRenderer, float from, float to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::SpriteRenderer* spriteRenderer, Host::Color to, float duration);
InterpolationPtr<Host::Color> DOColor(Host::SpriteRenderer* spriteRenderer, Host::Color from, Host::Color to,
                                      float duration);
InterpolationPtr<Host::Color> DORandomColor(Host::SpriteRenderer* spriteRenderer, float interval,
                                            float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::SpriteRenderer* spriteRenderer, ColorList colors,
                                          float interval, float duration);
InterpolationPtr<Host::Color> DOPickColor(Host::SpriteRenderer* spriteRenderer,
                                          std::vector<Host::Color> colors, float interval, float duration);

}  // namespace SpriteRendererExtensions

}  // namespace OrvaneEngine::Extensions
