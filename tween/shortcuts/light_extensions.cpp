/*
 * Tweens a light's colour, intensity and shadow strength without binding to its object. Intensity
 * and shadow strength use small local accessors handed to shared helpers: the setter writes each
 * step, and the getter supplies the start when the caller gives none. Colour goes through the
 * shared colour helpers instead.
 */
#include "tween/shortcuts/light_extensions.h"

#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::Color;
using Host::Light;

namespace {

constexpr const char* kLight = "Light";
constexpr Binding kUnbound = Binding::Unbound;

// These free functions give the helper templates a plain callable taking the light by reference.
float Intensity(Light& l) {
    return l.Intensity();
}
void SetIntensity(Light& l, float v) {
    l.SetIntensity(v);
}
float ShadowStrength(Light& l) {
    return l.ShadowStrength();
}
void SetShadowStrength(Light& l, float v) {
    l.SetShadowStrength(v);
}

}  // namespace

inline namespace LightExtensions {

InterpolationPtr<float> DOFade(Light* light, float to, float duration) {
    // The check must come first, since reading the current alpha dereferences the light. That
    // alpha then becomes the start value of the longer form.
    if (!detail::Present(light, "DOFade", kLight)) return nullptr;
    return DOFade(light, light->Color().a, to, duration);
}
InterpolationPtr<float> DOFade(Light* light, float from, float to, float duration) {
    // The helper gets both a reader and a writer because a fade changes one channel but has to
    // write a whole colour.
    return detail::FadeOverSeen(kLight, light, from, to, duration, detail::ColorOf<Light>,
                                detail::SetColorOf<Light>);
}
InterpolationPtr<Color> DOColor(Light* light, Color to, float duration) {
    return detail::Colour(kLight, light, to, duration, kUnbound);
}
InterpolationPtr<Color> DOColor(Light* light, Color from, Color to, float duration) {
    return detail::Colour(kLight, light, from, to, duration, kUnbound);
}
InterpolationPtr<float> DOIntensity(Light* light, float to, float duration) {
    return ShortcutFromCurrent("DOIntensity", kLight, light, Intensity, to, duration, kUnbound, SetIntensity);
}
InterpolationPtr<float> DOIntensity(Light* light, float from, float to, float duration) {
    // No getter is passed, as the caller's own start value is used.
    return Shortcut("DOIntensity", kLight, light, from, to, duration, kUnbound, SetIntensity);
}
InterpolationPtr<float> DOShadowStrength(Light* light, float from, float to, float duration) {
    return Shortcut("DOShadowStrength", kLight, light, from, to, duration, kUnbound, SetShadowStrength);
}
InterpolationPtr<float> DOShadowStrengthTo(Light* light, float to, float duration) {
    return ShortcutFromCurrent("DOShadowStrengthTo", kLight, light, ShadowStrength, to, duration, kUnbound,
                               SetShadowStrength);
}

}  // namespace LightExtensions

}  // namespace OrvaneEngine::Extensions
