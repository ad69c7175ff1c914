// The audio system: temporary emitters, the device fallback, and the listener.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/test_clips.h"
#include "host/audio/audio.h"
#include "host/host.h"

using Host::AudioSource;
using Host::GameObject;
using TestSupport::LevelClip;

namespace {

// One step is 1/60 of a second, which is 44100 / 60 = 735 output frames of sound.
constexpr float kDt = 1.0f / 60.0f;

// Each test gets its own engine, so voices and emitters do not carry over. The engine must be
// declared before the reference that is initialised from it.
class Audio : public ::testing::Test {
protected:
    Host::Engine engine;
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
};

TEST_F(Audio, PlayClipAtPointMakesAnEmitterThatGoesWhenTheClipEnds) {
    auto clip = LevelClip("falldown", 22050, 0.5f);  // half a second: 30 frames of 735
    AudioSource::PlayClipAtPoint(clip, {0, 2, -1}, 0.5f);
    GameObject* emitter = GameObject::Find("One shot audio");
    ASSERT_NE(emitter, nullptr);
    // The raw pointer says nothing once the object is gone. The Ref turns false at that moment, so
    // it is taken while the emitter is alive.
    Host::Ref<GameObject> ref = emitter;
    EXPECT_EQ(emitter->GetTransform()->Position(), Host::Vector3(0, 2, -1));
    auto* source = emitter->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->IsPlaying());

    // Game time does not matter: the sound plays on in real time while the game is paused.
    Host::Time::SetTimeScale(0);
    // 29 steps play 29 x 735 = 21315 of the 22050 frames, so the emitter is still there. The 30th
    // step reaches 22050, and the object goes within that same step.
    engine.StepFrames(29, kDt);
    EXPECT_TRUE(ref);
    engine.Step(kDt);
    EXPECT_FALSE(ref);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(Audio, EmittersOverlapAndStoppingOneRemovesIt) {
    auto clip = LevelClip("slice", 44100, 0.25f);
    AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
    AudioSource::PlayClipAtPoint(clip, {1, 0, 0});
    EXPECT_EQ(audio.VoiceCount(), 2);
    // Voices add up: 0.25 + 0.25 = 0.5 in the first left sample. The second emitter's offset of
    // one unit does not weaken it.
    audio.Headless()->Mix(1);
    EXPECT_FLOAT_EQ(audio.Headless()->Output()[0], 0.5f);

    GameObject* first = GameObject::Find("One shot audio");
    Host::Ref<GameObject> ref = first;
    // Stopping a one-shot emitter destroys its object at once, without waiting for an engine step.
    // The other voice stays.
    first->GetComponent<AudioSource>()->Stop();
    EXPECT_FALSE(ref);
    EXPECT_EQ(audio.VoiceCount(), 1);
}

TEST_F(Audio, WithoutADeviceTheProgramSaysSoAndRunsHeadless) {
    // A driver name SDL does not know makes opening fail without touching any device.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied before the change, because setenv may overwrite the storage getenv points to.
    std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "orvane-no-such-driver", 1);
    Host::LogCapture capture;
    EXPECT_FALSE(audio.UseDevice());
    // Put back before the first ASSERT, which could leave the test early. A variable that was
    // unset is removed again, not set to empty.
    if (previous)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");

    EXPECT_TRUE(capture.Contains(Host::LogLevel::Warning, "no audio device; running headless"));
    ASSERT_NE(audio.Headless(), nullptr);
    EXPECT_EQ(audio.Backend().Name(), "headless");
    EXPECT_EQ(audio.Headless()->CaptureLimit(), 0);  // nobody reads a fallback's output

    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    // 735 frames last exactly one step of kDt, so a single Step ends the clip.
    source->SetClip(LevelClip("beep", 735, 0.5f));
    source->Play();
    engine.Step(kDt);
    EXPECT_FALSE(source->IsPlaying());  // the clock runs on without a device
    EXPECT_EQ(audio.Headless()->Plays().size(), 1u);
}

TEST_F(Audio, TheListenerSettingsAreTheSystems) {
    auto* listener = GameObject::Create("Main Camera")->AddComponent<Host::AudioListener>();
    listener->GetTransform()->SetPosition({0, 0, -10});
    EXPECT_EQ(listener->Position(), Host::Vector3(0, 0, -10));
    Host::AudioListener::SetVolume(0.3f);
    Host::AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(audio.Volume(), 0.3f);
    EXPECT_TRUE(audio.Paused());
    Host::LogCapture capture;
    // Not-a-number is refused with one error and the old volume stays.
    Host::AudioListener::SetVolume(NAN);
    EXPECT_FLOAT_EQ(Host::AudioListener::Volume(), 0.3f);
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 1);
}

TEST_F(Audio, StopAllAndBackToAFreshHeadlessMixer) {
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(LevelClip("music", 44100, 0.5f));
    source->Play();
    audio.Headless()->Mix(10);
    // Ten frames were mixed before the switch, so the zero below shows that the output started
    // again.
    audio.UseHeadless();
    EXPECT_EQ(audio.Headless()->OutputFrames(), 0);
    EXPECT_TRUE(source->IsPlaying());  // the voices belong to the system, not to the backend
    audio.StopAll();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
