// Orvane: start-up, pause state, timed routines, interpolation entry points, utilities and the
// editor runner.
//
// [SECTION] The façade as the tween engine's host
// [SECTION] Start-up and state
// [SECTION] Timed routines
// [SECTION] Interpolations
// [SECTION] Utilities
// [SECTION] Editor
// [SECTION] Tests

#include "services/orvane.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "host/core/game_object.h"
#include "host/core/scene_manager.h"
#include "host/core/time.h"
#include "host/math/random.h"
#include "host/ui/button.h"
#include "tween/interpolation_host.h"

namespace OrvaneEngine {

using Interpolations::Interpolable;
using Interpolations::InterpolationHost;
using Utils::Debugger;

// ---------------------------------------------------------------------------------------------
// [SECTION] The façade as the tween engine's host
// ---------------------------------------------------------------------------------------------
// The tween engine sits below the façade and reaches it through InterpolationHost. The host is this
// stateless forwarder rather than the component itself, because the editor preview starts tweens while
// no façade instance exists.

namespace {
// Holds no data: each override passes straight to a static member of Orvane, which looks up the
// façade instance itself when it needs one.
class FacadeHost final : public InterpolationHost {
public:
    void StartInterpolation(Interpolable& interpolation) override { Orvane::StartInterpolation(interpolation); }
    void RecycleInterpolation(Interpolable& interpolation) override { Orvane::RecycleInterpolation(interpolation); }
    void After(float delay, std::function<void()> action) override { Orvane::After(delay, std::move(action)); }
    Host::RoutineHandle StartRoutine(Host::Routine routine) override { return Orvane::DOCoroutine(std::move(routine)); }
    [[nodiscard]] float EditorDeltaTime() const override { return Orvane::EditorDeltaTime(); }
    // Can be null, because Orvane::Pools answers null when no façade instance or manager exists.
    [[nodiscard]] Interpolations::InterpolationManager* Pools() override { return Orvane::Pools(); }
};

// Has static storage, so the pointer handed to InterpolationHost stays valid however often the
// façade component is destroyed and made again.
FacadeHost gFacadeHost;
}  // namespace

// Explicit, not a static initializer: a static library's initializer runs only when the linker happens
// to pull its object file in. Every entry point that makes or starts tweens calls it.
void Orvane::RegisterTweenHost() noexcept {
    // Calling this repeatedly is cheap and changes nothing once the façade is the host; if another
    // host was set in between, it is replaced.
    if (InterpolationHost::Current() != &gFacadeHost) InterpolationHost::SetCurrent(&gFacadeHost);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Start-up and state
// ---------------------------------------------------------------------------------------------

Orvane::Orvane(const Orvane& other) : DesignPatterns::Singleton<Orvane>(other) {}

void Orvane::Awake() { StartEngine(); }

// The order matters: the manager is created before ClearInstance runs, and mIsStarted is set near
// the end, so a later call returns at the first line and keeps the manager with its pools.
void Orvane::StartEngine() {
    if (mIsStarted) return;
    // onSceneChanged is static and outlives any single façade, so a subscription from an earlier
    // instance may still be there. Removing it first keeps Clear from running twice per
    // notification.
    onSceneChanged.Remove(&Orvane::Clear);
    onSceneChanged.Add(&Orvane::Clear);
    mInterpolationManager = std::make_unique<Interpolations::InterpolationManager>();
    ClearInstance();
    if (Host::GameObject* object = GetGameObject())
        object->SetName(std::string("<---[Orvane Engine] version ") + Version + "--->");
    mIsPaused = false;
    mIsStarted = true;
    RegisterTweenHost();
}

// The fast path is the remembered reference. When it is empty, as on the first call or after the
// component has gone, the singleton finds or creates the instance and the result is remembered
// again. The answer can still be null, so callers check it.
Orvane* Orvane::Self() {
    if (Orvane* self = sSelf.Get()) return self;
    Orvane* self = Instance();
    sSelf = self;
    return self;
}

Interpolations::InterpolationManager* Orvane::Pools() {
    Orvane* self = Self();
    return self ? self->mInterpolationManager.get() : nullptr;
}

// Routines stop first, so no tween driver is still running when the pools are cleared; garbage
// collection comes last, once both have let go of their objects. The manager is checked because an
// instance that has not started has none.
void Orvane::ClearInstance() {
    StopAllRoutines();
    if (mInterpolationManager) mInterpolationManager->Clear();
    Host::Application::CollectGarbage();
}

void Orvane::Clear() {
    if (Orvane* self = Self()) self->ClearInstance();
}

bool Orvane::IsPaused() {
    Orvane* self = Self();
    return self && self->mIsPaused;
}

// The exact comparison works because the pause listeners set the scale to exactly 0.0f; a scale of
// 0 set by other code counts as a pause too, even though mIsPaused is false.
bool Orvane::IsOnPause() { return IsPaused() || Host::Time::TimeScale() == 0.0f; }

void Orvane::AddPauseListener(Host::Button* pauseBtn, Action onPauseIn, Action onPauseOut) {
    if (!pauseBtn) {
        Debugger::LogError("AddPauseListener: there is no pause button to listen to.");
        return;
    }
    // The façade is looked up at each click rather than captured, so the listener keeps working if
    // the instance has been replaced since it was added.
    pauseBtn->OnClick().Add([onPauseIn = std::move(onPauseIn), onPauseOut = std::move(onPauseOut)] {
        Orvane* self = Self();
        if (!self) return;
        self->mIsPaused = !self->mIsPaused;
        Host::Time::SetTimeScale(self->mIsPaused ? 0.0f : 1.0f);
        // Chosen after the flag has flipped: the first click turns false into true, sets the scale
        // to 0 and runs onPauseIn; the next turns it back, sets 1 and runs onPauseOut.
        const Action& then = self->mIsPaused ? onPauseIn : onPauseOut;
        if (then) then();
    });
}

void Orvane::AddPauseListener(Host::Button* pauseBtn, Host::Button* resumeBtn, Action onPauseIn, Action onPauseOut) {
    if (!pauseBtn || !resumeBtn) {
        Debugger::LogError("AddPauseListener: both the pause and the resume buttons are needed.");
        return;
    }
    // Both listeners capture this reference instead of the raw pointer, because the pause button
    // may be destroyed while the resume button still exists; each checks it before use.
    Host::Ref<Host::Button> pause = pauseBtn;
    pauseBtn->OnClick().Add([pause, onPauseIn = std::move(onPauseIn)] {
        if (Orvane* self = Self()) self->mIsPaused = true;
        Host::Time::SetTimeScale(0.0f);
        if (onPauseIn) onPauseIn();
        // Hidden last, so onPauseIn still finds the pause button active.
        if (Host::Button* button = pause.Get()) button->GetGameObject()->SetActive(false);
    });
    resumeBtn->OnClick().Add([pause, onPauseOut = std::move(onPauseOut)] {
        if (Orvane* self = Self()) self->mIsPaused = false;
        Host::Time::SetTimeScale(1.0f);
        if (onPauseOut) onPauseOut();
        if (Host::Button* button = pause.Get()) button->GetGameObject()->SetActive(true);
    });
}

void Orvane::SlowMotion(float duration, int scaleFactor, Action callback) {
    // Also guards the divisions below: 0 would divide by zero and a negative factor would give a
    // negative time scale.
    if (scaleFactor <= 0) return;
    const float scale = 1.0f / static_cast<float>(scaleFactor);
    // For counts game time, which itself runs slower here, so the duration is divided by the
    // factor. With duration 2 and factor 4 it lasts 0.5 game seconds, which at scale 0.25 take
    // about 2 real seconds.
    For(
        duration / static_cast<float>(scaleFactor),
        [scale] {
            // Set again on every frame of the slow motion, so a time scale changed by other code
            // meanwhile is overwritten on the next frame.
            Host::Time::SetTimeScale(scale);
            // Scaling the fixed step along with time keeps the number of fixed steps per real
            // second the same: at factor 4 the step is 0.02 * 0.25 = 0.005.
            Host::Time::SetFixedDeltaTime(Host::Time::TimeScale() * 0.02f);
        },
        [callback = std::move(callback)] {
            // Normal time is restored before the callback, so the callback may set a time scale of
            // its own without it being overwritten here.
            Host::Time::SetTimeScale(1.0f);
            Host::Time::SetFixedDeltaTime(0.02f);
            if (callback) callback();
        });
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Timed routines
// ---------------------------------------------------------------------------------------------

Host::RoutineHandle Orvane::DOCoroutine(Host::Routine routine) {
    Orvane* self = Self();
    // Without a façade the routine is dropped unrun and the caller gets an empty handle.
    return self ? self->StartRoutine(std::move(routine)) : Host::RoutineHandle{};
}

Host::RoutineHandle Orvane::For(float duration, Action action, Action callback) {
    return DOCoroutine(ForRoutine(duration, std::move(action), std::move(callback), false));
}

Host::RoutineHandle Orvane::ForRealTime(float duration, Action action, Action callback) {
    return DOCoroutine(ForRoutine(duration, std::move(action), std::move(callback), true));
}

Host::RoutineHandle Orvane::After(float delay, Action action) {
    return DOCoroutine(AfterRoutine(delay, std::move(action), false));
}

Host::RoutineHandle Orvane::AfterRealTime(float delay, Action action) {
    return DOCoroutine(AfterRoutine(delay, std::move(action), true));
}

Host::RoutineHandle Orvane::While(Predicate predicate, Action action, Action callback) {
    return DOCoroutine(WhileRoutine(std::move(predicate), std::move(action), std::move(callback)));
}

Host::RoutineHandle Orvane::When(Predicate predicate, Action action) {
    return DOCoroutine(WhenRoutine(std::move(predicate), std::move(action)));
}

Host::RoutineHandle Orvane::LoadLevelAfterDelay(std::string level, float delay) {
    // Takes effect at the call, not after the delay, so a paused or slowed game runs at normal
    // speed while it waits for the load.
    Host::Time::SetTimeScale(1.0f);
    return DOCoroutine(LoadLevelRoutine(std::move(level), delay));
}

// The actions are taken by value because the coroutine outlives the call that made it; its frame
// must own them. The same holds for the other routines below.
Host::Routine Orvane::ForRoutine(float duration, Action action, Action callback, bool realTime) {
    auto now = [realTime] {
        return realTime ? Host::Time::RealtimeSinceStartupAsDouble() : Host::Time::GameTimeAsDouble();
    };
    // The end is fixed once and compared with the clock, so uneven frames do not add up to an
    // error. With duration 0.05 and frames of 0.02, the action runs at 0, 0.02 and 0.04, and the
    // callback at 0.06.
    const double end = now() + static_cast<double>(duration);
    // Tested before the action, so a duration of 0 or less skips the action and goes straight to
    // the callback. On the game clock, a time scale of 0 holds the end off while the action goes
    // on running every frame.
    while (now() < end) {
        if (action) action();
        co_await Host::NextFrame();
    }
    if (callback) callback();
}

Host::Routine Orvane::AfterRoutine(float delay, Action action, bool realTime) {
    if (realTime) co_await Host::WaitForSecondsRealtime(delay);
    else co_await Host::WaitForSeconds(delay);
    if (action) action();
}

Host::Routine Orvane::WhileRoutine(Predicate predicate, Action action, Action callback) {
    // The predicate is tested before each action, so one that fails at once leads directly to the
    // callback with no action run.
    while (predicate && predicate()) {
        if (action) action();
        co_await Host::WaitForFixedUpdate();
    }
    if (callback) callback();
}

Host::Routine Orvane::WhenRoutine(Predicate predicate, Action action) {
    co_await Host::WaitUntil(std::move(predicate));
    if (action) action();
}

Host::Routine Orvane::WaitFor(float delay) {
    // A delay of 0 or less finishes without waiting for a frame.
    const double end = Host::Time::RealtimeSinceStartupAsDouble() + static_cast<double>(delay);
    while (Host::Time::RealtimeSinceStartupAsDouble() < end) co_await Host::NextFrame();
}

Host::Routine Orvane::LoadLevelRoutine(std::string level, float delay) {
    // Waits in real time, so the level still loads if the game is paused during the delay.
    co_await Host::WaitForSecondsRealtime(delay);
    // Clear stops this routine too; it ends when this step returns, after the notification.
    Clear();
    // The name is still valid after Clear because it lives in this routine's own frame, which
    // lasts until the step returns.
    Host::SceneManager::LoadScene(level);
    // Comes after the load so listeners see the new scene requested. Clear is itself a listener,
    // so it runs a second time here and also stops routines started on the façade during the load.
    onSceneChanged.Invoke();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Interpolations
// ---------------------------------------------------------------------------------------------

void Orvane::StartInterpolation(Interpolable& interpolation) {
    // Checked before a driver is made, so a type that cannot be tweened throws without leaving a
    // routine behind.
    Interpolations::RequireInterpolatable(interpolation.Type());
    if (Host::Application::IsPlaying()) {
        if (Orvane* self = Self()) self->StartRoutine(interpolation.MakeDriver(false));
        return;
    }
    DOEditorCoroutine(interpolation.MakeDriver(true));
}

void Orvane::RecycleInterpolation(Interpolable& interpolation) {
    // A cached tween stays with whoever holds it, so it must not return to a pool that could hand
    // it to another user.
    if (interpolation.IsCached()) return;
    // Only the façade that made the pools can take tweens back; none is created for it (this also
    // runs while an engine is being torn down).
    if (Orvane* self = sSelf.Get(); self && self->mInterpolationManager) self->mInterpolationManager->Push(interpolation);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Utilities
// ---------------------------------------------------------------------------------------------

namespace {
// Uniform in lo..hi, both included, without overflowing at the ends of the int range.
int DrawInclusive(int lo, int hi) {
    // Range leaves out its upper bound for integers, hence the + 1: 1..3 becomes Range(1, 4).
    if (hi < INT_MAX) return Host::Random::Range(lo, hi + 1);
    // Here hi is INT_MAX and hi + 1 would overflow, so the range is drawn one lower and shifted
    // back: 5..INT_MAX draws 4..INT_MAX - 1, then adds 1.
    if (lo > INT_MIN) return Host::Random::Range(lo - 1, hi) + 1;
    // Only the full int range is left, where neither end can move; any 32 random bits are then a
    // valid result.
    return static_cast<int>(Host::Random::NextU32());
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of the two characters at `pos` (blanks around the digits allowed); -1 when there is none.
int ParseHexPair(const std::string& text, size_t pos) {
    // Written as pos + 2 rather than size - 2, which would wrap around for text shorter than two
    // characters.
    if (text.size() < pos + 2) return -1;
    // Trimming may leave a single digit, which counts as the whole value: " F" gives 15. Two
    // blanks leave nothing and give -1.
    size_t begin = pos, end = pos + 2;
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return -1;
    int value = 0;
    for (size_t i = begin; i < end; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return -1;
        // The first digit is the high one: "7F" goes from 7 to 7 * 16 + 15 = 127.
        value = value * 16 + digit;
    }
    return value;
}
}  // namespace

Host::Color Orvane::RandomColor() {
    const float r = Host::Random::Value();
    const float g = Host::Random::Value();
    const float b = Host::Random::Value();
    return {r, g, b, 1.0f};
}

Host::Color Orvane::RandomColor(float maxR, float maxG, float maxB, float minA) {
    const float r = Host::Random::Range(0.0f, maxR);
    const float g = Host::Random::Range(0.0f, maxG);
    const float b = Host::Random::Range(0.0f, maxB);
    // Alpha is drawn from minA up to 1, while the colour channels run from 0 up to their maximum.
    const float a = Host::Random::Range(minA, 1.0f);
    return {r, g, b, a};
}

int Orvane::RandomNumberLessValue(int min, int max, int prohibedValue) {
    // With this single value prohibited, the loop below could never finish. It is answered before
    // the range check and logs nothing.
    if (min == max && max == prohibedValue) return 0;
    if (min > max) {
        Debugger::LogError("RandomNumberLessValue: the range " + std::to_string(min) + ".." + std::to_string(max) +
                           " is empty.");
        return 0;
    }
    // Draws again on a prohibited value instead of shifting the result, which keeps the others
    // equally likely: 1..3 without 2 gives 1 and 3 half the time each. At least one allowed value
    // exists at this point.
    for (;;) {
        const int value = DrawInclusive(min, max);
        if (value != prohibedValue) return value;
    }
}

int Orvane::RandomNumberLessValues(int min, int max, const std::vector<int>& prohibedValues) {
    // A range of one number also ends here, so min == max gives 0 whether or not that number is
    // prohibited, and no error is logged.
    if (min >= max) return 0;
    // Values outside the range are left out, since they would spoil the count comparison below.
    std::vector<int> prohibited;
    for (int v : prohibedValues)
        if (v >= min && v <= max) prohibited.push_back(v);
    std::sort(prohibited.begin(), prohibited.end());
    // Duplicates must go before counting, and the sorted order also serves the binary search. For
    // 1..3 with {3, 1, 3, 9, 2}, filtering leaves {3, 1, 3, 2} and this {1, 2, 3}: three values in
    // a range of three, so nothing can be drawn.
    prohibited.erase(std::unique(prohibited.begin(), prohibited.end()), prohibited.end());
    // Counted rather than walked, so a wide range cannot stall the check.
    if (static_cast<std::int64_t>(prohibited.size()) == static_cast<std::int64_t>(max) - min + 1) {
        Debugger::LogError("The prohibed values list contains all number in the given range.");
        return 0;
    }
    // Ends because at least one number is allowed, but the number of draws grows as fewer remain:
    // with one allowed out of 1000, about 1000 draws on average.
    for (;;) {
        const int value = DrawInclusive(min, max);
        if (!std::binary_search(prohibited.begin(), prohibited.end(), value)) return value;
    }
}

Host::Color Orvane::HexToColor(std::string_view hex) {
    std::string text;
    text.reserve(hex.size());
    for (char c : hex)
        if (c != '#') text += c;
    // -1 marks a pair that could not be read; a real byte is 0..255, so the two cannot be
    // confused.
    int bytes[3] = {-1, -1, -1};
    for (size_t i = 0; i < 3; ++i) bytes[i] = ParseHexPair(text, i * 2);
    // Index of the first unreadable pair, or 3 when all are good: "12G456" gives {18, -1, 86}, so
    // bad is 1.
    const size_t bad = static_cast<size_t>(std::find(bytes, bytes + 3, -1) - bytes);
    // "#FF8000" gives 255, 128, 0 and so about 1, 0.502, 0. Characters after the sixth are never
    // examined, so they cannot make the text bad.
    if (bad == 3) return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f};

    // Tells text that is too short from wrong digits: "FF8" has bad = 1 and 3 characters where 4
    // are needed, so it ends early. Positions count characters after every '#' has been removed.
    std::string why = text.size() < (bad + 1) * 2
                          ? "  at Orvane.HexToColor: the text ends before the digits at position " + std::to_string(bad * 2)
                          : "  at Orvane.HexToColor: \"" + text.substr(bad * 2, 2) + "\" at position " +
                                std::to_string(bad * 2) + " is not a hexadecimal byte";
    const Host::Object* context = nullptr;
    // Asked first, so the façade is not looked up, or even created, just to give context to a
    // message that would not be logged.
    if (Debugger::Passes(Debugger::Form::Error))
        if (Orvane* self = Self()) context = self->GetGameObject();
    Debugger::LogError(text + " is not a hexadecimal color\n" + why, context);
    return Host::Color::Black();
}

float Orvane::TestPerformance(int iteration, const Action& task) {
    // A measurement of the machine, not game time: the wall clock, not the frame clock.
    const auto begin = std::chrono::steady_clock::now();
    // An empty task or an iteration count of 0 or less runs nothing and measures only the empty
    // interval.
    if (task)
        for (int i = 0; i < iteration; ++i) task();
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    // The cast drops the fraction, so 1.9 ms answers 1; very short tasks need many iterations to
    // give a useful figure.
    return static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Editor
// ---------------------------------------------------------------------------------------------

Host::RoutineScheduler& Orvane::EditorRunner() {
    // Never destroyed: routines left at exit would free their frames into a frame pool that is already
    // gone (it is per thread, and thread storage ends before static storage).
    static Host::RoutineScheduler* runner = new Host::RoutineScheduler();
    return *runner;
}

void Orvane::RunEditorFrame() {
    Host::RoutineScheduler& runner = EditorRunner();
    Host::RoutineScheduler::Clock& clock = runner.GetClock();
    // The clock is brought up to date before anything resumes, so routines stepped in this frame
    // see its time and frame number.
    ++clock.frame;
    clock.realTime = sEditorTime;
    // Game time equals real time here, so scaled and unscaled waits last equally long in the
    // editor.
    clock.gameTime = sEditorTime;
    clock.SetDeltas(sEditorDeltaTime, sEditorDeltaTime);
    runner.ResumeFrame();
    runner.ResumeEndOfFrame();
}

EditorCoroutine Orvane::DOEditorCoroutine(Host::Routine routine) {
    // Subscribed again on every start, so it stays subscribed once however editorUpdate was edited.
    editorUpdate.Remove(sEditorRunnerListener);
    // The id is kept because it is what the next start uses to remove this subscription.
    sEditorRunnerListener = editorUpdate.Add(&Orvane::RunEditorFrame);
    return EditorRunner().Start(std::move(routine), nullptr);
}

void Orvane::StopEditorCoroutine(const EditorCoroutine& routine) { EditorRunner().Stop(routine); }

void Orvane::SetEditorClock(float deltaTime, double timeSinceStartup) noexcept {
    sEditorDeltaTime = deltaTime;
    sEditorTime = timeSinceStartup;
}

void Orvane::StepEditor(float deltaTime) {
    // The time is summed as a double so small steps are not lost as it grows. It must be set
    // before the invoke, because RunEditorFrame copies it into the runner's clock.
    SetEditorClock(deltaTime, sEditorTime + static_cast<double>(deltaTime));
    editorUpdate.Invoke();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Tests
// ---------------------------------------------------------------------------------------------

void Orvane::ResetClassState() {
    // This drops the Clear subscription too; the next façade to start adds it again in
    // StartEngine.
    onSceneChanged.Clear();
    editorUpdate.Clear();
    // The id belonged to a listener just removed with the others; DOEditorCoroutine stores a new
    // one on its next start.
    sEditorRunnerListener = 0;
    Utils::Debugger::SetLoggingType(Utils::LogType::Default);
    EditorRunner().StopAll();
    EditorRunner().GetClock() = {};
    SetEditorClock(0.0f, 0.0);
    // The host is registered again rather than removed, so tweens can be started right after a
    // reset.
    RegisterTweenHost();
}

}  // namespace OrvaneEngine
