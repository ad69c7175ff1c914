/*
 * Forwards text colour calls to the shared templates and adds two tweens of its own, a counting
 * number and a zoom that hides the text when it completes. The zoom changes the text and its
 * object during the call, before the tween is started.
 */
#include "tween/shortcuts/text_extensions.h"

#include <charconv>
#include <utility>

#include "host/core/game_object.h"
#include "host/core/transform.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using Host::Color;
using Host::Text;

namespace {

constexpr const char* kText = "Text";
constexpr Binding kBound = Binding::Bound;

// Digits written without a stream or a heap allocation (every number fits the short-string buffer).
void WriteNumber(Text& text, int value) {
    // A 32-bit int needs at most 11 characters, as in -2147483648, so the conversion cannot run
    // out of room and its error code is not consulted.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    // to_chars writes no terminating zero, so the string is built from the range that ends at
    // result.ptr.
    text.SetText(std::string(digits, result.ptr));
}

}  // namespace

inline namespace TextExtensions {

void SetAlpha(Text* text, float alpha) {
    if (detail::Present(text, "SetAlpha", kText)) detail::SetAlphaOf(*text, alpha);
}

InterpolationPtr<float> DOFade(Text* text, float to, float duration) {
    return detail::Fade(kText, text, to, duration, kBound);
}
InterpolationPtr<float> DOFade(Text* text, float from, float to, float duration) {
    return detail::Fade(kText, text, from, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(Text* text, Color to, float duration) {
    return detail::Colour(kText, text, to, duration, kBound);
}
InterpolationPtr<Color> DOColor(Text* text, Color from, Color to, float duration) {
    return detail::Colour(kText, text, from, to, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(Text* text, ColorList colors, float interval, float duration) {
    return detail::PickColour(kText, text, std::move(colors), interval, duration, kBound);
}
InterpolationPtr<Color> DOPickColor(Text* text, std::vector<Color> colors, float interval, float duration) {
    return DOPickColor(text, detail::OwnList(std::move(colors)), interval, duration);
}
InterpolationPtr<Color> DORandomColor(Text* text, float interval, float duration) {
    // Unbound, so no object is set on the tween. The update action from EndWhenGone terminates it
    // once the text is gone.
    return detail::RandomColour(kText, text, interval, duration, Binding::Unbound);
}

// Tweens an int, so WriteNumber receives whole numbers and needs no rounding. The label's present
// content is not read as a start.
InterpolationPtr<int> DOScore(Text* text, int from, int to, float duration) {
    return detail::Shortcut("DOScore", kText, text, from, to, duration, kBound, WriteNumber);
}

InterpolationPtr<Host::Vector3> DOZoomOut(Text* text, Host::Vector3 to, std::string message, Color color,
                                          float duration) {
    // Checked before the lines below, which use the pointer directly. Tween has no null check of
    // its own.
    if (!detail::Present(text, "DOZoomOut", kText)) return nullptr;
    text->SetText(std::move(message));
    text->SetColor(color);
    Host::GameObject* go = text->GetGameObject();
    go->SetActive(true);
    // Built on the transform, not the text, because the scale belongs to it. The weak reference in
    // the setter therefore follows the transform.
    auto tween =
        detail::Tween<Host::Vector3>(text->GetTransform(), Host::Vector3::Zero(), to, duration, kBound,
                                     [](Host::Transform& t, Host::Vector3 s) { t.SetLocalScale(s); });
    // The completion action outlives this call, so it holds a weak reference and skips the hiding
    // if the object has been destroyed.
    Host::Ref<Host::GameObject> object(go);
    tween->OnComplete([object](Interpolations::Interpolable&) {
        if (Host::GameObject* target = object.Get()) target->SetActive(false);
    });
    return tween;
}

}  // namespace TextExtensions

}  // namespace OrvaneEngine::Extensions
