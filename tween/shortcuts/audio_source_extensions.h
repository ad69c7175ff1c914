#pragma once
// AudioSourceExtensions: one-call tweens of an audio source's volume and pitch.
//
//   using namespace OrvaneEngine::Extensions;
//   DOFade(music, 0.0f, 1.5f)->Start();   // fades the music out
//
// None bound: each ends at its first step after the source is gone. Configured with the defaults and
// not started. A null source answers null, with an error through the framework logger.

#include "host/audio/audio_source.h"
#include "tween/interpolation.h"

namespace OrvaneEngine::Extensions {

inline namespace AudioSourceExtensions {

using Interpolations::InterpolationPtr;

// Volume; in the form without a start, `to` is first limited to 0..1.
InterpolationPtr<float> DOFade(Host::AudioSource* audioSource, float to, float duration);
InterpolationPtr<float> DOFade(Host::AudioSource* audioSource, float from, float to, float duration);
InterpolationPtr<float> DOPitch(Host::AudioSource* audio, float to, float duration);
InterpolationPtr<float> DOPitch(Host::AudioSource* audio, float from, float to, float duration);

}  // namespace AudioSourceExtensions

}  // namespace OrvaneEngine::Extensions
