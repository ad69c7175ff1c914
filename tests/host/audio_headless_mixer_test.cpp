// The headless mixer: what it mixes, how much per frame, the WAV it writes and the plays it journals.

#include <gtest/gtest.h>

#include <cmath>

#include "common/temp_folder.h"
#include "common/test_clips.h"
#include "host/audio/audio.h"
#include "host/host.h"

using Host::AudioClip;
using Host::AudioSource;
using Host::GameObject;
using Host::HeadlessMixer;
using Host::PlayKind;
using Host::Vector3;
using TestSupport::ComputedClip;

namespace {

// A mono tone at 44100 Hz. 0.0627 radians per frame gives a period of about 100 frames, so even a
// short clip passes close to its full amplitude.
std::shared_ptr<AudioClip> Sine(const std::string& name, int frames, float amplitude = 0.8f) {
    return ComputedClip(name, frames, 1, 44100,
                        [=](int f, int) { return amplitude * std::sin(f * 0.0627f); });
}

// The members are initialised in order: engine, system, then the mixer taken from it. The mixer
// reference is bound once, so a test that switched the backend would have to fetch the mixer
// again.
class Mixer : public ::testing::Test {
protected:
    Host::Engine engine;
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    HeadlessMixer& mixer = *audio.Headless();

    AudioSource* Source(const std::string& name = "speaker") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        return source;
    }
    // Output is interleaved left, right: frame 3 sits at indices 6 and 7. Nothing checks the
    // range, so the frame must be below OutputFrames().
    [[nodiscard]] float Left(std::int64_t frame) const {
        return mixer.Output()[static_cast<size_t>(2 * frame)];
    }
    [[nodiscard]] float Right(std::int64_t frame) const {
        return mixer.Output()[static_cast<size_t>(2 * frame + 1)];
    }
    // Looks at both channels and gives 0 for empty output.
    [[nodiscard]] float Peak() const {
        float peak = 0;
        for (float s : mixer.Output()) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

TEST_F(Mixer, AClipAtHalfVolumeMixesAtHalfItsAmplitude) {
    auto clip = Sine("tone", 4410);
    AudioSource* source = Source();
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->Play();
    mixer.Mix(clip->Samples());
    ASSERT_EQ(mixer.OutputFrames(), clip->Samples());
    for (int f = 0; f < clip->Samples(); ++f) {
        // Exact equality holds because the clip is at the mixer's own rate and normal pitch, so no
        // sample is interpolated, and halving a float loses nothing here.
        ASSERT_EQ(Left(f), 0.5f * clip->Data()[static_cast<size_t>(f)]) << f;
        ASSERT_EQ(Right(f), Left(f));
    }
    EXPECT_NEAR(Peak(), 0.4f, 1e-3f);
}

TEST_F(Mixer, JournalsEveryPlayWithClipVolumePositionAndTime) {
    auto hit = Sine("golden-wood-hit", 441);
    auto swipe = Sine("blade-swipe-1", 441);
    // Both clocks gain 3 x 0.5 = 1.5 seconds here. The next step adds 1.0 of real time but only
    // 0.5 of game time, so the journal can tell the two clocks apart.
    engine.StepFrames(3, 0.5f);
    Host::Time::SetTimeScale(0.5f);
    engine.Step(1.0f);  // game time 2, real time 2.5

    AudioSource::PlayClipAtPoint(hit, {1, 2, 3}, 0.75f);
    AudioSource* source = Source("Effect Audio Source");
    source->SetVolume(0.5f);
    // A one-shot takes its clip as an argument, so it works before SetClip. It and the Play below
    // are journaled as separate entries, in call order.
    source->PlayOneShot(swipe, 0.5f);
    source->SetClip(swipe);
    source->Play();

    const auto& plays = mixer.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "golden-wood-hit");
    ASSERT_TRUE(plays[0].position.has_value());
    EXPECT_EQ(*plays[0].position, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(plays[0].volume, 0.75f);
    EXPECT_EQ(plays[0].source, "One shot audio");
    EXPECT_EQ(plays[0].kind, PlayKind::AtPoint);
    EXPECT_DOUBLE_EQ(plays[0].gameTime, 2.0);
    EXPECT_DOUBLE_EQ(plays[0].realTime, 2.5);

    EXPECT_EQ(plays[1].clip, "blade-swipe-1");
    EXPECT_FALSE(plays[1].position.has_value());
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);  // source volume times the one-shot scale
    EXPECT_EQ(plays[1].source, "Effect Audio Source");
    EXPECT_EQ(plays[1].kind, PlayKind::OneShot);
    EXPECT_EQ(plays[2].kind, PlayKind::Play);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);

    mixer.ClearPlays();
    EXPECT_TRUE(mixer.Plays().empty());
}

// The expected count is frames x dt x 44100 whatever the time scale: ten frames of 0.01 give 4410
// at scale 0 and at 0.25 alike. Three thirds of a second give 3 x 14700 = 44100.
TEST_F(Mixer, EachFrameMixesItsRealTimeWorthOfSound) {
    struct Case {
        const char* name;
        int frames;
        float dt;
        float timeScale;
        std::int64_t expected;
    };
    for (Case c :
         {Case{"sixty frames of a sixtieth", 60, 1 / 60.0f, 1, 44100}, Case{"a hundredth", 1, 0.01f, 1, 441},
          Case{"paused game time", 10, 0.01f, 0, 4410}, Case{"slow motion", 10, 0.01f, 0.25f, 4410},
          Case{"thirds carry over", 3, 1 / 3.0f, 1, 44100}, Case{"a zero frame", 5, 0, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so MixedFrames starts from zero.
        Host::Engine fresh;
        auto& system = fresh.GetOrAddSystem<Host::AudioSystem>();
        Host::Time::SetTimeScale(c.timeScale);
        fresh.StepFrames(c.frames, c.dt);
        // Steps such as 1/60 are not exact in a float, so the total may be off by one frame.
        EXPECT_NEAR(static_cast<double>(system.Headless()->MixedFrames()), static_cast<double>(c.expected),
                    1.0);
    }
}

TEST_F(Mixer, WritesAWavThatReadsBackAsTheMix) {
    TestSupport::TempFolder folder;
    auto clip =
        ComputedClip("stereo", 1000, 2, 44100, [](int f, int c) { return (c ? -1.0f : 1.0f) * f / 1000.0f; });
    AudioSource* source = Source();
    source->SetClip(clip);
    source->Play();
    // 200 frames more than the clip has, so the file also carries a silent tail.
    mixer.Mix(1200);
    ASSERT_TRUE(mixer.WriteWav(folder.File("mix.wav")));

    auto back = AudioClip::LoadWav(folder.File("mix.wav"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "mix");
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Frequency(), 44100);
    ASSERT_EQ(back->Samples(), 1200);
    // Half a step of a 16-bit sample: the most that rounding to the nearest value can change.
    for (size_t i = 0; i < mixer.Output().size(); ++i)
        ASSERT_NEAR(back->Data()[i], mixer.Output()[i], 0.5f / 32768) << i;
    EXPECT_EQ(back->Data()[2 * 1100], 0.0f);  // silence after the clip

    Host::LogCapture capture;
    // The folder does not exist and WriteWav does not make it: it returns false and logs an error.
    EXPECT_FALSE(mixer.WriteWav(folder.File("no/such/folder/mix.wav")));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "cannot write"));
}

TEST_F(Mixer, KeepsOutputUpToItsCaptureLimitButMixesOn) {
    auto clip = Sine("tone", 300);
    AudioSource* source = Source();
    source->SetClip(clip);
    source->Play();
    mixer.SetCaptureLimit(100);
    Host::LogCapture capture;
    // Only the first 100 of these frames are kept, but the voice moves on by all 250, leaving 50
    // of its 300 for the next call.
    mixer.Mix(250);
    EXPECT_EQ(mixer.OutputFrames(), 100);
    EXPECT_EQ(mixer.MixedFrames(), 250);
    EXPECT_TRUE(source->IsPlaying());
    mixer.Mix(50);
    EXPECT_FALSE(source->IsPlaying());  // the voice ran to its end all the same
    // Both calls go past the limit, yet the message appears once and not per call.
    EXPECT_EQ(capture.Count(Host::LogLevel::Info), 1);

    mixer.ClearOutput();
    mixer.SetCaptureLimit(HeadlessMixer::kDefaultCaptureFrames);
    mixer.Mix(10);
    EXPECT_EQ(mixer.OutputFrames(), 10);
}

TEST_F(Mixer, MapsChannelsToStereo) {
    struct Case {
        const char* name;
        int channels;
        float left, right;
    };
    for (Case c : {Case{"mono on both sides", 1, 0.1f, 0.1f}, Case{"stereo", 2, 0.1f, 0.2f},
                   Case{"surround: the first two", 6, 0.1f, 0.2f}}) {
        SCOPED_TRACE(c.name);
        // Left and Right count from the start of the output, so the last case must be cleared
        // first. Its voice adds nothing here, since ten mixed frames ended its ten-frame clip.
        mixer.ClearOutput();
        // Channel ch holds the constant 0.1 x (ch + 1), so a six-channel clip carries 0.1 to 0.6
        // and the result shows which channels were used.
        auto clip = ComputedClip(c.name, 10, c.channels, 44100,
                                 [](int, int ch) { return 0.1f * static_cast<float>(ch + 1); });
        AudioSource* source = Source();
        source->SetClip(clip);
        source->Play();
        mixer.Mix(10);
        EXPECT_FLOAT_EQ(Left(5), c.left);
        EXPECT_FLOAT_EQ(Right(5), c.right);
    }
}

// Each output frame moves pitch x rate / 44100 clip frames on. Double pitch moves 2, so 1000
// frames last 500 and the last index is 499; output frame 10 reads clip frame 20, which is 0.020.
// A rate of 88200 at half pitch moves 1, giving 999 and 0.010.
TEST_F(Mixer, ResamplesForPitchAndSampleRate) {
    struct Case {
        const char* name;
        int rate;
        float pitch;
        std::int64_t lastFrame;  // the last output frame of a 1000-frame clip
        float at10;              // output frame 10 of a ramp that rises 0.001 per clip frame
    };
    for (Case c : {Case{"double pitch", 44100, 2, 499, 0.020f}, Case{"half pitch", 44100, 0.5f, 1999, 0.005f},
                   Case{"half the sample rate", 22050, 1, 1999, 0.005f},
                   Case{"twice the rate at half pitch", 88200, 0.5f, 999, 0.010f}}) {
        SCOPED_TRACE(c.name);
        mixer.ClearOutput();
        auto clip =
            ComputedClip(c.name, 1000, 1, c.rate, [](int f, int) { return 0.001f * static_cast<float>(f); });
        AudioSource* source = Source();
        source->SetClip(clip);
        source->SetPitch(c.pitch);
        source->Play();
        // This mixes frames 0 to lastFrame - 1, so one is still to come and the source must be
        // playing. The single frame after it ends the clip, which pins the length exactly.
        mixer.Mix(static_cast<int>(c.lastFrame));
        EXPECT_TRUE(source->IsPlaying());
        mixer.Mix(1);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_NEAR(Left(10), c.at10, 1e-6f);
    }
}

TEST_F(Mixer, TheListenerScalesAndPausesEverything) {
    auto clip = ComputedClip("dc", 100, 1, 44100, [](int, int) { return 0.8f; });
    AudioSource* source = Source();
    source->SetClip(clip);
    source->Play();
    Host::AudioListener::SetVolume(0.25f);
    mixer.Mix(10);
    EXPECT_FLOAT_EQ(Left(0), 0.2f);

    Host::AudioListener::SetPause(true);
    // A paused mixer still puts out frames, all silent: these fill output frames 10 to 509, and
    // 300 lies among them. The clip stays at its frame 10.
    mixer.Mix(500);
    EXPECT_EQ(Left(300), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 10 / 44100.0f);  // held where it was

    Host::AudioListener::SetPause(false);
    // A volume above the range is clamped to 1, not refused.
    Host::AudioListener::SetVolume(7);
    EXPECT_EQ(Host::AudioListener::Volume(), 1.0f);
    // 10 + 90 = 100 frames end the clip, so the pause used up none of it.
    mixer.Mix(90);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
