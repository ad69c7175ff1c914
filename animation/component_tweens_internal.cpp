#include "animation/component_tweens_internal.h"

#include "host/core/game_object.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "services/orvane.h"
#include "tween/shortcuts/camera_extensions.h"
#include "tween/shortcuts/canvas_group_extensions.h"

namespace OrvaneEngine::Interpolations::detail {

namespace {

constexpr const char* kColorProperty = "_Color";

// A tween of T whose setter hands each value to `write` while the component lives, bound to the
// component's object when `bound`.
template <class T, class C, class Write>
InterpolablePtr Build(C& target, T from, T to, float duration, bool bound, Write write) {
    Host::Ref<C> ref(&target);
    auto tween = Orvane::To<T>(from, to, duration, [ref, write](T value) {
        if (C* c = ref.Get()) write(*c, value);
    });
    if (bound) tween->SetGameObject(target.GetGameObject());
    return tween;
}

template <class C>
InterpolablePtr BuildFade(C& target, float from, float to, float duration) {
    return Build<float>(target, from, to, duration, true, [](C& c, float a) { SetAlpha(c, a); });
}

template <class C>
InterpolablePtr BuildColor(C& target, Host::Color from, Host::Color to, float duration) {
    return Build<Host::Color>(target, from, to, duration, true,
                              [](C& c, Host::Color v) { SetColorOf(c, v); });
}

template <class C>
void ReplaceAlpha(C& target, float alpha) {
    Host::Color color = target.Color();
    color.a = alpha;
    target.SetColor(color);
}

}  // namespace

InterpolablePtr Fade(Host::CanvasGroup& target, float from, float to, float duration) {
    return Extensions::DOFade(&target, from, to, duration);
}
InterpolablePtr Fade(Host::Text& target, float from, float to, float duration) {
    return BuildFade(target, from, to, duration);
}
InterpolablePtr Fade(Host::Image& target, float from, float to, float duration) {
    return BuildFade(target, from, to, duration);
}
InterpolablePtr Fade(Host::SpriteRenderer& target, float from, float to, float duration) {
    return BuildFade(target, from, to, duration);
}

InterpolablePtr Colorize(Host::Camera& target, Host::Color from, Host::Color to, float duration) {
    return Extensions::DOColor(&target, from, to, duration);
}
InterpolablePtr Colorize(Host::Text& target, Host::Color from, Host::Color to, float duration) {
    return BuildColor(target, from, to, duration);
}
InterpolablePtr Colorize(Host::Image& target, Host::Color from, Host::Color to, float duration) {
    return BuildColor(target, from, to, duration);
}
InterpolablePtr Colorize(Host::SpriteRenderer& target, Host::Color from, Host::Color to, float duration) {
    return BuildColor(target, from, to, duration);
}
InterpolablePtr Colorize(const std::shared_ptr<Host::Material>& target, Host::Color from, Host::Color to,
                         float duration) {
    std::weak_ptr<Host::Material> material = target;
    return Orvane::To<Host::Color>(from, to, duration, [material](Host::Color v) {
        if (auto m = material.lock()) SetColorOf(m, v);
    });
}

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
    ReplaceAlpha(target, alpha);
}
void SetAlpha(Host::Image& target, float alpha) {
    ReplaceAlpha(target, alpha);
}
void SetAlpha(Host::SpriteRenderer& target, float alpha) {
    ReplaceAlpha(target, alpha);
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
    return target->GetColor(kColorProperty);
}
void SetColorOf(Host::Camera& target, Host::Color color) {
    target.SetBackgroundColor(color);
}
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
