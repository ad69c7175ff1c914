#pragma once
// Anim: one authored animation of a scene object (what, on which component, from which value to which,
// when on its sequence's timeline, how often, with which easing, sounds and events). Starting it builds
// one tween of the tween engine and starts it; the record does no timing of its own.
//
//   Anim fade(AnimationTypes::Fade, panel->GetTransform());
//   fade.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
//   fade.SetFloatValue({0.0f, 1.0f});
//   fade.time = {0.1f, 0.4f};  // starts 0.1 s after Start, lasts 0.3 s
//   fade.Start();              // false when the target or the component is missing
//
// Sections:
//   [Kinds and values]   AnimationTypes, AnimatableComponents, the three value holders
//   [Anim]               the record: authored fields, properties, start/stop, resolution, preview, copy
//
// Model. Everything but the tween, the creator, the preview values and the life token is authored
// content. A translation moves the anchored 3D position of a layout transform (else the local
// position), a rotation the world rotation from Euler angles (degrees), a scale the local scale; a fade
// the alpha and a colour animation the colour of the component chosen by m_animatableComponent.
//
// Component resolution. The component references are caches: a reference to a component of another
// object is dropped, an empty one is looked up on the target and kept. Start resolves the fade and
// colour component itself, so a record never resolved before (one built in code) starts too.
//
// Lifetimes. The target and the component references are weak (Host::Ref): a destroyed target reads as
// absent. The tween is bound to the object it moves and ends when that object is destroyed (a camera's
// background and a shared material are not bound; their setters write nothing once the target is
// gone). The tween's callbacks reach the record through a life token, so a record destroyed while its tween
// runs is never touched again. Copying a record copies its authored content only: the copy has no tween, no
// creator and a life of its own.
//
// Failures: HasTransform on a record without target logs "There is no Transform attached to the
// animation" through the framework logger; Start answers false and logs nothing (its caller reports).
//
// Main thread only; every callback runs from the tween engine's per-frame step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "animation/fresh_internal.h"
#include "host/core/delegate.h"
#include "host/core/object.h"
#include "host/math/color.h"
#include "host/math/vector3.h"
#include "services/min_max.h"
#include "tween/animation_curve.h"
#include "tween/ease_types.h"
#include "tween/interpolable.h"
#include "tween/loop_types.h"

namespace pugi {
class xml_node;
}

namespace Host {
class AudioClip;
class Camera;
class CanvasGroup;
class Image;
class MeshRenderer;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Host

namespace OrvaneEngine::Interpolations {

// ---------------------------------------------------------------------------------------------
// [Kinds and values]
// ---------------------------------------------------------------------------------------------

// The numeric values are stored with scenes, so they never change.
enum class AnimationTypes : std::int32_t { Translation = 0, Rotation = 1, Scale = 2, Fade = 3, Color = 4 };

// The component a fade or a colour animation drives.
enum class AnimatableComponents : std::int32_t {
    None = 0,
    Transform = 1,
    RectTransform = 2,
    CanvasGroup = 3,     // group opacity
    Camera = 4,          // background colour
    Text = 5,            // text colour
    Image = 6,           // image colour
    SpriteRenderer = 7,  // sprite colour
    MeshRenderer = 8,    // colour "_Color" of the shared material
};

// The enumerator names, as sequence files write them; "" for a value outside the enumeration.
[[nodiscard]] std::string_view ToString(AnimationTypes type) noexcept;
[[nodiscard]] std::string_view ToString(AnimatableComponents component) noexcept;
// The exact, case-sensitive name back to its value; empty for anything else.
[[nodiscard]] std::optional<AnimationTypes> ParseAnimationType(std::string_view name) noexcept;
[[nodiscard]] std::optional<AnimatableComponents> ParseAnimatableComponent(std::string_view name) noexcept;

// From/to values, one holder per value kind.
struct FloatValue {
    float starts = 0.0f;
    float ends = 0.0f;
    friend constexpr bool operator==(const FloatValue&, const FloatValue&) noexcept = default;
};
struct Vector3Value {
    Host::Vector3 starts{};
    Host::Vector3 ends{};
    friend constexpr bool operator==(const Vector3Value&, const Vector3Value&) noexcept = default;
};
struct ColorValue {
    Host::Color starts{0, 0, 0, 0};
    Host::Color ends{0, 0, 0, 0};
    friend constexpr bool operator==(const ColorValue&, const ColorValue&) noexcept = default;
};

class AnimCreator;

// ---------------------------------------------------------------------------------------------
// [Anim]
// ---------------------------------------------------------------------------------------------

class Anim {
public:
    // A designer-bound event list (no arguments); absent when nothing is bound.
    using Event = std::optional<Host::Delegate<>>;

    Anim();
    Anim(AnimationTypes type, Host::Transform* transform);
    Anim(const Anim& other);
    Anim& operator=(const Anim& other);
    ~Anim();

    // --- Properties
    [[nodiscard]] AnimationTypes AnimationType() const noexcept { return m_animationType; }
    void SetAnimationType(AnimationTypes type) noexcept { m_animationType = type; }
    // Seconds: time.max - time.min, and time.min.
    [[nodiscard]] float Duration() const noexcept { return time.max - time.min; }
    [[nodiscard]] float Delay() const noexcept { return time.min; }
    [[nodiscard]] int Repeat() const noexcept { return m_repeat; }
    // Values below -1 become -1 (forever).
    void SetRepeat(int repeat) noexcept { m_repeat = repeat < -1 ? -1 : repeat; }
    [[nodiscard]] float RepeatInterval() const noexcept { return m_repeatInterval; }
    // Negative values become 0.
    void SetRepeatInterval(float interval) noexcept { m_repeatInterval = interval < 0.0f ? 0.0f : interval; }
    [[nodiscard]] LoopTypes LoopType() const noexcept { return m_loopType; }
    void SetLoopType(LoopTypes type) noexcept { m_loopType = type; }
    [[nodiscard]] EaseTypes Ease() const noexcept { return m_ease; }
    void SetEase(EaseTypes ease) noexcept { m_ease = ease; }
    // The curve of EaseTypes::Custom; shared by copies (Copy shares it too).
    [[nodiscard]] const std::shared_ptr<Host::AnimationCurve>& Motion() const noexcept { return m_motion; }
    void SetMotion(std::shared_ptr<Host::AnimationCurve> motion) { m_motion = std::move(motion); }
    [[nodiscard]] bool DisableOnHide() const noexcept { return m_disableOnHide; }
    void SetDisableOnHide(bool flag) noexcept { m_disableOnHide = flag; }
    [[nodiscard]] bool DisableOnPause() const noexcept { return m_disableOnPause; }
    void SetDisableOnPause(bool flag) noexcept { m_disableOnPause = flag; }
    [[nodiscard]] AnimatableComponents AnimatableComponent() const noexcept { return m_animatableComponent; }
    void SetAnimatableComponent(AnimatableComponents component) noexcept {
        m_animatableComponent = component;
    }
    [[nodiscard]] RotationModes RotationMode() const noexcept { return m_rotationMode; }
    void SetRotationMode(RotationModes mode) noexcept { m_rotationMode = mode; }
    [[nodiscard]] const std::shared_ptr<Host::AudioClip>& OnStartSound() const noexcept {
        return m_onStartSound;
    }
    void SetOnStartSound(std::shared_ptr<Host::AudioClip> clip) { m_onStartSound = std::move(clip); }
    [[nodiscard]] const std::shared_ptr<Host::AudioClip>& OnCompleteSound() const noexcept {
        return m_onCompleteSound;
    }
    void SetOnCompleteSound(std::shared_ptr<Host::AudioClip> clip) { m_onCompleteSound = std::move(clip); }
    [[nodiscard]] Interpolations::FloatValue FloatValue() const noexcept { return m_floatValue; }
    void SetFloatValue(Interpolations::FloatValue value) noexcept { m_floatValue = value; }
    [[nodiscard]] Interpolations::Vector3Value Vector3Value() const noexcept { return m_vector3Value; }
    void SetVector3Value(Interpolations::Vector3Value value) noexcept { m_vector3Value = value; }
    [[nodiscard]] Interpolations::ColorValue ColorValue() const noexcept { return m_colorValue; }
    void SetColorValue(Interpolations::ColorValue value) noexcept { m_colorValue = value; }
    // The target; null when none is set or it has been destroyed.
    [[nodiscard]] Host::Transform* Transform() const noexcept { return transformReferenceValue.Get(); }
    void SetTransform(Host::Transform* transform) noexcept { transformReferenceValue = transform; }
    // The running tween's completed fraction while it runs, else 0.
    [[nodiscard]] float CompletingPercent() const noexcept;
    // A tween was started and has not terminated yet, including while it waits for its start delay,
    // holds on a hidden object or is paused: the record is busy with it until it ends.
    [[nodiscard]] bool IsPlaying() const noexcept;
    // The target's layout transform (looked up and kept; the kept one is not checked against the
    // target); null without target.
    [[nodiscard]] Host::RectTransform* RectTransform();
    [[nodiscard]] bool HasRectTransform() { return RectTransform() != nullptr; }
    // The target is set; when not, logs "There is no Transform attached to the animation".
    [[nodiscard]] bool HasTransform() const;

    // --- Playing
    // Builds the tween, configures it from the record and starts it; the target's object is activated
    // at once, before the start delay runs. False when there is no target, the kind is unknown or the
    // component is missing. A run still going is not stopped (the sequence does that).
    bool Start();
    // Terminates the running tween (its terminate actions run) and marks the record not running.
    void Stop();
    // Puts the target back to the `from` value; nothing before the first Start.
    void Reset();
    // The tween of the current or last run; null before the first Start.
    [[nodiscard]] Interpolable* GetInterpolable() const noexcept { return interpolable.get().get(); }

    // --- Copies
    // Copies from `other` the value holder of this record's own type, the timing, repeat, easing (the
    // curve is shared), component kind, loop type and sounds; not the type, rotation mode, events,
    // target or component references.
    void Copy(const Anim& other);
    // A new record of this type and target, filled with Copy.
    [[nodiscard]] std::unique_ptr<Anim> Clone() const;

    // --- Components
    // The chosen component is present on the target (MeshRenderer: with a shared material that has
    // "_Color"); Transform is always valid, None never; false without target.
    [[nodiscard]] bool IsValid();
    // The chosen component's alpha (0 when absent or not fadable) and colour (opaque black when absent
    // or not coloured).
    [[nodiscard]] float GetFade();
    [[nodiscard]] Host::Color GetColor();
    void PlayOnStartSound() const;
    void PlayOnCompleteSound() const;
    // Takes the target's current value of the animated quantity into `from` / `to`.
    void AutoSetFromValue();
    void AutoSetToValue();

    // --- Editor preview: save the animated value before, restore it after.
    void OnBeforePreview();
    void OnAfterPreview();
    void OnBeforeFadeAnimPreview();
    void OnAfterFadeAnimPreview();
    void OnBeforeColorAnimPreview();
    void OnAfterColorAnimPreview();

    // --- Sequence file: appends the "Anim" element under `parent` and answers it; reads one back (null,
    // reported in the host log, when a required child is missing or unreadable).
    pugi::xml_node ToXml(pugi::xml_node parent) const;
    [[nodiscard]] static std::unique_ptr<Anim> FromXml(const pugi::xml_node& element);

    // --- Engine-internal, for the creators: resolve and answer one component reference.
    [[nodiscard]] Host::CanvasGroup* ResolvedCanvasGroup();
    [[nodiscard]] Host::Camera* ResolvedCamera();
    [[nodiscard]] Host::Text* ResolvedText();
    [[nodiscard]] Host::Image* ResolvedImage();
    [[nodiscard]] Host::SpriteRenderer* ResolvedSpriteRenderer();
    [[nodiscard]] Host::MeshRenderer* ResolvedMeshRenderer();
    // The mesh renderer, resolved, when its shared material has "_Color"; else null.
    [[nodiscard]] Host::MeshRenderer* ColoredMeshRenderer();
    // The value the tween of a translation, rotation or scale drives (anchored 3D or local position,
    // Euler angles of the world rotation, local scale); zero / nothing without target or for another kind.
    [[nodiscard]] Host::Vector3 ReadVector3(AnimationTypes kind);
    void WriteVector3(AnimationTypes kind, const Host::Vector3& value);
    // The chosen component's alpha / colour written with its own setter; nothing when absent.
    void WriteFade(float alpha);
    void WriteColor(const Host::Color& color);
    // Calls `use` with the chosen fadable (CanvasGroup, Text, Image, SpriteRenderer) or coloured
    // (Camera, Text, Image, SpriteRenderer, a mesh renderer's shared material with "_Color") component,
    // resolved; false when the kind is not in the set or the component is absent. Defined in
    // anim_components_internal.h.
    template <class Use>
    bool WithFadable(Use&& use);
    template <class Use>
    bool WithColored(Use&& use);

    // --- Authored content (the scene keeps it) and state, in declaration order.
    bool m_foldout = false;
    float m_completedPercent = -1.0f;  // -1 while not running, else the tween's completed fraction
    float m_onAfterPreviewFloatValue = 0.0f;
    Host::Vector3 m_onAfterPreviewVector3Value{};
    Host::Color m_onAfterPreviewColorValue{0, 0, 0, 0};
    MinMax time{};  // seconds on the sequence's timeline: min is the start delay, max the end
    Interpolations::FloatValue m_floatValue{};
    Interpolations::Vector3Value m_vector3Value{};
    Interpolations::ColorValue m_colorValue{};
    int m_repeat = 0;
    float m_repeatInterval = 0.0f;
    bool m_disableOnHide = false;
    bool m_disableOnPause = false;
    std::shared_ptr<Host::AnimationCurve> m_motion;
    std::shared_ptr<Host::AudioClip> m_onStartSound;
    std::shared_ptr<Host::AudioClip> m_onCompleteSound;
    AnimationTypes m_animationType = AnimationTypes::Translation;
    LoopTypes m_loopType = LoopTypes::Restart;
    EaseTypes m_ease = EaseTypes::Linear;
    AnimatableComponents m_animatableComponent = AnimatableComponents::None;
    RotationModes m_rotationMode = RotationModes::Fast;
    Event m_onStartCallback, m_onUpdateCallback, m_onCompleteCallback, m_onTerminateCallback;
    Host::Ref<Host::Transform> transformReferenceValue;
    Host::Ref<Host::RectTransform> rectTransformReferenceValue;
    Host::Ref<Host::MeshRenderer> meshRendererReferenceValue;
    Host::Ref<Host::Camera> cameraReferenceValue;
    Host::Ref<Host::Image> imageReferenceValue;
    Host::Ref<Host::Text> textReferenceValue;
    Host::Ref<Host::CanvasGroup> canvasGroupReferenceValue;
    Host::Ref<Host::SpriteRenderer> spriteRendererReferenceValue;
    // The tween of the current or last run (cached: it belongs to this record).
    detail::Fresh<InterpolablePtr> interpolable;
    // Made by the first Start and kept; a later change of type does not replace it.
    detail::Fresh<std::unique_ptr<AnimCreator>> animCreator;

private:
    template <class T>
    T* Resolve(Host::Ref<T>& field);
    // The weak handle the tween's callbacks hold (made on first use).
    [[nodiscard]] std::weak_ptr<Anim*> Life();

    // Alive as long as this record; the tween's callbacks hold it weakly.
    detail::Fresh<std::shared_ptr<Anim*>> life_;
};

}  // namespace OrvaneEngine::Interpolations
