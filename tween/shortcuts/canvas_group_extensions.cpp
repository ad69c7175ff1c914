/*
 * Builds alpha tweens for a canvas group and ties the object's active state to them. Fading in
 * activates the object before the tween exists, while fading out leaves deactivation to a
 * completion callback. Both go through the general fade, which sets the starting alpha straight
 * away.
 */
#include "tween/shortcuts/canvas_group_extensions.h"

#include "host/core/game_object.h"
#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Present;
using Host::CanvasGroup;

namespace {
constexpr const char* kCanvasGroup = "CanvasGroup";
}  // namespace

inline namespace CanvasGroupExtensions {

InterpolationPtr<float> DOFade(CanvasGroup* canvas, float from, float to, float duration) {
    if (!Present(canvas, "DOFade", kCanvasGroup)) return nullptr;
    canvas->SetAlpha(from);
    return detail::Tween<float>(canvas, from, to, duration, Binding::Bound,
                                [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

InterpolationPtr<float> DOFadeIn(CanvasGroup* canvas, float duration) {
    // Checked here as well as in DOFade, because the next line already dereferences the group.
    if (!Present(canvas, "DOFadeIn", kCanvasGroup)) return nullptr;
    canvas->GetGameObject()->SetActive(true);
    return DOFade(canvas, 0.0f, 1.0f, duration);
}

InterpolationPtr<float> DOFadeOut(CanvasGroup* canvas, float duration) {
    if (!Present(canvas, "DOFadeOut", kCanvasGroup)) return nullptr;
    auto tween = DOFade(canvas, 1.0f, 0.0f, duration);
    // The callback looks the object up through this reference when it runs, and does nothing if
    // the answer is null.
    Host::Ref<Host::GameObject> object(canvas->GetGameObject());
    tween->OnComplete([object](Interpolations::Interpolable&) {
        if (Host::GameObject* go = object.Get()) go->SetActive(false);
    });
    return tween;
}

}  // namespace CanvasGroupExtensions

}  // namespace OrvaneEngine::Extensions
