#pragma once
// The alpha and colour of each fadable or coloured component kind, one overload per kind so that
// generic code over "the chosen component" picks the right one: the tween (the tween layer's shortcut
// of that component, pooled and not started, bound to the component's object except for the camera and
// the shared material), the current value, and a direct write (alpha: colour kept, alpha replaced; a
// material: its "_Color").

#include <memory>

#include "host/math/color.h"
#include "tween/interpolable.h"

namespace Host {
class Camera;
class CanvasGroup;
class Image;
class Material;
class SpriteRenderer;
class Text;
}  // namespace Host

namespace OrvaneEngine::Interpolations::detail {

// Alpha: the group's opacity (written at once to `from`), or the colour's alpha with red, green and
// blue as they are at each step.
[[nodiscard]] InterpolablePtr Fade(Host::CanvasGroup& target, float from, float to, float duration);
[[nodiscard]] InterpolablePtr Fade(Host::Text& target, float from, float to, float duration);
[[nodiscard]] InterpolablePtr Fade(Host::Image& target, float from, float to, float duration);
[[nodiscard]] InterpolablePtr Fade(Host::SpriteRenderer& target, float from, float to, float duration);

// Colour: the camera's background (not bound), a graphic's or sprite's colour, or the material's "_Color"
// (not bound; the material is shared).
[[nodiscard]] InterpolablePtr Colorize(Host::Camera& target, Host::Color from, Host::Color to,
                                       float duration);
[[nodiscard]] InterpolablePtr Colorize(Host::Text& target, Host::Color from, Host::Color to, float duration);
[[nodiscard]] InterpolablePtr Colorize(Host::Image& target, Host::Color from, Host::Color to, float duration);
[[nodiscard]] InterpolablePtr Colorize(Host::SpriteRenderer& target, Host::Color from, Host::Color to,
                                       float duration);
[[nodiscard]] InterpolablePtr Colorize(const std::shared_ptr<Host::Material>& target, Host::Color from,
                                       Host::Color to, float duration);

// The alpha and colour of each fadable / coloured component, read and written the way the tweens above
// write them (alpha: colour kept, alpha replaced; a material: its "_Color").
[[nodiscard]] float AlphaOf(const Host::CanvasGroup& target);
[[nodiscard]] float AlphaOf(const Host::Text& target);
[[nodiscard]] float AlphaOf(const Host::Image& target);
[[nodiscard]] float AlphaOf(const Host::SpriteRenderer& target);
void SetAlpha(Host::CanvasGroup& target, float alpha);
void SetAlpha(Host::Text& target, float alpha);
void SetAlpha(Host::Image& target, float alpha);
void SetAlpha(Host::SpriteRenderer& target, float alpha);
[[nodiscard]] Host::Color ColorOf(const Host::Camera& target);
[[nodiscard]] Host::Color ColorOf(const Host::Text& target);
[[nodiscard]] Host::Color ColorOf(const Host::Image& target);
[[nodiscard]] Host::Color ColorOf(const Host::SpriteRenderer& target);
[[nodiscard]] Host::Color ColorOf(const std::shared_ptr<Host::Material>& target);
void SetColorOf(Host::Camera& target, Host::Color color);
void SetColorOf(Host::Text& target, Host::Color color);
void SetColorOf(Host::Image& target, Host::Color color);
void SetColorOf(Host::SpriteRenderer& target, Host::Color color);
void SetColorOf(const std::shared_ptr<Host::Material>& target, Host::Color color);

}  // namespace OrvaneEngine::Interpolations::detail
