/*
 * Tweens material colours and texture offsets through property names. Colour shortcuts first
 * confirm that the material has the property, then build a tween that holds the material weakly
 * and ends itself once the material is gone. Plain colour tweens and colour cycles share one
 * builder, and a cycle adds a source of next colours to its first leg. Offset tweens skip the
 * property lookup and start from zero.
 */
#include "tween/shortcuts/material_extensions.h"

#include <utility>

#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Extensions {

using Host::Color;
using Host::Material;
using Host::Vector2;
using Interpolations::Interpolable;

namespace {

constexpr const char* kMainColor = "_Color";
constexpr const char* kMainTexture = "_MainTex";

// The material, when it has `property`; otherwise null with the error of the missing property.
Material* WithProperty(const MaterialPtr& material, std::string_view shortcut, const std::string& property) {
    // The null check precedes the property query, which dereferences the material. The raw pointer
    // returned is borrowed: it is good only while the caller's shared pointer keeps the material
    // alive.
    if (!detail::Present(material.get(), shortcut, "Material")) return nullptr;
    if (material->HasProperty(property)) return material.get();
    Utils::Debugger::LogError(Utils::Format("This material has no {0} property", property));
    return nullptr;
}

// A tween whose setter writes through a weak hold on the material, ending once it is gone.
template <class T, class Write>
InterpolationPtr<T> MaterialTween(const MaterialPtr& material, T from, T to, float duration, Write write) {
    // The callbacks must capture this weak pointer and not the shared one; otherwise the tween
    // would itself keep the material alive and the expiry test below could not succeed.
    std::weak_ptr<Material> target = material;
    auto tween = Interpolations::MakeInterpolation<T>(from, to, duration, [target, write](T value) {
        // Locking gives a temporary owner, so the material cannot be destroyed halfway through the
        // write.
        if (MaterialPtr m = target.lock()) write(*m, value);
    });
    // The setter receives only the value and cannot stop the tween, so ending it is left to this
    // update callback.
    tween->OnUpdate([target](Interpolable& t) {
        if (target.expired()) t.Terminate();
    });
    return tween;
}

InterpolationPtr<Color> NamedColor(const MaterialPtr& material, std::string_view shortcut,
                                   const std::string& property, const Color* from, Color to, float duration) {
    Material* m = WithProperty(material, shortcut, property);
    if (!m) return nullptr;
    // A null start pointer means the property's present colour. The pointer is read before this
    // function returns, so callers may pass the address of their own parameter. The property name
    // is copied into the setter, which outlives the call.
    return MaterialTween<Color>(material, from ? *from : m->GetColor(property), to, duration,
                                [property](Material& target, Color c) { target.SetColor(property, c); });
}

InterpolationPtr<Color> NamedCycle(const MaterialPtr& material, std::string_view shortcut,
                                   const std::string& property, ColorList colors, float interval,
                                   float duration) {
    // A null list selects random colours and a non-null one selects picking, so only a real list
    // is tested for being empty. The test has to precede the first pick below.
    if (colors && !detail::HasColors(colors, shortcut)) return nullptr;
    Material* m = WithProperty(material, shortcut, property);
    if (!m) return nullptr;
    const Color first = colors ? detail::PickColor(*colors) : detail::RandomOpaqueColor();
    // The null start makes the first leg run from the material's present colour to the first
    // chosen one, so the cycle begins without a jump.
    auto tween = NamedColor(material, shortcut, property, nullptr, first, duration);
    if (!colors) return detail::Cycle(std::move(tween), interval, [] { return detail::RandomOpaqueColor(); });
    // The lambda keeps its own copy of the list handle for the later legs. Each call reorders the
    // list in place before picking from it.
    return detail::Cycle(std::move(tween), interval, [colors] {
        detail::ShuffleColors(*colors);
        return detail::PickColor(*colors);
    });
}

}  // namespace

inline namespace MaterialExtensions {

InterpolationPtr<float> DOFade(const MaterialPtr& material, float to, float duration) {
    Material* m = WithProperty(material, "DOFade", kMainColor);
    // Reads the present alpha as the start, then hands over to the form with an explicit start.
    return m ? DOFade(material, m->GetColor(kMainColor).a, to, duration) : nullptr;
}
InterpolationPtr<float> DOFade(const MaterialPtr& material, float from, float to, float duration) {
    Material* m = WithProperty(material, "DOFade", kMainColor);
    if (!m) return nullptr;
    // The colour is captured once, at the call. With (1, 0.5, 0) seen, a step at alpha 0.25 writes
    // (1, 0.5, 0, 0.25), replacing any red, green or blue set by others in the meantime.
    const Color seen = m->GetColor(kMainColor);
    return MaterialTween<float>(material, from, to, duration, [seen](Material& target, float a) {
        target.SetColor(kMainColor, Color(seen.r, seen.g, seen.b, a));
    });
}

InterpolationPtr<Color> DOColor(const MaterialPtr& material, const std::string& propertyName, Color to,
                                float duration) {
    return NamedColor(material, "DOColor", propertyName, nullptr, to, duration);
}
InterpolationPtr<Color> DOColor(const MaterialPtr& material, const std::string& propertyName, Color from,
                                Color to, float duration) {
    return NamedColor(material, "DOColor", propertyName, &from, to, duration);
}
InterpolationPtr<Color> DOColor(const MaterialPtr& material, Color to, float duration) {
    return NamedColor(material, "DOColor", kMainColor, nullptr, to, duration);
}
InterpolationPtr<Color> DOColor(const MaterialPtr& material, Color from, Color to, float duration) {
    return NamedColor(material, "DOColor", kMainColor, &from, to, duration);
}

InterpolationPtr<Color> DORandomColor(const MaterialPtr& material, float interval, float duration) {
    return NamedCycle(material, "DORandomColor", kMainColor, nullptr, interval, duration);
}
InterpolationPtr<Color> DORandomColor(const MaterialPtr& material, const std::string& propertyName,
                                      float interval, float duration) {
    return NamedCycle(material, "DORandomColor", propertyName, nullptr, interval, duration);
}
InterpolationPtr<Color> DOPickColor(const MaterialPtr& material, ColorList colors, float interval,
                                    float duration) {
    // NamedCycle would take a null list as a request for random colours. Substituting an empty
    // list sends it to the empty-list check instead.
    if (!colors) colors = detail::OwnList({});
    return NamedCycle(material, "DOPickColor", kMainColor, std::move(colors), interval, duration);
}
InterpolationPtr<Color> DOPickColor(const MaterialPtr& material, std::vector<Color> colors, float interval,
                                    float duration) {
    return DOPickColor(material, detail::OwnList(std::move(colors)), interval, duration);
}
InterpolationPtr<Color> DOPickColor(const MaterialPtr& material, const std::string& propertyName,
                                    ColorList colors, float interval, float duration) {
    // Same substitution as in the form without a property name: a null list must not turn into
    // random colours.
    if (!colors) colors = detail::OwnList({});
    return NamedCycle(material, "DOPickColor", propertyName, std::move(colors), interval, duration);
}
InterpolationPtr<Color> DOPickColor(const MaterialPtr& material, const std::string& propertyName,
                                    std::vector<Color> colors, float interval, float duration) {
    return DOPickColor(material, propertyName, detail::OwnList(std::move(colors)), interval, duration);
}

InterpolationPtr<Vector2> DOOffset(const MaterialPtr& material, Vector2 to, float duration) {
    return DOOffset(material, kMainTexture, to, duration);
}
InterpolationPtr<Vector2> DOOffset(const MaterialPtr& material, const std::string& propertyName, Vector2 to,
                                   float duration) {
    // Only the material itself is checked; the property name goes to the setter without a
    // HasProperty query.
    if (!detail::Present(material.get(), "DOOffset", "Material")) return nullptr;
    // Starting at zero means the present offset is never read: a texture sitting at (0.3, 0) and
    // sent to (1, 0) is tweened from (0, 0).
    return MaterialTween<Vector2>(
        material, Vector2::Zero(), to, duration,
        [propertyName](Material& target, Vector2 v) { target.SetTextureOffset(propertyName, v); });
}

}  // namespace MaterialExtensions

}  // namespace OrvaneEngine::Extensions
