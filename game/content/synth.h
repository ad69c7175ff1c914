#pragma once
// Synth: the few building blocks the game's sounds are made of at start-up: sine partials with
// exponential decay, filtered noise, plucked strings, and the finishing pass that makes a clip safe
// to play (no DC, no click at either end, a fixed peak below full scale).
//
//   Wave wave(0.4f);
//   wave.Partial(0.0f, 440.0f, 0.5f, 0.15f);         // a 440 Hz ping fading over 0.15 s
//   wave.Finish(0.8f);
//   auto clip = wave.ToClip("ping");
//
// Everything is mono at kSampleRate (the rate the host mixes at, so clips play without resampling).
// Noise comes from a generator seeded per wave, never from the game's random generator, so making
// the sounds leaves the game's random sequence untouched and gives the same clips on every run.
//
// Cost: a partial of constant pitch is a rotating phasor (four multiplies a sample, no sine call);
// all of the game's sounds together take a few milliseconds to make.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/math/random.h"

namespace Host {
class AudioClip;
}

namespace Tavrel::Content {

inline constexpr int kSampleRate = 44100;

// A state-variable filter (low, band and high pass at once), its cutoff held below an eighth of the
// sample rate, where this form stays stable at any resonance; the cutoff may change every sample.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    Out Process(float input, float cutoffHz, float resonance);

private:
    float low_ = 0, band_ = 0;
};

class Wave {
public:
    explicit Wave(float seconds, std::uint64_t seed = 1);

    [[nodiscard]] int Frames() const noexcept { return static_cast<int>(samples_.size()); }
    [[nodiscard]] float Seconds() const noexcept { return static_cast<float>(Frames()) / kSampleRate; }
    [[nodiscard]] std::vector<float>& Samples() noexcept { return samples_; }
    [[nodiscard]] const std::vector<float>& Samples() const noexcept { return samples_; }

    // Adds a sine of `hz` starting at `start` seconds: a `attack`-second rise, then a decay by 60 dB
    // over `decay` seconds, cut (with a short fade) after `length` seconds when given. A wrapping wave
    // (looping music) continues past its end at its start.
    void Partial(float start, float hz, float amplitude, float decay, float attack = 0.003f,
                 float length = -1);
    // Adds a sine whose pitch glides exponentially from `fromHz` to `toHz` over its length, shaped by
    // `envelope(t)` with t in 0..1 of the length.
    void Glide(float start, float length, float fromHz, float toHz, float amplitude,
               const std::function<float(float)>& envelope);
    // Adds white noise through a band-pass whose centre moves from `fromHz` to `toHz`, shaped by
    // `envelope(t)`. `resonance` 0..1 narrows the band.
    void NoiseBand(float start, float length, float fromHz, float toHz, float resonance, float amplitude,
                   const std::function<float(float)>& envelope);
    // Adds low-passed noise (a rumble or a hiss depending on the cutoff, which moves like NoiseBand's).
    void NoiseLow(float start, float length, float fromHz, float toHz, float amplitude,
                  const std::function<float(float)>& envelope);
    // Adds a plucked string (Karplus-Strong) of `hz`, fading to −60 dB over `sustain` seconds.
    void Pluck(float start, float hz, float amplitude, float sustain, float brightness = 0.5f);
    // Adds short random clicks: `perSecond` of them on average, each a decaying burst of `clickMs`.
    void Crackle(float start, float length, float perSecond, float amplitude, float clickMs);
    // Soft saturation (tanh) at `drive`, for loud blasts that must not clip.
    void Saturate(float drive);

    // Makes the wave wrap: whatever later calls add past the end continues at the start.
    void SetLooping(bool looping) noexcept { looping_ = looping; }

    // Removes DC, fades the first and last `fadeMs` milliseconds (not for a loop), and scales the
    // wave so its largest sample is `peak`. A silent wave stays silent.
    void Finish(float peak, float fadeMs = 4.0f);

    [[nodiscard]] std::shared_ptr<Host::AudioClip> ToClip(std::string name) const;

private:
    // Inline, and a loop's wrap is a compare: every synthesised sample passes through here.
    void AddAt(long index, float value) {
        const long n = static_cast<long>(samples_.size());
        if (looping_) {
            while (index >= n) index -= n;
            while (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        samples_[static_cast<std::size_t>(index)] += value;
    }
    [[nodiscard]] float White();

    std::vector<float> samples_;
    Host::Rng rng_;
    bool looping_ = false;
};

// Envelope helpers for Glide and the noise calls (t in 0..1 of the sound's length).
// A quick rise over the first `attack` of the length, then an exponential fall to −60 dB at the end.
[[nodiscard]] std::function<float(float)> Percussive(float attack = 0.02f);
// A smooth swell: sin(π t)^power.
[[nodiscard]] std::function<float(float)> Swell(float power = 1.0f);

}  // namespace Tavrel::Content
