/*
 * Gives every fadable or coloured component the same small set of calls, so that templated code
 * can tween, read or write it without knowing its kind. Overload resolution on the component's
 * type does the choosing, as in FadeAnim::Create and ColorAnim::Create. The functions keep no
 * state; they forward to the tween shortcuts or to the component's own accessors. Tween, read and
 * write for one kind must address the same property, or a reset would not land where the tween
 * starts.
 */
#include "animation/component_tweens_internal.h"

#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "tween/shortcuts/camera_extensions.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "tween/shortcuts/image_extensions.h"
#include "tween/shortcuts/material_extensions.h"
#include "tween/shortcuts/sprite_renderer_extensions.h"
#include "tween/shortcuts/text_extensions.h"

namespace OrvaneEngine::Interpolations::detail {

namespace {
// Shared by the material's read and write below. The material tween is not passed this name, so
// changing it here alone would separate direct writes from what the tween drives.
constexpr const char* kColorProperty = "_Color";
}  // namespace

// Building this tween already sets the group's opacity to the start value, so a caller that wants
// the old opacity must read it first.
InterpolablePtr Fade(Host::CanvasGroup& target, float from, float to, float duration) {
    return Extensions::DOFade(&target, from, to, duration);
}
// Text, image and sprite have no separate opacity; their fade drives the alpha of the colour, so
// it touches the same value as a colour tween on that component.
InterpolablePtr Fade(Host::Text& target, float from, float to, float duration) {
    return Extensions::DOFade(&target, from, to, duration);
}
InterpolablePtr Fade(Host::Image& target, float from, float to, float duration) {
    return Extensions::DOFade(&target, from, to, duration);
}
InterpolablePtr Fade(Host::SpriteRenderer& target, float from, float to, float duration) {
    return Extensions::DOFade(&target, from, to, duration);
}

InterpolablePtr Colorize(Host::Camera& target, Host::Color from, Host::Color to, float duration) {
    return Extensions::DOColor(&target, from, to, duration);
}
InterpolablePtr Colorize(Host::Text& target, Host::Color from, Host::Color to, float duration) {
    return Extensions::DOColor(&target, from, to, duration);
}
InterpolablePtr Colorize(Host::Image& target, Host::Color from, Host::Color to, float duration) {
    return Extensions::DOColor(&target, from, to, duration);
}
InterpolablePtr Colorize(Host::SpriteRenderer& target, Host::Color from, Host::Color to, float duration) {
    return Extensions::DOColor(&target, from, to, duration);
}
// Takes the shared pointer itself, not a component reference. The material is shared, so
// everything drawn with it changes colour together.
InterpolablePtr Colorize(const std::shared_ptr<Host::Material>& target, Host::Color from, Host::Color to,
                         float duration) {
    return Extensions::DOColor(target, from, to, duration);
}

// A canvas group stores opacity directly, while the overloads below take it from the colour's
// fourth channel.
float AlphaOf(const Host::CanvasGroup& target) {
    return target.Alpha();
}
float AlphaOf(const Host::Text& target) {
    return target.Color().a;
}
float AlphaOf(const Host::Image& target) {
    return target.Color().a;
}
float AlphaOf(const Host::SpriteRenderer& target) {
    return target.Color().a;
}
void SetAlpha(Host::CanvasGroup& target, float alpha) {
    target.SetAlpha(alpha);
}
void SetAlpha(Host::Text& target, float alpha) {
    // The qualifier is needed: an unqualified call would find this namespace's own SetAlpha
    // overloads, which take references, not pointers. Setting 0.25 on colour (1, 0.5, 0, 1) gives
    // (1, 0.5, 0, 0.25).
    Extensions::SetAlpha(&target, alpha);
}
void SetAlpha(Host::Image& target, float alpha) {
    Extensions::SetAlpha(&target, alpha);
}
void SetAlpha(Host::SpriteRenderer& target, float alpha) {
    Extensions::SetAlpha(&target, alpha);
}

Host::Color ColorOf(const Host::Camera& target) {
    return target.BackgroundColor();
}
Host::Color ColorOf(const Host::Text& target) {
    return target.Color();
}
Host::Color ColorOf(const Host::Image& target) {
    return target.Color();
}
Host::Color ColorOf(const Host::SpriteRenderer& target) {
    return target.Color();
}
Host::Color ColorOf(const std::shared_ptr<Host::Material>& target) {
    // The pointer is dereferenced directly, so callers must pass a non-null material; the same
    // holds for the write below.
    return target->GetColor(kColorProperty);
}
void SetColorOf(Host::Camera& target, Host::Color color) {
    target.SetBackgroundColor(color);
}
// Unlike SetAlpha, this replaces all four channels, so an alpha set earlier is overwritten.
void SetColorOf(Host::Text& target, Host::Color color) {
    target.SetColor(color);
}
void SetColorOf(Host::Image& target, Host::Color color) {
    target.SetColor(color);
}
void SetColorOf(Host::SpriteRenderer& target, Host::Color color) {
    target.SetColor(color);
}
void SetColorOf(const std::shared_ptr<Host::Material>& target, Host::Color color) {
    target->SetColor(kColorProperty, color);
}

}  // namespace OrvaneEngine::Interpolations::detail
