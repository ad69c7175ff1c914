// Interpolable's type-independent operations, the value-type descriptors and the ten compiled
// interpolation types.
//
// [SECTION] Value types
// [SECTION] Configuration
// [SECTION] Control
// [SECTION] Callbacks
// [SECTION] Engine-internal
// [SECTION] Instantiations

#include "tween/interpolation.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "host/core/engine.h"
#include "host/core/transform.h"
#include "tween/interpolation_host.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// ---------------------------------------------------------------------------------------------
// [SECTION] Value types
// ---------------------------------------------------------------------------------------------

namespace {
// A function-local static, so the table is built on the first call, even when that call comes from
// another static's initializer. Rectangle offsets are identified by the shared pointer type
// RectOffsetRef, not by the object it points to.
const std::array<std::type_index, 10>& TweenableIds() {
    static const std::array<std::type_index, 10> ids{
        std::type_index(typeid(float)),         std::type_index(typeid(int)),
        std::type_index(typeid(Host::Vector2)), std::type_index(typeid(Host::Vector3)),
        std::type_index(typeid(Host::Vector4)), std::type_index(typeid(Host::Quaternion)),
        std::type_index(typeid(Host::Color)),   std::type_index(typeid(Host::Rect)),
        std::type_index(typeid(RectOffsetRef)), std::type_index(typeid(DoubleColor)),
    };
    return ids;
}
}  // namespace

// Demangles the runtime name and falls back to the raw one if that fails. The buffer comes from
// malloc, so it is released with std::free.
std::string detail::ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Each "::" becomes one dot, and the search resumes at that dot: "Host::Vector3" is matched at
    // index 4 and becomes "Host.Vector3". Nested scopes are replaced in later passes.
    for (size_t pos = 0; (pos = name.find("::", pos)) != std::string::npos;) name.replace(pos, 2, ".");
    return name;
}

// ValueTypeOf calls this while it initializes its static descriptor, so a type draws one number,
// in order of first use. The first descriptor made gets 0; slots need not follow the order of
// SupportedTypes.
std::uint32_t detail::NextTypeSlot() noexcept {
    static std::uint32_t next = 0;
    return next++;
}

// Matches the exact type only: double is not accepted in place of float.
bool detail::IsTweenable(const std::type_info& type) noexcept {
    const auto& ids = TweenableIds();
    return std::find(ids.begin(), ids.end(), std::type_index(type)) != ids.end();
}

// Taking the addresses is enough, because the descriptors are statics inside ValueTypeOf. Calling
// this also creates any of the ten descriptors that did not exist yet.
const std::vector<const ValueType*>& SupportedTypes() {
    static const std::vector<const ValueType*> types{
        &ValueTypeOf<float>(),         &ValueTypeOf<int>(),        &ValueTypeOf<Host::Vector2>(),
        &ValueTypeOf<Host::Vector3>(), &ValueTypeOf<Host::Vector4>(), &ValueTypeOf<Host::Quaternion>(),
        &ValueTypeOf<Host::Color>(),   &ValueTypeOf<Host::Rect>(), &ValueTypeOf<RectOffsetRef>(),
        &ValueTypeOf<DoubleColor>(),
    };
    return types;
}

// Reads the flag stored when the descriptor was made, so a check costs no search of the type
// table.
void RequireInterpolatable(const ValueType& type) {
    if (!type.supported) throw std::invalid_argument(type.name + " type cannot be interpolated by OrvaneEngine !");
}

// An int handed to a float tween gives "a float interpolation cannot take a int value." An empty
// std::any reports its type as void, so the message names void.
void detail::ThrowWrongValueType(const char* operation, const ValueType& expected, const std::any& value) {
    throw std::invalid_argument(std::string(operation) + ": a " + expected.name + " interpolation cannot take a " +
                                ReadableTypeName(value.type()) + " value.");
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Configuration
// ---------------------------------------------------------------------------------------------

Interpolable::~Interpolable() = default;

// The guard keeps a zero duration from dividing by zero. At 0.3 seconds of a 0.4 second cycle the
// result is 0.75.
float Interpolable::CompletedPercent() const noexcept {
    return mDuration <= 0.0f ? 0.0f : mCurrentTime / mDuration;
}

Host::GameObject* Interpolable::GameObject() const noexcept { return mGameObject.Get(); }

Interpolable& Interpolable::SetStartDelay(float delay) noexcept {
    mStartDelay = delay < 0.0f ? 0.0f : delay;
    return *this;
}

// -1 is the only negative count kept, so -5 is stored as -1. A repeat of 2 means three cycles in
// all.
Interpolable& Interpolable::SetRepeat(int repeat, LoopTypes loopType) noexcept {
    mRepeatCount = repeat < -1 ? -1 : repeat;
    mLoopType = loopType;
    return *this;
}

Interpolable& Interpolable::SetRepeatInterval(float interval) noexcept {
    mRepeatInterval = interval < 0.0f ? 0.0f : interval;
    return *this;
}

// Leaves any custom curve in place, so switching to Custom this way uses the curve set earlier. If
// there is none, Start refuses the tween.
Interpolable& Interpolable::SetEase(EaseTypes easeType) noexcept {
    mEaseType = easeType;
    return *this;
}

// The copy keeps later edits of the caller's curve from reaching the tween.
Interpolable& Interpolable::SetEase(const Host::AnimationCurve& motion) {
    return SetEase(std::make_shared<const Host::AnimationCurve>(motion));
}

// Stores the caller's pointer without copying the curve, so the curve is shared with its other
// holders.
Interpolable& Interpolable::SetEase(std::shared_ptr<const Host::AnimationCurve> motion) {
    mEaseType = EaseTypes::Custom;
    mCustomEase = motion ? std::move(motion)
                         : std::make_shared<const Host::AnimationCurve>(Host::AnimationCurve::Linear(0, 0, 1, 1));
    return *this;
}

Interpolable& Interpolable::SetOptions(const InterpolationOptions& options) {
    mStartDelay = options.Delay();
    mRepeatCount = options.Repeat();
    mRepeatInterval = options.RepeatInterval();
    mLoopType = options.RepeatType();
    mEaseType = options.Ease();
    // The record's curve is copied, and a record without one clears the old curve. A record that
    // asks for Custom but carries no curve is therefore stopped later, in Start.
    if (options.Curve()) mCustomEase = std::make_shared<const Host::AnimationCurve>(*options.Curve());
    else mCustomEase.reset();
    return *this;
}

Interpolable& Interpolable::SetDisableOnPause(bool flag) noexcept {
    mDisableOnPause = flag;
    return *this;
}

Interpolable& Interpolable::SetNewDuration(float value) noexcept {
    mDuration = value < 0.0f ? 0.0f : value;
    return *this;
}

Interpolable& Interpolable::SetDisableOnHide(bool flag) noexcept {
    mDisableOnHide = flag;
    return *this;
}

Interpolable& Interpolable::SetRotationMode(RotationModes mode) noexcept {
    mRotationMode = mode;
    return *this;
}

Interpolable& Interpolable::SetGameObject(Host::GameObject* go) noexcept {
    mGameObject = go;
    // Set even for a null object. GameObject() answers null both for a tween that was never bound
    // and for one whose object is gone; this flag tells them apart.
    mHasGameObject = true;
    return *this;
}

Interpolable& Interpolable::SetCached() noexcept {
    mIsCached = true;
    return *this;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Control
// ---------------------------------------------------------------------------------------------

Interpolable& Interpolable::Start() {
    // Checked before any flag changes, so a refused tween keeps the state it had.
    if (mEaseType == EaseTypes::Custom && !mCustomEase) {
        Utils::Debugger::LogError("Animation Curve cannot be null for EaseType.Custom.");
        return *this;
    }
    mIspaused = false;
    mIsTerminated = false;
    mIsPlaying = false;
    mIsStarted = true;
    // A restart cancels a return to the pool that was put off while a sequence held the tween.
    mRecycleOnRelease = false;
    InterpolationHost* host = InterpolationHost::Current();
    if (!host) {
        Host::Log::Error("An interpolation was started before the framework façade was set up; it will not run.");
        return *this;
    }
    host->StartInterpolation(*this);
    return *this;
}

Interpolable& Interpolable::Terminate() {
    // Each start can be ended once: a repeated call, or one made from inside a terminate callback,
    // stops here and fires nothing.
    if (!mIsStarted || mIsTerminated) return *this;
    // A terminate callback may drop the caller's last reference to this tween.
    std::shared_ptr<Interpolable> keep = weak_from_this().lock();
    mIsTerminated = true;
    mIsPlaying = false;
    mIspaused = false;
    mIsStarted = false;
    // Raised before the callbacks run, so the old driver is already stale if a callback starts a
    // cached tween again.
    ++mRun;
    Fire(&Callbacks::terminate);
    // Being cached takes precedence over sequence holds. An uncached tween that a sequence still
    // holds is only marked, and ReleaseFromSequence returns it to the pool later.
    if (mIsCached) return *this;
    if (mSequenceHolds > 0)
        mRecycleOnRelease = true;
    else if (InterpolationHost* host = InterpolationHost::Current())
        host->RecycleInterpolation(*this);
    return *this;
}

void Interpolable::ReleaseFromSequence() {
    // The zero test comes first so the unsigned count cannot wrap. With two holders the first
    // release goes from 2 to 1 and stops; the second reaches 0 and goes on only if a termination
    // was put off.
    if (mSequenceHolds == 0 || --mSequenceHolds > 0 || !mRecycleOnRelease) return;
    mRecycleOnRelease = false;
    // Started again since it terminated (by its caller): its next termination recycles it.
    if (mIsStarted || mIsCached) return;
    if (InterpolationHost* host = InterpolationHost::Current()) host->RecycleInterpolation(*this);
}

Interpolable& Interpolable::PauseFor(float time) {
    const float t = time < 0.0f ? 0.0f : time;
    // Must be saved before the scale is zeroed, since the resume below restores this value.
    mLastTimeScale = mTimeScale;
    mTimeScale = 0.0f;
    mIsPlaying = false;
    mIspaused = true;
    Fire(&Callbacks::pause);
    if (InterpolationHost* host = InterpolationHost::Current()) {
        // The weak pointer keeps the timer from prolonging the tween's life. The reset count
        // guards against reuse: if it was 3 at the pause and the pool has since reset the tween to
        // 4, the resume is dropped and the new user's speed stays untouched.
        host->After(t, [weak = weak_from_this(), resets = mResets] {
            std::shared_ptr<Interpolable> self = weak.lock();
            if (!self || self->mResets != resets) return;
            self->mTimeScale = self->mLastTimeScale;
            self->mIspaused = false;
        });
    }
    return *this;
}

Interpolable& Interpolable::TogglePause() {
    // Holding does not record the current speed. After a reset, a tween set to 2 goes to 0 on the
    // first toggle and to 1 on the second, unless PauseFor recorded another speed.
    mTimeScale = mTimeScale > 0.0f ? 0.0f : mLastTimeScale;
    mIspaused = mTimeScale == 0.0f;
    // Only the change to held fires the pause callbacks; resuming fires none. IsPlaying is left
    // for CanBeInterpolated to recompute.
    if (mIspaused) {
        Fire(&Callbacks::pause);
        mIsPlaying = false;
    }
    return *this;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Callbacks
// ---------------------------------------------------------------------------------------------

Interpolable::Callbacks& Interpolable::EnsureCallbacks() {
    // Fire skips a tween without this block, so tweens with no callbacks never pay for the
    // allocation.
    if (!mCallbacks) mCallbacks = std::make_unique<Callbacks>();
    return *mCallbacks;
}

Interpolable& Interpolable::OnStart(Action action) {
    EnsureCallbacks().start.Add(std::move(action));
    return *this;
}
Interpolable& Interpolable::OnPause(Action action) {
    EnsureCallbacks().pause.Add(std::move(action));
    return *this;
}
Interpolable& Interpolable::OnUpdate(Action action) {
    // Without this flag the per-frame step would not look at the callbacks, and the action would
    // never be called.
    mMayUpdate = true;
    EnsureCallbacks().update.Add(std::move(action));
    return *this;
}
Interpolable& Interpolable::OnComplete(Action action) {
    EnsureCallbacks().complete.Add(std::move(action));
    return *this;
}
Interpolable& Interpolable::OnTerminate(Action action) {
    EnsureCallbacks().terminate.Add(std::move(action));
    return *this;
}

// These accessors allocate the callback block even when the caller only reads a list.
Interpolable::Callback& Interpolable::StartCallback() { return EnsureCallbacks().start; }
Interpolable::Callback& Interpolable::UpdateCallback() {
    mMayUpdate = true;  // the caller may add to it
    return EnsureCallbacks().update;
}
Interpolable::Callback& Interpolable::PauseCallback() { return EnsureCallbacks().pause; }
Interpolable::Callback& Interpolable::CompleteCallback() { return EnsureCallbacks().complete; }
Interpolable::Callback& Interpolable::TerminateCallback() { return EnsureCallbacks().terminate; }

// ---------------------------------------------------------------------------------------------
// [SECTION] Engine-internal
// ---------------------------------------------------------------------------------------------

bool Interpolable::BoundObjectShown() const noexcept {
    const Host::GameObject* go = mGameObject.Get();
    // A destroyed or null object counts as shown, so the hide rule does not hold such a tween.
    if (!go) return true;
    bool visible = go->ActiveSelf();
    // ActiveSelf covers one object only, so the ancestors are asked in turn, up to the first
    // inactive one. An active child under an inactive parent gives false. An object without a
    // transform is judged by its own flag.
    for (Host::Transform* t = go->GetTransform() ? go->GetTransform()->Parent() : nullptr; visible && t;
         t = t->Parent())
        visible = t->GetGameObject()->ActiveSelf();
    return visible;
}

float Interpolable::EditorFrameDelta() {
    InterpolationHost* host = InterpolationHost::Current();
    // Without a façade the delta is 0, so an editor-driven tween does not advance.
    return host ? host->EditorDeltaTime() : 0.0f;
}

// Duration, time scale, bound object, callbacks and the cached mark are not copied. The curve is
// shared by pointer, not cloned.
void Interpolable::CopySettingsTo(Interpolable& other) const {
    other.mRepeatCount = mRepeatCount;
    other.mLoopType = mLoopType;
    other.mDisableOnPause = mDisableOnPause;
    other.mDisableOnHide = mDisableOnHide;
    other.mStartDelay = mStartDelay;
    other.mRepeatInterval = mRepeatInterval;
    other.mEaseType = mEaseType;
    other.mCustomEase = mCustomEase;
    other.mRotationMode = mRotationMode;
}

void Interpolable::ResetSettings(float duration) noexcept {
    mGameObject.Reset();
    mDuration = duration;
    mRepeatCount = 0;
    mStartDelay = 0.0f;
    mRepeatInterval = 0.0f;
    mEaseType = EaseTypes::Linear;
    mLoopType = LoopTypes::Restart;
    mRotationMode = RotationModes::Around360;
    mTimeScale = 1.0f;
    mLastTimeScale = 1.0f;
    mDisableOnPause = true;
    mDisableOnHide = true;
    mIsTerminated = false;
    mIsPlaying = false;
    mIsStarted = false;
    mHasGameObject = false;
    mCurrentTime = 0.0f;
    mCustomEase.reset();
    // Emptied in place: the block is reused by the next user, and references handed out by the
    // callback accessors still point at live lists.
    if (mCallbacks) *mCallbacks = Callbacks{};
    mMayUpdate = false;
    // Both counters only go up and are not set back to 0 with the rest. Otherwise a number
    // remembered by an old driver or a pending PauseFor could match again.
    ++mRun;
    ++mResets;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Instantiations
// ---------------------------------------------------------------------------------------------

template class Interpolation<float>;
// These are the same ten types as in TweenableIds and SupportedTypes. The three lists are written
// out separately, so a new value type has to be added to each.
template class Interpolation<int>;
template class Interpolation<Host::Vector2>;
template class Interpolation<Host::Vector3>;
template class Interpolation<Host::Vector4>;
template class Interpolation<Host::Quaternion>;
template class Interpolation<Host::Color>;
template class Interpolation<Host::Rect>;
template class Interpolation<RectOffsetRef>;
template class Interpolation<DoubleColor>;

}  // namespace OrvaneEngine::Interpolations
