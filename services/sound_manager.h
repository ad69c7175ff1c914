#pragma once
// SoundManager: background music from a play list, one-shot effects, and the user's switches and
// volumes, kept in the host's stored settings (they take effect and persist at once).
//
//   SoundManager::PlayEffect(R::sounds::Hit());             // at the effect volume
//   SoundManager::PlayEffect(R::sounds::Bomb(), position);  // from the spot, at full volume
//   SoundManager::SetLoop(false); SoundManager::PlayMusic(); // the play list, track after track
//
// Class-wide operations act on the single instance, creating it on first use. Its two audio sources
// ("Music Audio Source", "Effect Audio Source") live in the current scene and are made again on demand
// after a scene change.
//
// Two choices of ours: a track index outside the play list (negative, or at or above the count) plays
// the first track; and starting the play list again while its routine waits replaces that routine, so
// switching music off and on never leaves two play lists running.

#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/routine.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "host/ui/slider.h"
#include "host/ui/toggle.h"
#include "utils/singleton.h"

namespace OrvaneEngine {

class SoundManager : public DesignPatterns::Singleton<SoundManager> {
public:
    static constexpr const char* MusicOnPref = "___MUSIC_ON___";
    static constexpr const char* MusicVolumePref = "___MUSIC_VOLUME___";
    static constexpr const char* EffectOnPref = "___EFFECT_ON___";
    static constexpr const char* EffectVolumePref = "___EFFECT_VOLUME___";
    static constexpr const char* CurrentMusicPref = "___CURRENT_MUSIC___";

    // Index into the play list of the track that plays or played last.
    static inline int CurrentMusicIndex = 0;

    SoundManager() = default;
    SoundManager(const SoundManager& other);

    [[nodiscard]] static float MusicVolume();
    static void SetMusicVolume(float volume);
    [[nodiscard]] static float EffectVolume();
    static void SetEffectVolume(float volume);
    [[nodiscard]] static bool IsPlayingMusic();
    [[nodiscard]] static bool IsPlayingEffect();
    [[nodiscard]] static int MusicCount();
    [[nodiscard]] static std::shared_ptr<Host::AudioClip> CurrentMusic();
    [[nodiscard]] static bool Loop();
    static void SetLoop(bool loop);

    static void PlayMusic();
    static void PlayMusic(int index);
    static void AddMusic(std::shared_ptr<Host::AudioClip> clip);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    static void ShuffleMusics();
    static void PlayEffect(const std::shared_ptr<Host::AudioClip>& clip);
    static void PlayEffect(const std::shared_ptr<Host::AudioClip>& clip, const Host::Vector3& position);
    static void AddListeners(Host::Toggle* musicToggle, Host::Slider* musicSlider, Host::Toggle* effectToggle,
                             Host::Slider* effectSlider);

    // Availability: music needs a non-empty play list and the music switch on; effects the effect switch.
    [[nodiscard]] bool HasMusic() const;
    void SetHasMusic(bool on);
    [[nodiscard]] bool HasEffect() const;
    void SetHasEffect(bool on);

    [[nodiscard]] Host::AudioSource* MusicSource() const { return mMusicSource.Get(); }
    [[nodiscard]] Host::AudioSource* EffectSource() const { return mSonoreEffectSource.Get(); }

    // Content set by designers.
    std::vector<std::shared_ptr<Host::AudioClip>> musics;  // the play list (empty: no music)
    bool isPlayingOnAwake = false;
    bool isLoop = true;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void DOOnMusic();
    void DOOffMusic();
    void DOOnEffects();
    void DOOffEffects();
    void AddMusicSource();
    void AddEffectSource();
    void PlayMusicNow();
    Host::Routine AutoPlay();

    Host::Ref<Host::AudioSource> mSonoreEffectSource;
    Host::Ref<Host::AudioSource> mMusicSource;
    Host::RoutineHandle autoPlay_;
};

// Binds two sliders to the music and effect volumes when it starts.
class SoundManagerUI : public Host::Behaviour {
public:
    Host::Ref<Host::Slider> musicSlider;
    Host::Ref<Host::Slider> effectSlider;

protected:
    void Start() override;
};

}  // namespace OrvaneEngine
