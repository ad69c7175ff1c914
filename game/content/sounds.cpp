// The game's sounds. Each maker builds one clip from the synth's pieces; the numbered variants of a
// family differ in pitch, length and noise seed so that repeats do not sound mechanical.

#include "game/content/sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/content/synth.h"
#include "host/audio/audio_clip.h"

namespace Tavrel::Content {

namespace {

constexpr float kPeak = 0.85f;

std::shared_ptr<Host::AudioClip> Done(Wave& wave, const std::string& name, float peak = kPeak) {
    wave.Finish(peak);
    return wave.ToClip(name);
}

float Semitones(float hz, float steps) {
    return hz * std::pow(2.0f, steps / 12.0f);
}

// --- Swishes -----------------------------------------------------------------------------------

// An air swish: band-passed noise sweeping up then down, louder in the middle.
std::shared_ptr<Host::AudioClip> Swipe(const std::string& name, int variant) {
    const float v = static_cast<float>(variant);
    const float length = 0.18f + 0.025f * v;
    Wave wave(length + 0.02f, 100 + static_cast<std::uint64_t>(variant));
    const bool rising = variant % 2 == 0;
    wave.NoiseBand(0, length, rising ? 500 + 60 * v : 2600 + 100 * v, rising ? 2600 + 120 * v : 700 + 50 * v,
                   0.55f, 0.8f, Swell(1.6f));
    wave.NoiseBand(0.01f, length * 0.8f, 3500, 5200, 0.3f, 0.15f, Swell(2.0f));
    return Done(wave, name, 0.7f);
}

// A leaf blade's swish: softer air with a flutter and a small sparkle on top.
std::shared_ptr<Host::AudioClip> ButterflySwipe(const std::string& name, int variant) {
    const float v = static_cast<float>(variant);
    const float length = 0.26f + 0.03f * v;
    Wave wave(length + 0.25f, 200 + static_cast<std::uint64_t>(variant));
    const float flutterHz = 18 + 3 * v;
    wave.NoiseBand(0, length, 900 + 80 * v, 1800 + 150 * v, 0.45f, 0.6f, [flutterHz, length](float t) {
        const float swell = std::pow(std::sin(3.14159265f * t), 1.4f);
        return swell * (0.6f + 0.4f * std::sin(6.2831853f * flutterHz * t * length));
    });
    const float base = Semitones(1760, 2 * v);
    wave.Partial(length * 0.45f, base, 0.10f, 0.25f);
    wave.Partial(length * 0.55f, base * 1.5f, 0.08f, 0.22f);
    return Done(wave, name, 0.65f);
}

// A sword's "schwing": a bright noise sweep and a ringing metallic shimmer.
std::shared_ptr<Host::AudioClip> SwordSwipe(const std::string& name, int variant) {
    const float v = static_cast<float>(variant);
    const float length = 0.2f + 0.02f * v;
    Wave wave(length + 0.35f, 300 + static_cast<std::uint64_t>(variant));
    wave.NoiseBand(0, length, 1200 + 100 * v, 4800 + 200 * v, 0.6f, 0.7f, Swell(1.3f));
    const float ring = 2900 + 170 * v;
    for (float ratio : {1.0f, 1.47f, 2.09f}) {
        wave.Partial(length * 0.5f, ring * ratio, 0.07f / ratio, 0.3f, 0.02f);
    }
    return Done(wave, name, 0.7f);
}

// --- Wood ----------------------------------------------------------------------------------------

// A chop: the crack of the fibres, the thump of the blow and the wood's short hollow ring.
void Chop(Wave& wave, float pitch, float at = 0) {
    wave.NoiseBand(at, 0.05f, 3200 * pitch, 1400 * pitch, 0.35f, 1.0f, Percussive(0.03f));
    wave.NoiseLow(at, 0.09f, 1800, 300, 0.6f, Percussive(0.05f));
    wave.Glide(at, 0.12f, 170 * pitch, 70 * pitch, 0.7f, Percussive(0.04f));
    for (float ratio : {1.0f, 2.32f, 3.91f}) {
        wave.Partial(at + 0.004f, 380 * pitch * ratio, 0.22f / ratio, 0.07f + 0.03f / ratio);
    }
}

std::shared_ptr<Host::AudioClip> Slice(const std::string& name, int variant) {
    Wave wave(0.32f, 400 + static_cast<std::uint64_t>(variant));
    const float pitch = 1.0f + 0.09f * static_cast<float>(variant) * (variant % 2 ? -1.0f : 1.0f);
    // The blade's short swish just before the chop.
    wave.NoiseBand(0, 0.06f, 2000, 4500, 0.4f, 0.35f, Swell(1));
    Chop(wave, pitch, 0.03f);
    return Done(wave, name);
}

std::shared_ptr<Host::AudioClip> GoldenHit(const std::string& name) {
    Wave wave(0.9f, 500);
    Chop(wave, 1.1f);
    const float notes[] = {0, 4, 7, 12, 16};
    for (int i = 0; i < 5; ++i) {
        const float hz = Semitones(1318.5f, notes[i]);
        wave.Partial(0.03f + 0.045f * static_cast<float>(i), hz, 0.3f, 0.45f);
        wave.Partial(0.03f + 0.045f * static_cast<float>(i), hz * 2.76f, 0.04f, 0.2f);
    }
    return Done(wave, name);
}

std::shared_ptr<Host::AudioClip> LaunchWood(const std::string& name) {
    Wave wave(0.4f, 600);
    wave.NoiseBand(0, 0.36f, 260, 1100, 0.5f, 0.8f, Swell(1.2f));
    wave.Glide(0, 0.05f, 240, 180, 0.35f, Percussive(0.05f));  // the toss
    return Done(wave, name, 0.6f);
}

std::shared_ptr<Host::AudioClip> LaunchBomb(const std::string& name) {
    Wave wave(0.5f, 700);
    wave.NoiseBand(0, 0.45f, 180, 700, 0.55f, 0.8f, Swell(1.2f));
    wave.Glide(0, 0.08f, 120, 70, 0.6f, Percussive(0.05f));
    wave.Crackle(0.1f, 0.4f, 60, 0.25f, 3);
    return Done(wave, name, 0.65f);
}

std::shared_ptr<Host::AudioClip> Falldown(const std::string& name) {
    Wave wave(0.65f, 800);
    wave.Glide(0, 0.5f, 520, 160, 0.5f,
               [](float t) { return std::sin(3.14159265f * std::min(t * 1.6f, 1.0f)); });
    wave.NoiseBand(0, 0.5f, 1400, 300, 0.4f, 0.4f, Swell(1));
    wave.Glide(0.48f, 0.15f, 110, 55, 0.6f, Percussive(0.05f));  // the thud below
    return Done(wave, name, 0.7f);
}

// --- Bomb ----------------------------------------------------------------------------------------

std::shared_ptr<Host::AudioClip> Fuse(const std::string& name) {
    Wave wave(1.5f, 900);
    wave.NoiseBand(0, 1.5f, 4600, 5400, 0.2f, 0.25f, [](float t) {
        return std::min({1.0f, t / 0.05f, (1.0f - t) / 0.15f});
    });
    wave.Crackle(0, 1.3f, 45, 0.9f, 2.5f);
    wave.Crackle(0, 1.3f, 160, 0.25f, 1.0f);
    return Done(wave, name, 0.6f);
}

std::shared_ptr<Host::AudioClip> Explosion(const std::string& name) {
    Wave wave(1.6f, 1000);
    wave.NoiseLow(0, 1.55f, 6000, 140, 1.0f, Percussive(0.01f));
    wave.NoiseLow(0, 0.25f, 9000, 2000, 0.6f, Percussive(0.02f));
    wave.Glide(0, 0.9f, 75, 32, 1.0f, Percussive(0.01f));
    wave.Crackle(0.05f, 0.9f, 70, 0.35f, 6);
    wave.Finish(1.0f, 2.0f);
    wave.Saturate(1.8f);
    return Done(wave, name, 0.88f);
}

// --- Chimes, bell and gong -------------------------------------------------------------------------

// A bell-like tone: a fundamental with the inharmonic overtones of a struck bar.
void Chime(Wave& wave, float at, float hz, float amplitude, float decay) {
    wave.Partial(at, hz, amplitude, decay);
    wave.Partial(at, hz * 2.756f, amplitude * 0.35f, decay * 0.5f);
    wave.Partial(at, hz * 5.404f, amplitude * 0.12f, decay * 0.25f);
}

std::shared_ptr<Host::AudioClip> Combo(const std::string& name, int level) {
    Wave wave(1.1f, 1100 + static_cast<std::uint64_t>(level));
    const float root = Semitones(880, 3.0f * static_cast<float>(level));
    const float steps[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i)
        Chime(wave, 0.07f * static_cast<float>(i), Semitones(root, steps[i]), 0.3f, 0.7f);
    return Done(wave, name);
}

// A temple bell: a low hum, a strike tone and overtones, each pair slightly detuned so it beats.
std::shared_ptr<Host::AudioClip> TempleBell(const std::string& name) {
    Wave wave(3.2f, 1200);
    const float f = 196;
    const struct {
        float ratio, amp, decay;
    } partials[] = {{0.5f, 0.35f, 3.0f},  {1.0f, 0.5f, 2.6f},   {1.007f, 0.3f, 2.6f}, {2.0f, 0.3f, 1.8f},
                    {2.014f, 0.2f, 1.8f}, {2.74f, 0.18f, 1.2f}, {3.9f, 0.1f, 0.8f},   {5.43f, 0.06f, 0.5f}};
    for (const auto& p : partials) wave.Partial(0, f * p.ratio, p.amp, p.decay, 0.004f);
    wave.NoiseBand(0, 0.04f, 1800, 900, 0.3f, 0.3f, Percussive(0.05f));  // the wooden striker
    return Done(wave, name);
}

// A metal gong: a cluster of inharmonic partials around a low pitch, the higher ones swelling in
// a moment after the strike as a gong's do.
std::shared_ptr<Host::AudioClip> Gong(const std::string& name) {
    Wave wave(3.5f, 1300);
    const float f = 98;
    const struct {
        float ratio, amp, decay, attack;
    } partials[] = {{1.0f, 0.5f, 3.2f, 0.005f},  {1.003f, 0.3f, 3.2f, 0.005f}, {1.52f, 0.3f, 2.6f, 0.02f},
                    {2.0f, 0.25f, 2.2f, 0.05f},  {2.41f, 0.2f, 2.0f, 0.08f},   {2.93f, 0.18f, 1.6f, 0.12f},
                    {3.61f, 0.12f, 1.2f, 0.15f}, {4.38f, 0.08f, 0.9f, 0.18f},  {5.2f, 0.05f, 0.7f, 0.2f}};
    for (const auto& p : partials) wave.Partial(0, f * p.ratio, p.amp, p.decay, p.attack);
    wave.NoiseLow(0, 0.08f, 1200, 200, 0.5f, Percussive(0.05f));  // the mallet
    return Done(wave, name);
}

std::shared_ptr<Host::AudioClip> Tick(const std::string& name) {
    Wave wave(0.08f, 1400);
    wave.NoiseBand(0, 0.012f, 4200, 3000, 0.6f, 1.0f, Percussive(0.05f));
    wave.Partial(0, 2100, 0.5f, 0.03f, 0.0005f);
    wave.Partial(0, 3150, 0.2f, 0.02f, 0.0005f);
    return Done(wave, name, 0.75f);
}

// --- Music ---------------------------------------------------------------------------------------

// The menu tune: 8 bars of 4/4 at 96 beats a minute in D minor pentatonic. Written as a loop: notes
// near the end ring on into the start, so the clip repeats without a seam.
std::shared_ptr<Host::AudioClip> Music(const std::string& name) {
    constexpr float kBeat = 60.0f / 96.0f;
    constexpr int kBars = 8;
    Wave wave(kBars * 4 * kBeat, 1500);
    wave.SetLooping(true);
    // D minor pentatonic from D4: degrees 0..9 over two octaves.
    const float scale[] = {293.66f, 349.23f, 392.0f,  440.0f, 523.25f,
                           587.33f, 698.46f, 783.99f, 880.0f, 1046.5f};
    // One eighth note per character: a degree, or '.' for a rest.
    const char* melody =
        "5.3.4.2."
        "3.2.0..."
        "2.3.5.7."
        "6.5.3..."
        "5.3.4.5."
        "7.8.7.5."
        "4.3.2.3."
        "5...3...";
    for (int i = 0; melody[i] != 0; ++i) {
        if (melody[i] == '.') continue;
        const float at = static_cast<float>(i) * kBeat * 0.5f;
        const float hz = scale[melody[i] - '0'];
        wave.Pluck(at, hz, 0.32f, 1.4f, 0.3f);
        wave.Pluck(at + 0.012f, hz * 2.0f, 0.06f, 0.6f, 0.3f);  // a faint octave, like a second string
    }
    // The pad: the chord of each bar as soft sines swelling in and out.
    const float chords[kBars][3] = {{146.83f, 174.61f, 220.0f},  {146.83f, 174.61f, 220.0f},
                                    {116.54f, 146.83f, 174.61f}, {130.81f, 164.81f, 196.0f},
                                    {146.83f, 174.61f, 220.0f},  {110.0f, 130.81f, 164.81f},
                                    {116.54f, 146.83f, 174.61f}, {130.81f, 164.81f, 196.0f}};
    for (int bar = 0; bar < kBars; ++bar) {
        const float at = static_cast<float>(bar) * 4 * kBeat;
        for (float hz : chords[bar]) {
            wave.Partial(at, hz, 0.11f, 6.0f, 0.6f, 4 * kBeat + 0.3f);
            wave.Partial(at, hz * 1.003f, 0.05f, 6.0f, 0.8f, 4 * kBeat + 0.3f);
        }
        wave.Pluck(at, chords[bar][0] * 0.5f, 0.16f, 2.0f, 0.15f);  // the bass
    }
    // A soft hand drum on beats one and three, a shaker on the off-beats.
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const float at = static_cast<float>(beat) * kBeat;
        if (beat % 2 == 0) wave.Glide(at, 0.18f, 150, 80, beat % 4 == 0 ? 0.16f : 0.1f, Percussive(0.1f));
        wave.NoiseBand(at + kBeat * 0.5f, 0.05f, 6000, 7000, 0.3f, 0.05f, Percussive(0.2f));
    }
    return Done(wave, name, 0.6f);
}

std::vector<SoundArt> BuildTable() {
    std::vector<SoundArt> t;
    auto add = [&t](std::string name,
                    std::function<std::shared_ptr<Host::AudioClip>(const std::string&)> make) {
        std::string key = name;
        t.push_back({std::move(name), [key, make = std::move(make)] { return make(key); }});
    };
    add("background-music", Music);
    add("bomb-fuse", Fuse);
    add("explosion", Explosion);
    add("combo", [](const std::string& n) { return Combo(n, 0); });
    add("combo-1", [](const std::string& n) { return Combo(n, 1); });
    add("combo-2", [](const std::string& n) { return Combo(n, 2); });
    add("falldown", Falldown);
    add("golden-wood-hit", GoldenHit);
    add("MetalGongSound", Gong);
    add("TempleBellSound", TempleBell);
    add("launch-bomb", LaunchBomb);
    add("launch-wood", LaunchWood);
    add("slice", [](const std::string& n) { return Slice(n, 0); });
    for (int i = 1; i <= 3; ++i)
        add("slice-" + std::to_string(i), [i](const std::string& n) { return Slice(n, i); });
    for (int i = 1; i <= 6; ++i) {
        add("blade-swipe-" + std::to_string(i), [i](const std::string& n) { return Swipe(n, i); });
    }
    for (int i = 1; i <= 4; ++i) {
        add("blade-butterfly-swipe-" + std::to_string(i),
            [i](const std::string& n) { return ButterflySwipe(n, i); });
    }
    for (int i = 1; i <= 6; ++i) {
        add("sword-swipe-" + std::to_string(i), [i](const std::string& n) { return SwordSwipe(n, i); });
    }
    add("Time-tick", Tick);
    return t;
}

}  // namespace

const std::vector<SoundArt>& SoundArts() {
    static const std::vector<SoundArt> table = BuildTable();
    return table;
}

}  // namespace Tavrel::Content
