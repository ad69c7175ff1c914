/*
 * Turns an authored animation record into a running tween and reads or writes the scene value that
 * tween drives. Start gets a creator for the record, lets it fill the record's tween slot,
 * configures that tween from the authored fields, attaches callbacks and only then starts it. The
 * callbacks write progress back into the record, play sounds and fire the bound events, or restore
 * the saved value when the application is not playing. Reads, writes and validity checks share
 * cached component references that are looked up again when the target changes. For a preview,
 * OnBeforePreview must run before Start, which does not save the value itself.
 */
#include "animation/anim.h"

#include <array>
#include <utility>

#include "animation/anim_components_internal.h"
#include "animation/anim_creator.h"
#include "host/audio/audio_clip.h"
#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "host/platform/application.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "services/sound_manager.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------

namespace {

// Entries sit at the numeric value of their enumerator, so both tables must keep the order of the
// enums in the header: Color is 4 and its name is at index 4. A new enumerator needs its name
// added at the same position.
constexpr std::array<std::string_view, 5> kTypeNames{"Translation", "Rotation", "Scale", "Fade", "Color"};
constexpr std::array<std::string_view, 9> kComponentNames{"None",        "Transform",      "RectTransform",
                                                          "CanvasGroup", "Camera",         "Text",
                                                          "Image",       "SpriteRenderer", "MeshRenderer"};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) noexcept {
    // A negative value wraps to a huge unsigned index, so the single upper-bound test rejects it
    // as well. With five names, 4 gives "Color", while 5 and -1 both give an empty view.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

// E comes first because it cannot be deduced from the arguments: callers name the enum and N
// follows from the table. The position of the match is cast straight to the enum, so "Fade", at
// index 3, becomes AnimationTypes::Fade.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) noexcept {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

constexpr const char* kColorProperty = "_Color";

}  // namespace

std::string_view ToString(AnimationTypes type) noexcept {
    return NameOf(kTypeNames, type);
}
std::string_view ToString(AnimatableComponents component) noexcept {
    return NameOf(kComponentNames, component);
}
std::optional<AnimationTypes> ParseAnimationType(std::string_view name) noexcept {
    return ValueOf<AnimationTypes>(kTypeNames, name);
}
std::optional<AnimatableComponents> ParseAnimatableComponent(std::string_view name) noexcept {
    return ValueOf<AnimatableComponents>(kComponentNames, name);
}

// ---------------------------------------------------------------------------------------------
// Construction and copies
// ---------------------------------------------------------------------------------------------

Anim::Anim() = default;
Anim::Anim(AnimationTypes type, Host::Transform* transform)
    : m_animationType(type), transformReferenceValue(transform) {}
Anim::Anim(const Anim& other) = default;
Anim& Anim::operator=(const Anim& other) = default;
// The header only forward-declares AnimCreator, and destroying the owned creator needs its
// complete type. That is why the special members are defined here, after anim_creator.h is
// included, although they are all defaulted.
Anim::~Anim() = default;

void Anim::Copy(const Anim& other) {
    // The switch follows this record's type, not the other's. A Fade record copying from a Color
    // record takes that record's float holder and leaves its own colour holder as it was.
    switch (m_animationType) {
        case AnimationTypes::Translation:
        case AnimationTypes::Rotation:
        case AnimationTypes::Scale:
            m_vector3Value = other.m_vector3Value;
            break;
        case AnimationTypes::Fade:
            m_floatValue = other.m_floatValue;
            break;
        case AnimationTypes::Color:
            m_colorValue = other.m_colorValue;
            break;
    }
    time = other.time;
    m_disableOnHide = other.m_disableOnHide;
    m_disableOnPause = other.m_disableOnPause;
    m_repeat = other.m_repeat;
    m_repeatInterval = other.m_repeatInterval;
    m_ease = other.m_ease;
    m_motion = other.m_motion;
    m_animatableComponent = other.m_animatableComponent;
    m_loopType = other.m_loopType;
    m_onStartSound = other.m_onStartSound;
    m_onCompleteSound = other.m_onCompleteSound;
}

std::unique_ptr<Anim> Anim::Clone() const {
    // Building the clone with this record's type first makes the switch in Copy pick the right
    // value holder. What Copy leaves out, such as the rotation mode and the events, keeps its
    // default in the clone.
    auto clone = std::make_unique<Anim>(m_animationType, Transform());
    clone->Copy(*this);
    return clone;
}

std::weak_ptr<Anim*> Anim::Life() {
    // The token stores the record's address, and callbacks keep just a weak handle to it. Once the
    // record and its token are gone, locking the handle fails and the callback does nothing.
    if (!life_) life_ = std::make_shared<Anim*>(this);
    return life_.get();
}

// ---------------------------------------------------------------------------------------------
// Properties
// ---------------------------------------------------------------------------------------------

bool Anim::IsPlaying() const noexcept {
    const Interpolable* tween = GetInterpolable();
    return tween && tween->IsStarted() && !tween->IsTerminated();
}

float Anim::CompletingPercent() const noexcept {
    // An idle record answers 0 here, whereas the m_completedPercent field marks idle with -1, so
    // the two are not interchangeable.
    return IsPlaying() ? GetInterpolable()->CompletedPercent() : 0.0f;
}

Host::RectTransform* Anim::RectTransform() {
    Host::Transform* target = Transform();
    if (!target) return nullptr;
    if (Host::RectTransform* kept = rectTransformReferenceValue.Get()) return kept;
    // A destroyed reference reads as null and leads to this lookup. A target without a layout
    // transform stores null, so the lookup is repeated on the next call.
    rectTransformReferenceValue = target->GetComponent<Host::RectTransform>();
    return rectTransformReferenceValue.Get();
}

bool Anim::HasTransform() const {
    if (Transform()) return true;
    Utils::Debugger::LogError("There is no Transform attached to the animation");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------------------------

bool Anim::Start() {
    Host::Transform* target = Transform();
    if (!target) return false;
    if (!animCreator) animCreator = AnimCreatorFactory::Create(*this);
    if (!animCreator || !animCreator->IsValid()) return false;
    // The slot is emptied before the creator runs, so a creator that makes no tween is noticed
    // below and the tween of an earlier run is not configured and started again.
    interpolable = InterpolablePtr{};
    animCreator->Create();
    // This copy keeps the rest of the method working on the same tween, even if the field is
    // replaced meanwhile.
    const InterpolablePtr tween = interpolable.get();
    if (!tween) return false;

    // The callbacks reach this record only while it exists, and act on the tween that fires them (a
    // later Start may have replaced interpolable while this run goes on).
    const bool preview = !Host::Application::IsPlaying();
    // Wraps an action so that it runs only while the record exists. Locking yields a shared
    // pointer to the stored address, hence the double dereference to reach the record.
    auto on = [life = Life()](auto action) {
        return [life, action](Interpolable& fired) {
            if (const auto self = life.lock()) action(**self, fired);
        };
    };
    tween->SetCached()
        .SetStartDelay(time.min)
        .SetRepeat(m_repeat, m_loopType)
        .SetRepeatInterval(m_repeatInterval)
        .SetDisableOnHide(m_disableOnHide)
        .SetDisableOnPause(m_disableOnPause)
        .SetRotationMode(m_rotationMode);
    tween->OnStart(on([](Anim& a, Interpolable&) { a.PlayOnStartSound(); }));
    // The sound hangs on termination rather than completion, so ending the run through Stop plays
    // it too.
    tween->OnTerminate(on([](Anim& a, Interpolable&) { a.PlayOnCompleteSound(); }));
    if (m_ease == EaseTypes::Custom)
        tween->SetEase(std::shared_ptr<const Host::AnimationCurve>(m_motion));
    else
        tween->SetEase(m_ease);

    // All the failing returns are above, so a Start that answers false does not reach this
    // activation.
    target->GetGameObject()->SetActive(true);

    tween->OnUpdate(
        on([](Anim& a, Interpolable& fired) { a.m_completedPercent = fired.CompletedPercent(); }));
    // The preview flag was captured at Start, so the run is restored or not according to the mode
    // it began in. Stop leads here as well, which puts the previewed value back when a preview is
    // cut short.
    tween->OnTerminate(on([preview](Anim& a, Interpolable&) {
        a.m_completedPercent = -1.0f;
        if (preview) a.OnAfterPreview();
    }));
    if (!preview) {
        // Which lists take part is decided now; a list fires as it stands when its event comes.
        using Member = Event Anim::*;
        // Takes a pointer to member instead of the event itself, so the list is read from the
        // record when the callback fires, and skipped if it has been removed by then. Capturing
        // the wrapper by reference is fine because this helper is used only inside Start.
        auto fire = [&on](Member list) {
            return on([list](Anim& a, Interpolable&) {
                if (const Event& event = a.*list) event->Invoke();
            });
        };
        if (m_onStartCallback) tween->OnStart(fire(&Anim::m_onStartCallback));
        if (m_onUpdateCallback) tween->OnUpdate(fire(&Anim::m_onUpdateCallback));
        if (m_onCompleteCallback) tween->OnComplete(fire(&Anim::m_onCompleteCallback));
        if (m_onTerminateCallback) tween->OnTerminate(fire(&Anim::m_onTerminateCallback));
    }
    // Starting comes last so that the callbacks and settings are in place before the first event
    // can fire.
    tween->Start();
    return true;
}

void Anim::Stop() {
    Interpolable* tween = GetInterpolable();
    if (!tween) return;
    tween->Terminate();
    m_completedPercent = -1.0f;
}

void Anim::Reset() {
    if (animCreator) animCreator->Reset();
}

// ---------------------------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------------------------

template <class T>
T* Anim::Resolve(Host::Ref<T>& field) {
    Host::Transform* target = Transform();
    // A kept component on another object is dropped first. After SetTransform moves the record
    // from A to B, a camera cached on A fails this comparison and is looked up on B. With no
    // target the kept reference is dropped too, and the result is null.
    if (T* kept = field.Get(); kept && kept->GetTransform() != target) field = nullptr;
    if (!field && target) field = target->GetComponent<T>();
    return field.Get();
}

// These accessors are not const because resolving may rewrite the cached reference. The same holds
// for the reads and validity checks built on them.
Host::CanvasGroup* Anim::ResolvedCanvasGroup() {
    return Resolve(canvasGroupReferenceValue);
}
Host::Camera* Anim::ResolvedCamera() {
    return Resolve(cameraReferenceValue);
}
Host::Text* Anim::ResolvedText() {
    return Resolve(textReferenceValue);
}
Host::Image* Anim::ResolvedImage() {
    return Resolve(imageReferenceValue);
}
Host::SpriteRenderer* Anim::ResolvedSpriteRenderer() {
    return Resolve(spriteRendererReferenceValue);
}
Host::MeshRenderer* Anim::ResolvedMeshRenderer() {
    return Resolve(meshRendererReferenceValue);
}

Host::MeshRenderer* Anim::ColoredMeshRenderer() {
    Host::MeshRenderer* renderer = ResolvedMeshRenderer();
    if (!renderer) return nullptr;
    // A renderer whose material lacks the property counts as absent, so WithColored never passes
    // on a material without it.
    const auto material = renderer->SharedMaterial();
    return material && material->HasProperty(kColorProperty) ? renderer : nullptr;
}

// Checks presence, not whether the component suits the animation type. A Fade record set to Camera
// is valid when the camera exists, yet WithFadable has no camera case, so GetFade answers 0 and
// WriteFade changes nothing.
bool Anim::IsValid() {
    if (!Transform()) return false;
    switch (m_animatableComponent) {
        case AnimatableComponents::None:
            return false;
        case AnimatableComponents::Transform:
            return true;
        case AnimatableComponents::RectTransform:
            return Resolve(rectTransformReferenceValue) != nullptr;
        case AnimatableComponents::CanvasGroup:
            return ResolvedCanvasGroup() != nullptr;
        case AnimatableComponents::Camera:
            return ResolvedCamera() != nullptr;
        case AnimatableComponents::Text:
            return ResolvedText() != nullptr;
        case AnimatableComponents::Image:
            return ResolvedImage() != nullptr;
        case AnimatableComponents::SpriteRenderer:
            return ResolvedSpriteRenderer() != nullptr;
        case AnimatableComponents::MeshRenderer:
            return ColoredMeshRenderer() != nullptr;
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new enumerator is not handled.
    return false;
}

float Anim::GetFade() {
    float alpha = 0.0f;
    // The lambda is generic because each component kind arrives as its own type. When nothing
    // matches it is not called, and the initial 0 is returned.
    WithFadable([&](const auto& component) { alpha = detail::AlphaOf(component); });
    return alpha;
}

Host::Color Anim::GetColor() {
    Host::Color color(0, 0, 0, 1);
    WithColored([&](const auto& component) { color = detail::ColorOf(component); });
    return color;
}

void Anim::WriteFade(float alpha) {
    WithFadable([&](auto& component) { detail::SetAlpha(component, alpha); });
}

void Anim::WriteColor(const Host::Color& color) {
    // For a mesh renderer the argument is a shared pointer to the material, not the renderer, so
    // the detail helpers must accept that form as well as component references.
    WithColored([&](auto& component) { detail::SetColorOf(component, color); });
}

Host::Vector3 Anim::ReadVector3(AnimationTypes kind) {
    Host::Transform* target = Transform();
    if (!target) return {};
    switch (kind) {
        case AnimationTypes::Translation:
            if (Host::RectTransform* rect = RectTransform()) return rect->AnchoredPosition3D();
            return target->LocalPosition();
        case AnimationTypes::Rotation:
            return target->EulerAngles();
        case AnimationTypes::Scale:
            return target->LocalScale();
        default:
            return {};
    }
}

// Must address the same quantity as ReadVector3 for each kind, because the preview saves with one
// and restores with the other. Translation makes the same choice between anchored and local
// position in both.
void Anim::WriteVector3(AnimationTypes kind, const Host::Vector3& value) {
    Host::Transform* target = Transform();
    if (!target) return;
    switch (kind) {
        case AnimationTypes::Translation:
            if (Host::RectTransform* rect = RectTransform())
                rect->SetAnchoredPosition3D(value);
            else
                target->SetLocalPosition(value);
            break;
        case AnimationTypes::Rotation:
            target->SetEulerAngles(value);
            break;
        case AnimationTypes::Scale:
            target->SetLocalScale(value);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Sounds, auto-set and preview
// ---------------------------------------------------------------------------------------------

void Anim::PlayOnStartSound() const {
    if (m_onStartSound) SoundManager::PlayEffect(m_onStartSound);
}

void Anim::PlayOnCompleteSound() const {
    if (m_onCompleteSound) SoundManager::PlayEffect(m_onCompleteSound);
}

void Anim::AutoSetFromValue() {
    if (!Transform()) return;
    switch (m_animationType) {
        case AnimationTypes::Fade:
            // With the component absent, the fallback of GetFade is stored, so the start becomes
            // 0. The colour case likewise stores opaque black.
            m_floatValue.starts = GetFade();
            break;
        case AnimationTypes::Color:
            m_colorValue.starts = GetColor();
            break;
        default:
            m_vector3Value.starts = ReadVector3(m_animationType);
            break;
    }
}

void Anim::AutoSetToValue() {
    if (!Transform()) return;
    switch (m_animationType) {
        case AnimationTypes::Fade:
            m_floatValue.ends = GetFade();
            break;
        case AnimationTypes::Color:
            m_colorValue.ends = GetColor();
            break;
        default:
            m_vector3Value.ends = ReadVector3(m_animationType);
            break;
    }
}

void Anim::OnBeforePreview() {
    if (!Transform()) return;
    switch (m_animationType) {
        case AnimationTypes::Fade:
            OnBeforeFadeAnimPreview();
            break;
        case AnimationTypes::Color:
            OnBeforeColorAnimPreview();
            break;
        // Covers translation, rotation and scale, which share one saved vector; the type must
        // therefore stay the same until OnAfterPreview.
        default:
            m_onAfterPreviewVector3Value = ReadVector3(m_animationType);
            break;
    }
}

void Anim::OnAfterPreview() {
    if (!Transform()) return;
    switch (m_animationType) {
        case AnimationTypes::Fade:
            OnAfterFadeAnimPreview();
            break;
        case AnimationTypes::Color:
            OnAfterColorAnimPreview();
            break;
        default:
            WriteVector3(m_animationType, m_onAfterPreviewVector3Value);
            break;
    }
}

void Anim::OnBeforeFadeAnimPreview() {
    // Without the check, a missing component would replace the saved alpha with the 0 that GetFade
    // falls back to.
    if (IsValid()) m_onAfterPreviewFloatValue = GetFade();
}
void Anim::OnAfterFadeAnimPreview() {
    if (IsValid()) WriteFade(m_onAfterPreviewFloatValue);
}
void Anim::OnBeforeColorAnimPreview() {
    if (IsValid()) m_onAfterPreviewColorValue = GetColor();
}
void Anim::OnAfterColorAnimPreview() {
    // For a mesh renderer this writes the saved colour back to the shared material, since that is
    // what the animation changed.
    if (IsValid()) WriteColor(m_onAfterPreviewColorValue);
}

}  // namespace OrvaneEngine::Interpolations
