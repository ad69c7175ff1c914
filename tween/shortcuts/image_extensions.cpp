/*
 * Binds a UI image's alpha, colour and fill amount to tweens. The colour shortcuts only pass the
 * image, its type label and the bound setting to shared helpers. The fill shortcuts meet in one
 * function that limits the range, writes the starting fill and then builds the tween.
 */
#include "tween/shortcuts/image_extensions.h"

#include <utility>

namespace OrvaneEngine::Extensions {

using detail::Binding;
using Host::Color;
using Host::Image;

namespace {
constexpr const char* kImage = "Image";
constexpr Binding kBound = Binding::Bound;
}  // namespace

inline namespace ImageExtensions {

void SetAlpha(Image* image, float alpha) {
    // A null image is reported by the check and the write is skipped, so callers need no test of
    // their own.
    if (detail::Present(image, "SetAlpha", kImage)) detail::SetAlphaOf(*image, alpha);
}

InterpolationPtr<float> DOFade(Image* image, float to, float duration) {
    return detail::Fade(kImage, image, to, duration, kBound);
}
InterpolationPtr<float> DOFade(Image* image, float from, float to, float duration) {
    return detail::Fade(kImage, image, from, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(Image* image, Color to, float duration) {
    return detail::Colour(kImage, image, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(Image* image, Color from, Color to, float duration) {
    return detail::Colour(kImage, image, from, to, duration, kBound);
}
InterpolationPtr<Color> DORandomColor(Image* image, float interval, float duration) {
    return detail::RandomColour(kImage, image, interval, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(Image* image, ColorList colors, float interval, float duration) {
    return detail::PickColour(kImage, image, std::move(colors), interval, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(Image* image, std::vector<Color> colors, float interval, float duration) {
    // Wraps the vector in a list handle, so both forms continue through the same overload.
    return DOPickColor(image, detail::OwnList(std::move(colors)), interval, duration);
}

InterpolationPtr<float> DOFillAmount(Image* image, float from, float to, float duration) {
    if (!detail::Present(image, "DOFillAmount", kImage)) return nullptr;
    // Limits are applied before anything is written: a call from -0.25 to 1.5 sets the fill to 0
    // and tweens from 0 to 1.
    if (from <= 0.0f) from = 0.0f;
    if (to > 1.0f) to = 1.0f;
    image->SetFillAmount(from);
    return detail::Tween<float>(image, from, to, duration, kBound,
                                [](Image& i, float v) { i.SetFillAmount(v); });
}
InterpolationPtr<float> DOFillAmountIn(Image* image, float duration) {
    return DOFillAmount(image, 0.0f, 1.0f, duration);
}
InterpolationPtr<float> DOFillAmountOut(Image* image, float duration) {
    return DOFillAmount(image, 1.0f, 0.0f, duration);
}

}  // namespace ImageExtensions

}  // namespace OrvaneEngine::Extensions
