// AnimSequence: playing a timeline (same-frame start, own delays and durations), the end action on real
// time, stop and replay, failures of single animations, the editor preview, and copies.

#include <gtest/gtest.h>

#include <memory>

#include "animation/anim_sequence.h"
#include "animation/animation_test_scene.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/render/sprite_renderer.h"

using namespace OrvaneEngine::Interpolations;
using Host::Vector3;

namespace {

// The sequence is held apart from the panel it animates, so a test can destroy one while the other
// lives on.
class AnimSequenceTest : public AnimationTest::AnimationScene {
protected:
    // A panel with a sequence "Open": a scale over (0, 0.5) and a fade over (0.25, 1.0); timeline 1 s.
    void SetUp() override {
        // The base scene comes first, since the panel is created in it.
        AnimationScene::SetUp();
        panel = Panel("Panel");
        sequence = std::make_unique<AnimSequence>(panel->GetTransform());
        sequence->SetName("Open").SetDuration(1.0f);
        Anim& scale = sequence->AddAnimation(AnimationTypes::Scale);
        scale.SetVector3Value({Vector3(0, 0, 0), Vector3(1, 1, 1)});
        // The pair holds a start and an end on the timeline, not a delay and a length: the fade's
        // (0.25, 1.0) below waits 0.25 s and then runs for 0.75 s.
        scale.time = {0.0f, 0.5f};
        Anim& fade = sequence->AddAnimation(AnimationTypes::Fade);
        fade.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
        fade.SetFloatValue({0.0f, 1.0f});
        fade.time = {0.25f, 1.0f};
    }
    [[nodiscard]] float Scale() const { return panel->GetTransform()->LocalScale().x; }
    [[nodiscard]] float Alpha() const { return panel->GetComponent<Host::CanvasGroup>()->Alpha(); }
    // There is no range check, so the index must exist: 0 is the scale, 1 the fade, and a test's
    // own additions start at 2.
    Anim& At(std::size_t index) { return *sequence->Animations()[index]; }

    Host::GameObject* panel = nullptr;
    std::unique_ptr<AnimSequence> sequence;
};

}  // namespace

TEST_F(AnimSequenceTest, NewAnimationsTargetTheSequencesObjectOverTheWholeTimeline) {
    EXPECT_EQ(At(0).Transform(), panel->GetTransform());
    AnimSequence other(panel->GetTransform());
    // Set before the animation is added, so that the new range can be checked against the whole
    // timeline, 0 to 2.5.
    other.SetDuration(2.5f);
    const Anim& added = other.AddAnimation(AnimationTypes::Rotation);
    EXPECT_EQ(added.time, (OrvaneEngine::MinMax{0.0f, 2.5f}));
    EXPECT_TRUE(other.HasAnimation(AnimationTypes::Rotation));
    EXPECT_FALSE(other.HasAnimation(AnimationTypes::Fade));
    // The list holds one entry here. If this call removed anything, the list would already be
    // empty before the valid removal that follows.
    other.RemoveAnimationAt(3);  // out of range: nothing
    other.RemoveAnimationAt(0);
    EXPECT_TRUE(other.Animations().empty());
}

TEST_F(AnimSequenceTest, PlaysEveryAnimationAtOnceWithItsOwnDelayAndDurationThenHidesTheObject) {
    sequence->Start(true, true);
    EXPECT_TRUE(sequence->IsPlaying());
    EXPECT_TRUE(At(0).IsPlaying());
    EXPECT_TRUE(At(1).IsPlaying()) << "started in the same frame, waiting for its delay";
    EXPECT_FALSE(sequence->m_isStopped);

    // At 0.2 s the scale is 40 % through its 0.5 s, while the fade has 0.05 s of delay left.
    Seconds(0.2f);
    EXPECT_GT(Scale(), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the fade waits for its 0.25 s";
    Seconds(0.4f);  // 0.6 s
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(At(0).IsPlaying());
    // At 0.6 s the fade has run 0.35 s of its 0.75 s, about 47 %, hence the wide band around the
    // middle.
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 0.8f);
    EXPECT_TRUE(panel->ActiveSelf());
    Seconds(0.5f);  // 1.1 s: the end action has run
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(sequence->m_isStopped);
}

TEST_F(AnimSequenceTest, TheEndActionCountsRealTimeEvenWhenTheGameIsPaused) {
    // Reaches past the 1 s timeline, so the end action cannot be waiting for the last animation to
    // finish.
    At(1).time = {0.0f, 3.0f};  // longer than the timeline
    Host::Time::SetTimeScale(0.0f);
    sequence->Start(true, true);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "animations hold while the game is paused";
    EXPECT_FALSE(panel->ActiveSelf()) << "but the timeline ends on schedule";
    // The time scale is global and is put back here. The checks above use EXPECT, not ASSERT, so
    // this line runs even when one of them fails.
    Host::Time::SetTimeScale(1.0f);
}

TEST_F(AnimSequenceTest, WithoutDisableAtEndTheObjectStaysShown) {
    // Only the hiding is switched off; the end action still runs and sets m_isStopped.
    sequence->SetDisableAtEnd(false);
    sequence->Start(false, false);
    Seconds(1.2f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(sequence->m_isStopped);
}

TEST_F(AnimSequenceTest, StopEndsTheRunIncludingAnimationsStillInTheirDelayAndCancelsTheEnd) {
    sequence->Start(true, true);
    // At 0.1 s the scale is moving, the fade is still in its 0.25 s delay and the end action is
    // pending, so Stop has to deal with all three.
    Seconds(0.1f);
    sequence->Stop();
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_TRUE(sequence->m_isStopped);
    // Stopped midway, the scale has no round value to compare with, so the value itself is kept
    // and must not change over a wait longer than the whole timeline.
    const float scaleAtStop = Scale();
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Scale(), scaleAtStop);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the delayed fade never started";
    EXPECT_TRUE(panel->ActiveSelf()) << "a stopped sequence does not hide its object";
}

TEST_F(AnimSequenceTest, ReplayRestartsTheTimelineAndOnlyTheLatestEndActs) {
    sequence->Start(true, true);
    // The first run would end at 1.0 s. The replay at 0.6 s moves the end to 1.6 s, so the checks
    // at about 1.1 s and 1.7 s fall on either side of the new end and after the old one.
    Seconds(0.6f);
    sequence->Start(true, true);
    Frames(engine, 1);
    EXPECT_LT(Scale(), 0.2f) << "the scale began again at its from value";
    Seconds(0.45f);  // 1.1 s: the first run's end is called off
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(sequence->m_isStopped);
    Seconds(0.6f);  // 1.7 s: 1 s after the replay
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(sequence->m_isStopped);
}

TEST_F(AnimSequenceTest, StopCallsOffAPendingEndAfterTheAnimationsAreDone) {
    // With the fade cut to 0.3 s, both animations are over by 0.5 s while the end action is still
    // due at 1.0 s. Stop is called in that gap.
    At(1).time = {0.0f, 0.3f};
    sequence->Start(true, true);
    Seconds(0.6f);
    // If something were still playing, Stop would set the flag and the check on it below would
    // test another case.
    ASSERT_FALSE(sequence->IsPlaying());
    sequence->Stop();
    EXPECT_FALSE(sequence->m_isStopped) << "nothing played, so the flag stays";
    // Reaches 1.2 s, past the moment at which the end action would have hidden the panel.
    Seconds(0.6f);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(AnimSequenceTest, AnEmptySequenceDoesNothing) {
    AnimSequence empty(panel->GetTransform());
    empty.SetDuration(0.1f);
    empty.Start(true, true);
    // Three times the duration: had an end action been scheduled, it would have hidden the panel
    // by now.
    Seconds(0.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(empty.m_isStopped) << "never started, never ended";
}

TEST_F(AnimSequenceTest, AnAnimationThatCannotStartIsReportedAndTheOthersPlay) {
    // The fixture already holds entries 0 and 1, so this one gets the index 2 that the expected
    // message names.
    Anim& broken = sequence->AddAnimation(AnimationTypes::Color);
    broken.SetAnimatableComponent(AnimatableComponents::SpriteRenderer);  // the panel has no sprite
    Host::LogCapture log;
    sequence->Start(true, true);
    EXPECT_EQ(log.Messages(Host::LogLevel::Error),
              std::vector<std::string>{"The animation at the index 2 of the sequence Open is not valid"});
    // Checked with ASSERT because the next line reads entry 0, which must exist.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].contextName, "Panel");
    EXPECT_TRUE(At(0).IsPlaying());
    Seconds(1.1f);
    EXPECT_FALSE(panel->ActiveSelf()) << "the end action is still scheduled";
}

TEST_F(AnimSequenceTest, ResetPutsEveryAnimationBackToItsFromValue) {
    sequence->Start(true, true);
    Seconds(1.2f);
    // Makes sure the run has left the from values, or the checks after Reset would prove nothing.
    // The end action has also hidden the panel by now, so Reset is tested on an inactive object.
    ASSERT_FLOAT_EQ(Alpha(), 1.0f);
    sequence->Reset();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(AnimSequenceTest, EditorPreviewRestoresValuesAndSchedulesNoEnd) {
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    // A scale of 2 and an alpha of 0.5 differ from both ends of the animations, so the values
    // checked at the end can only be the restored ones.
    panel->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
    panel->GetComponent<Host::CanvasGroup>()->SetAlpha(0.5f);
    sequence->Start(true, true);
    // 15 steps of 0.1 s take the editor clock to 1.5 s, past the timeline. The game clock then
    // runs as long, so that a wrongly scheduled end action would show.
    for (int i = 0; i < 15; ++i) OrvaneEngine::Orvane::StepEditor(0.1f);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(AnimSequenceTest, IsValidAnimationAtGivesOrphansTheSequencesObject) {
    // The check below is not a pure query: it hands the sequence's transform to an animation that
    // has none and then judges it.
    At(0).SetTransform(nullptr);
    At(0).SetAnimatableComponent(AnimatableComponents::Transform);
    EXPECT_TRUE(sequence->IsValidAnimationAt(0));
    EXPECT_EQ(At(0).Transform(), panel->GetTransform());
    EXPECT_TRUE(sequence->IsValidAnimationAt(1));
    // Two animations make 0 and 1 the valid indexes; 2 and -1 must be answered with false, not
    // looked up.
    EXPECT_FALSE(sequence->IsValidAnimationAt(2));
    EXPECT_FALSE(sequence->IsValidAnimationAt(-1));
}

TEST_F(AnimSequenceTest, SetAsRetargetsOwnAnimationsAndKeepsForeignTargets) {
    auto* elsewhere = Host::GameObject::Create("Elsewhere");
    // The third animation points at an object other than the panel. SetAs must leave that target
    // alone and move only those that pointed at the source's own transform.
    Anim& foreign = sequence->AddAnimation(AnimationTypes::Translation);
    foreign.SetTransform(elsewhere->GetTransform());
    foreign.SetVector3Value({Vector3(1, 0, 0), Vector3(2, 0, 0)});
    sequence->m_draggedFilePath = "Assets/open.zulseq";

    auto* twin = Panel("Twin");
    AnimSequence copy(twin->GetTransform());
    copy.SetAs(*sequence);
    EXPECT_EQ(copy.Name(), "Open");
    EXPECT_FLOAT_EQ(copy.Duration(), 1.0f);
    EXPECT_EQ(copy.m_draggedFilePath, "Assets/open.zulseq");
    ASSERT_EQ(copy.Animations().size(), 3u);
    EXPECT_EQ(copy.Animations()[0]->Transform(), twin->GetTransform());
    EXPECT_EQ(copy.Animations()[1]->Transform(), twin->GetTransform());
    EXPECT_EQ(copy.Animations()[1]->FloatValue(), (FloatValue{0.0f, 1.0f}));
    EXPECT_EQ(copy.Animations()[2]->Transform(), elsewhere->GetTransform());
    EXPECT_TRUE(AnimSequence::CanMultiEdit(copy, *sequence));
    // Two against three animations fails on the count. Adding a Scale brings the count back to
    // three, but the last types then differ, Scale against Translation.
    copy.RemoveAnimationAt(2);
    EXPECT_FALSE(AnimSequence::CanMultiEdit(copy, *sequence));
    copy.AddAnimation(AnimationTypes::Scale);
    EXPECT_FALSE(AnimSequence::CanMultiEdit(copy, *sequence)) << "same count, another type";

    // Assigning to itself must not clear the list before reading from it; the three entries have
    // to survive.
    copy.SetAs(copy);  // onto itself: unchanged
    EXPECT_EQ(copy.Animations().size(), 3u);
}

TEST_F(AnimSequenceTest, ACopyIsDeepAndASequenceDestroyedBeforeItsEndIsSafe) {
    AnimSequence copy(*sequence);
    ASSERT_EQ(copy.Animations().size(), 2u);
    EXPECT_NE(copy.Animations()[0].get(), sequence->Animations()[0].get());
    // Changes only the copy; the original's end must still be 0.5, which different pointers alone
    // would not prove.
    copy.Animations()[0]->time = {0.0f, 0.1f};
    EXPECT_FLOAT_EQ(At(0).time.max, 0.5f);

    sequence->Start(true, true);
    Seconds(0.2f);
    // Destroyed at 0.2 s with the end due at 1.0 s. The wait runs to 1.2 s, and the panel staying
    // active shows that the end action did nothing.
    sequence.reset();  // its end action is still pending
    Seconds(1.0f);
    EXPECT_TRUE(panel->ActiveSelf());
}
