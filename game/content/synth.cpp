/*
 * Builds sounds by adding generators into one mono float buffer, then shapes that buffer for
 * playback. Each generator turns seconds into frames, computes one sample at a time and mixes it
 * in through AddAt, which wraps the index for a loop and drops it otherwise. The noisy generators
 * draw from one shared random state, so changing the order of calls changes their sound. Looping
 * has to be set before sounds are added for their tails to wrap, and Finish belongs after the last
 * of them, since it scales to the peak it finds.
 */
#include "game/content/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/audio/audio_clip.h"

namespace Tavrel::Content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(kSampleRate);
// ln(1000): a decay "over d seconds" falls by 60 dB in d seconds.
constexpr float kSixtyDb = 6.9077553f;

// Rounds to the nearest frame: 0.003 s is 132.3 samples, so 132.
long ToFrame(float seconds) {
    return std::lround(seconds * kRate);
}

}  // namespace

Svf::Out Svf::Process(float input, float cutoffHz, float resonance) {
    // The coefficient is tuned per sample from the cutoff; at the upper clamp of 5512.5 Hz it is
    // 2·sin(π/8), about 0.77.
    const float f = 2.0f * std::sin(kPi * std::clamp(cutoffHz, 10.0f, kRate / 8.0f) / kRate);
    // Resonance 0 gives damping 2 and 0.97 gives 0.06; the clamp keeps damping above zero so the
    // filter still loses energy.
    const float damping = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.97f));
    // The order matters: low takes the previous band, high takes the new low and the old band, and
    // band is updated last.
    low_ += f * band_;
    const float high = input - low_ - damping * band_;
    band_ += f * high;
    return {low_, band_, high};
}

// At least one sample is allocated, so a zero or negative length can't become a huge size in the
// cast.
Wave::Wave(float seconds, std::uint64_t seed)
    : samples_(static_cast<std::size_t>(std::max(ToFrame(seconds), 1L))), rng_(seed) {}

float Wave::White() {
    return rng_.Value() * 2.0f - 1.0f;
}

void Wave::Partial(float start, float hz, float amplitude, float decay, float attack, float length) {
    const long first = ToFrame(start);
    // A loop's tail may wrap for up to two full lengths; otherwise the sound stops at the buffer's
    // end. A start beyond that end makes the limit negative and the loop below doesn't run.
    const long limit =
        looping_ ? static_cast<long>(samples_.size()) * 2 : static_cast<long>(samples_.size()) - first;
    // Without a length the partial runs for 1.2 decays, where it has fallen by 72 dB.
    const long frames =
        length > 0 ? std::min(ToFrame(length), limit) : std::min(ToFrame(decay * 1.2f), limit);
    const long attackFrames = std::max(ToFrame(attack), 1L);
    const long fadeFrames = std::min(ToFrame(0.01f), frames);
    // A rotating phasor: (c, s) turns by the pitch's step each sample.
    const float step = 2.0f * kPi * hz / kRate;
    const float cr = std::cos(step), sr = std::sin(step);
    // Per-sample factor that multiplies up to 1/1000 over the decay: for 0.15 s that is 6615
    // samples.
    const float fall = std::exp(-kSixtyDb / (decay * kRate));
    float c = 1, s = 0, gain = amplitude;
    for (long i = 0; i < frames; ++i) {
        float env = gain;
        if (i < attackFrames) env *= static_cast<float>(i) / static_cast<float>(attackFrames);
        if (i >= frames - fadeFrames) env *= static_cast<float>(frames - i) / static_cast<float>(fadeFrames);
        AddAt(first + i, s * env);
        // The new cosine waits in nc because the next line still needs the old c.
        const float nc = c * cr - s * sr;
        s = s * cr + c * sr;
        c = nc;
        gain *= fall;
        // Renormalise now and then: rounding would otherwise let the phasor drift off the unit circle.
        if ((i & 1023) == 1023) {
            const float m = 1.0f / std::sqrt(c * c + s * s);
            c *= m;
            s *= m;
        }
    }
}

void Wave::Glide(float start, float length, float fromHz, float toHz, float amplitude,
                 const std::function<float(float)>& envelope) {
    const long first = ToFrame(start), frames = ToFrame(length);
    float phase = 0;
    for (long i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Equal times give equal pitch ratios: from 400 to 100 Hz, t = 0.5 gives 200 Hz. Both ends
        // must be above zero.
        const float hz = fromHz * std::pow(toHz / fromHz, t);
        // Summing the phase step by step keeps the sine continuous while the pitch moves;
        // computing it from t and the current pitch would not.
        phase += 2.0f * kPi * hz / kRate;
        if (phase > 2 * kPi) phase -= 2 * kPi;
        AddAt(first + i, std::sin(phase) * amplitude * envelope(t));
    }
}

void Wave::NoiseBand(float start, float length, float fromHz, float toHz, float resonance, float amplitude,
                     const std::function<float(float)>& envelope) {
    const long first = ToFrame(start), frames = ToFrame(length);
    Svf filter;
    // A narrower band passes less of the noise's power; this keeps loudness comparable.
    const float makeUp = 1.0f + 2.0f * resonance;
    for (long i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float hz = fromHz * std::pow(toHz / fromHz, t);
        // Noise is drawn even for samples AddAt drops, so the random state advances by the length,
        // wherever the sound lands.
        AddAt(first + i, filter.Process(White(), hz, resonance).band * amplitude * makeUp * envelope(t));
    }
}

void Wave::NoiseLow(float start, float length, float fromHz, float toHz, float amplitude,
                    const std::function<float(float)>& envelope) {
    const long first = ToFrame(start), frames = ToFrame(length);
    Svf filter;
    for (long i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float hz = fromHz * std::pow(toHz / fromHz, t);
        // Process clamps the cutoff, so a sweep from 8000 to 4000 Hz stays at 5512.5 until it
        // falls below that.
        AddAt(first + i, filter.Process(White(), hz, 0.1f).low * amplitude * envelope(t));
    }
}

void Wave::Pluck(float start, float hz, float amplitude, float sustain, float brightness) {
    // One period of the string in whole samples, so the pitch is approximate: 440 Hz gives 100.2,
    // stored as 100. Two is the least the loop accepts.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<float> line(static_cast<std::size_t>(period));
    // The excitation: noise softened by a one-pole filter (less bright, a rounder tone).
    float soft = 0;
    for (float& v : line) {
        soft += (White() - soft) * (0.25f + 0.7f * brightness);
        v = soft;
    }
    const long first = ToFrame(start), frames = ToFrame(sustain);
    // The loop's loss per period sets how long the string rings: −60 dB after `sustain` seconds.
    const float loss = std::exp(-kSixtyDb * static_cast<float>(period) / (sustain * kRate));
    const float perSample = std::pow(loss, 1.0f / static_cast<float>(period));
    std::size_t at = 0;
    float previous = 0;
    for (long i = 0; i < frames; ++i) {
        const float out = line[at];
        // Averaging neighbouring samples on each pass dulls the high harmonics first, as on a real
        // string.
        const float averaged = 0.5f * (out + previous) * perSample;
        previous = out;
        line[at] = averaged;
        if (++at == line.size()) at = 0;
        float env = amplitude;
        // The last 400 samples ramp towards zero, so cutting the string off makes no click.
        if (i > frames - 400) env *= static_cast<float>(frames - i) / 400.0f;
        AddAt(first + i, out * env);
    }
}

void Wave::Crackle(float start, float length, float perSecond, float amplitude, float clickMs) {
    const long first = ToFrame(start), frames = ToFrame(length);
    const long clickFrames = std::max(ToFrame(clickMs / 1000.0f), 2L);
    // Chance of a click starting at any one sample: 20 a second gives about 0.00045. Clicks may
    // overlap, and then they add up.
    const float chance = perSecond / kRate;
    for (long i = 0; i < frames; ++i) {
        if (rng_.Value() >= chance) continue;
        const float strength = amplitude * (0.3f + 0.7f * rng_.Value());
        for (long k = 0; k < clickFrames; ++k) {
            // The ramp is squared below, so halfway through a click its level is a quarter.
            const float env = 1.0f - static_cast<float>(k) / static_cast<float>(clickFrames);
            AddAt(first + i + k, White() * strength * env * env);
        }
    }
}

void Wave::Saturate(float drive) {
    // Scales the curve so an input of 1 stays 1; at drive 2, 0.5 becomes about 0.79. The drive
    // must not be zero.
    const float norm = 1.0f / std::tanh(drive);
    for (float& v : samples_) v = std::tanh(v * drive) * norm;
}

void Wave::Finish(float peak, float fadeMs) {
    if (samples_.empty()) return;
    // DC: a one-pole high-pass at about 10 Hz (a loop is left alone; its tails already wrap).
    if (!looping_) {
        float previousIn = 0, previousOut = 0;
        const float r = 1.0f - 2.0f * kPi * 10.0f / kRate;
        for (float& v : samples_) {
            const float out = v - previousIn + r * previousOut;
            previousIn = v;
            previousOut = out;
            v = out;
        }
        // Capped at half the wave so the two ramps never overlap; a one-sample wave gets no fade.
        const long fade = std::min(ToFrame(fadeMs / 1000.0f), static_cast<long>(samples_.size() / 2));
        for (long i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(fade);
            samples_[static_cast<std::size_t>(i)] *= k;
            samples_[samples_.size() - 1 - static_cast<std::size_t>(i)] *= k;
        }
    }
    // Measured after the DC filter and the fades, as both change the peak. The tiny threshold
    // below avoids dividing by zero on silence.
    float largest = 0;
    for (float v : samples_) largest = std::max(largest, std::abs(v));
    if (largest <= 1e-9f) return;
    const float k = peak / largest;
    for (float& v : samples_) v *= k;
}

std::shared_ptr<Host::AudioClip> Wave::ToClip(std::string name) const {
    return Host::AudioClip::Create(std::move(name), Frames(), 1, kSampleRate, samples_);
}

std::function<float(float)> Percussive(float attack) {
    // With attack 0.02 the level is 1 at t = 0.02 and about 0.03 (−30 dB) at t = 0.51. The attack
    // must be below 1; at 0 the rise is skipped.
    return [attack](float t) {
        if (t < attack) return t / attack;
        return std::exp(-kSixtyDb * (t - attack) / (1.0f - attack));
    };
}

std::function<float(float)> Swell(float power) {
    // A higher power narrows the swell: at t = 0.25 power 1 gives 0.71 and power 2 gives 0.5.
    return [power](float t) { return std::pow(std::sin(kPi * t), power); };
}

}  // namespace Tavrel::Content
