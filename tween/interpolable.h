#pragma once
// Interpolable: the handle every caller holds on a tween, whatever its value type.
//
//   auto fade = Orvane::To<float>(0.0f, 1.0f, 0.4f, [this](float a) { SetAlpha(a); });
//   fade->SetEase(EaseTypes::QuadOut).SetStartDelay(0.2f).OnComplete([](Interpolable&) { ... }).Start();
//
// Sections:
//   [Value types]     ValueType, the descriptor of a tweened type, and the set that may be started
//   [Queries]         flags and settings
//   [Configuration]   fluent setters; each answers the interpolation
//   [Control]         Start, Terminate, PauseFor, TogglePause, SetCached
//   [Callbacks]       multicast actions, called in the order they were added
//   [Engine-internal] what the driver routine and the pools use
//
// Ownership. Interpolations are shared objects (std::shared_ptr): the pool that made one keeps it, the
// driver routine keeps it while it runs, and so may any caller. A tween that is not cached goes back
// to its pool the moment it terminates, and the next To of its type hands it out again; a caller that
// keeps one after termination must mark it cached first (SetCached), or it may be driving somebody
// else's tween.
//
// Every type-independent setting lives here, so the hot fields of the per-frame step sit together at
// the front of the object; Interpolation<T> adds the values, the setter and the blend.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "host/core/delegate.h"
#include "host/core/engine.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "tween/animation_curve.h"
#include "tween/ease_types.h"
#include "tween/interpolation_options.h"
#include "tween/loop_types.h"

namespace Host {
class GameObject;
}

namespace OrvaneEngine::Interpolations {

// ---------------------------------------------------------------------------------------------
// [Value types]
// ---------------------------------------------------------------------------------------------

// The descriptor of a value type: its identity, a readable name for messages ("float",
// "Host.Vector3") and a small dense number for per-type tables.
struct ValueType {
    std::type_index id;
    std::string name;
    std::uint32_t slot;
    bool supported;  // one of the ten tweenable types

    friend bool operator==(const ValueType& a, const ValueType& b) noexcept { return a.id == b.id; }
};

namespace detail {
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);
[[nodiscard]] std::uint32_t NextTypeSlot() noexcept;
[[nodiscard]] bool IsTweenable(const std::type_info& type) noexcept;
}  // namespace detail

// The descriptor of T, made on first use.
template <class T>
[[nodiscard]] const ValueType& ValueTypeOf() {
    static const ValueType type{std::type_index(typeid(T)), detail::ReadableTypeName(typeid(T)),
                                detail::NextTypeSlot(), detail::IsTweenable(typeid(T))};
    return type;
}

// The value types that may be started, in this order: float, int, Vector2, Vector3, Vector4,
// Quaternion, Color, Rect, rectangle offsets (std::shared_ptr<Host::RectOffset>) and DoubleColor.
[[nodiscard]] const std::vector<const ValueType*>& SupportedTypes();

// Throws std::invalid_argument "<name> type cannot be interpolated by OrvaneEngine !" for a type outside
// the set; the entry points call it before they create or start anything.
void RequireInterpolatable(const ValueType& type);

class Interpolable;
using InterpolablePtr = std::shared_ptr<Interpolable>;

class InterpolationManager;

class Interpolable : public std::enable_shared_from_this<Interpolable> {
public:
    using Callback = Host::Delegate<Interpolable&>;
    using Action = std::function<void(Interpolable&)>;

    Interpolable(const Interpolable&) = delete;
    Interpolable& operator=(const Interpolable&) = delete;
    virtual ~Interpolable();

    // -----------------------------------------------------------------------------------------
    // [Queries]
    // -----------------------------------------------------------------------------------------
    [[nodiscard]] virtual const ValueType& Type() const noexcept = 0;
    // The value types that may be started (the same set for every interpolation).
    [[nodiscard]] static const std::vector<const ValueType*>& SupportedTypes() {
        return Interpolations::SupportedTypes();
    }
    // Progress of the running cycle: 0 for a duration of 0 or less, else the time reached over the
    // duration (above 1 on the last frame of a cycle).
    [[nodiscard]] float CompletedPercent() const noexcept;
    [[nodiscard]] bool IsTerminated() const noexcept { return mIsTerminated; }
    [[nodiscard]] bool IsStarted() const noexcept { return mIsStarted; }
    // Recomputed every running frame from the hidden-object rule; IsPaused is the pause indicator.
    [[nodiscard]] bool IsPlaying() const noexcept { return mIsPlaying; }
    [[nodiscard]] bool IsPaused() const noexcept { return mIspaused; }
    [[nodiscard]] float Duration() const noexcept { return mDuration; }
    [[nodiscard]] int RepeatCount() const noexcept { return mRepeatCount; }
    [[nodiscard]] float StartDelay() const noexcept { return mStartDelay; }
    [[nodiscard]] float RepeatInterval() const noexcept { return mRepeatInterval; }
    [[nodiscard]] bool HasGameObject() const noexcept { return mHasGameObject; }
    [[nodiscard]] bool IsCached() const noexcept { return mIsCached; }
    [[nodiscard]] LoopTypes LoopType() const noexcept { return mLoopType; }
    // The bound object; null when none was bound or once it has been destroyed.
    [[nodiscard]] Host::GameObject* GameObject() const noexcept;
    [[nodiscard]] float TimeScale() const noexcept { return mTimeScale; }
    // The per-tween speed factor (0 holds the timer while the setter keeps being called).
    void SetTimeScale(float scale) noexcept { mTimeScale = scale; }
    [[nodiscard]] bool IsDisableOnHide() const noexcept { return mDisableOnHide; }
    [[nodiscard]] bool IsDisableOnPause() const noexcept { return mDisableOnPause; }
    [[nodiscard]] EaseTypes EaseType() const noexcept { return mEaseType; }
    [[nodiscard]] RotationModes RotationMode() const noexcept { return mRotationMode; }
    // The custom easing curve; null when none is set.
    [[nodiscard]] const Host::AnimationCurve* CustomEase() const noexcept { return mCustomEase.get(); }

    // -----------------------------------------------------------------------------------------
    // [Configuration]
    //   tween->SetStartDelay(0.5f).SetRepeat(2, LoopTypes::Reverse).SetEase(EaseTypes::SineInOut);
    //   tween->SetNewEnd(std::any(Host::Vector3{1, 2, 3}));  // must be exactly the tween's type
    // -----------------------------------------------------------------------------------------
    // Replace an end with a value of exactly the tween's type; any other type throws
    // std::invalid_argument and changes nothing.
    virtual Interpolable& SetNewEnd(const std::any& value) = 0;
    virtual Interpolable& SetNewStart(const std::any& value) = 0;
    // Negative values become 0.
    Interpolable& SetStartDelay(float delay) noexcept;
    // Extra cycles after the first; values below -1 become -1 (forever).
    Interpolable& SetRepeat(int repeat, LoopTypes loopType) noexcept;
    // Negative values become 0.
    Interpolable& SetRepeatInterval(float interval) noexcept;
    Interpolable& SetEase(EaseTypes easeType) noexcept;
    // Custom easing by a curve (copied). SetEase(nullptr) uses a straight curve from (0, 0) to (1, 1).
    Interpolable& SetEase(const Host::AnimationCurve& motion);
    Interpolable& SetEase(std::shared_ptr<const Host::AnimationCurve> motion);
    // Copies every setting of the record, unclamped.
    Interpolable& SetOptions(const InterpolationOptions& options);
    Interpolable& SetDisableOnPause(bool flag) noexcept;
    // Negative values become 0.
    Interpolable& SetNewDuration(float value) noexcept;
    Interpolable& SetDisableOnHide(bool flag) noexcept;
    Interpolable& SetRotationMode(RotationModes mode) noexcept;
    // Binds the tween to an object: it ends when the object is destroyed and (with DisableOnHide) holds
    // while the object is hidden. Binding null counts as bound to a destroyed object.
    Interpolable& SetGameObject(Host::GameObject* go) noexcept;
    // Swaps the start and end values.
    virtual Interpolable& Reverse() = 0;

    // -----------------------------------------------------------------------------------------
    // [Control]
    // -----------------------------------------------------------------------------------------
    // Hands the tween to the façade, which runs one driver routine for it. Custom easing without a
    // curve is refused with a message. Starting a running tween runs a second driver beside the first.
    Interpolable& Start();
    // Ends a started tween: terminate callbacks, then back to its pool unless cached. Nothing happens to
    // a tween that is not started or already terminated.
    Interpolable& Terminate();
    // Holds the tween for `time` seconds of scaled game time (negative: 0), then resumes at the speed it
    // had.
    Interpolable& PauseFor(float time);
    // Holds a running tween or resumes a held one, at the speed the last PauseFor recorded (1 after a
    // reset).
    Interpolable& TogglePause();
    // Takes the tween out of pooling for good: it then belongs to its caller and can be restarted.
    Interpolable& SetCached() noexcept;

    // -----------------------------------------------------------------------------------------
    // [Callbacks]
    //   tween->OnStart([](Interpolable&) { ... }).OnComplete([](Interpolable& t) { ... });
    // -----------------------------------------------------------------------------------------
    Interpolable& OnStart(Action action);
    Interpolable& OnPause(Action action);
    Interpolable& OnUpdate(Action action);
    Interpolable& OnComplete(Action action);
    Interpolable& OnTerminate(Action action);
    // The lists themselves, to read or replace.
    [[nodiscard]] Callback& StartCallback();
    [[nodiscard]] Callback& UpdateCallback();
    [[nodiscard]] Callback& PauseCallback();
    [[nodiscard]] Callback& CompleteCallback();
    [[nodiscard]] Callback& TerminateCallback();
    void SetStartCallback(Callback callback) { StartCallback() = std::move(callback); }
    void SetUpdateCallback(Callback callback) { UpdateCallback() = std::move(callback); }
    void SetPauseCallback(Callback callback) { PauseCallback() = std::move(callback); }
    void SetCompleteCallback(Callback callback) { CompleteCallback() = std::move(callback); }
    void SetTerminateCallback(Callback callback) { TerminateCallback() = std::move(callback); }

    // -----------------------------------------------------------------------------------------
    // [Engine-internal]
    // -----------------------------------------------------------------------------------------
    // The hidden-object rule: with DisableOnHide and a live bound object, true only while the object
    // and all its ancestors are active; true otherwise. Also stores the answer as IsPlaying.
    [[gnu::always_inline]] bool CanBeInterpolated() noexcept {
        mIsPlaying = !(mDisableOnHide && mHasGameObject) || BoundObjectShown();
        return mIsPlaying;
    }
    // A new driver routine for this tween (empty, with a message, when the tween is not owned by a
    // std::shared_ptr). The editor variant marks the tween cached and steps it by the editor's frame
    // time, ignoring the pause rule.
    [[nodiscard]] virtual Host::Routine MakeDriver(bool editor) = 0;
    // Copies repeat count, loop type, both disable flags, start delay, repeat interval, ease, curve and
    // rotation mode into `other`.
    void CopySettingsTo(Interpolable& other) const;
    // A running sequence holds its members: a member that terminates meanwhile goes back to its pool
    // only once every sequence holding it has let it go (the sequence starts it again on its next
    // pass, and must not find it driven by somebody else by then).
    void HoldForSequence() noexcept { ++mSequenceHolds; }
    void ReleaseFromSequence();

protected:
    Interpolable() noexcept = default;

    struct Callbacks {
        Callback start, update, pause, complete, terminate;
    };
    // Everything Reset(from, to, duration, setter) restores besides the values and the setter.
    void ResetSettings(float duration) noexcept;
    void Fire(Callback Callbacks::*which) {
        if (mCallbacks) (mCallbacks.get()->*which).Invoke(*this);
    }
    // The frame delta the driver advances by: the editor's, or the scaled one of the clock that steps
    // it unless this tween runs through the game's pause.
    [[nodiscard, gnu::always_inline]] float FrameDelta(const Host::RoutineClock& clock) const {
        if (mEditorDriven) [[unlikely]]
            return EditorFrameDelta();
        return mDisableOnPause ? clock.deltaTime : clock.pauseProofDeltaTime;
    }
    [[nodiscard]] static float EditorFrameDelta();
    // The bound object (if it still exists) and all its ancestors are active.
    [[nodiscard]] bool BoundObjectShown() const noexcept;

    // Cold fields first and the hot ones last, so that the fields the per-frame step reads run on into
    // the driver, the setter and the values of Interpolation<T>. The hot stretch starts on a cache line
    // of its own (alignas below: tweens are 64-byte aligned, also in their pools' slabs), so a step of a
    // float or int tween reads exactly two lines, and a step of a tween of any other type three.
    std::shared_ptr<const Host::AnimationCurve> mCustomEase;
    Host::Ref<Host::GameObject> mGameObject;
    std::unique_ptr<Callbacks> mCallbacks;  // made on first use; most tweens have none
    std::int32_t mRepeatCount = 0;
    LoopTypes mLoopType = LoopTypes::Restart;
    float mStartDelay = 0.0f;
    float mRepeatInterval = 0.0f;
    float mLastTimeScale = 1.0f;
    RotationModes mRotationMode = RotationModes::Around360;
    bool mIsTerminated = false;
    bool mIspaused = false;
    bool mIsStarted = false;
    bool mIsCached = false;
    bool mInPool = false;                 // sitting in its pool's stack of availables
    bool mRecycleOnRelease = false;       // terminated while a sequence held it
    std::uint32_t mSequenceHolds = 0;     // running sequences that list it
    std::uint32_t mDrivers = 0;           // driver routines running
    std::shared_ptr<Interpolable> mSelf;  // held while mDrivers > 0
    // Hot.
    // Bumped by Terminate and by a pool reset: a driver whose run number is stale has nothing left to
    // do, even if the same object was started again (by its pool's next user) in the meantime.
    alignas(64) std::uint32_t mRun = 0;
    // Pool resets so far: a PauseFor resume meant for an earlier user is dropped, and a driver whose
    // tween was handed to a new owner runs none of the new owner's callbacks.
    std::uint32_t mResets = 0;
    float mDuration = 0.0f;
    float mTimeScale = 1.0f;
    float mCurrentTime = 0.0f;
    EaseTypes mEaseType = EaseTypes::Linear;
    bool mIsPlaying = false;
    bool mHasGameObject = false;
    bool mDisableOnPause = true;
    bool mDisableOnHide = true;
    bool mMayUpdate = false;     // update actions may be listed: the step looks at mCallbacks only then
    bool mEditorDriven = false;  // its last driver is the editor variant

private:
    friend class InterpolationManager;
    Callbacks& EnsureCallbacks();
};

}  // namespace OrvaneEngine::Interpolations
