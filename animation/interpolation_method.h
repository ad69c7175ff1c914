#pragma once
// InterpolationMethod: the base of the components that animate their own object without code (move,
// rotate, scale, shake, fade, colour, fill, texture offset; interpolation_methods.h). Each holds its
// values and two sets of options and callbacks, one for playing forward and one for playing in reverse,
// and plays when invoked: when the object starts (playOnStart), from a designer-bound event, or through
// the object's InterpolationMethodChooser.
//
//   auto* pop = button->AddComponent<DOScaleMethod>();
//   pop->from = {1, 1, 1};
//   pop->to = {1.2f, 1.2f, 1.2f};
//   pop->duration = 0.15f;
//   pop->normalStateOptions.options.SetEase(EaseTypes::BackOut);
//   pop->Invoke();          // 1 -> 1.2 with the normal options and callbacks
//   pop->InvokeReverse();   // 1.2 -> 1 with the reverse ones
//
// An invocation stops the run still going, takes the options and callbacks of its direction, builds one
// cached tween with the tween layer's shortcuts, applies the options (disable flags, then delay,
// repeat, interval, loop type, ease and curve as one record), swaps its ends when reversed, activates
// the object and starts it. While the game runs the enabled callback lists fire on their events; in
// the editor's preview (the game not running) none fire and the value saved at the invocation is
// written back when the tween terminates. hideGameObjectAtEnd deactivates the object on termination,
// whether the run completed or was stopped.
//
// Component references (the image of a fill, the text of a fade, ...) belong to the method's own
// object: a reference to another object's component is dropped and an empty one is looked up on the
// object, at every invocation and when a designer edits the component.
//
// Lifetimes. The tween's actions hold the component weakly, so a method destroyed while its tween runs
// is not touched. Main thread only.

#include <optional>
#include <string>

#include "animation/fresh_internal.h"
#include "host/core/component.h"
#include "host/core/delegate.h"
#include "host/core/game_object.h"
#include "host/core/object.h"
#include "tween/interpolable.h"
#include "tween/interpolation_options.h"

namespace OrvaneEngine::Interpolations {

class InterpolationMethodChooser;

struct InterpolationMethodOptions {
    bool disableOnHide = false;
    bool disableOnPause = false;
    bool hideGameObjectAtEnd = false;  // deactivate the object when the tween terminates
    InterpolationOptions options;
};

struct InterpolationMethodCallbacks {
    // A designer-bound event list (no arguments); absent when nothing is bound.
    using Event = std::optional<Host::Delegate<>>;

    bool enableOnStartCallback = false;
    Event onStart;
    bool enableOnUpdateCallback = false;
    Event onUpdate;
    bool enableOnCompleteCallback = false;
    Event onComplete;
    bool enableOnTerminateCallback = false;
    Event onTerminate;
};

class InterpolationMethod : public Host::Behaviour {
public:
    ~InterpolationMethod() override;

    // --- Properties
    [[nodiscard]] bool IsStarted() const noexcept { return interpolable && interpolable->IsStarted(); }
    [[nodiscard]] bool IsPlaying() const noexcept { return interpolable && interpolable->IsPlaying(); }
    [[nodiscard]] const std::string& MethodName() const noexcept { return _name; }
    [[nodiscard]] const InterpolationOptions& Options() const noexcept { return options.options; }
    void SetOptions(const InterpolationOptions& value) { options.options = value; }
    // The chooser on the same object, looked up and kept; null when there is none.
    [[nodiscard]] InterpolationMethodChooser* HasChooserComponent();

    // --- Playing
    // Plays forward: see the header. Each member builds its own tween.
    virtual void Invoke() = 0;
    // Invoke with the reverse options and callbacks, from `to` to `from`.
    void InvokeReverse();
    // The editor's button for the same.
    void PreviewReverse() { InvokeReverse(); }
    // Terminates the running tween (its terminate actions run).
    virtual void StopInvoke();
    // After a preview: progress 0, and the members write back the value saved at the invocation.
    virtual void OnAfterPreview();
    // Whether the inspector offers a stop button: playing and repeating.
    [[nodiscard]] bool ShowsStopButton() const noexcept;

    // --- Settings and state, in declaration order (the chooser is resolved on demand).
    Host::Ref<InterpolationMethodChooser> chooser;
    InterpolationMethodCallbacks callbacks;  // in use for the current run
    InterpolationMethodOptions options;      // in use for the current run
    bool isReverseMode = false;              // only during an InvokeReverse
    bool help = false;                       // the inspector's help toggle
    std::string _name;
    bool playOnStart = false;
    InterpolationMethodOptions normalStateOptions, reverseStateOptions;
    InterpolationMethodCallbacks normalStatecallbacks, reverseStateCallbacks;
    float duration = 0.0f;  // seconds; never below 0 once edited
    bool buttons = false;   // inspector decoration
    float progress = 0.0f;  // completed fraction of the running tween
    bool isStartedInEditMode = false;
    detail::Fresh<InterpolablePtr> interpolable;  // a copied method has no run of its own

protected:
    InterpolationMethod() = default;
    InterpolationMethod(const InterpolationMethod& other) = default;

    void Start() override;
    void OnValidate() override;

    // Step 1 of every invocation: stop the last run, forget its tween, take the direction's settings.
    void BeginInvoke();
    // Applies the options to the built tween (nothing when none was built), listens and starts it.
    void StartInterpolation();
    void AddListeners();
    void UpdateProgress();

    // The component of the method's own object: a reference to another object's is dropped, an empty
    // one looked up and kept.
    template <class T>
    T* Own(Host::Ref<T>& reference) {
        if (T* kept = reference.Get(); kept && kept->GetGameObject() != GetGameObject()) reference = nullptr;
        if (!reference) reference = GetComponent<T>();
        return reference.Get();
    }
};

}  // namespace OrvaneEngine::Interpolations
