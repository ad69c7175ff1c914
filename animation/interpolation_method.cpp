/*
 * Takes one component through a run: a member's Invoke calls BeginInvoke, puts a tween in
 * interpolable and ends with StartInterpolation, which configures it, adds the listeners and
 * starts it. The direction passes between these steps in isReverseMode, raised by InvokeReverse
 * for the length of one Invoke. The listeners then drive the rest, copying progress, firing the
 * bound lists or undoing a preview.
 */
#include "animation/interpolation_method.h"

#include "animation/interpolation_method_chooser.h"
#include "host/platform/application.h"

namespace OrvaneEngine::Interpolations {

InterpolationMethod::~InterpolationMethod() = default;

InterpolationMethodChooser* InterpolationMethod::HasChooserComponent() {
    return Own(chooser);
}

void InterpolationMethod::Start() {
    if (playOnStart) Invoke();
}

void InterpolationMethod::OnValidate() {
    if (duration < 0.0f) duration = 0.0f;
}

// The flag has to be up for the whole of Invoke: BeginInvoke reads it to pick the settings and
// StartInterpolation to swap the ends.
void InterpolationMethod::InvokeReverse() {
    isReverseMode = true;
    Invoke();
    isReverseMode = false;
}

void InterpolationMethod::StopInvoke() {
    if (IsStarted()) interpolable->Terminate();
}

void InterpolationMethod::OnAfterPreview() {
    progress = 0.0f;
}

bool InterpolationMethod::ShowsStopButton() const noexcept {
    return IsPlaying() && interpolable->RepeatCount() != 0;
}

void InterpolationMethod::BeginInvoke() {
    // Stopping comes first because the old run's terminate actions still read callbacks and
    // isStartedInEditMode. With the flag cleared earlier, a stopped preview would not write its
    // saved value back.
    StopInvoke();
    isStartedInEditMode = false;
    interpolable = InterpolablePtr{};
    callbacks = isReverseMode ? reverseStateCallbacks : normalStatecallbacks;
    options = isReverseMode ? reverseStateOptions : normalStateOptions;
}

void InterpolationMethod::StartInterpolation() {
    Interpolable* tween = interpolable.get().get();
    // No tween means the member found nothing to animate; the object is then neither activated nor
    // listened to.
    if (!tween) return;
    tween->SetDisableOnHide(options.disableOnHide)
        .SetDisableOnPause(options.disableOnPause)
        .SetOptions(options.options);
    if (isReverseMode) tween->Reverse();
    isStartedInEditMode = !Host::Application::IsPlaying();
    AddListeners();
    // An earlier run with hideGameObjectAtEnd may have left the object inactive.
    GetGameObject()->SetActive(true);
    tween->Start();
}

void InterpolationMethod::UpdateProgress() {
    if (const Interpolable* tween = interpolable.get().get()) progress = tween->CompletedPercent();
}

void InterpolationMethod::AddListeners() {
    Interpolable& tween = *interpolable.get();
    const Host::Ref<InterpolationMethod> self(this);
    // Each action runs only while the method exists.
    auto on = [self](auto action) {
        return [self, action](Interpolable&) {
            if (InterpolationMethod* method = self.Get()) action(*method);
        };
    };
    tween.OnUpdate(on([](InterpolationMethod& m) { m.UpdateProgress(); }));
    if (Host::Application::IsPlaying()) {
        // The lists as they stand when the event comes; only those enabled and bound now take part.
        using Event = InterpolationMethodCallbacks::Event;
        // Takes a pointer to the list's field rather than the list, so the action looks it up in
        // callbacks when the event comes.
        const auto fire = [&on](Event InterpolationMethodCallbacks::*list) {
            return on([list](InterpolationMethod& m) {
                if (const Event& event = m.callbacks.*list) event->Invoke();
            });
        };
        const InterpolationMethodCallbacks& c = callbacks;
        if (c.enableOnStartCallback && c.onStart) tween.OnStart(fire(&InterpolationMethodCallbacks::onStart));
        if (c.enableOnCompleteCallback && c.onComplete)
            tween.OnComplete(fire(&InterpolationMethodCallbacks::onComplete));
        if (c.enableOnUpdateCallback && c.onUpdate)
            tween.OnUpdate(fire(&InterpolationMethodCallbacks::onUpdate));
        if (c.enableOnTerminateCallback && c.onTerminate)
            tween.OnTerminate(fire(&InterpolationMethodCallbacks::onTerminate));
    } else {
        tween.OnTerminate(on([](InterpolationMethod& m) { m.OnAfterPreview(); }));
    }
    if (options.hideGameObjectAtEnd)
        tween.OnTerminate(on([](InterpolationMethod& m) { m.GetGameObject()->SetActive(false); }));
}

}  // namespace OrvaneEngine::Interpolations
