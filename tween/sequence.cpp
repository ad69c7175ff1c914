// Sequence: member list operations and the pass routine.

#include "tween/sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/core/log.h"
#include "host/math/random.h"
#include "tween/interpolation_host.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

Sequence::Sequence(std::vector<InterpolablePtr> args) {
    for (auto& item : args) Add(std::move(item));
}

// --- Members

void Sequence::RequireInRange(int index, const char* operation) const {
    if (index >= 0 && index < Count()) return;
    throw std::out_of_range(std::string("Sequence.") + operation + ": index " + std::to_string(index) +
                            " is out of range (the sequence has " + std::to_string(Count()) + " members).");
}

// Does nothing while no routine runs, because the first Running guard holds the whole list at
// once. A member that joins during a run is held here instead, so that the guard's release at the
// end has a hold to undo.
void Sequence::Hold(const InterpolablePtr& member) const noexcept {
    if (member && running > 0) member->HoldForSequence();
}

void Sequence::Release(const InterpolablePtr& member) const {
    if (member && running > 0) member->ReleaseFromSequence();
}

void Sequence::Add(InterpolablePtr item) {
    // Held before the move, which leaves `item` empty.
    Hold(item);
    interpolations.push_back(std::move(item));
}

void Sequence::Remove(const InterpolablePtr& item) { toRemoves.push_back(item); }

void Sequence::Remove(int index) {
    RequireInRange(index, "Remove");
    // The mark is the member itself, not its index, so later inserts or shuffles cannot redirect
    // it. Other entries with the same pointer leave with it.
    toRemoves.push_back(interpolations[static_cast<size_t>(index)]);
}

InterpolablePtr Sequence::GetAt(int index) const {
    RequireInRange(index, "GetAt");
    return interpolations[static_cast<size_t>(index)];
}

void Sequence::SetAt(int index, InterpolablePtr value) {
    RequireInRange(index, "SetAt");
    InterpolablePtr& slot = interpolations[static_cast<size_t>(index)];
    if (!value) {
        // The slot keeps its old member until ApplyRemovals runs, so the list never gets an empty
        // entry this way.
        toRemoves.push_back(slot);
        return;
    }
    // The new member is held before the old one is let go. After the swap `value` carries the old
    // member, and that is what Release receives.
    Hold(value);
    std::swap(slot, value);
    Release(value);
}

void Sequence::Insert(int index, InterpolablePtr value) {
    RequireInRange(index, "Insert");
    Hold(value);
    interpolations.insert(interpolations.begin() + index, std::move(value));
}

// Called from Run between members. Each erased entry is released once, matching the one hold per
// entry, so a member listed twice is released twice. The releases wait until both lists are
// settled.
void Sequence::ApplyRemovals() {
    if (toRemoves.empty()) return;
    std::vector<InterpolablePtr> removed;
    std::erase_if(interpolations, [&](InterpolablePtr& member) {
        if (std::find(toRemoves.begin(), toRemoves.end(), member) == toRemoves.end()) return false;
        removed.push_back(std::move(member));
        return true;
    });
    toRemoves.clear();
    for (const InterpolablePtr& member : removed) Release(member);
}

Sequence::Running::Running(Sequence& s) : s_(s) {
    // Only the step from 0 to 1 holds the members. With two overlapping routines the count goes 0,
    // 1, 2 and back to 0, giving one round of holds and one of releases.
    if (s_.running++ > 0) return;
    for (const InterpolablePtr& member : s_.interpolations)
        if (member) member->HoldForSequence();
}

Sequence::Running::~Running() {
    if (--s_.running > 0) return;
    // A copy: a member recycled here cannot run code, but keep the walk independent of the list anyway.
    const std::vector<InterpolablePtr> members = s_.interpolations;
    // Calls the members directly: `running` is already 0 here, so Release would skip them.
    for (const InterpolablePtr& member : members)
        if (member) member->ReleaseFromSequence();
}

// --- Settings and order

Sequence& Sequence::SetRepeat(int count, LoopTypes type) {
    // A count of 0 is kept: Run then invokes the start and finish callbacks with no pass between
    // them.
    repeatCount = count < -1 ? -1 : count;
    loopType = type;
    return *this;
}

Sequence& Sequence::SetRepeatInterval(float interval) {
    repeatInterval = interval < 0.0f ? 0.0f : interval;
    return *this;
}

Sequence& Sequence::SetStartDelay(float delay) {
    startDelay = delay < 0.0f ? 0.0f : delay;
    return *this;
}

Sequence& Sequence::OnStart(Action action) {
    startCallback.Add(std::move(action));
    return *this;
}
Sequence& Sequence::OnUpdate(Action action) {
    updateCallback.Add(std::move(action));
    return *this;
}
Sequence& Sequence::OnComplete(Action action) {
    completeCallback.Add(std::move(action));
    return *this;
}
Sequence& Sequence::OnFinish(Action action) {
    finishCallback.Add(std::move(action));
    return *this;
}

// Changes only the order; Run swaps the members' own ends separately.
Sequence& Sequence::Reverse() {
    std::reverse(interpolations.begin(), interpolations.end());
    return *this;
}

Sequence& Sequence::Shuffle() {
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        // Place i draws from the places not yet settled, i included, so a member may stay where it
        // is.
        const int r = Host::Random::Range(i, count);
        std::swap(interpolations[static_cast<size_t>(i)], interpolations[static_cast<size_t>(r)]);
    }
    return *this;
}

Sequence& Sequence::Shift() {
    if (interpolations.empty()) {
        Utils::Debugger::LogError("Sequence.Shift: the sequence has no members.");
        return *this;
    }
    // [A, B, C] becomes [B, C, A]. `begin() + 1` is valid only because the empty list has returned
    // above.
    std::rotate(interpolations.begin(), interpolations.begin() + 1, interpolations.end());
    return *this;
}

// --- Control

void Sequence::Start() {
    // lock() answers null for a sequence without a shared owner, where shared_from_this() would
    // throw.
    std::shared_ptr<Sequence> self = weak_from_this().lock();
    if (!self) {
        Host::Log::Error("A Sequence must be owned by a std::shared_ptr to be started (use Sequence::Create).");
        return;
    }
    InterpolationHost* host = InterpolationHost::Current();
    if (!host) {
        Host::Log::Error("A Sequence was started before the framework façade was set up; it will not run.");
        return;
    }
    host->StartRoutine(Run(std::move(self)));
}

// `keep` lives in the coroutine frame and outlasts the guard below, whose destructor still needs
// the sequence.
Host::Routine Sequence::Run(std::shared_ptr<Sequence> keep) {
    Sequence& s = *keep;
    // Destroyed with the routine's frame, also when the façade stops it: the members are let go then.
    const Running running(s);
    int passes = 0;
    co_await Host::WaitForSeconds(s.startDelay);
    s.startCallback.Invoke(s);
    for (;;) {
        // Tested before each pass: with a count of 2, passes 0 and 1 play and the third test
        // finishes. Terminate leads here too, so the finish callback runs either way.
        if ((s.repeatCount != -1 && passes >= s.repeatCount) || s.terminated) {
            s.finishCallback.Invoke(s);
            co_await Host::NextFrame();
            co_return;
        }
        s.current = 0;
        while (s.current < s.Count() && !s.terminated) {
            // A copy of the pointer: if a callback replaces this slot, the loop still waits for
            // the member it started.
            InterpolablePtr member = s.interpolations[static_cast<size_t>(s.current)];
            if (member) member->Start();
            // Checked after the members' drivers have stepped in this frame.
            for (;;) {
                // Waiting comes before testing, so even an empty entry takes one frame end. The
                // update callback is skipped in the frame where the member ends.
                co_await Host::WaitForEndOfFrame();
                if (!member || member->IsTerminated() || s.terminated) break;
                s.updateCallback.Invoke(s);
            }
            ++s.current;
            s.ApplyRemovals();
        }
        // A (0 to 1) then B (1 to 2) becomes B (2 to 1) then A (1 to 0). This also happens after
        // the last pass, so the list stays turned round.
        if (s.loopType == LoopTypes::Reverse) {
            for (auto& member : s.interpolations)
                if (member) member->Reverse();
            s.Reverse();
        }
        s.completeCallback.Invoke(s);
        ++passes;
        // Also waited after the last pass, so the finish callback comes one interval later than
        // the last complete callback.
        co_await Host::WaitForSeconds(s.repeatInterval);
    }
}

}  // namespace OrvaneEngine::Interpolations
