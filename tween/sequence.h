#pragma once
// Sequence: plays interpolations one after another, in passes.
//
//   auto intro = Sequence::Create({slideIn, fadeIn, pulse});
//   intro->SetRepeat(2, LoopTypes::Reverse).OnFinish([](Sequence&) { ... });
//   intro->Start();
//
// A pass starts the first member, waits until it has terminated, starts the next, and so on. The check
// runs once per frame after the members' drivers have stepped (the end of the frame), so a member that
// ends in a frame is followed by the next one in that same frame. `repeatCount` counts every pass
// (1 plays once; -1 repeats forever); with Reverse each new pass swaps every member's ends and plays
// the members backwards. Unlike interpolations, a sequence waits in scaled game time.
//
// Remove marks a member; it leaves the list the next time a member finishes during a run. A member
// that is not cached goes back to its pool when it terminates and is started again on the next pass.
//
// The routine is hosted by the façade and keeps the sequence alive while it runs, so a sequence must
// be owned by a std::shared_ptr (Create) to be started. While it runs it holds its members: one that
// terminates goes back to its pool only when the sequence ends or drops it, so a later pass never
// starts a tween that the pool has meanwhile handed to somebody else.
//
// Index operations out of range throw std::out_of_range and change nothing:
//   try { sequence->GetAt(i)->Start(); } catch (const std::out_of_range& e) { ... }

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "host/core/delegate.h"
#include "host/core/routine.h"
#include "tween/interpolable.h"
#include "tween/loop_types.h"

namespace OrvaneEngine::Interpolations {

class Sequence : public std::enable_shared_from_this<Sequence> {
public:
    using Callback = Host::Delegate<Sequence&>;
    using Action = std::function<void(Sequence&)>;

    Sequence() = default;
    // Adds each member in order.
    explicit Sequence(std::vector<InterpolablePtr> args);
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    [[nodiscard]] static std::shared_ptr<Sequence> Create() { return std::make_shared<Sequence>(); }
    [[nodiscard]] static std::shared_ptr<Sequence> Create(std::vector<InterpolablePtr> args) {
        return std::make_shared<Sequence>(std::move(args));
    }

    // --- Members
    void Add(InterpolablePtr item);
    // Marks `item` for removal.
    void Remove(const InterpolablePtr& item);
    // Marks the member at `index` for removal.
    void Remove(int index);
    // The member at `index`.
    [[nodiscard]] InterpolablePtr GetAt(int index) const;
    // Replaces the member at `index`; an empty value marks that member for removal instead.
    void SetAt(int index, InterpolablePtr value);
    // Inserts before `index` (which must name a member: inserting at the end is refused).
    void Insert(int index, InterpolablePtr value);
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(interpolations.size()); }
    // The index of the member being played.
    [[nodiscard]] int Current() const noexcept { return current; }
    [[nodiscard]] bool IsTerminated() const noexcept { return terminated; }
    [[nodiscard]] int RepeatCount() const noexcept { return repeatCount; }
    [[nodiscard]] float RepeatInterval() const noexcept { return repeatInterval; }
    [[nodiscard]] float StartDelay() const noexcept { return startDelay; }
    [[nodiscard]] LoopTypes LoopType() const noexcept { return loopType; }

    // --- Settings and order
    //   sequence->SetStartDelay(1.0f).SetRepeat(-1, LoopTypes::Restart);
    //   sequence->Shuffle().Shift();
    // Passes in all; values below -1 become -1 (forever).
    Sequence& SetRepeat(int count, LoopTypes type);
    // Scaled seconds after each pass; negative values become 0.
    Sequence& SetRepeatInterval(float interval);
    // Scaled seconds before the first pass; negative values become 0.
    Sequence& SetStartDelay(float delay);
    Sequence& OnStart(Action action);
    Sequence& OnUpdate(Action action);
    Sequence& OnComplete(Action action);
    Sequence& OnFinish(Action action);
    [[nodiscard]] Callback& StartCallback() noexcept { return startCallback; }
    [[nodiscard]] Callback& UpdateCallback() noexcept { return updateCallback; }
    [[nodiscard]] Callback& CompleteCallback() noexcept { return completeCallback; }
    [[nodiscard]] Callback& FinishCallback() noexcept { return finishCallback; }
    // Reverses the member order.
    Sequence& Reverse();
    // Random order, drawn from the host's generator.
    Sequence& Shuffle();
    // The first member moves to the end (an error on an empty list).
    Sequence& Shift();

    // --- Control
    // The routine leaves the current pass at its next check; the playing member runs on. Never undone.
    void Terminate() noexcept { terminated = true; }
    // Runs the sequence on the façade. Starting it while it runs runs a second pass-walker over the same
    // position.
    void Start();

private:
    // Held by each running routine: the members are held while any runs.
    class Running {
    public:
        explicit Running(Sequence& s);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

    private:
        Sequence& s_;
    };

    static Host::Routine Run(std::shared_ptr<Sequence> keep);
    // Throws std::out_of_range unless 0 <= index < Count().
    void RequireInRange(int index, const char* operation) const;
    void ApplyRemovals();
    void Hold(const InterpolablePtr& member) const noexcept;
    void Release(const InterpolablePtr& member) const;

    std::vector<InterpolablePtr> interpolations;
    std::vector<InterpolablePtr> toRemoves;
    float startDelay = 0.0f;
    std::int32_t repeatCount = 1;
    float repeatInterval = 0.0f;
    LoopTypes loopType = LoopTypes::Restart;
    std::int32_t current = 0;
    bool terminated = false;
    std::int32_t running = 0;  // routines running over this sequence
    Callback startCallback, updateCallback, completeCallback, finishCallback;
};

}  // namespace OrvaneEngine::Interpolations
