// Sequence: passes over its members, removals during a run, reverse passes and the member operations.

#include "tween/sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/engine.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/math/random.h"
#include "host/platform/application.h"
#include "tween/interpolation.h"
#include "tween/tween_test_host.h"

using namespace OrvaneEngine::Interpolations;

namespace {

// Each test builds tweens through the fixture's host, groups them in a Sequence, and steps the
// engine by hand in quarter-second frames. The tweens' setters and start callbacks append to the
// fixture's maps and journal, while the sequence's own callbacks bump a shared Counts. Time moves
// only when a test steps the engine, so a test can halt while a chosen member plays, change or
// stop the sequence, step on, and compare what was recorded. The records accumulate over passes
// and runs until a test clears them.
constexpr float kDt = 0.25f;  // exact: a half-second member takes two steps

class SequenceTest : public ::testing::Test {
protected:
    // A half-second member that journals its value under `label`, and its start as "label>".
    InterpolationPtr<float> Member(const std::string& label, float from = 0.0f, float to = 1.0f) {
        // The callbacks outlive this call, so they copy the label; capturing the reference would
        // leave it dangling once the caller's string is gone.
        auto tween = host.To<float>(from, to, 0.5f, [this, label](float v) {
            values[label].push_back(v);
            lastFrame[label] = Host::Time::FrameCount();
        });
        // This fires each time the member is started, so a member played in two passes shows up
        // twice in the journal.
        tween->OnStart([this, label](Interpolable&) { journal.push_back(label + ">"); });
        return tween;
    }
    struct Counts {
        int start = 0, update = 0, complete = 0, finish = 0;
    };
    // The four callbacks share ownership of the counters with the test, so a callback can still
    // write to them whichever of the test's pointer and the sequence goes first.
    std::shared_ptr<Counts> Count(Sequence& sequence) {
        auto counts = std::make_shared<Counts>();
        sequence.OnStart([counts](Sequence&) { ++counts->start; })
            .OnUpdate([counts](Sequence&) { ++counts->update; })
            .OnComplete([counts](Sequence&) { ++counts->complete; })
            .OnFinish([counts](Sequence&) { ++counts->finish; });
        return counts;
    }
    // The default of 60 frames is 15 seconds of game time at scale 1, well beyond the finite
    // sequences that use it. Tests that look at a run midway pass a smaller count.
    void RunOut(int frames = 60) { engine.StepFrames(frames, kDt); }

    // Members are destroyed in reverse order of declaration, so the engine has to stand before the
    // host to be built first and to outlive it.
    Host::Engine engine;
    TweenTest::TweenTestHost host;
    std::vector<std::string> journal;
    std::map<std::string, std::vector<float>> values;
    std::map<std::string, uint64_t> lastFrame;
};

}  // namespace

// --- Passes ---------------------------------------------------------------------------------

TEST_F(SequenceTest, NewSequencePlaysEachMemberOnceInOrder) {
    auto sequence = Sequence::Create({Member("A"), Member("B", 1.0f, 2.0f)});
    EXPECT_EQ(sequence->Count(), 2);
    EXPECT_EQ(sequence->RepeatCount(), 1);
    auto counts = Count(*sequence);
    sequence->Start();
    RunOut();
    EXPECT_EQ(journal, (std::vector<std::string>{"A>", "B>"}));
    // The start value is never written: from 0 to 1 in two steps of 0.25 s out of 0.5 s gives 0.5
    // and 1. B goes from 1 to 2 and so gives 1.5 and 2.
    EXPECT_EQ(values["A"], (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(values["B"], (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(counts->start, 1);
    EXPECT_EQ(counts->complete, 1);
    EXPECT_EQ(counts->finish, 1);
    EXPECT_EQ(host.RunningRoutines(), 0) << "the sequence's routine has ended";
}

TEST_F(SequenceTest, NextMemberStartsInTheFrameItsPredecessorEnds) {
    auto a = Member("A");
    uint64_t aEnded = 0;
    a->OnTerminate([&](Interpolable&) { aEnded = Host::Time::FrameCount(); });
    std::vector<uint64_t> bFrames;
    auto b = host.To<float>(0.0f, 1.0f, 0.5f, [&](float) { bFrames.push_back(Host::Time::FrameCount()); });
    auto sequence = Sequence::Create({a, b});
    sequence->Start();
    RunOut();
    // Both asserts guard the comparison: a zero means that A never ended, and calling front() on
    // an empty vector is undefined.
    ASSERT_NE(aEnded, 0u);
    ASSERT_FALSE(bFrames.empty());
    // A sequence that let one more frame go by before starting B would give aEnded + 2 here.
    EXPECT_EQ(bFrames.front(), aEnded + 1) << "B's start-delay frame is the one after A ended";
}

TEST_F(SequenceTest, RepeatZeroStartsAndFinishesWithoutPlayingAnyMember) {
    auto sequence = Sequence::Create({Member("A")});
    auto counts = Count(*sequence);
    // With no passes to play, the start and finish callbacks still run as a pair, but the complete
    // callback, which belongs to a pass, does not.
    sequence->SetRepeat(0, LoopTypes::Restart).Start();
    RunOut(5);
    EXPECT_EQ(counts->start, 1);
    EXPECT_EQ(counts->finish, 1);
    EXPECT_EQ(counts->complete, 0);
    EXPECT_EQ(host.started, 0);
}

TEST_F(SequenceTest, ReversePassesPlayTheMembersBackwardsWithTheirEndsSwapped) {
    auto sequence = Sequence::Create({Member("A", 0.0f, 1.0f), Member("B", 1.0f, 2.0f)});
    auto counts = Count(*sequence);
    sequence->SetRepeat(2, LoopTypes::Reverse).Start();
    RunOut();
    // The second pass walks the list from its end. B then runs from 2 to 1 (1.5, 1) before A runs
    // from 1 to 0 (0.5, 0), each appended after the values of the first pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"A>", "B>", "B>", "A>"}));
    EXPECT_EQ(values["A"], (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(values["B"], (std::vector<float>{1.5f, 2.0f, 1.5f, 1.0f}));
    // Complete counts passes and finish counts whole runs, hence two against one.
    EXPECT_EQ(counts->complete, 2);
    EXPECT_EQ(counts->finish, 1);
}

TEST_F(SequenceTest, RestartPassesReplayTheSameMembers) {
    auto a = Member("A");
    auto sequence = Sequence::Create({a});
    sequence->SetRepeat(3, LoopTypes::Restart).Start();
    RunOut();
    EXPECT_EQ(journal, (std::vector<std::string>{"A>", "A>", "A>"}));
    // Each pass begins again from 0, unlike a reverse pass, so the pair 0.5, 1 simply repeats
    // three times.
    EXPECT_EQ(values["A"], (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
}

TEST_F(SequenceTest, MembersStayOutOfTheirPoolUntilTheSequenceLetsThemGo) {
    auto a = Member("A");
    auto sequence = Sequence::Create({a});
    auto counts = Count(*sequence);
    sequence->SetRepeat(2, LoopTypes::Restart).SetRepeatInterval(1.0f).Start();
    // Stops in the frame where A ends, or after ten frames at most. The assert that follows
    // confirms that the first pass is closed and the second has yet to begin.
    engine.StepUntil([&] { return a->IsTerminated(); }, kDt, 10);  // the repeat interval runs now
    ASSERT_EQ(counts->complete, 1);

    // A tween asked for between the passes must not be A, which the second pass starts again.
    std::vector<uint64_t> frames;
    // Two seconds are eight steps, long enough for this tween to be still running when the second
    // pass starts A after the one-second interval. An object shared by both would then be driven
    // twice.
    auto other = host.To<float>(0.0f, 1.0f, 2.0f, [&](float) { frames.push_back(Host::Time::FrameCount()); });
    EXPECT_NE(other, a);
    other->Start();
    RunOut(12);
    EXPECT_EQ(journal, (std::vector<std::string>{"A>", "A>"}));
    EXPECT_EQ(counts->finish, 1);
    // Frame numbers are recorded in rising order, so two updates in one frame would be equal
    // neighbours. Finding none returns end().
    EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end())
        << "one driver, one value a frame";
    EXPECT_EQ(values["A"], (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f}));

    // Let go when the routine ends (a frame after the finish callback): back in its pool.
    RunOut(2);
    // Bound by reference so that the later checks on B see the pool as it is at that moment, not
    // as it was when A came back.
    const auto& availables = host.manager.PoolOf<float>()->Availables();
    EXPECT_NE(std::find(availables.begin(), availables.end(), a), availables.end());

    // The same when the routine is stopped, and a member dropped from the list is let go at once.
    auto b = Member("B");
    auto c = Member("C");
    auto stopped = Sequence::Create({b, c});
    stopped->Start();
    engine.StepUntil([&] { return b->IsTerminated(); }, kDt, 10);
    // B has ended but the sequence still has C to play, so B must not be on offer yet. Stopping
    // the routines has to release it even though the sequence never reached its end.
    EXPECT_EQ(std::find(availables.begin(), availables.end(), b), availables.end());
    host.StopAll();
    EXPECT_NE(std::find(availables.begin(), availables.end(), b), availables.end());
}

TEST_F(SequenceTest, EmptySequenceRunsEachPassAtOnce) {
    auto sequence = Sequence::Create();
    auto counts = Count(*sequence);
    sequence->SetRepeat(3, LoopTypes::Reverse).Start();
    RunOut(6);
    EXPECT_EQ(counts->complete, 3);
    EXPECT_EQ(counts->finish, 1);
    // With no member to wait for, a pass closes without a single update callback, so only complete
    // and finish are counted.
    EXPECT_EQ(counts->update, 0);
}

TEST_F(SequenceTest, WaitsAreInScaledGameTime) {
    auto sequence = Sequence::Create({Member("A")});
    auto counts = Count(*sequence);
    sequence->SetStartDelay(1.0f).SetRepeat(2, LoopTypes::Restart).SetRepeatInterval(1.0f);
    // At scale 0 the engine still steps frames, but no game time passes. A wait that counted
    // frames or real time would run out during the twenty frames below.
    Host::Time::SetTimeScale(0.0f);
    sequence->Start();
    RunOut(20);
    EXPECT_EQ(counts->start, 0) << "no game time has passed";
    Host::Time::SetTimeScale(1.0f);
    // Four frames of 0.25 s make up exactly the one-second start delay.
    RunOut(4);
    EXPECT_EQ(counts->start, 1);
    RunOut(6);  // the first pass is over and its interval is running
    EXPECT_EQ(counts->complete, 1);
    Host::Time::SetTimeScale(0.0f);
    RunOut(20);
    // One journal entry after twenty frozen frames shows that the repeat interval is held by the
    // time scale just as the start delay was.
    EXPECT_EQ(journal.size(), 1u);
    Host::Time::SetTimeScale(1.0f);
    RunOut(20);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(counts->finish, 1);
}

TEST_F(SequenceTest, RepeatBelowMinusOneRepeatsForever) {
    auto sequence = Sequence::Create({Member("A")});
    sequence->SetRepeat(-9, LoopTypes::Restart).SetRepeatInterval(-1.0f).SetStartDelay(-1.0f);
    // Any count below -1 is stored as -1, the endless value, and negative waits are stored as 0,
    // so the getters return the limited values and not the arguments.
    EXPECT_EQ(sequence->RepeatCount(), -1);
    EXPECT_EQ(sequence->RepeatInterval(), 0.0f);
    EXPECT_EQ(sequence->StartDelay(), 0.0f);
    auto counts = Count(*sequence);
    sequence->Start();
    RunOut(200);
    // A loose bound: 200 frames allow more than 20 passes as long as a pass takes under ten
    // frames. The finish callback must stay silent, since there is no last pass.
    EXPECT_GT(counts->complete, 20);
    EXPECT_EQ(counts->finish, 0);
}

// --- Removals during a run ------------------------------------------------------------------

TEST_F(SequenceTest, RemovalsApplyWhenThePlayingMemberFinishes) {
    struct Case {
        const char* name;
        std::function<void(Sequence&, const std::vector<InterpolablePtr>&)> remove;
        std::vector<std::string> played;
        int countAfter;
    };
    // A removal only marks the member. When the playing member ends, the marked ones leave the
    // list and the index then moves on by one. Removing A from A, B, C leaves B at 0 while the
    // index goes to 1, so C plays and B is skipped. Removing A and B leaves C at 0, and index 1 is
    // already past the end. Removing B or C shifts nothing at or before the index, so the rest
    // play in order.
    const Case cases[] = {
        {"the playing member, by item", [](Sequence& s, auto& m) { s.Remove(m[0]); }, {"A>", "C>"}, 2},
        {"the playing member, by index", [](Sequence& s, auto&) { s.Remove(0); }, {"A>", "C>"}, 2},
        {"a later member", [](Sequence& s, auto& m) { s.Remove(m[2]); }, {"A>", "B>"}, 2},
        {"the next member, by SetAt with nothing",
         [](Sequence& s, auto&) { s.SetAt(1, nullptr); },
         {"A>", "C>"},
         2},
        {"two members",
         [](Sequence& s, auto& m) {
             s.Remove(m[0]);
             s.Remove(m[1]);
         },
         {"A>"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal belongs to the fixture and is shared by all the cases, so entries of the
        // previous case must go first.
        journal.clear();
        std::vector<InterpolablePtr> members{Member("A"), Member("B"), Member("C")};
        auto sequence = Sequence::Create(members);
        sequence->Start();
        RunOut(3);  // A is playing
        // The expected orders hold only if A is the playing member at the moment of removal, so
        // the case stops here when that is not so.
        ASSERT_EQ(journal, std::vector<std::string>{"A>"});
        c.remove(*sequence, members);
        EXPECT_EQ(sequence->Count(), 3) << "marked only";
        RunOut();
        EXPECT_EQ(journal, c.played);
        EXPECT_EQ(sequence->Count(), c.countAfter);
    }
}

TEST_F(SequenceTest, RemovalsBeforeARunWaitForTheFirstMemberToFinish) {
    std::vector<InterpolablePtr> members{Member("A"), Member("B")};
    auto sequence = Sequence::Create(members);
    // Starting does not apply the mark. A plays at index 0 and leaves at its end, B drops to 0,
    // and the index moves to 1, which equals the new count, so B is never played.
    sequence->Remove(members[0]);
    sequence->Start();
    RunOut();
    EXPECT_EQ(journal, std::vector<std::string>{"A>"}) << "A plays, then leaves and B moves under the index";
}

// --- Stopping -------------------------------------------------------------------------------

TEST_F(SequenceTest, TerminateClosesThePassAndLetsThePlayingMemberRunOn) {
    auto a = Member("A");
    auto sequence = Sequence::Create({a, Member("B")});
    auto counts = Count(*sequence);
    sequence->SetRepeat(3, LoopTypes::Restart).Start();
    RunOut(3);
    // Ends the sequence but not the tween: A still reaches its end value, B is never started, and
    // the open pass counts as complete although two more were asked for.
    sequence->Terminate();
    RunOut();
    EXPECT_EQ(journal, std::vector<std::string>{"A>"});
    EXPECT_EQ(values["A"].back(), 1.0f);
    EXPECT_TRUE(a->IsTerminated());
    EXPECT_EQ(counts->complete, 1);
    EXPECT_EQ(counts->finish, 1);

    // Never undone: a new start goes from its start callback straight to its finish callback.
    journal.clear();
    sequence->Start();
    RunOut(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(counts->start, 2);
    EXPECT_EQ(counts->finish, 2);
}

TEST_F(SequenceTest, MemberThatCannotStartHoldsTheSequence) {
    Host::LogCapture capture;
    auto stuck = Member("Stuck");
    stuck->SetEase(EaseTypes::Custom);  // no curve: refuses to start
    // The sequence waits for its current member to end. One that never starts never ends, so B is
    // not reached and the pass stays open.
    auto sequence = Sequence::Create({stuck, Member("B")});
    auto counts = Count(*sequence);
    sequence->Start();
    RunOut(20);
    EXPECT_TRUE(journal.empty());
    // Twenty frames were stepped; the bound leaves two for the sequence to get going.
    EXPECT_GE(counts->update, 18) << "the update callback every frame";
    EXPECT_EQ(counts->complete, 0);
}

TEST_F(SequenceTest, StoppingTheHostsRoutinesEndsTheSequenceSilently) {
    auto sequence = Sequence::Create({Member("A"), Member("B")});
    auto counts = Count(*sequence);
    sequence->Start();
    RunOut(3);
    // Unlike Terminate, this cuts the routine off where it stands, so neither the complete nor the
    // finish callback runs.
    host.StopAll();
    RunOut();
    EXPECT_EQ(journal, std::vector<std::string>{"A>"});
    EXPECT_EQ(counts->complete, 0);
    EXPECT_EQ(counts->finish, 0);
}

TEST_F(SequenceTest, OnlyASharedSequenceCanStart) {
    Host::LogCapture capture;
    // A plain local has no shared_ptr owner. Start then logs an error and plays nothing, so
    // sequences are to be made with Create.
    Sequence loose;
    loose.Add(Member("A"));
    loose.Start();
    RunOut(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "std::shared_ptr"));
}

// --- Member operations ----------------------------------------------------------------------

TEST_F(SequenceTest, IndexOperationsOutOfRangeChangeNothing) {
    // The mode is set through a static call and not through the fixture, so the last line of the
    // test puts it back for the tests that follow.
    Host::Application::SetMode(Host::ApplicationMode::EditorPlaying);  // the framework logger writes
    Host::LogCapture capture;
    auto a = Member("A");
    auto b = Member("B");
    auto sequence = Sequence::Create({a, b});
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The valid indices are 0 and 1. Insert takes the same range as the others, so it cannot
    // append at index 2; Add does that.
    const Case cases[] = {
        {"GetAt(-1)", [&] { (void)sequence->GetAt(-1); }},
        {"GetAt(2)", [&] { (void)sequence->GetAt(2); }},
        {"SetAt(2)", [&] { sequence->SetAt(2, Member("X")); }},
        {"Insert(2), the end", [&] { sequence->Insert(2, Member("X")); }},
        {"Insert(-1)", [&] { sequence->Insert(-1, Member("X")); }},
        {"Remove(5)", [&] { sequence->Remove(5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        capture.Clear();
        try {
            c.call();
            ADD_FAILURE() << "no std::out_of_range";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(std::string(e.what()).find("out of range") != std::string::npos) << e.what();
        }
        EXPECT_EQ(sequence->Count(), 2);
        EXPECT_EQ(sequence->GetAt(0), a);
        EXPECT_EQ(sequence->GetAt(1), b);
    }
    // Running the sequence afterwards shows what the count cannot: a removal marked by mistake
    // would only take effect once a member had ended.
    sequence->Start();
    RunOut();
    EXPECT_EQ(journal, (std::vector<std::string>{"A>", "B>"})) << "nothing was marked for removal either";
    Host::Application::SetMode(Host::ApplicationMode::Player);
}

TEST_F(SequenceTest, InsertSetAtAndOrderOperations) {
    auto a = Member("A");
    auto b = Member("B");
    auto c = Member("C");
    auto sequence = Sequence::Create({a, c});
    // Traced through: A, C becomes A, B, C; Shift moves the first member to the back, giving B, C,
    // A; Reverse gives A, C, B; and SetAt replaces B with D.
    sequence->Insert(1, b);
    EXPECT_EQ(sequence->GetAt(1), b);
    sequence->Shift();
    EXPECT_EQ(sequence->GetAt(0), b);
    EXPECT_EQ(sequence->GetAt(2), a);
    sequence->Reverse();
    EXPECT_EQ(sequence->GetAt(0), a);
    EXPECT_EQ(sequence->GetAt(2), b);
    auto d = Member("D");
    sequence->SetAt(2, d);
    EXPECT_EQ(sequence->GetAt(2), d);

    Host::Random::SetSeed(7);
    sequence->Shuffle();
    std::vector<InterpolablePtr> shuffled;
    for (int i = 0; i < sequence->Count(); ++i) shuffled.push_back(sequence->GetAt(i));
    // Sorting both lists by pointer takes the order out of the comparison, so a lost or doubled
    // member shows up whatever the shuffle did.
    std::vector<InterpolablePtr> sorted = shuffled, expected{a, c, d};
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected) << "a permutation of the same members";
    // The same seed gives the same order.
    auto again = Sequence::Create({a, c, d});
    Host::Random::SetSeed(7);
    again->Shuffle();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(again->GetAt(i), shuffled[static_cast<size_t>(i)]);

    // Each step swaps member i with one drawn from i (included) to the count (excluded), from the
    // host's generator; so the seed fixes the order, and over many seeds every member leads.
    std::vector<InterpolablePtr> five{Member("P"), Member("Q"), Member("R"), Member("S"), Member("T")};
    std::set<InterpolablePtr> leaders;
    int unchanged = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<InterpolablePtr> expected = five;
        Host::Random::SetSeed(seed);
        for (int i = 0; i < 5; ++i)
            std::swap(expected[static_cast<size_t>(i)],
                      expected[static_cast<size_t>(Host::Random::Range(i, 5))]);
        auto shuffledFive = Sequence::Create(five);
        // Working out the expected order has used up draws, so the generator is seeded again to
        // give Shuffle the same numbers.
        Host::Random::SetSeed(seed);
        shuffledFive->Shuffle();
        std::vector<InterpolablePtr> got;
        for (int i = 0; i < 5; ++i) got.push_back(shuffledFive->GetAt(i));
        EXPECT_EQ(got, expected);
        leaders.insert(got[0]);
        unchanged += got == five ? 1 : 0;
    }
    EXPECT_EQ(leaders.size(), 5u);
    // Five members have 120 orders, so 60 seeds should leave the list as it was about once or not
    // at all. Ten or more would mean a shuffle that hardly moves anything.
    EXPECT_LT(unchanged, 10) << "one order in 120";

    Host::LogCapture capture;
    auto empty = Sequence::Create();
    // Shift has no first member to move here and must leave the list empty without failing.
    empty->Shift();
    EXPECT_EQ(empty->Count(), 0);
}
