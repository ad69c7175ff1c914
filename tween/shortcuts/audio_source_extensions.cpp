/*
 * Tweens the volume and pitch of an audio source by handing small getter and setter functions to
 * the shared shortcut helpers. Forms without a start value supply the getter, so the tween begins
 * at the source's present value; the others pass `from` and need only the setter.
 */
#include "tween/shortcuts/audio_source_extensions.h"

#include <algorithm>

#include "tween/shortcuts/shortcut_support.h"

namespace OrvaneEngine::Extensions {

using detail::Binding;
using detail::Shortcut;
using detail::ShortcutFromCurrent;
using Host::AudioSource;

namespace {

constexpr const char* kAudioSource = "AudioSource";
constexpr Binding kUnbound = Binding::Unbound;

float Volume(AudioSource& a) {
    return a.Volume();
}
void SetVolume(AudioSource& a, float v) {
    a.SetVolume(v);
}
float Pitch(AudioSource& a) {
    return a.Pitch();
}
void SetPitch(AudioSource& a, float v) {
    a.SetPitch(v);
}

}  // namespace

// Inline, so callers reach these names through Extensions alone, beside the overloads for other
// components.
inline namespace AudioSourceExtensions {

InterpolationPtr<float> DOFade(AudioSource* audioSource, float to, float duration) {
    // A target of 1.5 becomes 1 and -0.2 becomes 0. The form with `from` passes both values on
    // unchanged.
    return ShortcutFromCurrent("DOFade", kAudioSource, audioSource, Volume, std::clamp(to, 0.0f, 1.0f),
                               duration, kUnbound, SetVolume);
}
InterpolationPtr<float> DOFade(AudioSource* audioSource, float from, float to, float duration) {
    return Shortcut("DOFade", kAudioSource, audioSource, from, to, duration, kUnbound, SetVolume);
}
InterpolationPtr<float> DOPitch(AudioSource* audio, float to, float duration) {
    return ShortcutFromCurrent("DOPitch", kAudioSource, audio, Pitch, to, duration, kUnbound, SetPitch);
}
InterpolationPtr<float> DOPitch(AudioSource* audio, float from, float to, float duration) {
    return Shortcut("DOPitch", kAudioSource, audio, from, to, duration, kUnbound, SetPitch);
}

}  // namespace AudioSourceExtensions

}  // namespace OrvaneEngine::Extensions
