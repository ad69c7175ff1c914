/*
 * Implements each animating component as the same sequence: prepare with BeginInvoke, find the
 * target, build a tween on it, save the target's present value and hand over to
 * StartInterpolation. When a preview terminates, OnAfterPreview finds the target again and writes
 * the saved value back, so both have to choose the same property in the same space. Fade and
 * colour choose their target by the text in componentType, through a WithComponent that runs one
 * generic action on whichever component type it names. A target that cannot be found leaves
 * interpolable empty, which StartInterpolation takes as nothing to play.
 */
#include "animation/interpolation_methods.h"

#include <string>
#include <type_traits>

#include "animation/component_tweens_internal.h"
#include "host/core/log.h"
#include "host/math/quaternion.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "tween/shortcuts/extensions.h"

namespace OrvaneEngine::Interpolations {

namespace {

using detail::ComponentFound;

// Keeps an absent component apart from an unknown type text: the callers return NotAKind
// themselves, and only Missing leads to an error message.
template <class C, class Use>
ComponentFound CallOn(C* component, Use& use) {
    if (!component) return ComponentFound::Missing;
    use(*component);
    return ComponentFound::Yes;
}

void ReportMissing(const char* kind, const Host::Object* context) {
    Host::Log::Error(std::string("Impossible to starts the interpolation because there is no ") + kind +
                         " component in the GameObject",
                     context);
}

void Cache(const InterpolablePtr& tween) {
    // Members call this even when their lookup failed and no tween was built.
    if (tween) tween->SetCached();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DOMoveMethod
// ---------------------------------------------------------------------------------------------

Host::Vector3 DOMoveMethod::Current() {
    // A RectTransform takes precedence and makes space irrelevant. Invoke and Write test in the
    // same order, so the value read here belongs to the property that the tween moves.
    if (Host::RectTransform* rect = Own(rectTransform)) return rect->AnchoredPosition3D();
    Host::Transform* t = GetTransform();
    return space == Host::Space::Self ? t->LocalPosition() : t->Position();
}

// Mirrors Current branch for branch. A value read as an anchored position but written as a world
// position would put the object somewhere else after a preview.
void DOMoveMethod::Write(const Host::Vector3& value) {
    if (Host::RectTransform* rect = Own(rectTransform)) {
        rect->SetAnchoredPosition3D(value);
        return;
    }
    Host::Transform* t = GetTransform();
    if (space == Host::Space::Self)
        t->SetLocalPosition(value);
    else
        t->SetPosition(value);
}

void DOMoveMethod::Invoke() {
    BeginInvoke();
    if (Host::RectTransform* rect = Own(rectTransform))
        interpolable = Extensions::DOMoveAnchor3D(rect, from, to, duration);
    else if (space == Host::Space::Self)
        interpolable = Extensions::DOMoveLocal(GetTransform(), from, to, duration);
    else
        interpolable = Extensions::DOMove(GetTransform(), from, to, duration);
    Cache(interpolable.get());
    // Read after BeginInvoke, whose stop puts back the value of a preview still going, and before
    // StartInterpolation, after which the tween may already have moved the object. Saved any
    // earlier or later, a halfway position could be restored as the original.
    valueBeforePreview = Current();
    StartInterpolation();
}

void DOMoveMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    // The flag limits the write to runs started in the preview; a run started in the game keeps
    // the position it reached.
    if (isStartedInEditMode) Write(valueBeforePreview);
}

void DOMoveMethod::SetFromAsGameObject() {
    from = Current();
}
void DOMoveMethod::SetToAsGameObject() {
    to = Current();
}
bool DOMoveMethod::HasNotRectTransformComponent() {
    return Own(rectTransform) == nullptr;
}

// ---------------------------------------------------------------------------------------------
// DORotateMethod
// ---------------------------------------------------------------------------------------------

Host::Vector3 DORotateMethod::Current() const {
    const Host::Transform* t = GetTransform();
    return space == Host::Space::Self ? t->LocalEulerAngles() : t->EulerAngles();
}

void DORotateMethod::Invoke() {
    BeginInvoke();
    // As quaternions the ends hold orientations, not amounts of turning: 0 and 360 degrees about
    // one axis give the same orientation, so such a pair describes no full turn.
    const Host::Quaternion starts = Host::Quaternion::Euler(from), ends = Host::Quaternion::Euler(to);
    if (space == Host::Space::Self)
        interpolable = Extensions::DORotateLocal(GetTransform(), starts, ends, duration);
    else
        interpolable = Extensions::DORotate(GetTransform(), starts, ends, duration);
    // The rotation mode is set only on this member's tween, so the null test and the caching are
    // done here instead of through Cache.
    if (interpolable) interpolable->SetRotationMode(rotationMode).SetCached();
    // Saved as Euler angles in the chosen space, the form in which OnAfterPreview sets them again.
    valueBeforePreview = Current();
    StartInterpolation();
}

void DORotateMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    if (!isStartedInEditMode) return;
    if (space == Host::Space::Self)
        GetTransform()->SetLocalEulerAngles(valueBeforePreview);
    else
        GetTransform()->SetEulerAngles(valueBeforePreview);
}

void DORotateMethod::SetFromAsGameObject() {
    from = Current();
}
void DORotateMethod::SetToAsGameObject() {
    to = Current();
}

// ---------------------------------------------------------------------------------------------
// DOScaleMethod
// ---------------------------------------------------------------------------------------------

void DOScaleMethod::Invoke() {
    BeginInvoke();
    interpolable = Extensions::DOScale(GetTransform(), from, to, duration);
    Cache(interpolable.get());
    // The scale is saved before the tween starts, so ending a preview brings back the object's own
    // scale and not from. With from 1, to 1.2 and an object at 0.8, the preview ends at 0.8.
    valueBeforePreview = GetTransform()->LocalScale();
    StartInterpolation();
}

void DOScaleMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    if (isStartedInEditMode) GetTransform()->SetLocalScale(valueBeforePreview);
}

void DOScaleMethod::SetFromAsGameObject() {
    from = GetTransform()->LocalScale();
}
void DOScaleMethod::SetToAsGameObject() {
    to = GetTransform()->LocalScale();
}

// ---------------------------------------------------------------------------------------------
// DOShakeMethod
// ---------------------------------------------------------------------------------------------

void DOShakeMethod::Invoke() {
    BeginInvoke();
    Host::Transform* t = GetTransform();
    // Each branch saves the local property that it shakes, and OnAfterPreview compares the same
    // texts to write it back. A new kind of shake needs a branch in both places, spelled alike.
    if (shakeType == "Position") {
        interpolable = Extensions::DOShakePosition(t, axis, amount, duration);
        valueBeforePreview = t->LocalPosition();
    } else if (shakeType == "Scale") {
        interpolable = Extensions::DOShakeScale(t, axis, amount, duration);
        valueBeforePreview = t->LocalScale();
    } else if (shakeType == "Rotation") {
        interpolable = Extensions::DOShakeRotation(t, axis, amount, duration);
        valueBeforePreview = t->LocalEulerAngles();
    } else {
        // Any other text builds no tween. The value is a filler that is not written back, since
        // OnAfterPreview has no branch for such a text either.
        valueBeforePreview = Host::Vector3(1, 1, 1);
    }
    Cache(interpolable.get());
    StartInterpolation();
}

void DOShakeMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    if (!isStartedInEditMode) return;
    Host::Transform* t = GetTransform();
    if (shakeType == "Position") t->SetLocalPosition(valueBeforePreview);
    if (shakeType == "Scale") t->SetLocalScale(valueBeforePreview);
    if (shakeType == "Rotation") t->SetLocalEulerAngles(valueBeforePreview);
}

void DOShakeMethod::OnValidate() {
    InterpolationMethod::OnValidate();
    // Each axis component acts as a switch, and anything but exactly 0 or 1 turns it off rather
    // than being rounded: (1, 0.5, 2) becomes (1, 0, 0).
    for (float* c : {&axis.x, &axis.y, &axis.z})
        if (*c != 0.0f && *c != 1.0f) *c = 0.0f;
}

// ---------------------------------------------------------------------------------------------
// DOFadeMethod
// ---------------------------------------------------------------------------------------------

template <class Use>
ComponentFound DOFadeMethod::WithComponent(Use&& use) {
    // The action is compiled once for each component type below, so a generic lambda passed in
    // must be valid for all of them, although only the branch matching componentType runs. Own is
    // called in that branch alone, so the other references are left as they are.
    const auto call = [&use](auto* component) { return CallOn(component, use); };
    if (componentType == "Text") return call(Own(text));
    if (componentType == "Image") return call(Own(image));
    if (componentType == "CanvasGroup") return call(Own(canvasGroup));
    if (componentType == "SpriteRenderer") return call(Own(spriteRenderer));
    return ComponentFound::NotAKind;
}

void DOFadeMethod::Invoke() {
    BeginInvoke();
    // Stays -1 when the type text is unknown or its component is absent; otherwise the action
    // below replaces it with the alpha found.
    valueBeforePreview = -1.0f;
    const ComponentFound found = WithComponent([&](auto& component) {
        // The alpha is read before the tween is built or started, so it is still the object's own.
        valueBeforePreview = detail::AlphaOf(component);
        interpolable = detail::Fade(component, from, to, duration);
    });
    // An empty reference the object cannot fill: said, and nothing plays.
    if (found == ComponentFound::Missing) ReportMissing(componentType.c_str(), GetGameObject());
    Cache(interpolable.get());
    // Called even after a failed lookup: BeginInvoke has emptied interpolable, so this returns at
    // once and isStartedInEditMode stays false.
    StartInterpolation();
}

void DOFadeMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    // The component is looked up again instead of being kept from Invoke; if it has gone since,
    // WithComponent does not run the action and nothing is written.
    if (isStartedInEditMode)
        WithComponent([&](auto& component) { detail::SetAlpha(component, valueBeforePreview); });
}

void DOFadeMethod::SetFromAsGameObject() {
    // Without a matching component the action does not run and from keeps its value.
    WithComponent([&](auto& component) { from = detail::AlphaOf(component); });
}
void DOFadeMethod::SetToAsGameObject() {
    WithComponent([&](auto& component) { to = detail::AlphaOf(component); });
}

// These texts are the ones WithComponent compares with componentType, so a new kind has to be
// added to both with the same spelling.
std::vector<std::string> DOFadeMethod::GetComponentTypes() {
    std::vector<std::string> kinds;
    if (GetComponent<Host::Text>()) kinds.emplace_back("Text");
    if (GetComponent<Host::Image>()) kinds.emplace_back("Image");
    if (GetComponent<Host::CanvasGroup>()) kinds.emplace_back("CanvasGroup");
    if (GetComponent<Host::SpriteRenderer>()) kinds.emplace_back("SpriteRenderer");
    return kinds;
}

bool DOFadeMethod::HasNoFadableComponent() {
    // Having some fadable component is not enough; the chosen one must exist. An object with only
    // an Image and componentType "Text" gives true. The empty action is there just for the lookup
    // result.
    return GetComponentTypes().empty() || WithComponent([](auto&) {}) != ComponentFound::Yes;
}

void DOFadeMethod::OnValidate() {
    // Own is called for its effect on the references: those to another object's components are
    // dropped and empty ones filled, so the inspector shows what an invocation would use.
    InterpolationMethod::OnValidate();
    (void)Own(canvasGroup), (void)Own(image), (void)Own(text), (void)Own(spriteRenderer), (void)Own(mCamera);
    componentTypes = GetComponentTypes();
}

// ---------------------------------------------------------------------------------------------
// DOColorMethod
// ---------------------------------------------------------------------------------------------

template <class Use>
ComponentFound DOColorMethod::WithComponent(Use&& use) {
    // Works as in DOFadeMethod, with one difference for the actions passed in: a MeshRenderer has
    // its colour on its material, so they branch on the type at compile time.
    const auto call = [&use](auto* component) { return CallOn(component, use); };
    if (componentType == "Text") return call(Own(text));
    if (componentType == "Image") return call(Own(image));
    if (componentType == "MeshRenderer") return call(Own(meshRendrer));
    if (componentType == "SpriteRenderer") return call(Own(spriteRenderer));
    if (componentType == "Camera") return call(Own(mCamera));
    return ComponentFound::NotAKind;
}

void DOColorMethod::Invoke() {
    BeginInvoke();
    // Opaque black stands until a colour has been read from the target.
    colorBeforePreview = Host::Color(0, 0, 0, 1);
    // The tween of the chosen mode on a component or a material.
    const auto build = [this](auto target) -> InterpolablePtr {
        // The array is tested first and random colours second; from and to count only when both
        // flags are off. The target is a raw pointer for components and a shared pointer for
        // materials, hence the generic parameter.
        if (useColorArray) return Extensions::DOPickColor(target, colorArray, changeInterval, duration);
        if (useRandomColors) return Extensions::DORandomColor(target, changeInterval, duration);
        return Extensions::DOColor(target, from, to, duration);
    };
    const ComponentFound found = WithComponent([&](auto& component) {
        // Decided at compile time, so each component type compiles only its own path and the
        // component path need not accept a MeshRenderer.
        if constexpr (std::is_same_v<std::decay_t<decltype(component)>, Host::MeshRenderer>) {
            const std::shared_ptr<Host::Material> material = component.SharedMaterial();
            if (!material && IsSingleColorMode()) {
                Host::Log::Error(
                    "Impossible to starts the interpolation because there is no material in the "
                    "MeshRenderer component ",
                    &component);
                // Leaves only the action, not Invoke. The renderer itself was found, so the result
                // is still Yes and no second error is logged; with no tween built,
                // StartInterpolation then does nothing.
                return;
            }
            interpolable = build(material);
            if (material) colorBeforePreview = detail::ColorOf(material);
        } else {
            interpolable = build(&component);
            // Read while the tween is built but not yet started, so this is the colour from before
            // the run.
            colorBeforePreview = detail::ColorOf(component);
        }
    });
    if (found == ComponentFound::Missing) ReportMissing(componentType.c_str(), GetGameObject());
    Cache(interpolable.get());
    StartInterpolation();
}

void DOColorMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    if (!isStartedInEditMode) return;
    WithComponent([&](auto& component) {
        if constexpr (std::is_same_v<std::decay_t<decltype(component)>, Host::MeshRenderer>) {
            // The material is fetched from the renderer again, and a renderer that has none by now
            // is left alone.
            if (const auto material = component.SharedMaterial())
                detail::SetColorOf(material, colorBeforePreview);
        } else {
            detail::SetColorOf(component, colorBeforePreview);
        }
    });
}

void DOColorMethod::SetFromAsGameObject() {
    WithComponent([&](auto& component) {
        if constexpr (std::is_same_v<std::decay_t<decltype(component)>, Host::MeshRenderer>) {
            if (const auto material = component.SharedMaterial()) from = detail::ColorOf(material);
        } else {
            from = detail::ColorOf(component);
        }
    });
}

void DOColorMethod::SetToAsGameObject() {
    // Borrows from to reuse the lookup: with from red, to blue and a green object, from turns
    // green for a moment, to takes the green and from goes back to red.
    const Host::Color kept = from;
    SetFromAsGameObject();
    to = from;
    from = kept;
}

// As with the fade, the texts must match those in WithComponent, here with MeshRenderer and Camera
// in place of CanvasGroup.
std::vector<std::string> DOColorMethod::GetComponentTypes() {
    std::vector<std::string> kinds;
    if (GetComponent<Host::Text>()) kinds.emplace_back("Text");
    if (GetComponent<Host::Image>()) kinds.emplace_back("Image");
    if (GetComponent<Host::MeshRenderer>()) kinds.emplace_back("MeshRenderer");
    if (GetComponent<Host::SpriteRenderer>()) kinds.emplace_back("SpriteRenderer");
    if (GetComponent<Host::Camera>()) kinds.emplace_back("Camera");
    return kinds;
}

bool DOColorMethod::HasNotFadableComponent() {
    // True as well when the object has colourable components but componentType names none of them.
    return GetComponentTypes().empty() || WithComponent([](auto&) {}) != ComponentFound::Yes;
}

bool DOColorMethod::HasNotMaterialInMeshRenderer() {
    // Looks at the object's renderer whatever componentType says, so the result concerns a colour
    // run only when "MeshRenderer" is chosen.
    const Host::MeshRenderer* renderer = Own(meshRendrer);
    return !renderer || !renderer->SharedMaterial();
}

void DOColorMethod::OnValidate() {
    InterpolationMethod::OnValidate();
    // At most one cycling mode survives an edit: with both flags on, random colours stay and the
    // array is switched off. The loop below then overwrites a repeatInterval entered by hand: with
    // changeInterval 0.5, all three records get 0.5. In single colour mode they keep their own.
    if (useRandomColors) useColorArray = false;
    // The cycling modes repeat at changeInterval; the options are applied after the shortcut set it, so
    // every record the options come from carries it.
    if (useRandomColors || useColorArray)
        for (InterpolationMethodOptions* o : {&options, &normalStateOptions, &reverseStateOptions})
            o->options.repeatInterval = changeInterval;
    (void)Own(meshRendrer), (void)Own(image), (void)Own(text), (void)Own(spriteRenderer), (void)Own(mCamera);
    componentTypes = GetComponentTypes();
}

// ---------------------------------------------------------------------------------------------
// DOFillAmount
// ---------------------------------------------------------------------------------------------

void DOFillAmount::Invoke() {
    BeginInvoke();
    if (Host::Image* target = Own(image)) {
        interpolable = Extensions::DOFillAmount(target, from, to, duration);
        Cache(interpolable.get());
        // Taken before StartInterpolation, so it is the image's fill from before the run, which a
        // preview puts back.
        valueBeforePreview = target->FillAmount();
    } else {
        Host::Log::Error("The GameObject must have an Image component", GetGameObject());
    }
    // Reached after the error too, where the emptied interpolable makes it do nothing.
    StartInterpolation();
}

void DOFillAmount::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    // The image is looked up again, so one removed during the preview is skipped.
    if (Host::Image* target = Own(image); target && isStartedInEditMode)
        target->SetFillAmount(valueBeforePreview);
}

void DOFillAmount::SetFromAsGameObject() {
    // With no image on the object, from is left unchanged.
    if (Host::Image* target = Own(image)) from = target->FillAmount();
}
void DOFillAmount::SetToAsGameObject() {
    if (Host::Image* target = Own(image)) to = target->FillAmount();
}
bool DOFillAmount::IsMissingImageComponent() {
    return Own(image) == nullptr;
}

// ---------------------------------------------------------------------------------------------
// DOOffsetMethod
// ---------------------------------------------------------------------------------------------

void DOOffsetMethod::Invoke() {
    BeginInvoke();
    Host::MeshRenderer* renderer = Own(meshRenderer);
    // A missing renderer gives a null material as well, so the renderer is tested first below and
    // each case gets its own message.
    const std::shared_ptr<Host::Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!renderer) {
        Host::Log::Error("The GameObject must have an MeshRenderer component", GetGameObject());
    } else if (!material) {
        Host::Log::Error("The GameObject must have a MeshRenderer component with a valid material",
                         GetGameObject());
    } else {
        // There is no from here: direction is the far end. With direction (1, 0) a forward run
        // goes from (0, 0) to (1, 0), and a reversed one goes back to (0, 0).
        interpolable = Extensions::DOOffset(material, direction, duration);
        Cache(interpolable.get());
        // The material may already have an offset, say (0.3, 0), although the run starts from (0,
        // 0); saving it lets a preview end with the material as it was.
        valueBeforePreview = material->MainTextureOffset();
    }
    StartInterpolation();
}

void DOOffsetMethod::OnAfterPreview() {
    InterpolationMethod::OnAfterPreview();
    if (!isStartedInEditMode) return;
    // Both the renderer and its material have to be present still; otherwise the saved offset is
    // dropped.
    if (Host::MeshRenderer* renderer = Own(meshRenderer))
        if (const auto material = renderer->SharedMaterial())
            material->SetMainTextureOffset(valueBeforePreview);
}

bool DOOffsetMethod::IsMissingImageComponent() {
    const Host::MeshRenderer* renderer = Own(meshRenderer);
    return !renderer || !renderer->SharedMaterial();
}

}  // namespace OrvaneEngine::Interpolations
