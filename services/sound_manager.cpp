/*
 * Plays a list of music tracks and one-shot effects through two audio sources made on demand, and
 * keeps the switches, volumes and a track index in the host settings. Starting music leads to
 * PlayMusicNow, which either plays one track on the source or starts the AutoPlay routine that
 * walks through the list. A scene change destroys both sources, so the paths that start a sound
 * call AddMusicSource or AddEffectSource first, while stopping, pausing and volume changes just
 * skip a source that is gone.
 */
#include "services/sound_manager.h"

#include <utility>

#include "host/core/log.h"
#include "host/math/random.h"
#include "host/platform/settings.h"
#include "services/orvane.h"

namespace OrvaneEngine {

using Host::Settings;

namespace {
constexpr float kDefaultVolume = 0.5f;

// An absent key reads as 1, so both switches are on until the user turns them off.
bool Switch(const char* key) { return Settings::GetInt(key, 1) != 0; }
}  // namespace

// The sources belong to the scene; a copy of the manager makes its own on demand.
SoundManager::SoundManager(const SoundManager& other)
    : Singleton<SoundManager>(other),
      musics(other.musics),
      isPlayingOnAwake(other.isPlayingOnAwake),
      isLoop(other.isLoop) {}

// ---------------------------------------------------------------------------------------------
// Settings and availability
// ---------------------------------------------------------------------------------------------

float SoundManager::MusicVolume() { return Settings::GetFloat(MusicVolumePref, kDefaultVolume); }

void SoundManager::SetMusicVolume(float volume) {
    Settings::SetFloat(MusicVolumePref, volume);
    // A live source is updated at once; a source made later reads the stored volume in
    // AddMusicSource.
    if (Host::AudioSource* source = Instance()->mMusicSource.Get()) source->SetVolume(volume);
}

float SoundManager::EffectVolume() { return Settings::GetFloat(EffectVolumePref, kDefaultVolume); }

void SoundManager::SetEffectVolume(float volume) {
    Settings::SetFloat(EffectVolumePref, volume);
    if (Host::AudioSource* source = Instance()->mSonoreEffectSource.Get()) source->SetVolume(volume);
}

// False for an empty list as well as for a switch that is off. Code that indexes musics relies on
// this check having passed.
bool SoundManager::HasMusic() const { return !musics.empty() && Switch(MusicOnPref); }

void SoundManager::SetHasMusic(bool on) { on ? DOOnMusic() : DOOffMusic(); }

bool SoundManager::HasEffect() const { return Switch(EffectOnPref); }

void SoundManager::SetHasEffect(bool on) { on ? DOOnEffects() : DOOffEffects(); }

void SoundManager::DOOnMusic() {
    // Stored before PlayMusic, which does nothing while the stored switch is still off.
    Settings::SetInt(MusicOnPref, 1);
    PlayMusic();
}

void SoundManager::DOOffMusic() {
    Settings::SetInt(MusicOnPref, 0);
    // The source is stopped directly because StopMusic returns early once HasMusic is false, as
    // the line above has just made it. A running AutoPlay sees the switch when its wait ends and
    // finishes by itself.
    if (Host::AudioSource* source = mMusicSource.Get()) source->Stop();
}

void SoundManager::DOOnEffects() { Settings::SetInt(EffectOnPref, 1); }

// An effect already playing finishes; only later ones are silenced.
void SoundManager::DOOffEffects() { Settings::SetInt(EffectOnPref, 0); }

// ---------------------------------------------------------------------------------------------
// Sources
// ---------------------------------------------------------------------------------------------

void SoundManager::AddMusicSource() {
    // The reference reads null once a scene change has destroyed the source, so a later call makes
    // a new one.
    if (mMusicSource) return;
    Host::GameObject* go = Host::GameObject::Create("Music Audio Source");
    auto* source = go->AddComponent<Host::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(isLoop);
    source->SetVolume(MusicVolume());
    mMusicSource = source;
    // The handler holds a Ref instead of a raw pointer, so an object that is already gone by the
    // time the scene changes is skipped.
    Host::Ref<Host::GameObject> doomed = go;
    Orvane::onSceneChanged.Add([doomed] {
        if (Host::GameObject* object = doomed.Get()) Host::Object::Destroy(object);
    });
}

void SoundManager::AddEffectSource() {
    if (mSonoreEffectSource) return;
    Host::GameObject* go = Host::GameObject::Create("Effect Audio Source");
    auto* source = go->AddComponent<Host::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(EffectVolume());
    mSonoreEffectSource = source;
    Host::Ref<Host::GameObject> doomed = go;
    Orvane::onSceneChanged.Add([doomed] {
        if (Host::GameObject* object = doomed.Get()) Host::Object::Destroy(object);
    });
}

void SoundManager::Awake() {
    AddMusicSource();
    AddEffectSource();
    // Calls the member function on this object instead of the static PlayMusic, which would go
    // through Instance() while this manager is still waking.
    if (isPlayingOnAwake) PlayMusicNow();
}

// ---------------------------------------------------------------------------------------------
// Music
// ---------------------------------------------------------------------------------------------

bool SoundManager::IsPlayingMusic() {
    Host::AudioSource* source = Instance()->mMusicSource.Get();
    return source && source->IsPlaying();
}

bool SoundManager::IsPlayingEffect() {
    Host::AudioSource* source = Instance()->mSonoreEffectSource.Get();
    return source && source->IsPlaying();
}

int SoundManager::MusicCount() {
    return static_cast<int>(Instance()->musics.size());
}

std::shared_ptr<Host::AudioClip> SoundManager::CurrentMusic() {
    Host::AudioSource* source = Instance()->mMusicSource.Get();
    // Null whenever nothing is playing, even if the source still holds a clip.
    return source && source->IsPlaying() ? source->Clip() : nullptr;
}

bool SoundManager::Loop() { return Instance()->isLoop; }

// An existing music source keeps the loop mode it was made with.
void SoundManager::SetLoop(bool loop) { Instance()->isLoop = loop; }

void SoundManager::PlayMusic() { Instance()->PlayMusicNow(); }

void SoundManager::PlayMusicNow() {
    if (!HasMusic()) return;
    AddMusicSource();
    if (!isLoop) {
        // One play list at a time: a waiting routine from an earlier start is replaced.
        StopRoutine(autoPlay_);
        autoPlay_ = StartRoutine(AutoPlay());
        return;
    }
    // This branch takes the index from the settings, whereas AutoPlay continues from
    // CurrentMusicIndex in memory.
    CurrentMusicIndex = Settings::GetInt(CurrentMusicPref, 0);
    // An index outside the list falls back to the first track: a stored 5 with three tracks plays
    // track 0.
    if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<int>(musics.size())) CurrentMusicIndex = 0;
    if (Host::AudioSource* source = mMusicSource.Get()) {
        source->SetClip(musics[static_cast<size_t>(CurrentMusicIndex)]);
        source->Play();
    }
}

void SoundManager::PlayMusic(int index) {
    // Both the variable and the setting are written before the start, because list play reads the
    // first and loop play the second. The index is not checked here; either path brings it into
    // range.
    CurrentMusicIndex = index;
    Settings::SetInt(CurrentMusicPref, index);
    PlayMusic();
}

Host::Routine SoundManager::AutoPlay() {
    for (bool first = true;; first = false) {
        // The first pass plays the current track and later passes step on. With three tracks and
        // index 2, track 2 plays, then the index becomes 3 and the range check below wraps it to
        // 0.
        if (!first) ++CurrentMusicIndex;
        if (!HasMusic()) {
            // The index has already moved on when a later pass ends here: music switched off
            // during track 1 stores 2. It can lie one past the end of the list, which the range
            // checks correct on the next start.
            Settings::SetInt(CurrentMusicPref, CurrentMusicIndex);
            co_return;
        }
        if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<int>(musics.size())) CurrentMusicIndex = 0;
        // A copy of the pointer, so the clip does not depend on its list entry while the routine
        // waits; tracks may be added or shuffled in the meantime.
        const std::shared_ptr<Host::AudioClip> clip = musics[static_cast<size_t>(CurrentMusicIndex)];
        AddMusicSource();  // a scene change may have taken the source
        if (Host::AudioSource* source = mMusicSource.Get()) {
            source->SetClip(clip);
            source->Play();
        }
        // A track without a clip takes one frame, so a broken list cannot spin within a frame.
        co_await Host::WaitForSeconds(clip ? clip->Length() : 0.0f);
    }
}

void SoundManager::AddMusic(std::shared_ptr<Host::AudioClip> clip) {
    // A null clip is accepted into the list; AutoPlay gives it a wait of zero seconds and moves
    // on.
    Instance()->musics.push_back(std::move(clip));
}

void SoundManager::StopMusic() {
    SoundManager* self = Instance();
    if (!self->HasMusic()) return;
    if (Host::AudioSource* source = self->mMusicSource.Get()) source->Stop();
}

void SoundManager::PauseMusic() {
    SoundManager* self = Instance();
    if (!self->HasMusic()) return;
    if (Host::AudioSource* source = self->mMusicSource.Get()) source->Pause();
}

void SoundManager::ResumeMusic() {
    SoundManager* self = Instance();
    // With the music switched off this returns early, so coming back from an application pause
    // does not revive music the user turned off.
    if (!self->HasMusic()) return;
    if (Host::AudioSource* source = self->mMusicSource.Get()) source->UnPause();
}

void SoundManager::ShuffleMusics() {
    SoundManager* self = Instance();
    if (!self->HasMusic()) return;
    self->AddMusicSource();
    auto& list = self->musics;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        // Slot i is filled from the slots i to the end, so earlier slots are settled: with three
        // tracks the choice is among 0 to 2, then 1 to 2, then 2 alone. Range has to exclude its
        // upper end, since j indexes the list. CurrentMusicIndex is not adjusted and may name
        // another track afterwards.
        int j = Host::Random::Range(i, count);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// ---------------------------------------------------------------------------------------------
// Effects
// ---------------------------------------------------------------------------------------------

void SoundManager::PlayEffect(const std::shared_ptr<Host::AudioClip>& clip) {
    SoundManager* self = Instance();
    if (!self->HasEffect()) return;
    // The source may have gone with the last scene, so it is made again before use.
    self->AddEffectSource();
    if (!clip) return;  // a missing clip plays nothing
    if (Host::AudioSource* source = self->mSonoreEffectSource.Get()) source->PlayOneShot(clip);
}

void SoundManager::PlayEffect(const std::shared_ptr<Host::AudioClip>& clip, const Host::Vector3& position) {
    SoundManager* self = Instance();
    if (!self->HasEffect()) return;
    self->AddEffectSource();
    if (!clip) return;
    // Played at the given point by a static call and not through the effect source, so
    // IsPlayingEffect does not report it.
    Host::AudioSource::PlayClipAtPoint(clip, position);
}

// ---------------------------------------------------------------------------------------------
// Controls and application events
// ---------------------------------------------------------------------------------------------

void SoundManager::AddListeners(Host::Toggle* musicToggle, Host::Slider* musicSlider, Host::Toggle* effectToggle,
                                Host::Slider* effectSlider) {
    SoundManager* self = Instance();
    // Each control is set before it is subscribed, so setting it up triggers no handler.
    if (musicToggle) {
        // Shows off when the track list is empty, even if the stored switch is on, because
        // HasMusic tests both.
        musicToggle->SetIsOn(self->HasMusic());
        // The handlers capture nothing and look the manager up when they fire, so a control that
        // outlives this manager holds no stale pointer.
        musicToggle->OnValueChanged().Add([](bool on) { Instance()->SetHasMusic(on); });
    }
    if (effectToggle) {
        effectToggle->SetIsOn(self->HasEffect());
        effectToggle->OnValueChanged().Add([](bool on) { Instance()->SetHasEffect(on); });
    }
    if (musicSlider) {
        musicSlider->SetValue(MusicVolume());
        musicSlider->OnValueChanged().Add([](float v) { SetMusicVolume(v); });
    }
    if (effectSlider) {
        effectSlider->SetValue(EffectVolume());
        effectSlider->OnValueChanged().Add([](float v) { SetEffectVolume(v); });
    }
    if (!musicToggle || !musicSlider || !effectToggle || !effectSlider)
        Host::Log::Warning("SoundManager.AddListeners: a missing control was left unbound.", self->GetGameObject());
}

void SoundManager::OnApplicationPause(bool paused) {
    if (paused) PauseMusic();
    else ResumeMusic();
}

// The user's switches and volumes last until the application quits; the next launch starts from
// the defaults.
void SoundManager::OnApplicationQuit() {
    // The stored track index is not among the values reset here and stays as it is.
    Settings::SetInt(MusicOnPref, 1);
    Settings::SetInt(EffectOnPref, 1);
    Settings::SetFloat(MusicVolumePref, kDefaultVolume);
    Settings::SetFloat(EffectVolumePref, kDefaultVolume);
}

// Both sliders take their values from the settings before either handler is added, so opening the
// panel does not write the volumes back. A slider that is not set is skipped silently, and the
// other still works.
void SoundManagerUI::Start() {
    Host::Slider* music = musicSlider.Get();
    Host::Slider* effect = effectSlider.Get();
    if (music) music->SetValue(SoundManager::MusicVolume());
    if (effect) effect->SetValue(SoundManager::EffectVolume());
    if (music) music->OnValueChanged().Add([](float v) { SoundManager::SetMusicVolume(v); });
    if (effect) effect->OnValueChanged().Add([](float v) { SoundManager::SetEffectVolume(v); });
}

}  // namespace OrvaneEngine
