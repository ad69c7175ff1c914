#pragma once
// Resumable routines: C++20 coroutines stepped by the frame loop.
//
//   Host::Routine Blink(Host::SpriteRenderer* r) {
//       for (int i = 0; i < 3; ++i) {
//           r->SetEnabled(!r->Enabled());
//           co_await Host::WaitForSeconds(0.5f);        // game time: stops while the time scale is 0
//       }
//       co_await Host::WaitForSecondsRealtime(1.0f);     // real time
//       co_await Host::NextFrame();
//       co_await Host::WaitUntil([] { return ready; });
//       co_await OtherRoutine();                         // nested: runs it, continues when it ends
//   }
//   behaviour->StartRoutine(Blink(renderer));            // the first step runs at once
//
// Timing rules:
// - A wait that began during a frame ends at the earliest in the next frame's matching phase (a wait
//   of 0 seconds still waits one frame); end-of-frame waits end in the same frame's end-of-frame
//   phase; fixed-step waits at the next fixed step.
// - Game-time waits follow the scaled clock, real-time waits the unscaled one.
// - A nested routine starts at once; the routine awaiting it continues in the same phase as the
//   nested one ends. Awaiting a RoutineHandle waits for another running routine to end.
// - A routine belongs to the behaviour that started it and ends when that behaviour's object is
//   deactivated or destroyed, or when stopped. Stopping a routine destroys its frame, so locals are
//   destroyed in order; a routine may stop itself (or all routines of its owner) while it runs.
//
// Coroutine frames come from a recycling pool: once warm, starting a routine does not allocate.
//
// A routine can also be a NativeRoutine: an object of the caller's that keeps its own state and is
// stepped by a plain call, without a coroutine frame (the tween engine runs one per started
// tween, thousands a frame). It is queued, ordered, owned and stopped like a coroutine, but has no
// handle of its own: it ends by itself, with its owner, or by StopAll.
//
// Native routines started one after another by the same owner share one record (a run): the frame
// pass steps the run's routines in a tight loop instead of resuming and re-queueing each one, and
// every routine still steps at the place in the frame order it would have as a record of its own (a
// run is split where another routine was queued in the middle of it).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Host {

class Behaviour;
class RoutineScheduler;

namespace detail {
enum class WaitKind : uint8_t {
    None,
    NextFrame,
    GameSeconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    FixedStep,
    Child,
    Join
};
void* AllocateFrame(std::size_t size);
void FreeFrame(void* p, std::size_t size) noexcept;
}  // namespace detail

// The frame clock a scheduler runs by, as the frame loop sets it before each phase.
struct RoutineClock {
    double gameTime = 0;  // scaled seconds
    double realTime = 0;  // unscaled seconds
    uint64_t frame = 0;   // the frame being run; waits begun in it end in a later one
    uint64_t fixedStep = 0;
    // This frame's length in scaled and unscaled seconds, for native routines that advance by it; they
    // read it here instead of asking the engine once per routine.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    // What a routine that keeps running through a pause advances by: deltaTime, or while the time scale
    // stands at 0 the unscaled delta. Set with the two above (SetDeltas).
    float pauseProofDeltaTime = 0;

    void SetDeltas(float scaled, float unscaled) noexcept {
        deltaTime = scaled;
        unscaledDeltaTime = unscaled;
        pauseProofDeltaTime = scaled != 0.0f ? scaled : unscaled;
    }
};

// A routine stepped by a call instead of a coroutine resume. The scheduler steps it once per step
// (the first one at Start) and calls Finished exactly once when it is done with it: after a step
// answered End, or when the routine was stopped (also with its owner or by StopAll). Finished may
// destroy the object. A native routine cannot be awaited by another routine.
//
// A step is the virtual Step by default. A routine stepped thousands of times a frame (a tween's
// driver) can give the constructor a Kind instead: its step function is called directly, with the
// scheduler's clock, and Step is never called. A Kind may also name a run pass made for it
// (RoutineScheduler::StepRunOf<step>): a run whose first routine is of that kind is stepped by that
// pass, which calls the step function inline for every routine of the kind (others as usual), so a
// frame over thousands of tweens pays no call per tween.
class NativeRoutine {
public:
    struct Next {
        detail::WaitKind kind;  // None: the routine has ended
        float seconds;
    };
    [[nodiscard]] static constexpr Next End() noexcept { return {detail::WaitKind::None, 0.0f}; }
    [[nodiscard]] static constexpr Next NextFrame() noexcept { return {detail::WaitKind::NextFrame, 0.0f}; }
    // Real (unscaled) and game (scaled) seconds, as WaitForSecondsRealtime and WaitForSeconds.
    [[nodiscard]] static constexpr Next RealSeconds(float s) noexcept {
        return {detail::WaitKind::RealSeconds, s};
    }
    [[nodiscard]] static constexpr Next GameSeconds(float s) noexcept {
        return {detail::WaitKind::GameSeconds, s};
    }

    using StepFunction = Next (*)(NativeRoutine& routine, const RoutineClock& clock);
    struct Kind {
        StepFunction step;
        void (*run)(RoutineScheduler& scheduler, uint32_t run);  // may be null
    };

    // Ends at once unless overridden (or unless the routine was made with a Kind).
    virtual Next Step() { return End(); }
    virtual void Finished() noexcept = 0;

    // One step, as the scheduler takes it.
    Next StepNow(const RoutineClock& clock) { return kind_->step(*this, clock); }

protected:
    NativeRoutine() noexcept : kind_(&VirtualKind()) {}
    // `kind` must outlive the routine (a constant).
    explicit NativeRoutine(const Kind& kind) noexcept : kind_(&kind) {}
    NativeRoutine(const NativeRoutine&) = default;
    NativeRoutine& operator=(const NativeRoutine&) = default;
    ~NativeRoutine() = default;

private:
    friend class RoutineScheduler;
    static const Kind& VirtualKind() noexcept;
    const Kind* kind_;
};

class Routine {
public:
    struct promise_type {
        detail::WaitKind waitKind = detail::WaitKind::None;
        double waitSeconds = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;   // a nested routine to run (WaitKind::Child)
        uint32_t joinIndex = 0, joinGeneration = 0;  // a routine to wait for (WaitKind::Join)

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();

        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* p, std::size_t size) noexcept { detail::FreeFrame(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    // A native routine; Finished is called if this Routine is dropped without being started.
    [[nodiscard]] static Routine Native(NativeRoutine& routine) noexcept {
        Routine r;
        r.native_ = &routine;
        return r;
    }
    Routine(Routine&& other) noexcept : handle_(other.handle_), native_(other.native_) {
        other.handle_ = nullptr;
        other.native_ = nullptr;
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool Valid() const noexcept { return static_cast<bool>(handle_) || native_; }
    // Hands the coroutine over (to the scheduler); this Routine is empty afterwards.
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    // Hands a native routine over; null for a coroutine.
    NativeRoutine* ReleaseNative() noexcept {
        NativeRoutine* n = native_;
        native_ = nullptr;
        return n;
    }

    // co_await routine: run it nested.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle awaiting) noexcept {
        awaiting.promise().waitKind = detail::WaitKind::Child;
        awaiting.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) noexcept : handle_(h) {}
    Handle handle_;
    NativeRoutine* native_ = nullptr;
};

// A weak handle to a running routine. Stale handles (the routine ended) are harmless.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    [[nodiscard]] bool Valid() const noexcept { return generation_ != 0; }
    // True while the routine runs.
    [[nodiscard]] bool IsRunning() const noexcept;
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

    // co_await handle: continue when that routine ends (at once when it is not running).
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle awaiting) const noexcept {
        awaiting.promise().waitKind = detail::WaitKind::Join;
        awaiting.promise().joinIndex = index_;
        awaiting.promise().joinGeneration = generation_;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, uint32_t index, uint32_t generation) noexcept
        : scheduler_(s), index_(index), generation_(generation) {}
    RoutineScheduler* scheduler_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// --- Waits -----------------------------------------------------------------------------------

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits until the next frame.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = detail::WaitKind::NextFrame;
    }
};
// Waits `seconds` of game (scaled) time.
struct WaitForSeconds : detail::WaitBase {
    explicit WaitForSeconds(float s) noexcept : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = detail::WaitKind::GameSeconds;
        h.promise().waitSeconds = seconds;
    }
};
// Waits `seconds` of real (unscaled) time.
struct WaitForSecondsRealtime : detail::WaitBase {
    explicit WaitForSecondsRealtime(float s) noexcept : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = detail::WaitKind::RealSeconds;
        h.promise().waitSeconds = seconds;
    }
};
// Waits until `predicate` holds (tested once per frame, from the next frame on).
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().waitKind = detail::WaitKind::Until;
        h.promise().predicate = std::move(predicate);
    }
};
// Waits while `predicate` holds.
struct WaitWhile : detail::WaitBase {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().waitKind = detail::WaitKind::While;
        h.promise().predicate = std::move(predicate);
    }
};
// Waits until the end of this frame, after rendering and the GUI pass.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = detail::WaitKind::EndOfFrame;
    }
};
// Waits until the next fixed step.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = detail::WaitKind::FixedStep;
    }
};

// --- Scheduler ---------------------------------------------------------------------------------

// Runs routines. The engine owns one for the frame loop; other runners (an editor's) can own their own
// and step it from their own clock.
class RoutineScheduler {
public:
    using Clock = RoutineClock;

    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts `routine` owned by `owner` (may be null: then only Stop/StopAll end it) and runs its
    // first step now. A native routine gets no handle (the answer is empty).
    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(Behaviour* owner);
    void StopAll();
    [[nodiscard]] bool IsRunning(const RoutineHandle& handle) const noexcept;
    // Routines running, each routine of a run counted.
    [[nodiscard]] int RunningCount() const noexcept { return running_; }
    [[nodiscard]] int CountOf(const Behaviour* owner) const noexcept;

    Clock& GetClock() noexcept { return clock_; }

    // Engine-internal: a native routine Kind's run pass (see NativeRoutine), with `Step` inlined.
    template <NativeRoutine::StepFunction Step>
    static void StepRunOf(RoutineScheduler& scheduler, uint32_t run) {
        scheduler.StepRunWith<Step>(run);
    }

    // Phases, called by the frame loop in this order.
    void ResumeFixedStep();   // routines waiting for the fixed step (after clock_.fixedStep advanced)
    void ResumeFrame();       // next frame, game and real seconds, conditions
    void ResumeEndOfFrame();  // end of frame

private:
    struct Record;
    struct Cold;
    struct Run;
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };

    [[nodiscard]] bool Alive(Entry e) const noexcept;
    uint32_t NewRecord(void* routine, bool native, Behaviour* owner, uint32_t parent);
    void Step(uint32_t index);  // resume once, then file the routine under its new wait
    void StartNative(NativeRoutine& routine, Behaviour* owner);
    // A run's routines, in frame order, each with the wait it is in (as a record would hold it).
    struct RunMember {
        NativeRoutine* routine;
        double wakeAt;
        uint64_t queuedFrame;
        detail::WaitKind kind;

        // Under the wait `next`, begun now (native routines wait for frames and for seconds only).
        void Wait(NativeRoutine::Next next, const Clock& clock) noexcept {
            queuedFrame = clock.frame;
            kind = next.kind;
            if (kind == detail::WaitKind::RealSeconds)
                wakeAt = clock.realTime + next.seconds;
            else if (kind == detail::WaitKind::GameSeconds)
                wakeAt = clock.gameTime + next.seconds;
            else
                kind = detail::WaitKind::NextFrame;
        }
    };
    // What a run pass keeps apart from the loop's registers: the out-of-line steps read and move it.
    struct RunPass {
        std::vector<RunMember>* members;
        RunMember* member;  // the one stepped last
        RunMember* end;
        RunMember* kept;  // [members->data(), kept) stay in the run, in order
        size_t filed;     // the frame queue's length after the last split
        uint64_t seen;    // changes_ then
        Behaviour* owner;
        const Behaviour* steppingBefore;
        bool inRunBefore;
    };
    static constexpr std::ptrdiff_t kPrefetchAhead = 16;

    void StepRun(uint32_t index);  // Step of a run of native routines
    template <NativeRoutine::StepFunction Inlined>
    void StepRunWith(uint32_t index);
    RunPass BeginRunPass(uint32_t index);
    // After a step that moved changes_: true when the run was stopped; otherwise splits the run where
    // that step queued other routines and moves the pass's pointers with it.
    bool SplitAfterStep(uint32_t index, RunPass& pass, bool ended);  // `ended`: the routine stepped last
    void EndRunPass(uint32_t index, RunPass& pass);
    NativeRoutine::Next StepNative(NativeRoutine& routine) noexcept;
    [[nodiscard]] bool MemberDue(uint64_t queuedFrame, detail::WaitKind kind, double wakeAt) const noexcept {
        if (queuedFrame >= clock_.frame) return false;
        constexpr double kEpsilon = 1e-6;  // as Due
        if (kind == detail::WaitKind::RealSeconds) return clock_.realTime + kEpsilon >= wakeAt;
        if (kind == detail::WaitKind::GameSeconds) return clock_.gameTime + kEpsilon >= wakeAt;
        return true;
    }
    Run* NewRun();
    uint32_t NewRunRecord(Run* run, Behaviour* owner);
    void QueueForFrame(Entry e) {
        frameList_.push_back(e);
        ++changes_;
    }
    void File(uint32_t index);     // queue by the wait kind in its promise
    void Finish(uint32_t index);   // the routine ended or was stopped: free and wake waiters
    void Destroy(uint32_t index);  // free the record and its frame
    void Link(uint32_t index, Behaviour* owner);
    void Unlink(uint32_t index);
    bool Due(const Record& r) const;
    void ResumeList(std::vector<Entry>& list, std::vector<Entry>& scratch);

    std::vector<Record> records_;
    std::vector<Run*> freeRuns_;  // emptied runs, kept with their capacity
    std::vector<std::unique_ptr<Run>> runs_;
    bool inRun_ = false;  // a run is stepping: new native routines get runs of their own
    std::vector<Cold> cold_;
    std::unordered_map<uint32_t, std::vector<Entry>> joiners_;  // routines waiting for another to end (rare)
    std::vector<uint32_t> free_;
    std::vector<Entry> frameList_, frameScratch_;
    std::vector<Entry> endOfFrame_, endScratch_;
    std::vector<Entry> fixed_, fixedScratch_;
    Clock clock_;
    int running_ = 0;
    // Moves whenever the frame queue grows or a stop is asked for: a run's pass looks at this alone after
    // each step to know whether that step made it split or stop.
    uint64_t changes_ = 0;
};

// --- Run pass ----------------------------------------------------------------------------------

namespace detail {
// Logs the exception being handled as the end of the native routine being stepped.
void ReportNativeStepException() noexcept;
}  // namespace detail

// One pass over a run's members: each due one is stepped once and filed under its new wait. Only the
// fast case is here; whatever a step changed beyond its own routine (it queued routines, stopped some)
// is taken care of out of line, so the loop stays small enough to keep its state in registers.
template <NativeRoutine::StepFunction Inlined>
void RoutineScheduler::StepRunWith(uint32_t index) {
    RunPass pass = BeginRunPass(index);
    RunMember* member = pass.member;
    RunMember* end = pass.end;
    RunMember* kept = pass.kept;
    uint64_t seen = pass.seen;
    // Runs are long when many routines run (thousands of tweens), and each routine's state is somewhere
    // else in memory: ask for it (the object and the line after it) a few members ahead, up to here.
    const auto prefetchEnd = [](RunMember* from, RunMember* to) {
        return to - from > kPrefetchAhead ? to - kPrefetchAhead : from;
    };
    RunMember* prefetchUntil = prefetchEnd(member, end);
    const uint64_t frame = clock_.frame;
    const auto prefetch = [&]() __attribute__((always_inline)) {
        if (member < prefetchUntil) [[likely]] {
            const char* ahead = reinterpret_cast<const char*>(member[kPrefetchAhead].routine);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
    };
    const auto due = [&]() __attribute__((always_inline)) {
        return member->kind == detail::WaitKind::NextFrame
                   ? member->queuedFrame < frame
                   : MemberDue(member->queuedFrame, member->kind, member->wakeAt);
    };
    // Steps the member and files it under the wait it answered (an ended one is left to the caller).
    const auto stepDue = [&]() __attribute__((always_inline)) {
        NativeRoutine& routine = *member->routine;
        NativeRoutine::Next answer = NativeRoutine::End();
        if (routine.kind_->step == Inlined) [[likely]] {
            try {
                answer = Inlined(routine, clock_);
            } catch (...) {
                detail::ReportNativeStepException();
            }
        } else {
            answer = StepNative(routine);
        }
        if (answer.kind == detail::WaitKind::NextFrame) [[likely]] {
            // Left with the frame its earlier wait began in: this run is not passed again in this frame
            // (its record waits for the next one), so only "older than the frame" matters, and in the
            // steady state the pass only reads the members.
            if (member->kind != detail::WaitKind::NextFrame) member->kind = detail::WaitKind::NextFrame;
        } else if (answer.kind != detail::WaitKind::None) {
            member->Wait(answer, clock_);
        }
        return answer;
    };
    // The steady stretch: until a member ends or a step changes the queues, every member stays where it
    // is, so the pass neither tracks nor copies the members it keeps. It hands over to the loop below
    // at the first member that ends or changes something, with `kept` just before that member.
    NativeRoutine::Next next{};
    for (; member != end; ++member) {
        prefetch();
        if (!due()) continue;
        next = stepDue();
        if (next.kind == detail::WaitKind::None || changes_ != seen) [[unlikely]]
            break;
    }
    kept = member;
    // The general loop: members after one that ended move down over it.
    for (bool stepped = member != end; member != end; ++member, stepped = false) {
        if (!stepped) {
            prefetch();
            if (!due()) {
                if (kept != member) *kept = *member;
                ++kept;
                continue;
            }
            next = stepDue();
        }
        if (next.kind == detail::WaitKind::None) {
            --running_;
            member->routine->Finished();
        } else {
            if (kept != member) *kept = *member;
            ++kept;
        }
        if (changes_ != seen) [[unlikely]] {
            pass.member = member;
            pass.end = end;
            pass.kept = kept;
            if (SplitAfterStep(index, pass, next.kind == detail::WaitKind::None)) {
                member = pass.member + 1;
                break;  // stopped by that step: the members not stepped yet go with the run
            }
            member = pass.member;
            end = pass.end;
            kept = pass.kept;
            seen = pass.seen;
            prefetchUntil = prefetchEnd(member, end);
        }
    }
    pass.member = member;
    pass.end = end;
    pass.kept = kept;
    EndRunPass(index, pass);
}

}  // namespace Host
