/*
 * Each creator turns the start and end values stored on one Anim into a tween and leaves it in
 * anim.interpolable, without starting it. AnimCreatorFactory picks the creator from the Anim's
 * type; a caller then checks IsValid before Create, because Create is silent when the target is
 * unusable. All values live in the Anim, so creators hold no state beyond that reference, and
 * Reset writes the same start value that Create hands to the tween.
 */
#include "animation/anim_creator.h"

#include "animation/anim.h"
#include "animation/anim_components_internal.h"
#include "host/core/transform.h"
#include "host/math/quaternion.h"
#include "host/render/mesh_renderer.h"
#include "host/ui/rect_transform.h"
#include "tween/shortcuts/transform_extensions.h"

namespace OrvaneEngine::Interpolations {

// --- TranslationAnim ---------------------------------------------------------------------------

bool TranslationAnim::IsValid() {
    return anim.Transform() != nullptr;
}

// Without a transform this returns early and anim.interpolable keeps whatever it held before.
void TranslationAnim::Create() {
    if (!anim.HasTransform()) return;
    const Vector3Value& v = anim.m_vector3Value;
    // The layout case must be tested first: a layout transform is driven by its anchored position,
    // and the local position is only the fallback.
    if (Host::RectTransform* rect = anim.RectTransform())
        anim.interpolable = Extensions::DOMoveAnchor3D(rect, v.starts, v.ends, anim.Duration());
    else
        anim.interpolable = Extensions::DOMoveLocal(anim.Transform(), v.starts, v.ends, anim.Duration());
}

void TranslationAnim::Reset() {
    anim.WriteVector3(AnimationTypes::Translation, anim.m_vector3Value.starts);
}

// --- RotationAnim ------------------------------------------------------------------------------

bool RotationAnim::IsValid() {
    return anim.Transform() != nullptr;
}

void RotationAnim::Create() {
    if (!anim.HasTransform()) return;
    const Vector3Value& v = anim.m_vector3Value;
    // Euler angles become quaternions before tweening, so whole turns are lost: from (0,0,0) to
    // (0,360,0) both ends describe the same orientation.
    anim.interpolable = Extensions::DORotate(anim.Transform(), Host::Quaternion::Euler(v.starts),
                                             Host::Quaternion::Euler(v.ends), anim.Duration());
}

void RotationAnim::Reset() {
    if (anim.HasTransform()) anim.WriteVector3(AnimationTypes::Rotation, anim.m_vector3Value.starts);
}

// --- ScaleAnim ---------------------------------------------------------------------------------

bool ScaleAnim::IsValid() {
    return anim.Transform() != nullptr;
}

void ScaleAnim::Create() {
    Host::Transform* target = anim.Transform();
    if (!target) return;
    anim.interpolable =
        Extensions::DOScale(target, anim.m_vector3Value.starts, anim.m_vector3Value.ends, anim.Duration());
}

void ScaleAnim::Reset() {
    if (anim.HasTransform()) anim.WriteVector3(AnimationTypes::Scale, anim.m_vector3Value.starts);
}

// --- FadeAnim ----------------------------------------------------------------------------------

bool FadeAnim::IsValid() {
    // Runs the same component lookup as Create with a visitor that does nothing, so the check and
    // the build agree on what counts as fadable.
    return anim.WithFadable([](auto&) {});
}

void FadeAnim::Create() {
    const FloatValue& v = anim.m_floatValue;
    // The visitor is generic, so the resolved component's static type selects the detail::Fade
    // overload. A new fadable kind needs an overload there too.
    anim.WithFadable([&](auto& component) {
        anim.interpolable = detail::Fade(component, v.starts, v.ends, anim.Duration());
    });
}

void FadeAnim::Reset() {
    anim.WriteFade(anim.m_floatValue.starts);
}

// --- ColorAnim ---------------------------------------------------------------------------------

bool ColorAnim::IsValid() {
    return anim.WithColored([](auto&) {});
}

void ColorAnim::Create() {
    const ColorValue& v = anim.m_colorValue;
    // Works like FadeAnim::Create, but over the coloured kinds, where the component may also be a
    // shared material pointer.
    anim.WithColored([&](auto& component) {
        anim.interpolable = detail::Colorize(component, v.starts, v.ends, anim.Duration());
    });
}

void ColorAnim::Reset() {
    anim.WriteColor(anim.m_colorValue.starts);
}

// --- AnimCreatorFactory ------------------------------------------------------------------------

std::unique_ptr<AnimCreator> AnimCreatorFactory::Create(Anim& anim) {
    switch (anim.AnimationType()) {
        case AnimationTypes::Translation:
            return std::make_unique<TranslationAnim>(anim);
        case AnimationTypes::Rotation:
            return std::make_unique<RotationAnim>(anim);
        case AnimationTypes::Scale:
            return std::make_unique<ScaleAnim>(anim);
        case AnimationTypes::Fade:
            return std::make_unique<FadeAnim>(anim);
        case AnimationTypes::Color:
            return std::make_unique<ColorAnim>(anim);
    }
    // Reached only for a value outside the enumerators above. Leaving out a default case lets
    // compilers warn when a new type is not handled.
    return nullptr;
}

}  // namespace OrvaneEngine::Interpolations
