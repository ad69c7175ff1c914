// Sequencer: playing by name (stopping the others first), unknown names, play on start, the panel
// open/close pattern of the game, copies of the component and the editing operations by name.

#include <gtest/gtest.h>

#include "animation/animation_test_scene.h"
#include "animation/sequencer.h"
#include "host/core/log.h"

using namespace OrvaneEngine::Interpolations;
using Host::Vector3;

namespace {

// One inactive panel with two sequences, where "Open" leaves it shown and "Close" hides it. The
// tests depend on the gap between the end of Close's animation at 0.3 seconds and the end of its
// timeline at 0.5.
class SequencerTest : public AnimationTest::AnimationScene {
protected:
    // A panel that opens (scale up, fade in; stays shown) and closes (scale down; hidden at the end).
    void SetUp() override {
        AnimationScene::SetUp();
        panel = Panel("EndPanel");
        sequencer = panel->AddComponent<Sequencer>();
        // The last argument turns off hiding at the end. "Close" below omits it and gets the
        // default, which hides the object.
        AnimSequence& open = sequencer->AddSequence("Open", 0.5f, false);
        // No time is set for this animation or the fade: a new animation ends with its sequence,
        // here at 0.5 seconds.
        Anim& grow = open.AddAnimation(AnimationTypes::Scale);
        grow.SetVector3Value({Vector3(0, 0, 0), Vector3(1, 1, 1)});
        Anim& show = open.AddAnimation(AnimationTypes::Fade);
        show.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
        show.SetFloatValue({0.0f, 1.0f});
        AnimSequence& close = sequencer->AddSequence("Close", 0.5f);
        Anim& shrink = close.AddAnimation(AnimationTypes::Scale);
        shrink.SetVector3Value({Vector3(1, 1, 1), Vector3(0, 0, 0)});
        // Ends 0.2 seconds before the timeline does, which gives the tests a moment when the
        // animation is over but the hide is still to come.
        shrink.time = {0.0f, 0.3f};
        // The tests start from a hidden panel, so playing a sequence must activate it first.
        panel->SetActive(false);
    }
    // One axis is enough, because the sequences scale all three alike.
    [[nodiscard]] float Scale() const { return panel->GetTransform()->LocalScale().x; }
    // Needs a CanvasGroup on the panel, as the result of GetComponent is used without a check.
    [[nodiscard]] float Alpha() const { return panel->GetComponent<Host::CanvasGroup>()->Alpha(); }

    Host::GameObject* panel = nullptr;
    Sequencer* sequencer = nullptr;
};

}  // namespace

TEST_F(SequencerTest, OpenShowsThePanelAndCloseHidesItAtTheEndOfItsTimeline) {
    sequencer->PlaySequenceWithName("Open");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(sequencer->IsPlaying());
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(panel->ActiveSelf()) << "Open does not hide at its end";
    EXPECT_FALSE(sequencer->IsPlaying());

    sequencer->PlaySequenceWithName("Close");
    // 0.4 seconds lies between the end of the shrink at 0.3 and the end of the timeline at 0.5.
    // The next step brings the total to 0.6, past the hide.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(panel->ActiveSelf()) << "the animation is over, the timeline is not";
    Seconds(0.2f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SequencerTest, PlayingStopsEveryOtherSequenceFirst) {
    sequencer->PlaySequenceWithName("Open");
    Seconds(0.1f);
    // The pointer stays in use after "Close" is played: stopping a sequence does not remove it
    // from the sequencer.
    AnimSequence* open = sequencer->SequenceWithName("Open");
    ASSERT_TRUE(open->IsPlaying());
    sequencer->PlaySequenceWithName("Close");
    EXPECT_FALSE(open->IsPlaying());
    EXPECT_TRUE(open->m_isStopped);
    // Open was stopped about a fifth of the way through its fade, so a fade that kept running
    // would visibly change this value.
    const float alphaAtClose = Alpha();
    // Longer than either timeline, so a leftover fade would have finished by now and Close has had
    // time to hide the panel.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(Alpha(), alphaAtClose) << "the fade of Open stopped where it was";
    EXPECT_FALSE(panel->ActiveSelf());
}

// Close, then Open again before Close's timeline is over: Close's end must not hide the reopened panel.
TEST_F(SequencerTest, ReopeningBeforeTheCloseTimelineEndsKeepsThePanelShown) {
    sequencer->PlaySequenceWithName("Close");
    Seconds(0.35f);  // the shrink is done, the end action is pending
    sequencer->PlaySequenceWithName("Open");
    // Now 0.65 seconds after Close began, so its end at 0.5 has passed. Playing Open must have
    // cancelled that pending action, not just the animation.
    Seconds(0.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    // Open has run for 0.8 seconds, beyond its own end as well.
    Seconds(0.5f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SequencerTest, AnUnknownNameIsReportedAndLeavesRunningSequencesRunning) {
    sequencer->PlaySequenceWithName("Open");
    Host::LogCapture log;
    // The name has to be looked up before the other sequences are stopped, or a misspelt name
    // would end the running one.
    sequencer->PlaySequenceWithName("Opne");
    sequencer->StopSequenceWithName("Nope");
    // Compares the complete list, so each failed call logs exactly one message, at Info level and
    // not as an error.
    EXPECT_EQ(log.Messages(Host::LogLevel::Info),
              (std::vector<std::string>{"There is no AnimSequence identified by 'Opne' in the sequencer",
                                        "There is no AnimSequence identified by 'Nope' in the sequencer"}));
    EXPECT_EQ(log.Entries()[0].contextName, "EndPanel");
    EXPECT_TRUE(sequencer->IsPlaying());
    EXPECT_FALSE(sequencer->IsValidAnimAtIndexInSequence("Nope", 0));
    EXPECT_EQ(log.Entries().size(), 2u) << "IsValidAnimAtIndexInSequence answers silently";
}

TEST_F(SequencerTest, StopAllSequencesStopsTheRunAndItsEnd) {
    sequencer->PlaySequenceWithName("Close");
    Seconds(0.1f);
    sequencer->StopAllSequences();
    EXPECT_FALSE(sequencer->IsPlaying());
    // 0.7 seconds in total, well past the 0.5 at which Close would have hidden the panel.
    Seconds(0.6f);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(SequencerTest, PlayOnStartPlaysTheChosenSequenceAtTheFirstFrame) {
    panel->SetActive(true);
    auto* other = Panel("Intro");
    auto* intro = other->AddComponent<Sequencer>();
    intro->m_playOnStart = true;
    intro->m_sequenceToPlay = "Open";
    intro->AddSequence("Open", 0.2f)
        .AddAnimation(AnimationTypes::Scale)
        .SetVector3Value({Vector3(0, 0, 0), Vector3(2, 2, 2)});
    // Adding the component and its sequence starts nothing yet; playing waits for the first frame,
    // which the next step runs.
    EXPECT_FALSE(intro->IsPlaying());
    Seconds(0.1f);
    EXPECT_TRUE(intro->IsPlaying());
    // 0.4 seconds in total against a timeline of 0.2, so the scale has reached 2 and the default
    // hide has taken effect.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(other->GetTransform()->LocalScale().x, 2.0f);
    EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(SequencerTest, PlayedAnimationsTakeTheSequencersHideAndPauseFlags) {
    // Set before playing, because the flags are handed down when a sequence is played: to each
    // animation and from there to the interpolable it runs.
    sequencer->SetIsDisabledOnHide(false);
    sequencer->SetIsDisabledOnPause(false);
    sequencer->PlaySequenceWithName("Open");
    const Anim& grow = *sequencer->SequenceWithName("Open")->Animations()[0];
    EXPECT_FALSE(grow.DisableOnHide());
    EXPECT_FALSE(grow.DisableOnPause());
    ASSERT_NE(grow.GetInterpolable(), nullptr);
    EXPECT_FALSE(grow.GetInterpolable()->IsDisableOnPause());
}

TEST_F(SequencerTest, AnInstantiatedCopyAnimatesItsOwnObject) {
    Host::GameObject* copy = Host::GameObject::Instantiate(panel);
    auto* copied = copy->GetComponent<Sequencer>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->Sequences().size(), 2u);
    // Both the sequence and the animations in it must point at the copy. A transform left over
    // from the original would animate the wrong panel.
    EXPECT_EQ(copied->Sequences()[0]->Transform(), copy->GetTransform());
    EXPECT_EQ(copied->Sequences()[0]->Animations()[0]->Transform(), copy->GetTransform());
    copied->PlaySequenceWithName("Open");
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(panel->ActiveSelf()) << "the original is untouched";
    EXPECT_FALSE(sequencer->IsPlaying());
}

TEST_F(SequencerTest, SetAsCopiedRetargetsTheSourcesSequencesAndKeepsPlaySettings) {
    auto* twin = Panel("Twin");
    auto* target = twin->AddComponent<Sequencer>();
    // The play settings belong to the target and survive the copy, unlike the pause flag below,
    // which is taken from the source.
    target->m_playOnStart = true;
    target->m_sequenceToPlay = "Intro";
    target->SetAsCopied();  // no source: nothing
    EXPECT_TRUE(target->Sequences().empty());
    sequencer->SetIsDisabledOnPause(false);
    target->SetCopy(sequencer);
    target->SetAsCopied();
    ASSERT_EQ(target->Sequences().size(), 2u);
    EXPECT_EQ(target->Sequences()[1]->Name(), "Close");
    EXPECT_EQ(target->Sequences()[1]->Animations()[0]->Transform(), twin->GetTransform());
    EXPECT_FALSE(target->IsDisabledOnPause());
    EXPECT_EQ(target->m_sequenceToPlay, "Intro");
    // The two match right after the copy. Deleting an animation from the target alone breaks the
    // match; if the sequences were shared, the source would lose it too and they would still
    // agree.
    EXPECT_TRUE(Sequencer::CanMultiEdit(*target, *sequencer));
    target->DeleteAnimAtIndexInSequence("Close", 0);
    EXPECT_FALSE(Sequencer::CanMultiEdit(*target, *sequencer));
}

TEST_F(SequencerTest, EditingByName) {
    sequencer->AddAnimationInSequence("Close", AnimationTypes::Fade);
    AnimSequence* close = sequencer->SequenceWithName("Close");
    ASSERT_EQ(close->Animations().size(), 2u);
    // The new animation takes the 0.5 seconds of its sequence as its end.
    EXPECT_FLOAT_EQ(close->Animations()[1]->time.max, 0.5f);
    EXPECT_FALSE(sequencer->IsValidAnimAtIndexInSequence("Close", 1)) << "a fade without component kind";
    close->Animations()[1]->SetAnimatableComponent(AnimatableComponents::CanvasGroup);
    EXPECT_TRUE(sequencer->IsValidAnimAtIndexInSequence("Close", 1));

    // A value that is neither end of a default fade, so finding 0.4 in the animation proves it was
    // read from the component.
    panel->GetComponent<Host::CanvasGroup>()->SetAlpha(0.4f);
    sequencer->AutoSetFromValueOfAnimAtIndexInSequence("Close", 1);
    EXPECT_FLOAT_EQ(close->Animations()[1]->FloatValue().starts, 0.4f);
    sequencer->AutoSetToValueOfAnimAtIndexInSequence("Close", 1);
    EXPECT_FLOAT_EQ(close->Animations()[1]->FloatValue().ends, 0.4f);

    // Simulates a lost target; validation has to point the sequence back at the sequencer's own
    // object.
    close->SetTransform(nullptr);
    sequencer->ValidateSequenceTransforms();
    EXPECT_EQ(close->Transform(), panel->GetTransform());

    sequencer->DeleteSequenceWithName("Open");
    EXPECT_EQ(sequencer->SequenceWithName("Open"), nullptr);
    EXPECT_EQ(sequencer->Sequences().size(), 1u);
    Host::LogCapture log;
    // Deleting a name a second time only logs a message, as the other calls with an unknown name
    // do.
    sequencer->DeleteSequenceWithName("Open");
    EXPECT_TRUE(log.Contains(Host::LogLevel::Info, "There is no AnimSequence identified by 'Open'"));
}
