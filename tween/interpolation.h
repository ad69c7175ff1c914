#pragma once
// Interpolation<T>: a tween of one value of type T, from a start value to an end value over a duration,
// handing every eased value to a setter once per frame.
//
//   auto move = Orvane::To<Host::Vector3>(from, to, 1.0f, [ref](Host::Vector3 p) { ... });
//   move->SetEase(EaseTypes::CubicOut).SetRepeat(1, LoopTypes::Reverse).Start();
//
// Sections:
//   [Interpolation<T>]  values, setter, typed setters, reset
//   [Driver]            the routine that runs one start of the tween, step by step
//
// The driver, once per Start (times are per cycle; delays and intervals are real seconds):
//   wait the start delay -> start callbacks -> cycles: timer from 0 to the duration, advanced by the
//   scaled frame delta (the unscaled one during the game's pause when DisableOnPause is off) times
//   TimeScale, the setter and update callbacks every running frame -> complete callbacks, swap the ends
//   when looping in reverse, wait the repeat interval -> after RepeatCount + 1 cycles: Terminate.
// A bound object that is destroyed ends the tween; one that is hidden (with DisableOnHide) holds it.
// The per-frame step allocates nothing.
//
// Rectangle offsets are mutable records: their blend writes into a record of the driver's own, never
// into the start value, and the setter receives that record every frame of one run.

#include <any>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/math/math.h"
#include "tween/double_color.h"
#include "tween/easing.h"
#include "tween/interpolable.h"

namespace OrvaneEngine::Interpolations {

namespace detail {
// Throws the invalid-argument error of SetNewEnd / SetNewStart for a value of the wrong type.
[[noreturn]] void ThrowWrongValueType(const char* operation, const ValueType& expected,
                                      const std::any& value);
struct NoScratch {};
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// [Interpolation<T>]
// ---------------------------------------------------------------------------------------------

template <class T>
class Interpolation final : public Interpolable {
public:
    using Setter = std::function<void(T)>;

    // Engine-internal: interpolations come from Orvane::To (pooled while the game runs).
    Interpolation(T from, T to, float duration, Setter setter) {
        mLastTimeScale = 1.0f;
        Reset(std::move(from), std::move(to), duration, std::move(setter));
    }
    // An unpooled interpolation, owned by the answer.
    [[nodiscard]] static std::shared_ptr<Interpolation> Create(T from, T to, float duration, Setter setter) {
        return std::make_shared<Interpolation>(std::move(from), std::move(to), duration, std::move(setter));
    }

    [[nodiscard]] const ValueType& Type() const noexcept override { return ValueTypeOf<T>(); }
    [[nodiscard]] const T& StartValue() const noexcept { return mStartValue; }
    [[nodiscard]] const T& EndValue() const noexcept { return mEndValue; }
    [[nodiscard]] const Setter& GetSetter() const noexcept { return mSetter; }

    // Typed ends:
    //   tween->SetNewStart(0.5f).SetNewEnd(2.0f);
    Interpolation& SetNewEnd(T value) {
        mEndValue = std::move(value);
        return *this;
    }
    Interpolation& SetNewStart(T value) {
        mStartValue = std::move(value);
        return *this;
    }
    // A value of another type is refused where it is written, not converted: SetNewEnd(3.7) on an int
    // tween would otherwise store 3. (Through Interpolable, with std::any, the refusal is at run time.)
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::any>) Interpolation& SetNewEnd(U&&) = delete;
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::any>) Interpolation& SetNewStart(U&&) = delete;
    Interpolable& SetNewEnd(const std::any& value) override {
        if (value.type() != typeid(T)) detail::ThrowWrongValueType("SetNewEnd", Type(), value);
        mEndValue = std::any_cast<const T&>(value);
        return *this;
    }
    Interpolable& SetNewStart(const std::any& value) override {
        if (value.type() != typeid(T)) detail::ThrowWrongValueType("SetNewStart", Type(), value);
        mStartValue = std::any_cast<const T&>(value);
        return *this;
    }
    Interpolable& Reverse() override {
        using std::swap;
        swap(mStartValue, mEndValue);
        return *this;
    }

    // Copies the settings (not the values, setter or callbacks) into a tween of any value type.
    //   auto& echo = move->CopyTo(*Orvane::To<float>(0.0f, 1.0f, 1.0f, setAlpha));
    template <class TOther>
    Interpolation<TOther>& CopyTo(Interpolation<TOther>& other) const {
        CopySettingsTo(other);
        return other;
    }

    // Engine-internal: the pool's reset to the defaults, with new ends, duration and setter.
    void Reset(T from, T to, float duration, Setter setter) {
        mStartValue = std::move(from);
        mEndValue = std::move(to);
        mSetter = std::move(setter);
        ResetSettings(duration);
    }

    // Engine-internal: one blend at progress `time` (0..1 per cycle), handed to the setter. Nothing while
    // the tween is not playing.
    [[gnu::always_inline]] void Interpolate(float time);

    [[nodiscard]] Host::Routine MakeDriver(bool editor) override;

private:
    using Scratch = std::conditional_t<std::is_same_v<T, RectOffsetRef>, RectOffsetRef, detail::NoScratch>;

    // One start of the tween, as a resumable state machine that the routine scheduler steps once per
    // frame without a coroutine frame. The first driver of a tween lives inside it (starting allocates
    // nothing); a tween started again while its driver still runs gets a second one from the heap.
    //
    // While any driver runs, the tween keeps itself alive (mSelf), so that a Clear run from one of its
    // own callbacks (which empties its pool) cannot free it under the running step.
    //
    // The scheduler calls StepOnce directly (no virtual dispatch) with its clock, whose frame delta the
    // driver advances by; a run of drivers of one value type is stepped by a pass with StepOnce inline.
    class Driver final : public Host::NativeRoutine {
    public:
        enum class Phase : std::uint8_t { Idle, Begin, Waited, Running };

        Driver() noexcept : NativeRoutine(TheKind()) {}
        [[gnu::always_inline]] static inline Next StepOnce(NativeRoutine& routine,
                                                           const Host::RoutineClock& clock);
        void Finished() noexcept override;
        // Defined out of the class, so that the run pass with StepOnce inline is made once, with the
        // compiled types in interpolation.cpp.
        static const Kind& TheKind() noexcept;

        Interpolation* tween = nullptr;
        // The equation of easeType, picked again when the ease changes; null for a custom curve.
        [[nodiscard]] static Easing::ScalarEase EaseFor(EaseTypes type) noexcept {
            return type == EaseTypes::Custom ? nullptr : Easing::EquationFor(type);
        }
        Easing::ScalarEase ease = nullptr;
        float timer = 0.0f;
        std::int32_t loops = -1;   // -1 until the start delay is over
        std::uint32_t run = 0;     // the tween's run number at Start: a stale one ends the driver
        std::uint32_t resets = 0;  // its pool resets at Start: a changed one means a new owner
        EaseTypes easeType = EaseTypes::Linear;
        Phase phase = Phase::Idle;
        bool heap = false;
    };

    // The slow steps of a driver, kept out of the per-frame path: the start-delay wait, the start
    // callbacks and the cycle check (true: the cycle runs now), and the end of a cycle.
    bool BeginCycle(Driver& driver, typename Driver::Next& next);
    typename Driver::Next EndCycle(Driver& driver);
    // One running frame: advance the timer, blend, hand the value to the setter, update callbacks.
    [[gnu::always_inline]] void Advance(Driver& driver, const Host::RoutineClock& clock);

    // The driver first: with Interpolable's hot fields before it and the setter and values after it,
    // a running step reads one stretch of memory (128 bytes from the aligned start of the hot fields
    // for a float tween).
    Driver mDriver;
    Setter mSetter;
    T mStartValue{};
    T mEndValue{};
    [[no_unique_address]] Scratch mScratch{};
};

// ---------------------------------------------------------------------------------------------
// [Driver]
// ---------------------------------------------------------------------------------------------

template <class T>
inline void Interpolation<T>::Interpolate(float time) {
    if (!mIsPlaying) return;
    mCurrentTime = mDuration * time;
    const Host::AnimationCurve* curve = mEaseType == EaseTypes::Custom ? mCustomEase.get() : nullptr;
    if constexpr (std::is_same_v<T, RectOffsetRef>) {
        // The offsets blend writes into its first argument; keep the start value intact.
        if (!mScratch) mScratch = std::make_shared<Host::RectOffset>();
        *mScratch = mStartValue ? *mStartValue : Host::RectOffset{};
        RectOffsetRef value = Easing::Ease(mEaseType, mScratch, mEndValue, time, curve);
        if (mSetter) mSetter(std::move(value));
    } else {
        T value = Easing::Ease<T>(mEaseType, mStartValue, mEndValue, time, curve, mRotationMode);
        if (mSetter) mSetter(std::move(value));
    }
}

template <class T>
inline void Interpolation<T>::Advance(Driver& driver, const Host::RoutineClock& clock) {
    driver.timer += FrameDelta(clock) * mTimeScale;
    const float time = driver.timer / mDuration;
    // Interpolate, with the easing picked once instead of dispatched per step.
    if (mIsPlaying) {
        mCurrentTime = mDuration * time;
        if constexpr (Easing::HasScalarBlend<T>()) {
            if (driver.easeType != mEaseType) [[unlikely]] {
                driver.easeType = mEaseType;
                driver.ease = Driver::EaseFor(mEaseType);
            }
            if (driver.ease &&
                !(std::is_same_v<T, Host::Quaternion> && mRotationMode == RotationModes::Around360)) {
                T value = Easing::Blend(driver.ease, mStartValue, mEndValue, time);
                if (mSetter) mSetter(std::move(value));
            } else {
                Interpolate(time);
            }
        } else {
            Interpolate(time);
        }
    }
    // A setter that terminated the tween still gets this step's update callbacks; one whose terminate
    // callbacks let the pool hand the tween to someone else does not (they are the new owner's now).
    // The step only got here with the run number of its start, so no reset had come between the start
    // and the setter: the resets counted at the start tell whether the setter's callbacks brought one.
    if (mMayUpdate && mResets == driver.resets) Fire(&Callbacks::update);
}

template <class T>
typename Interpolation<T>::Driver::Next Interpolation<T>::Driver::StepOnce(Host::NativeRoutine& routine,
                                                                           const Host::RoutineClock& clock) {
    Driver& driver = static_cast<Driver&>(routine);
    Interpolation& t = *driver.tween;
    if (driver.phase == Phase::Running) [[likely]] {
        // Terminated (and maybe reused) since the last frame: it ends quietly, as the terminated run
        // has had its callbacks.
        if (t.mRun != driver.run) [[unlikely]]
            return End();
    } else {
        Next next = End();
        if (!t.BeginCycle(driver, next)) return next;
    }
    // Checked before the completion too: the frame that set the last value may have destroyed it.
    if (t.mHasGameObject && !t.mGameObject.IsAlive()) [[unlikely]] {
        t.Terminate();
        return End();
    }
    if (driver.timer < t.mDuration) [[likely]] {
        if (t.CanBeInterpolated()) t.Advance(driver, clock);
        return NextFrame();
    }
    return t.EndCycle(driver);
}

template <class T>
bool Interpolation<T>::BeginCycle(Driver& driver, typename Driver::Next& next) {
    if (driver.phase == Driver::Phase::Begin) {
        driver.phase = Driver::Phase::Waited;
        next = Driver::RealSeconds(mStartDelay);  // taken even when the delay is 0
        return false;
    }
    // After the start delay or a repeat interval. The start callbacks run once the delay is over even
    // when the tween was terminated during it; the termination is noticed after them. A tween that its
    // pool has handed out again meanwhile has a new owner, whose callbacks these are not.
    if (driver.loops < 0) {
        driver.loops = 0;
        if (mResets == driver.resets) Fire(&Callbacks::start);
    }
    if (mRun != driver.run) return false;
    if (mRepeatCount != -1 && driver.loops > mRepeatCount) {
        Terminate();
        return false;
    }
    driver.timer = 0.0f;
    driver.phase = Driver::Phase::Running;
    return true;
}

template <class T>
typename Interpolation<T>::Driver::Next Interpolation<T>::EndCycle(Driver& driver) {
    if (mRepeatCount != -1) ++driver.loops;
    if (mLoopType == LoopTypes::Reverse) Reverse();
    Fire(&Callbacks::complete);
    driver.phase = Driver::Phase::Waited;
    return Driver::RealSeconds(mRepeatInterval);
}

template <class T>
const Host::NativeRoutine::Kind& Interpolation<T>::Driver::TheKind() noexcept {
    static constexpr Kind kind{&StepOnce, &Host::RoutineScheduler::StepRunOf<&StepOnce>};
    return kind;
}

template <class T>
void Interpolation<T>::Driver::Finished() noexcept {
    Interpolation* t = tween;
    tween = nullptr;
    phase = Phase::Idle;
    if (heap) delete this;
    // The last driver lets go of the tween, which may destroy it (and the driver inside it).
    if (t && --t->mDrivers == 0) std::shared_ptr<Interpolable> last = std::move(t->mSelf);
}

template <class T>
Host::Routine Interpolation<T>::MakeDriver(bool editor) {
    if (weak_from_this().expired()) {
        Host::Log::Error(
            "An interpolation must be owned by a std::shared_ptr to be started (use Orvane::To).");
        return {};
    }
    // A new record per run: a setter that kept the previous run's record keeps its final value.
    if constexpr (std::is_same_v<T, RectOffsetRef>) mScratch = std::make_shared<Host::RectOffset>();
    mEditorDriven = editor;
    if (editor) SetCached();
    Driver* driver = &mDriver;
    if (mDriver.phase != Driver::Phase::Idle) {
        driver = new Driver;
        driver->heap = true;
    }
    driver->tween = this;
    driver->easeType = mEaseType;
    driver->ease = Driver::EaseFor(mEaseType);
    driver->timer = 0.0f;
    driver->loops = -1;
    driver->run = mRun;
    driver->resets = mResets;
    driver->phase = Driver::Phase::Begin;
    if (mDrivers++ == 0) mSelf = shared_from_this();
    return Host::Routine::Native(*driver);
}

// The ten tweenable types are compiled once, in interpolation.cpp.
extern template class Interpolation<float>;
extern template class Interpolation<int>;
extern template class Interpolation<Host::Vector2>;
extern template class Interpolation<Host::Vector3>;
extern template class Interpolation<Host::Vector4>;
extern template class Interpolation<Host::Quaternion>;
extern template class Interpolation<Host::Color>;
extern template class Interpolation<Host::Rect>;
extern template class Interpolation<RectOffsetRef>;
extern template class Interpolation<DoubleColor>;

template <class T>
using InterpolationPtr = std::shared_ptr<Interpolation<T>>;

}  // namespace OrvaneEngine::Interpolations
