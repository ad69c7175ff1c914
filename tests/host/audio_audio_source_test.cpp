// Audio sources: the main voice, one-shots, pause and loop, and what happens around the source's life.

#include <gtest/gtest.h>

#include "common/test_clips.h"
#include "host/audio/audio.h"
#include "host/host.h"

using Host::AudioClip;
using Host::AudioSource;
using Host::GameObject;
using Host::HeadlessMixer;
using TestSupport::LevelClip;

namespace {

// The members depend on each other in the order they are declared: the audio system comes from the
// engine, the mixer from the audio system, and the speaker object needs the engine to exist.
// Playback moves on only when a test mixes frames, so positions are exact frame counts.
class Source : public ::testing::Test {
protected:
    Host::Engine engine;
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    HeadlessMixer& mixer = *audio.Headless();
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();

    // Mixes `frames` more and answers the left sample of the last one.
    float MixAndRead(int frames) {
        mixer.Mix(frames);
        // The output holds left and right in turn, so the left sample of frame f is at 2 * f: the
        // last of 10 frames is at index 18.
        return mixer.Output()[static_cast<size_t>(2 * (mixer.OutputFrames() - 1))];
    }
};

TEST_F(Source, PlaysItsClipToTheEndOnTheMixersClock) {
    source->SetClip(LevelClip("beep", 441, 0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // One frame short of the clip's 441, so the source is still playing. The next frame is still
    // heard, and mixing it ends the voice and puts the time back to 0.
    EXPECT_FLOAT_EQ(MixAndRead(440), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 440 / 44100.0f);
    EXPECT_FLOAT_EQ(MixAndRead(1), 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(MixAndRead(1), 0.0f);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(Source, PlayRestartsTheMainVoiceOnly) {
    source->SetClip(LevelClip("music", 1000, 0.25f));
    source->Play();
    mixer.Mix(600);
    source->Play();
    EXPECT_EQ(audio.VoiceCount(), 1);
    EXPECT_EQ(source->Time(), 0.0f);
    // Without the restart this would be 1200 frames into a 1000-frame clip, and the voice would be
    // over.
    mixer.Mix(600);
    EXPECT_TRUE(source->IsPlaying());  // 600 into the second start of a 1000-frame clip
}

TEST_F(Source, OneShotsOverlapTheMainVoiceAndEachOther) {
    source->SetClip(LevelClip("music", 1000, 0.25f));
    source->SetVolume(0.5f);
    source->Play();
    auto hit = LevelClip("hit", 100, 0.5f);
    source->PlayOneShot(hit);
    // The second argument scales this one shot on top of the source's volume: 0.5 x 0.5 x 0.5 =
    // 0.125 of the final level.
    source->PlayOneShot(hit, 0.5f);
    EXPECT_EQ(source->Clip()->Name(), "music");
    EXPECT_EQ(audio.VoiceCount(), 3);
    // (0.25 + 0.5 + 0.25) at source volume 0.5
    EXPECT_FLOAT_EQ(MixAndRead(1), 0.5f);

    // With the frame mixed above this makes 100, the full length of both one-shots. The main voice
    // alone then gives 0.25 x 0.5 = 0.125.
    mixer.Mix(99);
    EXPECT_FLOAT_EQ(MixAndRead(1), 0.125f);  // the one-shots are over
    source->Play();                          // restarting the main voice does not bring them back
    EXPECT_EQ(audio.VoiceCount(), 1);

    source->Stop();
    source->PlayOneShot(hit);
    EXPECT_TRUE(source->IsPlaying());  // a one-shot alone counts as playing
    // Stop ends one-shots as well as the main voice.
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Source, PausesAndResumesWhereItWas) {
    source->SetClip(LevelClip("music", 1000, 0.5f));
    source->Play();
    source->PlayOneShot(LevelClip("hit", 1000, 0.25f));
    mixer.Mix(300);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Far more frames than either clip has are mixed during the pause, yet both voices stay at
    // frame 300.
    EXPECT_EQ(MixAndRead(5000), 0.0f);
    EXPECT_FLOAT_EQ(source->Time(), 300 / 44100.0f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // 300 + 699 leaves one frame of 1000. The level of 0.5 + 0.25 shows that the one-shot was
    // paused and resumed together with the main voice.
    EXPECT_FLOAT_EQ(MixAndRead(699), 0.75f);
    EXPECT_FLOAT_EQ(MixAndRead(1), 0.75f);  // the last frame of both
    EXPECT_FALSE(source->IsPlaying());

    source->Pause();  // pausing or resuming a silent source changes nothing
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Source, LoopsTheMainVoiceUntilTheLoopIsTurnedOff) {
    auto ramp = AudioClip::Create("ramp", 4, 1, 44100, {0.1f, 0.2f, 0.3f, 0.4f});
    source->SetClip(ramp);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(ramp);  // one-shots never loop
    mixer.Mix(10);
    // In the first four frames both voices play the ramp, which doubles each value. The one-shot
    // then ends and the loop goes on alone, through the second pass and two frames into the third.
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f};
    for (int f = 0; f < 10; ++f)
        EXPECT_FLOAT_EQ(mixer.Output()[static_cast<size_t>(2 * f)], expected[f]) << f;
    EXPECT_EQ(audio.VoiceCount(), 1);
    mixer.Mix(44100 * 3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), ramp->Length());

    source->SetLoop(false);
    // The clip is 4 frames long, so 4 more reach its end from any position in the loop.
    mixer.Mix(4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Source, SeeksMutesAndKeepsItsSettingsInRange) {
    // At 4 frames per second each frame lasts 0.25 s, so a seek beyond the end stops at frame 3,
    // which is 0.75 s.
    source->SetClip(AudioClip::Create("ramp", 4, 1, 4, {0.1f, 0.2f, 0.3f, 0.4f}));  // one second long
    source->Play();
    source->SetTime(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    source->SetTime(9);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);  // the last frame

    source->SetMute(true);
    EXPECT_EQ(MixAndRead(1), 0.0f);
    // Muting silences the voice without ending it, and the single mixed frame is far shorter than
    // the quarter second left of the clip.
    EXPECT_TRUE(source->IsPlaying());

    source->SetVolume(2);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetPitch(10);
    EXPECT_EQ(source->Pitch(), 3.0f);
    Host::LogCapture capture;
    // NaN fails every ordered comparison and could slip through a plain range clamp, so it is
    // refused with an error and the last valid pitch of 3 stays.
    source->SetPitch(NAN);
    source->SetVolume(NAN);
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 2);
    EXPECT_EQ(source->Pitch(), 3.0f);
}

TEST_F(Source, PlaysBackwardsWithANegativePitch) {
    source->SetClip(AudioClip::Create("ramp", 4, 1, 44100, {0.1f, 0.2f, 0.3f, 0.4f}));
    source->SetPitch(-1);
    source->Play();
    mixer.Mix(4);
    // A backwards voice starts on the clip's last frame. Index 6 is the left sample of the fourth
    // output frame, where it reaches the first one and ends.
    EXPECT_FLOAT_EQ(mixer.Output()[0], 0.4f);
    EXPECT_FLOAT_EQ(mixer.Output()[6], 0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Source, AMissingClipPlaysNothingAndSaysNothing) {
    Host::LogCapture capture;
    source->Play();
    source->PlayOneShot(nullptr);
    AudioSource::PlayClipAtPoint(nullptr, {1, 1, 0});
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0);
    EXPECT_TRUE(mixer.Plays().empty());
    // The check is made by object name: playing a null clip at a point must not leave a helper
    // object in the scene.
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(Source, ADisabledSourceDoesNotPlay) {
    source->SetClip(LevelClip("beep", 100, 0.5f));
    source->SetEnabled(false);
    Host::LogCapture capture;
    source->Play();
    source->PlayOneShot(LevelClip("hit", 100, 0.5f));
    EXPECT_EQ(capture.Count(Host::LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains("disabled audio source"));
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(Source, PlaysOnAwakeEachTimeItIsEnabledWithAClip) {
    // Added without a clip: nothing to play yet.
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(LevelClip("beep", 100, 0.5f));
    EXPECT_FALSE(source->IsPlaying());
    // Giving a source its clip does not start it; becoming active again does.
    source->GetGameObject()->SetActive(false);
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());

    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());

    GameObject* item = GameObject::CreateTemplate("Wood");
    auto* templateSource = item->AddComponent<AudioSource>();
    templateSource->SetClip(LevelClip("launch-wood", 100, 0.5f));
    EXPECT_EQ(audio.VoiceCount(), 0);  // templates never play
    // The copy takes over the template's clip and starts on its own, since play on awake was not
    // turned off for it.
    auto* copy = GameObject::Instantiate(item)->GetComponent<AudioSource>();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FALSE(templateSource->IsPlaying());
}

TEST_F(Source, StopsWhenItsObjectGoes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas capture nothing.
        void (*end)(AudioSource*);
    };
    for (Case c :
         {Case{"deactivated", [](AudioSource* s) { s->GetGameObject()->SetActive(false); }},
          Case{"disabled", [](AudioSource* s) { s->SetEnabled(false); }},
          Case{"source destroyed", [](AudioSource* s) { Host::Object::Destroy(s); }},
          Case{"object destroyed", [](AudioSource* s) { Host::Object::Destroy(s->GetGameObject()); }},
          Case{"clip changed", [](AudioSource* s) { s->SetClip(nullptr); }}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new source, since some of them destroy theirs.
        AudioSource* s = GameObject::Create(c.name)->AddComponent<AudioSource>();
        s->SetClip(LevelClip("music", 100000, 0.5f));
        s->Play();
        // Also shows that the case before left no voice behind. The long clip cannot run out by
        // itself, so only the case's own action can silence it.
        ASSERT_EQ(audio.VoiceCount(), 1);
        c.end(s);
        // No engine step runs in between, so the voice has to end with the action itself, even for
        // the two Destroy cases.
        EXPECT_EQ(audio.VoiceCount(), 0);
        EXPECT_EQ(MixAndRead(1), 0.0f);
    }
}

TEST_F(Source, ASceneLoadSilencesWhatItUnloads) {
    engine.RegisterScene("Menu", [] {});
    source->SetClip(LevelClip("music", 100000, 0.5f));
    source->Play();
    AudioSource* kept = GameObject::Create("Music Audio Source")->AddComponent<AudioSource>();
    Host::Object::DontDestroyOnLoad(kept);
    kept->SetClip(LevelClip("theme", 100000, 0.25f));
    kept->Play();
    Host::SceneManager::LoadScene("Menu");
    EXPECT_EQ(audio.VoiceCount(), 1);
    EXPECT_TRUE(kept->IsPlaying());
    // Only the kept source is heard; with both still playing the level would be 0.75.
    EXPECT_FLOAT_EQ(MixAndRead(1), 0.25f);
}

}  // namespace
