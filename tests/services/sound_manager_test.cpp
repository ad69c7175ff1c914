// Sound manager: stored switches and volumes, music in loop and play-list mode, effects; the
// headless mixer's record of plays is the evidence.

#include "services/sound_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/temp_folder.h"
#include "host/audio/audio.h"
#include "host/host.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"
#include "services/orvane.h"

using OrvaneEngine::SoundManager;

namespace {

constexpr float kDt = 0.1f;

// Makes a mono clip of constant samples at 1000 Hz, so its length follows from the sample count:
// 0.5 s gives 500 frames. The play-list tests rely on these lengths for their timing.
std::shared_ptr<Host::AudioClip> Clip(const std::string& name, float seconds) {
    const int frequency = 1000;
    const int frames = static_cast<int>(seconds * frequency);
    std::vector<float> data(static_cast<size_t>(frames), 0.25f);
    return Host::AudioClip::Create(name, frames, 1, frequency, data);
}

class Sound : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder exists before the
    // engine and outlasts it, and the audio reference needs the engine to be there already.
    TestSupport::TempFolder folder;
    Host::Engine engine;
    Host::AudioSystem& audio = engine.GetOrAddSystem<Host::AudioSystem>();

    // The path must be set before Reload, so that settings are read from the temporary folder, and
    // DeleteAll then leaves no stored value. The track index is static and would otherwise carry
    // over from the test before.
    void SetUp() override {
        Host::Application::SetPersistentDataPath(folder.Path());
        Host::Settings::Reload();
        Host::Settings::DeleteAll();
        SoundManager::CurrentMusicIndex = 0;
    }
    // Returns the headless mixer's own record by reference, so each call sees the plays made up to
    // that moment.
    const std::deque<Host::PlayRecord>& Plays() { return audio.Headless()->Plays(); }
    // Keeps the order of the record and filters it by kind: music is recorded as Play, effects
    // without a position as OneShot.
    std::vector<std::string> PlayedClips(Host::PlayKind kind) {
        std::vector<std::string> out;
        for (const auto& p : Plays())
            if (p.kind == kind) out.push_back(p.clip);
        return out;
    }
};

TEST_F(Sound, DefaultsWithNoStoredSettings) {
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::EffectVolume(), 0.5f);
    EXPECT_TRUE(SoundManager::Instance()->HasEffect());
    EXPECT_FALSE(SoundManager::Instance()->HasMusic());  // no play list yet
    // HasMusic depends on the play list as well as on the stored switch, so a single added clip
    // turns it true without any call to SetHasMusic.
    SoundManager::AddMusic(Clip("a", 1));
    EXPECT_TRUE(SoundManager::Instance()->HasMusic());
    EXPECT_EQ(SoundManager::Instance()->GetGameObject()->Name(), "OrvaneEngine.SoundManager (Singleton)");
}

TEST_F(Sound, AnEmptyPlayListMeansNoMusic) {
    // Each of these calls has to return quietly with no track to work on, and none may leave a
    // play in the record.
    SoundManager::PlayMusic();
    SoundManager::StopMusic();
    SoundManager::PauseMusic();
    SoundManager::ResumeMusic();
    SoundManager::ShuffleMusics();
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    EXPECT_EQ(SoundManager::MusicCount(), 0);
    EXPECT_TRUE(Plays().empty());
}

TEST_F(Sound, EffectsPlayAtTheEffectVolumeAndPositionalOnesAtFullVolume) {
    // Volume zero tells the two overloads apart: the plain effect is still recorded, at 0, while
    // the positional one ignores the setting and plays at 1.
    SoundManager::SetEffectVolume(0.0f);
    SoundManager::PlayEffect(Clip("hit", 0.2f));
    SoundManager::PlayEffect(Clip("boom", 0.2f), Host::Vector3(1, 2, 0));
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[0].clip, "hit");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 0.0f);
    EXPECT_EQ(Plays()[1].clip, "boom");
    EXPECT_FLOAT_EQ(Plays()[1].volume, 1.0f);
    ASSERT_TRUE(Plays()[1].position.has_value());
    EXPECT_EQ(*Plays()[1].position, Host::Vector3(1, 2, 0));
}

TEST_F(Sound, EffectsSwitchedOffPlayNothingWhileAPlayingOneFinishes) {
    SoundManager::PlayEffect(Clip("long", 1.0f));
    engine.Step(kDt);
    EXPECT_TRUE(SoundManager::IsPlayingEffect());
    // The switch is stored at once and holds back new effects, but it doesn't cut off the one that
    // is sounding: the 1 s clip is only 0.1 s in here and must still be heard after the next step.
    SoundManager::Instance()->SetHasEffect(false);
    EXPECT_EQ(Host::Settings::GetInt(SoundManager::EffectOnPref), 0);
    SoundManager::PlayEffect(Clip("later", 0.1f));
    EXPECT_EQ(PlayedClips(Host::PlayKind::OneShot), (std::vector<std::string>{"long"}));
    engine.Step(kDt);
    EXPECT_TRUE(SoundManager::IsPlayingEffect());
    SoundManager::PlayEffect(nullptr);  // a missing clip plays nothing, without complaint
}

TEST_F(Sound, LoopModePlaysTheStoredTrackAndFallsBackToTheFirst) {
    for (const char* n : {"t0", "t1", "t2"}) SoundManager::AddMusic(Clip(n, 1));
    // There are three tracks, so 5 is out of range. The setting keeps the 5 that was asked for,
    // while the index used for playing falls back to 0 and t0 is heard. A negative number falls
    // back the same way, and 2 is valid and plays t2.
    SoundManager::PlayMusic(5);
    EXPECT_EQ(Host::Settings::GetInt(SoundManager::CurrentMusicPref), 5);
    EXPECT_EQ(SoundManager::CurrentMusicIndex, 0);
    ASSERT_NE(SoundManager::CurrentMusic(), nullptr);
    EXPECT_EQ(SoundManager::CurrentMusic()->Name(), "t0");
    EXPECT_TRUE(SoundManager::Instance()->MusicSource()->Loop());
    SoundManager::PlayMusic(-2);
    EXPECT_EQ(SoundManager::CurrentMusic()->Name(), "t0");
    SoundManager::PlayMusic(2);
    EXPECT_EQ(SoundManager::CurrentMusic()->Name(), "t2");
}

TEST_F(Sound, PlayListModePlaysTracksInOrderEachForItsLength) {
    SoundManager::AddMusic(Clip("t0", 0.5f));
    SoundManager::AddMusic(Clip("t1", 0.3f));
    SoundManager::AddMusic(Clip("t2", 0.2f));
    // Loop mode has to be switched off before the first PlayMusic, because the music source takes
    // the flag when it is made.
    SoundManager::SetLoop(false);
    SoundManager::PlayMusic();
    engine.StepFrames(12, kDt);  // 1.2 s: t0 (0.5) + t1 (0.3) + t2 (0.2), then t0 again
    // The tracks start at about 0, 0.5, 0.8 and 1.0 s. The second t0 would last until 1.5 s, so no
    // fifth play can appear within the 1.2 s.
    EXPECT_EQ(PlayedClips(Host::PlayKind::Play), (std::vector<std::string>{"t0", "t1", "t2", "t0"}));
}

TEST_F(Sound, SwitchingMusicOffEndsThePlayListAfterTheCurrentWait) {
    SoundManager::AddMusic(Clip("t0", 0.3f));
    SoundManager::AddMusic(Clip("t1", 0.3f));
    SoundManager::AddMusic(Clip("t2", 0.3f));
    SoundManager::SetLoop(false);
    SoundManager::PlayMusic();
    engine.StepFrames(7, kDt);  // t0 and t1 done, t2 playing
    // At 0.7 s t2 has been playing since about 0.6 s, so its wait lasts until about 0.9 s. The
    // sound stops at once, but the play-list routine is still waiting.
    SoundManager::Instance()->SetHasMusic(false);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    // Five more frames reach 1.2 s, well past the end of that wait, so the routine has moved the
    // index on from 2 to 3 and ended.
    engine.StepFrames(5, kDt);
    // The index is stored one past the last track played, not wrapped.
    EXPECT_EQ(Host::Settings::GetInt(SoundManager::CurrentMusicPref), 3);
}

TEST_F(Sound, SwitchingMusicOffAndOnKeepsOnePlayList) {
    SoundManager::AddMusic(Clip("t0", 0.5f));
    SoundManager::AddMusic(Clip("t1", 0.5f));
    SoundManager::SetLoop(false);
    SoundManager::PlayMusic();
    engine.Step(kDt);
    // Off and on again within one frame, at 0.1 s, restarts t0 while the first routine is still in
    // its wait. If that routine lived on, its own tracks would show up as extra plays in the
    // record.
    SoundManager::Instance()->SetHasMusic(false);
    SoundManager::Instance()->SetHasMusic(true);
    // From the restart, t0 runs for 0.5 s and t1 for another 0.5 s, so the last t0 begins right at
    // the end of these ten frames.
    engine.StepFrames(10, kDt);
    // One routine: after the restarted t0 comes t1, then t0 — never two tracks at one moment.
    auto clips = PlayedClips(Host::PlayKind::Play);
    EXPECT_EQ(clips, (std::vector<std::string>{"t0", "t0", "t1", "t0"}));
}

TEST_F(Sound, LoopSetAfterTheSourceExistsDoesNotChangeIt) {
    SoundManager::AddMusic(Clip("t0", 1));
    SoundManager::PlayMusic();
    // PlayMusic has already made the source with looping on, so this call comes too late to affect
    // it.
    SoundManager::SetLoop(false);
    EXPECT_TRUE(SoundManager::Instance()->MusicSource()->Loop());
}

TEST_F(Sound, QuitRestoresTheDefaultsForTheNextLaunch) {
    // All four settings are first moved away from their defaults, so that the values read back
    // below can come only from the quit handler.
    SoundManager::SetMusicVolume(0.9f);
    SoundManager::SetEffectVolume(0.1f);
    SoundManager::Instance()->SetHasEffect(false);
    SoundManager::Instance()->SetHasMusic(false);
    engine.NotifyQuit();
    Host::Settings::Reload();  // the next launch reads the file
    EXPECT_EQ(Host::Settings::GetInt(SoundManager::MusicOnPref), 1);
    EXPECT_EQ(Host::Settings::GetInt(SoundManager::EffectOnPref), 1);
    EXPECT_FLOAT_EQ(Host::Settings::GetFloat(SoundManager::MusicVolumePref), 0.5f);
    EXPECT_FLOAT_EQ(Host::Settings::GetFloat(SoundManager::EffectVolumePref), 0.5f);
}

TEST_F(Sound, VolumesReachTheSourcesAndPauseFollowsTheApplication) {
    SoundManager::AddMusic(Clip("t0", 1));
    SoundManager::PlayMusic();
    SoundManager::SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->MusicSource()->Volume(), 0.25f);
    // Stands for the platform sending the application to the background and bringing it back. The
    // music has to resume without another PlayMusic.
    engine.NotifyPause(true);
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    engine.NotifyPause(false);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
}

TEST_F(Sound, ASceneChangeTakesTheSourcesAndTheNextPlayMakesThemAgain) {
    SoundManager::PlayEffect(Clip("a", 0.1f));
    // The handle doesn't keep the source alive: once the source is destroyed it tests as false,
    // which is how the test sees that it is gone.
    Host::Ref<Host::AudioSource> before = SoundManager::Instance()->EffectSource();
    // Raising the event directly is enough, with no scene to load. The next effect must then find
    // no source and make a new one.
    OrvaneEngine::Orvane::onSceneChanged.Invoke();
    EXPECT_FALSE(before);
    SoundManager::PlayEffect(Clip("b", 0.1f));
    EXPECT_NE(SoundManager::Instance()->EffectSource(), nullptr);
    EXPECT_EQ(PlayedClips(Host::PlayKind::OneShot), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Sound, ShuffleKeepsEveryTrack) {
    for (const char* n : {"a", "b", "c", "d"}) SoundManager::AddMusic(Clip(n, 1));
    // A fixed seed makes the order repeatable. The names are sorted before the comparison, so the
    // test checks that no track is lost or doubled, whatever the order.
    Host::Random::SetSeed(3);
    SoundManager::ShuffleMusics();
    std::vector<std::string> names;
    for (auto& c : SoundManager::Instance()->musics) names.push_back(c->Name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
}

}  // namespace

namespace {

// The order a forward Fisher-Yates pass over the host's generator gives: for each position i, a
// position j drawn from i (inclusive) to the end (exclusive) is swapped with it.
std::vector<std::string> ShuffledBySeed(std::vector<std::string> names, std::uint64_t seed) {
    // A generator of its own with the same seed must yield the same draws as Host::Random in the
    // manager, so both the number of draws and their ranges have to match.
    Host::Rng rng(seed);
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i)
        std::swap(names[static_cast<size_t>(i)], names[static_cast<size_t>(rng.Range(i, count))]);
    return names;
}

TEST_F(Sound, ShuffleIsAForwardFisherYatesPassOnTheHostGenerator) {
    const std::vector<std::string> tracks = {"a", "b", "c", "d", "e"};
    int changed = 0;
    std::set<std::pair<std::string, size_t>> placements;  // track, position
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // The singleton's list lives on from round to round, so it is emptied and refilled to
        // start each shuffle from the same order.
        SoundManager::Instance()->musics.clear();
        for (const std::string& name : tracks) SoundManager::AddMusic(Clip(name, 1));
        // Seeded right before the shuffle, so that its first draw is the generator's first.
        Host::Random::SetSeed(seed);
        SoundManager::ShuffleMusics();
        std::vector<std::string> order;
        for (auto& clip : SoundManager::Instance()->musics) order.push_back(clip->Name());
        EXPECT_EQ(order, ShuffledBySeed(tracks, seed)) << "seed " << seed;
        changed += order != tracks ? 1 : 0;
        // The set ignores repeats, so after the 40 seeds it holds each distinct pair once: five
        // tracks in five places make 25.
        for (size_t i = 0; i < order.size(); ++i) placements.emplace(order[i], i);
    }
    // Five tracks have 120 orders and one of them is the starting order, so a fair shuffle leaves
    // the list unchanged about once in 120 seeds. 30 of 40 is a loose bound.
    EXPECT_GE(changed, 30) << "most seeds move something";
    EXPECT_EQ(placements.size(), tracks.size() * tracks.size()) << "every track reaches every place";
}

}  // namespace
