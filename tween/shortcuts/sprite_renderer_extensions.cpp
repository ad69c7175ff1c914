/*
 * Forwards sprite renderer colour calls to the shared colour templates, adding the kind name for
 * error messages and the bound setting. SetAlpha writes at once, while the other functions return
 * a tween for the caller to start.
 */
#include "tween/shortcuts/sprite_renderer_extensions.h"

#include <utility>

namespace OrvaneEngine::Extensions {

using detail::Binding;
using Host::Color;
using Host::SpriteRenderer;

namespace {
constexpr const char* kSpriteRenderer = "SpriteRenderer";
constexpr Binding kBound = Binding::Bound;
}  // namespace

inline namespace SpriteRendererExtensions {

void SetAlpha(SpriteRenderer* spriteRenderer, float alpha) {
    if (detail::Present(spriteRenderer, "SetAlpha", kSpriteRenderer))
        detail::SetAlphaOf(*spriteRenderer, alpha);
}

// Only the starting alpha is read at the call. Later writes fetch the current colour again before
// replacing its alpha.
InterpolationPtr<float> DOFade(SpriteRenderer* spriteRenderer, float to, float duration) {
    return detail::Fade(kSpriteRenderer, spriteRenderer, to, duration, kBound);
}
InterpolationPtr<float> DOFade(SpriteRenderer* spriteRenderer, float from, float to, float duration) {
    return detail::Fade(kSpriteRenderer, spriteRenderer, from, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(SpriteRenderer* spriteRenderer, Color to, float duration) {
    return detail::Colour(kSpriteRenderer, spriteRenderer, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(SpriteRenderer* spriteRenderer, Color from, Color to, float duration) {
    return detail::Colour(kSpriteRenderer, spriteRenderer, from, to, duration, kBound);
}
// The first target colour is drawn during this call, so the random generator advances even if the
// tween is never started.
InterpolationPtr<Color> DORandomColor(SpriteRenderer* spriteRenderer, float interval, float duration) {
    return detail::RandomColour(kSpriteRenderer, spriteRenderer, interval, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(SpriteRenderer* spriteRenderer, ColorList colors, float interval,
                                    float duration) {
    // The renderer is checked before the list, so when both are null only the renderer's error is
    // logged.
    return detail::PickColour(kSpriteRenderer, spriteRenderer, std::move(colors), interval, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(SpriteRenderer* spriteRenderer, std::vector<Color> colors, float interval,
                                    float duration) {
    // OwnList yields a ColorList, which selects the overload above rather than this one. Shuffling
    // then reorders the tween's copy, not the caller's vector.
    return DOPickColor(spriteRenderer, detail::OwnList(std::move(colors)), interval, duration);
}

}  // namespace SpriteRendererExtensions

}  // namespace OrvaneEngine::Extensions
