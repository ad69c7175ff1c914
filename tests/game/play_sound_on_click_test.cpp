// PlaySoundOnClick: a click of the button on its object plays the clip once from the origin, past the
// sound manager.

#include "game/play_sound_on_click.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/editor_session.h"
#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/platform/settings.h"
#include "host/ui/button.h"

using OrvaneEngine::PlaySoundOnClick;

namespace {

// Exercises PlaySoundOnClick on a running engine and reads the result from the headless mixer's
// journal instead of from audible output. Each test puts the component on an object, gives it the
// clip from Clip(), and steps the engine so that the component starts. Members are built in
// declaration order, so the engine has to stand before the audio reference taken from it.
class PlaySoundOnClickTest : public ::testing::Test {
protected:
    std::shared_ptr<Host::AudioClip> Clip() {
        std::vector<float> samples(100, 0.25f);
        return Host::AudioClip::Create("tick", 100, 1, 1000, samples);
    }

    TestSupport::EditorSession editor;
    Host::Engine engine;
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
};

}  // namespace

TEST_F(PlaySoundOnClickTest, EachClickPlaysTheClipOnceAtTheOrigin) {
    Host::Settings::SetInt("___EFFECT_ON___", 0);  // the sound manager's switch does not apply
    auto* go = Host::GameObject::Create("button");
    auto* button = go->AddComponent<Host::Button>();
    go->AddComponent<PlaySoundOnClick>()->clip = Clip();
    button->Press();
    EXPECT_TRUE(audio.Headless()->Plays().empty()) << "bound when it starts";
    // This step lets the component start and bind to the button. The press before it left no
    // record, so the two presses after it make exactly two plays, not three.
    engine.Step(0.1f);
    button->Press();
    button->Press();
    ASSERT_EQ(audio.Headless()->Plays().size(), 2u);
    EXPECT_EQ(audio.Headless()->Plays()[0].clip, "tick");
    // The position is optional, so it has to be checked before the next line dereferences it.
    ASSERT_TRUE(audio.Headless()->Plays()[0].position.has_value());
    EXPECT_EQ(*audio.Headless()->Plays()[0].position, Host::Vector3(0, 0, 0));
}

TEST_F(PlaySoundOnClickTest, WithoutAButtonItSaysSo) {
    Host::LogCapture log;
    Host::GameObject::Create("plain")->AddComponent<PlaySoundOnClick>()->clip = Clip();
    engine.Step(0.1f);
    EXPECT_TRUE(log.Contains("there is no button on this object"));
    EXPECT_TRUE(audio.Headless()->Plays().empty());
}
