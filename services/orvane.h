#pragma once
// Orvane: the framework's driver component and class-wide façade.
//
//   Orvane::To<float>(0.0f, 1.0f, 0.3f, [ref](float a) { ... })->SetEase(EaseTypes::QuadOut).Start();
//   Orvane::After(0.5f, [] { PlayGong(); });
//   Orvane::LoadLevelAfterDelay("Menu", 1.0f);
//
// Sections:
//   [Start-up and state]  StartEngine, Clear, pause state and listeners, slow motion, logging switches
//   [Timed routines]      For, ForRealTime, After, AfterRealTime, While, When, WaitFor, DOCoroutine,
//                         LoadLevelAfterDelay; all run on the façade instance and stop with Clear
//   [Interpolations]      To, StartInterpolation, RecycleInterpolation: pooled tweens while the game runs,
//                         unpooled cached ones in the editor's preview
//   [Utilities]           random colours and numbers, colours from hexadecimal text, a stopwatch
//   [Editor]              the editor routine runner, its clocks and the editorUpdate notification
//   [Tests]               ResetClassState
//
// The façade is a Singleton: class-wide calls find the component in the scene or create it, and it
// survives scene loads. Its start-up (when the component is created) makes the interpolation manager,
// clears every timed routine and renames its object "<---[Orvane Engine] version 1.2.0--->" (the
// singleton then adds " (Singleton)").
//
// Dependencies: tween/ (interpolations, pools, sequences reach the façade through InterpolationHost),
// utils/ (Debugger, Singleton), the host's clock, routines, scenes, settings and random generator.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/delegate.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "host/math/color.h"
#include "host/platform/application.h"
#include "tween/interpolation.h"
#include "tween/interpolation_manager.h"
#include "tween/make_interpolation.h"
#include "utils/debugger.h"
#include "utils/singleton.h"

namespace Host {
class Button;
}

namespace OrvaneEngine {

// A routine run by the editor's runner (a weak handle; stale handles are harmless).
using EditorCoroutine = Host::RoutineHandle;

class Orvane final : public DesignPatterns::Singleton<Orvane> {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    static constexpr const char* Version = "1.2.0";

    // Fired by LoadLevelAfterDelay after it has loaded the scene; Clear is subscribed at start-up.
    static inline Host::Delegate<> onSceneChanged;
    // Driven by the editor (StepEditor); steps the editor routine runner.
    static inline Host::Delegate<> editorUpdate;

    Orvane() = default;
    // A copy is a fresh, not yet started façade (its own empty manager).
    Orvane(const Orvane& other);

    // -----------------------------------------------------------------------------------------
    // [Start-up and state]
    // -----------------------------------------------------------------------------------------
    // Engine-internal: runs when the component is created; a second call changes nothing.
    void StartEngine();
    // Stops every routine running on the façade (tween drivers, sequences, timed actions), clears the
    // interpolation manager, then asks the host to collect garbage.
    static void Clear();
    [[nodiscard]] static bool IsPaused();
    // Paused by the listeners, or the host's time scale is exactly 0.
    [[nodiscard]] static bool IsOnPause();
    // One button toggles: pausing sets the time scale to 0 and runs onPauseIn, resuming sets 1 and runs
    // onPauseOut.
    static void AddPauseListener(Host::Button* pauseBtn, Action onPauseIn, Action onPauseOut);
    // The pause button pauses and hides itself; the resume button resumes and shows it again.
    static void AddPauseListener(Host::Button* pauseBtn, Host::Button* resumeBtn, Action onPauseIn, Action onPauseOut);
    // Game time at 1/scaleFactor (and the fixed step with it) for about `duration` real seconds, then
    // normal time again and `callback`. A factor of 0 or less does nothing.
    static void SlowMotion(float duration, int scaleFactor, Action callback);
    [[nodiscard]] static Utils::LogType LoggingType() noexcept { return Utils::Debugger::LoggingType(); }
    static void SetLoggingType(Utils::LogType type) noexcept { Utils::Debugger::SetLoggingType(type); }
    // True only inside the editor while the stored setting "ENABLE_LOG" (default 1) is 1.
    [[nodiscard]] static bool EnableLog() { return Utils::Debugger::EnableLog(); }
    static void SetEnableLog(bool enabled) { Utils::Debugger::SetEnableLog(enabled); }

    // -----------------------------------------------------------------------------------------
    // [Timed routines]: each answers the handle of its routine.
    // -----------------------------------------------------------------------------------------
    // `action` every frame for `duration` seconds of game time (at least once for a positive duration),
    // then `callback` if given.
    static Host::RoutineHandle For(float duration, Action action, Action callback = {});
    // The same in unscaled real time.
    static Host::RoutineHandle ForRealTime(float duration, Action action, Action callback = {});
    // `action` after `delay` seconds of game time.
    static Host::RoutineHandle After(float delay, Action action);
    static Host::RoutineHandle AfterRealTime(float delay, Action action);
    // `action` once per fixed step while `predicate` holds; `callback` when it fails (a missing
    // predicate counts as failing).
    static Host::RoutineHandle While(Predicate predicate, Action action, Action callback = {});
    // `action` once `predicate` holds, tested once per frame from the next frame on.
    static Host::RoutineHandle When(Predicate predicate, Action action);
    // A routine to co_await: it goes on frame by frame until `delay` real seconds have passed since its
    // first step, whatever the time scale and pause.
    [[nodiscard]] static Host::Routine WaitFor(float delay);
    // Runs `routine` on the façade instance.
    static Host::RoutineHandle DOCoroutine(Host::Routine routine);
    // Time scale 1 now; after `delay` real seconds: Clear, load the scene `level`, fire onSceneChanged.
    static Host::RoutineHandle LoadLevelAfterDelay(std::string level, float delay);

    // -----------------------------------------------------------------------------------------
    // [Interpolations]
    // -----------------------------------------------------------------------------------------
    // A tween configured with the defaults and not started: from the pool of T while the game runs, a
    // new unpooled one in the editor's preview. A type that cannot be tweened throws
    // std::invalid_argument "<name> type cannot be interpolated by OrvaneEngine !".
    //   auto t = Orvane::To<Host::Vector3>(a, b, 0.5f, [ref](Host::Vector3 p) { ... });
    //   t->SetEase(EaseTypes::BackOut).Start();
    template <class T>
    static Interpolations::InterpolationPtr<T> To(T startValue, T endValue, float duration,
                                                  typename Interpolations::Interpolation<T>::Setter setter);
    template <class T>
    static Interpolations::InterpolationPtr<T> To(T startValue,
                                                  typename Interpolations::Interpolation<T>::Setter setter,
                                                  T endValue, float duration);
    // Engine-internal (called by Interpolable::Start): runs the driver routine on the façade, or its
    // editor variant on the editor runner outside play. Throws for a type that cannot be tweened.
    static void StartInterpolation(Interpolations::Interpolable& interpolation);
    // Engine-internal (called by Interpolable::Terminate): back to its pool unless cached.
    static void RecycleInterpolation(Interpolations::Interpolable& interpolation);
    // Makes the façade the tween engine's host (InterpolationHost). Start-up and To do it; call it
    // before starting tweens or sequences that were made without the façade.
    static void RegisterTweenHost() noexcept;
    // The manager of this instance (null before start-up).
    [[nodiscard]] Interpolations::InterpolationManager* GetInterpolationManager() const noexcept {
        return mInterpolationManager.get();
    }
    // Engine-internal: the manager of the instance (found or created), where To takes tweens from while
    // the game runs.
    [[nodiscard]] static Interpolations::InterpolationManager* Pools();

    // -----------------------------------------------------------------------------------------
    // [Utilities]
    // -----------------------------------------------------------------------------------------
    // r, g, b each uniform in 0..1, alpha 1.
    [[nodiscard]] static Host::Color RandomColor();
    // r in 0..maxR, g in 0..maxG, b in 0..maxB, a in minA..1 (both ends included).
    [[nodiscard]] static Host::Color RandomColor(float maxR, float maxG, float maxB, float minA);
    // A uniform integer of min..max (both included) other than `prohibedValue`; 0 when min = max =
    // prohibedValue, and 0 with an error when the range is empty (min > max).
    [[nodiscard]] static int RandomNumberLessValue(int min, int max, int prohibedValue);
    // A uniform integer of min..max (both included) outside `prohibedValues`; 0 when min >= max, and 0
    // with an error when every number of the range is prohibited.
    [[nodiscard]] static int RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues);
    // "RRGGBB" or "RRGGBBAA" (any '#' ignored; alpha is always full). Bad text logs an error and
    // answers black.
    [[nodiscard]] static Host::Color HexToColor(std::string_view hex);
    // Runs `task` `iteration` times and answers the elapsed whole milliseconds of wall-clock time.
    static float TestPerformance(int iteration, const Action& task);

    // -----------------------------------------------------------------------------------------
    // [Editor]
    // Editor routines run on a runner of their own, stepped by editorUpdate; their real-time waits
    // (Host::WaitForSecondsRealtime, the editor's wait) follow EditorTimeSinceStartup.
    // -----------------------------------------------------------------------------------------
    static EditorCoroutine DOEditorCoroutine(Host::Routine routine);
    static void StopEditorCoroutine(const EditorCoroutine& routine);
    [[nodiscard]] static float EditorDeltaTime() noexcept { return sEditorDeltaTime; }
    [[nodiscard]] static float EditorTimeSinceStartup() noexcept { return static_cast<float>(sEditorTime); }
    // What the editor reports each of its frames.
    static void SetEditorClock(float deltaTime, double timeSinceStartup) noexcept;
    // One editor frame of `deltaTime` seconds: the clocks advance, then editorUpdate fires.
    static void StepEditor(float deltaTime);

    // -----------------------------------------------------------------------------------------
    // [Tests]
    // -----------------------------------------------------------------------------------------
    // Back to a fresh process: both notifications emptied, logging type Default, editor routines stopped
    // and the editor clocks at 0. The façade instance itself goes with its engine (a new Engine has none).
    static void ResetClassState();

protected:
    void Awake() override;

private:
    // The instance, found or created, remembered so the per-tween entry points skip the singleton's lock.
    [[nodiscard]] static Orvane* Self();
    void ClearInstance();
    static Host::RoutineScheduler& EditorRunner();
    static void RunEditorFrame();

    static Host::Routine ForRoutine(float duration, Action action, Action callback, bool realTime);
    static Host::Routine AfterRoutine(float delay, Action action, bool realTime);
    static Host::Routine WhileRoutine(Predicate predicate, Action action, Action callback);
    static Host::Routine WhenRoutine(Predicate predicate, Action action);
    static Host::Routine LoadLevelRoutine(std::string level, float delay);

    static inline Host::Ref<Orvane> sSelf;
    static inline float sEditorDeltaTime = 0.0f;
    static inline double sEditorTime = 0.0;
    static inline Host::ListenerId sEditorRunnerListener = 0;

    std::unique_ptr<Interpolations::InterpolationManager> mInterpolationManager;
    bool mIsStarted = false;
    bool mIsPaused = false;
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
Interpolations::InterpolationPtr<T> Orvane::To(T startValue, T endValue, float duration,
                                               typename Interpolations::Interpolation<T>::Setter setter) {
    Interpolations::RequireInterpolatable(Interpolations::ValueTypeOf<T>());
    RegisterTweenHost();
    return Interpolations::MakeInterpolation<T>(std::move(startValue), std::move(endValue), duration,
                                                std::move(setter));
}

template <class T>
Interpolations::InterpolationPtr<T> Orvane::To(T startValue, typename Interpolations::Interpolation<T>::Setter setter,
                                               T endValue, float duration) {
    return To<T>(std::move(startValue), std::move(endValue), duration, std::move(setter));
}

}  // namespace OrvaneEngine
