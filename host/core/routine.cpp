// Routine scheduler: records, wait queues and the coroutine frame pool.
//
// [SECTION] Frame pool
// [SECTION] Routine and handles
// [SECTION] Scheduler

#include "host/core/routine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <unordered_map>
#include <utility>

#include "host/core/component.h"
#include "host/core/game_object.h"
#include "host/core/log.h"

namespace Host {

// ---------------------------------------------------------------------------------------------
// [SECTION] Frame pool
// ---------------------------------------------------------------------------------------------
// Coroutine frames are recycled by size class (64-byte steps up to 2 KiB), so a warm pool starts
// routines without touching the heap. Larger frames use the heap directly.

namespace {
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
    FreeBlock* next;
};

struct FramePool {
    std::array<FreeBlock*, kClasses> heads{};
    ~FramePool() {
        for (auto*& head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(static_cast<void*>(head));
                head = next;
            }
    }
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}
}  // namespace

void* detail::AllocateFrame(std::size_t size) {
    std::size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls == 0 || cls > kClasses) return ::operator new(size);
    FreeBlock*& head = Pool().heads[cls - 1];
    if (head) {
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    return ::operator new(cls * kClassSize);
}

void detail::FreeFrame(void* p, std::size_t size) noexcept {
    std::size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls == 0 || cls > kClasses) {
        ::operator delete(p);
        return;
    }
    auto* block = static_cast<FreeBlock*>(p);
    FreeBlock*& head = Pool().heads[cls - 1];
    block->next = head;
    head = block;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Routine and handles
// ---------------------------------------------------------------------------------------------

namespace {
// The owner of the routine being stepped, so that an exception out of it can name its object and
// component. Saved and restored around each step: a step may start (and so step) other routines.
const Behaviour* gSteppingOwner = nullptr;

struct SteppingOwner {
    const Behaviour* saved;
    explicit SteppingOwner(const Behaviour* owner) : saved(std::exchange(gSteppingOwner, owner)) {}
    ~SteppingOwner() { gSteppingOwner = saved; }
    SteppingOwner(const SteppingOwner&) = delete;
    SteppingOwner& operator=(const SteppingOwner&) = delete;
};

// Call from inside a catch block: logs the exception being handled with the stepping routine's owner.
void ReportRoutineException() noexcept {
    std::string what = "not a std::exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const Component* owner = gSteppingOwner;
    const GameObject* go = owner ? owner->GetGameObject() : nullptr;
    std::string where;
    if (owner) where = " of " + owner->TypeName() + " on '" + (go ? go->Name() : std::string()) + "'";
    Log::Error("A routine" + where + " ended with an exception (" + what + ").", go);
}

// A native step that throws ends its routine, like a coroutine whose body throws; the other routines
// of the frame go on.
[[gnu::always_inline]] inline NativeRoutine::Next StepNativeSafely(NativeRoutine& routine,
                                                                   const RoutineClock& clock) noexcept {
    try {
        return routine.StepNow(clock);
    } catch (...) {
        ReportRoutineException();
        return NativeRoutine::End();
    }
}
}  // namespace

void detail::ReportNativeStepException() noexcept {
    ReportRoutineException();
}

const NativeRoutine::Kind& NativeRoutine::VirtualKind() noexcept {
    static constexpr Kind kind{[](NativeRoutine& routine, const RoutineClock&) { return routine.Step(); },
                               nullptr};
    return kind;
}

void Routine::promise_type::unhandled_exception() {
    ReportRoutineException();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        if (native_) native_->Finished();
        handle_ = std::exchange(other.handle_, nullptr);
        native_ = std::exchange(other.native_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
    if (native_) native_->Finished();
}

namespace {
// Handles name their scheduler by a slot here, so a handle that outlives its scheduler reads as
// "not running" instead of reaching freed memory.
std::vector<RoutineScheduler*>& Schedulers() {
    static std::vector<RoutineScheduler*> list;
    return list;
}
}  // namespace

bool RoutineHandle::IsRunning() const noexcept {
    if (generation_ == 0 || !scheduler_) return false;
    for (RoutineScheduler* s : Schedulers())
        if (s == scheduler_) return s->IsRunning(*this);
    return false;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Scheduler
// ---------------------------------------------------------------------------------------------

namespace {
constexpr uint32_t kNone = 0xFFFFFFFFu;
}

// Hot fields: a frame pass reads these for every waiting routine, so they are packed apart from the
// rest (40 bytes a routine).
struct RoutineScheduler::Record {
    // The coroutine frame's address, or the Run when `native`.
    void* routine = nullptr;
    Behaviour* owner = nullptr;  // cleared before the owner goes (StopAllOf)
    uint32_t generation = 1;
    detail::WaitKind kind = detail::WaitKind::None;  // copy of the promise's: the pass need not touch the frame
    bool native = false;
    bool active = false;
    bool executing = false;
    bool stopRequested = false;
    bool hasJoiners = false;
    uint64_t queuedFrame = 0;
    double wakeAt = 0;
};

// Cold fields, parallel to the records.
struct RoutineScheduler::Cold {
    int32_t prevOwned = -1, nextOwned = -1;
    Entry parent{kNone, 0};  // the routine that awaits this one as nested
    Entry child{kNone, 0};   // the nested routine this one awaits
    uint64_t queuedFixed = 0;
};

struct RoutineScheduler::Run {
    std::vector<RunMember> members;
};

RoutineScheduler::RoutineScheduler() { Schedulers().push_back(this); }

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    auto& list = Schedulers();
    std::erase(list, this);
}

bool RoutineScheduler::Alive(Entry e) const noexcept {
    if (e.index >= records_.size()) return false;
    const Record& r = records_[e.index];
    return r.active && r.generation == e.generation;
}

uint32_t RoutineScheduler::NewRecord(void* routine, bool native, Behaviour* owner, uint32_t parent) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
        cold_.emplace_back();
    }
    Record& r = records_[index];
    r.routine = routine;
    r.native = native;
    r.active = true;
    r.executing = false;
    r.stopRequested = false;
    r.hasJoiners = false;
    r.kind = detail::WaitKind::None;
    Cold& c = cold_[index];
    c.parent = parent == kNone ? Entry{kNone, 0} : Entry{parent, records_[parent].generation};
    c.child = {kNone, 0};
    ++running_;
    Link(index, owner);
    return index;
}

void RoutineScheduler::Link(uint32_t index, Behaviour* owner) {
    Cold& c = cold_[index];
    records_[index].owner = owner;
    c.prevOwned = -1;
    c.nextOwned = -1;
    if (!owner) return;
    c.nextOwned = owner->firstRoutine_;
    if (owner->firstRoutine_ >= 0) cold_[static_cast<size_t>(owner->firstRoutine_)].prevOwned = static_cast<int32_t>(index);
    owner->firstRoutine_ = static_cast<int32_t>(index);
}

void RoutineScheduler::Unlink(uint32_t index) {
    Cold& c = cold_[index];
    Behaviour*& owner = records_[index].owner;
    if (!owner) return;
    if (c.prevOwned >= 0) cold_[static_cast<size_t>(c.prevOwned)].nextOwned = c.nextOwned;
    else owner->firstRoutine_ = c.nextOwned;
    if (c.nextOwned >= 0) cold_[static_cast<size_t>(c.nextOwned)].prevOwned = c.prevOwned;
    owner = nullptr;
    c.prevOwned = c.nextOwned = -1;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    if (NativeRoutine* native = routine.ReleaseNative()) {
        StartNative(*native, owner);
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint32_t index = NewRecord(h.address(), false, owner, kNone);
    RoutineHandle handle(this, index, records_[index].generation);
    Step(index);
    return handle;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const noexcept {
    if (handle.scheduler_ != this || handle.index_ >= records_.size()) return false;
    const Record& r = records_[handle.index_];
    return r.active && r.generation == handle.generation_ && !r.stopRequested;
}

int RoutineScheduler::CountOf(const Behaviour* owner) const noexcept {
    int n = 0;
    for (int32_t i = owner ? owner->firstRoutine_ : -1; i >= 0; i = cold_[static_cast<size_t>(i)].nextOwned) {
        const Record& r = records_[static_cast<size_t>(i)];
        n += r.native ? static_cast<int>(static_cast<const Run*>(r.routine)->members.size()) : 1;
    }
    return n;
}

RoutineScheduler::Run* RoutineScheduler::NewRun() {
    if (!freeRuns_.empty()) {
        Run* run = freeRuns_.back();
        freeRuns_.pop_back();
        return run;
    }
    runs_.push_back(std::make_unique<Run>());
    return runs_.back().get();
}

uint32_t RoutineScheduler::NewRunRecord(Run* run, Behaviour* owner) {
    const uint32_t index = NewRecord(run, true, owner, kNone);
    --running_;  // NewRecord counted the record; a run counts its members
    Record& r = records_[index];
    r.kind = detail::WaitKind::NextFrame;
    r.queuedFrame = clock_.frame;
    return index;
}

void RoutineScheduler::StartNative(NativeRoutine& routine, Behaviour* owner) {
    // The first step runs now, as for any routine.
    const size_t filedBefore = frameList_.size();
    if (owner) ++static_cast<Component*>(owner)->executing_;
    const NativeRoutine::Next next = [&] {
        const SteppingOwner stepping(owner);
        return StepNativeSafely(routine, clock_);
    }();
    if (owner) --static_cast<Component*>(owner)->executing_;
    if (next.kind == detail::WaitKind::None) {
        routine.Finished();
        return;
    }
    RunMember member{&routine, 0.0, 0, detail::WaitKind::NextFrame};
    member.Wait(next, clock_);
    ++running_;
    // Joins the run queued last when that is where a record of its own would go: the run is the last
    // entry of the frame queue, of the same owner, and nothing was queued during this first step.
    if (!inRun_ && frameList_.size() == filedBefore && !frameList_.empty()) {
        const Entry last = frameList_.back();
        Record& r = records_[last.index];
        if (r.generation == last.generation && r.active && r.native && !r.executing && !r.stopRequested &&
            r.owner == owner) {
            static_cast<Run*>(r.routine)->members.push_back(member);
            return;
        }
    }
    Run* run = NewRun();
    run->members.push_back(member);
    const uint32_t index = NewRunRecord(run, owner);
    QueueForFrame({index, records_[index].generation});
}

namespace {
// The step of a run pass made for no kind in particular: every routine through its own step function.
NativeRoutine::Next StepByKind(NativeRoutine& routine, const RoutineClock& clock) {
    return routine.StepNow(clock);
}
}  // namespace

void RoutineScheduler::StepRun(uint32_t index) {
    // The pass made for the kind of the run's first routine, if that kind has one.
    const std::vector<RunMember>& members = static_cast<const Run*>(records_[index].routine)->members;
    if (!members.empty())
        if (auto* run = members.front().routine->kind_->run) {
            run(*this, index);
            return;
        }
    StepRunWith<&StepByKind>(index);
}

NativeRoutine::Next RoutineScheduler::StepNative(NativeRoutine& routine) noexcept {
    return StepNativeSafely(routine, clock_);
}

RoutineScheduler::RunPass RoutineScheduler::BeginRunPass(uint32_t index) {
    Record& r = records_[index];
    Behaviour* owner = r.owner;
    std::vector<RunMember>& members = static_cast<Run*>(r.routine)->members;
    r.executing = true;
    if (owner) ++static_cast<Component*>(owner)->executing_;
    // Nothing but this pass changes the run's members while it steps (routines started meanwhile get
    // runs of their own), so the loop walks them by pointer; only a split moves them.
    RunPass pass{};
    pass.members = &members;
    pass.member = members.data();
    pass.end = members.data() + members.size();
    pass.kept = members.data();
    pass.filed = frameList_.size();
    pass.seen = changes_;
    pass.owner = owner;
    pass.inRunBefore = std::exchange(inRun_, true);
    pass.steppingBefore = std::exchange(gSteppingOwner, owner);
    return pass;
}

bool RoutineScheduler::SplitAfterStep(uint32_t index, RunPass& pass, bool ended) {
    if (records_[index].stopRequested) return true;
    // That step queued other routines. The members stepped before it keep their place in front of them,
    // as a run of their own; this one and the rest are queued after them.
    std::vector<RunMember>& members = *pass.members;
    const size_t keptCount = static_cast<size_t>(pass.kept - members.data());
    const size_t before = frameList_.size() == pass.filed ? 0 : keptCount - (ended ? 0 : 1);
    if (before > 0) {
        const size_t at = static_cast<size_t>(pass.member - members.data());
        Run* front = NewRun();
        front->members.assign(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(before));
        members.erase(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(before));
        pass.member = members.data() + (at - before);
        pass.kept = members.data() + (keptCount - before);
        pass.end = members.data() + members.size();
        const uint32_t frontIndex = NewRunRecord(front, pass.owner);
        frameList_.insert(frameList_.begin() + static_cast<std::ptrdiff_t>(pass.filed),
                          Entry{frontIndex, records_[frontIndex].generation});
    }
    pass.filed = frameList_.size();
    pass.seen = changes_;
    return false;
}

void RoutineScheduler::EndRunPass(uint32_t index, RunPass& pass) {
    std::vector<RunMember>& members = *pass.members;
    // Members not reached (the run was stopped) stay, after the kept ones.
    RunMember* kept = pass.kept == pass.member ? pass.end : std::move(pass.member, pass.end, pass.kept);
    members.resize(static_cast<size_t>(kept - members.data()));
    inRun_ = pass.inRunBefore;
    if (pass.owner) --static_cast<Component*>(pass.owner)->executing_;
    Record& r = records_[index];
    r.executing = false;
    if (r.stopRequested || members.empty()) {
        Finish(index);
    } else {
        r.queuedFrame = clock_.frame;
        QueueForFrame({index, r.generation});
    }
    gSteppingOwner = pass.steppingBefore;
}

void RoutineScheduler::Step(uint32_t index) {
    Record* r = &records_[index];
    if (r->native) {
        StepRun(index);
        return;
    }
    Behaviour* owner = r->owner;
    const Routine::Handle h = Routine::Handle::from_address(r->routine);
    auto& promise = h.promise();
    r->executing = true;
    promise.waitKind = detail::WaitKind::None;
    // The owner counts as busy while its routine runs, so destroying it from inside is deferred.
    if (owner) ++static_cast<Component*>(owner)->executing_;
    {
        const SteppingOwner stepping(owner);
        h.resume();  // may start routines and so move the records
    }
    if (owner) --static_cast<Component*>(owner)->executing_;
    r = &records_[index];
    r->executing = false;
    if (r->stopRequested || h.done()) {
        Finish(index);
        return;
    }
    if (promise.waitKind == detail::WaitKind::NextFrame) {  // the common case: tweens, per-frame loops
        r->kind = detail::WaitKind::NextFrame;
        r->queuedFrame = clock_.frame;
        QueueForFrame({index, r->generation});
        return;
    }
    File(index);
}

void RoutineScheduler::File(uint32_t index) {
    Record& r = records_[index];
    auto& promise = Routine::Handle::from_address(r.routine).promise();
    r.queuedFrame = clock_.frame;
    r.kind = promise.waitKind;
    Entry self{index, r.generation};
    if (r.kind == detail::WaitKind::NextFrame) {  // the common case: tweens and per-frame loops
        QueueForFrame(self);
        return;
    }
    switch (r.kind) {
        case detail::WaitKind::GameSeconds:
            r.wakeAt = clock_.gameTime + promise.waitSeconds;
            QueueForFrame(self);
            break;
        case detail::WaitKind::RealSeconds:
            r.wakeAt = clock_.realTime + promise.waitSeconds;
            QueueForFrame(self);
            break;
        case detail::WaitKind::EndOfFrame:
            endOfFrame_.push_back(self);
            break;
        case detail::WaitKind::FixedStep:
            cold_[index].queuedFixed = clock_.fixedStep;
            fixed_.push_back(self);
            break;
        case detail::WaitKind::Child: {
            Routine::Handle childHandle = promise.child;
            promise.child = nullptr;
            uint32_t c = NewRecord(childHandle.address(), false, records_[index].owner, index);
            cold_[index].child = {c, records_[c].generation};
            Step(c);
            break;
        }
        case detail::WaitKind::Join: {
            Entry target{promise.joinIndex, promise.joinGeneration};
            if (Alive(target) && target.index != index) {
                records_[target.index].hasJoiners = true;
                joiners_[target.index].push_back(self);
            } else {
                QueueForFrame(self);  // already over: go on next frame
            }
            break;
        }
        case detail::WaitKind::Until:
        case detail::WaitKind::While:
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::None:
        default:
            QueueForFrame(self);
            break;
    }
}

bool RoutineScheduler::Due(const Record& r) const {
    // A wait that began in this frame ends in a later one.
    if (r.queuedFrame >= clock_.frame) return false;
    // Small tolerance: sixty frames of 1/60 s make one second.
    constexpr double kEpsilon = 1e-6;
    switch (r.kind) {
        case detail::WaitKind::GameSeconds: return clock_.gameTime + kEpsilon >= r.wakeAt;
        case detail::WaitKind::RealSeconds: return clock_.realTime + kEpsilon >= r.wakeAt;
        case detail::WaitKind::Until: {
            const auto& promise = Routine::Handle::from_address(r.routine).promise();
            return !promise.predicate || promise.predicate();
        }
        case detail::WaitKind::While: {
            const auto& promise = Routine::Handle::from_address(r.routine).promise();
            return !promise.predicate || !promise.predicate();
        }
        default: return true;
    }
}

void RoutineScheduler::ResumeList(std::vector<Entry>& list, std::vector<Entry>& scratch) {
    // Routines filed during this pass go to `list` and wait for the next pass.
    scratch.clear();
    scratch.swap(list);
    for (size_t i = 0; i < scratch.size(); ++i) {
        const Entry e = scratch[i];
        // Records never go away (only their generation moves on), so the index is always in range,
        // and a matching generation means the same, still active routine.
        const Record& r = records_[e.index];
        if (r.generation != e.generation || r.stopRequested) continue;
        const bool due = r.kind == detail::WaitKind::NextFrame ? r.queuedFrame < clock_.frame : Due(r);
        if (!due) {
            list.push_back(e);
            continue;
        }
        Step(e.index);
    }
    scratch.clear();
}

void RoutineScheduler::ResumeFrame() { ResumeList(frameList_, frameScratch_); }

void RoutineScheduler::ResumeEndOfFrame() {
    // End-of-frame waits begun in this frame end now; so the frame test does not apply.
    endScratch_.clear();
    endScratch_.swap(endOfFrame_);
    for (Entry e : endScratch_) {
        if (!Alive(e) || records_[e.index].stopRequested) continue;
        Step(e.index);
    }
    endScratch_.clear();
}

void RoutineScheduler::ResumeFixedStep() {
    fixedScratch_.clear();
    fixedScratch_.swap(fixed_);
    for (Entry e : fixedScratch_) {
        if (!Alive(e) || records_[e.index].stopRequested) continue;
        if (cold_[e.index].queuedFixed >= clock_.fixedStep) {
            fixed_.push_back(e);
            continue;
        }
        Step(e.index);
    }
    fixedScratch_.clear();
}

void RoutineScheduler::Destroy(uint32_t index) {
    Record& r = records_[index];
    Unlink(index);
    void* routine = std::exchange(r.routine, nullptr);
    const bool native = r.native;
    r.active = false;
    r.stopRequested = false;
    ++r.generation;
    if (r.generation == 0) r.generation = 1;
    --running_;
    free_.push_back(index);
    if (!routine) return;
    if (!native) {
        Routine::Handle::from_address(routine).destroy();  // runs the destructors of the routine's locals
        return;
    }
    // The record is gone before its routines hear of it, so nothing they do joins this run.
    Run* run = static_cast<Run*>(routine);
    ++running_;  // --running_ above counted the record; a run counts its members
    std::vector<RunMember> members = std::move(run->members);
    run->members.clear();
    for (const RunMember& member : members) {
        --running_;
        member.routine->Finished();
    }
    members.clear();
    run->members = std::move(members);  // keep the capacity
    freeRuns_.push_back(run);
}

void RoutineScheduler::Finish(uint32_t index) {
    Entry parent = cold_[index].parent;
    Entry child = cold_[index].child;
    std::vector<Entry> joiners;
    if (records_[index].hasJoiners) {
        auto it = joiners_.find(index);
        if (it != joiners_.end()) {
            joiners = std::move(it->second);
            joiners_.erase(it);
        }
        records_[index].hasJoiners = false;
    }
    // A nested routine goes with the routine that awaits it.
    if (child.index != kNone && Alive(child)) {
        cold_[child.index].parent = {kNone, 0};
        Stop(RoutineHandle(this, child.index, child.generation));
    }
    Destroy(index);
    auto wake = [this](Entry e) {
        if (!Alive(e)) return;
        Record& w = records_[e.index];
        if (w.stopRequested || w.executing) return;
        Step(e.index);
    };
    if (parent.index != kNone) {
        if (Alive(parent)) cold_[parent.index].child = {kNone, 0};
        wake(parent);
    }
    for (Entry j : joiners) wake(j);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) return;
    Record& r = records_[handle.index_];
    if (r.executing) {
        r.stopRequested = true;  // finished when its step returns
        ++changes_;
        Unlink(handle.index_);
        return;
    }
    Finish(handle.index_);
}

void RoutineScheduler::StopAllOf(Behaviour* owner) {
    if (!owner) return;
    ++changes_;
    // Mark first, so that nested routines and joiners of the same owner are not woken on the way.
    std::vector<Entry> doomed;
    for (int32_t i = owner->firstRoutine_; i >= 0; i = cold_[static_cast<size_t>(i)].nextOwned) {
        doomed.push_back({static_cast<uint32_t>(i), records_[static_cast<size_t>(i)].generation});
        records_[static_cast<size_t>(i)].stopRequested = true;
    }
    for (Entry e : doomed) {
        if (!Alive(e)) continue;
        Unlink(e.index);
        if (!records_[e.index].executing) Finish(e.index);
    }
    owner->firstRoutine_ = -1;
}

void RoutineScheduler::StopAll() {
    ++changes_;
    for (uint32_t i = 0; i < records_.size(); ++i)
        if (records_[i].active) records_[i].stopRequested = true;
    for (uint32_t i = 0; i < records_.size(); ++i) {
        if (!records_[i].active) continue;
        Unlink(i);
        if (!records_[i].executing) Destroy(i);
    }
    joiners_.clear();
    frameList_.clear();
    endOfFrame_.clear();
    fixed_.clear();
}

}  // namespace Host
