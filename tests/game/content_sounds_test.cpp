/*
 * Makes the clips of the sound list once, through All(), and checks their names, format, length,
 * loudness and edges. Peak and EdgeLevel do the measuring for these checks. The synth tests work
 * on short waves built on the spot, where pitch, decay and level can be worked out by hand. The
 * last test writes a picture and a sound file for a person to judge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/test_outputs.h"
#include "game/content/content.h"
#include "game/content/sounds.h"
#include "game/content/synth.h"
#include "host/audio/audio_clip.h"
#include "host/audio/wav_codec_internal.h"
#include "host/platform/file_io.h"
#include "host/render/texture.h"

namespace {

using namespace Tavrel::Content;

using TestSupport::BesideTheTests;

// The range runs from "from" up to but not including "to", cut to the length of the data. An empty
// range gives 0. Negative swings count by their size.
float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// The loudest 10 ms of a clip's start or end compared with the loudest part of the clip.
float EdgeLevel(const std::vector<float>& s, bool end) {
    const std::size_t window = kSampleRate / 100;
    // The min keeps the unsigned subtraction from wrapping round on a clip shorter than the
    // window; such a clip is measured whole.
    return end ? Peak(s, s.size() - std::min(window, s.size())) : Peak(s, 0, window);
}

std::vector<std::shared_ptr<Host::AudioClip>> MakeAll() {
    std::vector<std::shared_ptr<Host::AudioClip>> clips;
    for (const SoundArt& art : SoundArts()) clips.push_back(art.make());
    return clips;
}

// The clips are made on the first call and kept, so the tests share one set and can still run
// alone or in any order.
const std::vector<std::shared_ptr<Host::AudioClip>>& All() {
    static const auto clips = MakeAll();
    return clips;
}

TEST(ContentSounds, EveryCatalogueNameHasAClipInOrder) {
    std::vector<std::string> made;
    // A missing clip becomes "(null)" in the list, so the comparison shows its position instead of
    // crashing on it.
    for (const auto& clip : All()) made.push_back(clip ? clip->Name() : "(null)");
    EXPECT_EQ(made, ClipNames());
    EXPECT_EQ(made.size(), 33u);
}

// Clean clips: audible, peaking below full scale, of a length that suits what they are for, and
// beginning and ending in silence so that starting or cutting one does not click.
TEST(ContentSounds, ClipsAreAudibleUnclippedAndOfFittingLength) {
    struct Family {
        std::string prefix;
        float minSeconds, maxSeconds;
    };
    // Searched from the top, and a name must match in full. The row with the empty name matches
    // anything, so it has to stay last; it also guarantees that the search finds a row.
    // "explosion" gets 0.6 to 2 seconds, while "combo-1" falls through to 0.05 to 1.2.
    const Family families[] = {
        {"background-music", 12, 40},
        {"TempleBellSound", 1.5f, 4},
        {"MetalGongSound", 1.5f, 4},
        {"explosion", 0.6f, 2},
        {"bomb-fuse", 0.5f, 2},
        {"Time-tick", 0.02f, 0.15f},
        {"", 0.05f, 1.2f},  // every other effect is short
    };
    for (const auto& clip : All()) {
        ASSERT_TRUE(clip);
        const std::string& name = clip->Name();
        const Family& f = *std::find_if(std::begin(families), std::end(families), [&](const Family& fam) {
            return fam.prefix.empty() || name == fam.prefix;
        });
        EXPECT_EQ(clip->Frequency(), kSampleRate) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_GE(clip->Length(), f.minSeconds) << name;
        EXPECT_LE(clip->Length(), f.maxSeconds) << name;
        const float peak = Peak(clip->Data());
        EXPECT_GT(peak, 0.4f) << name;
        EXPECT_LE(peak, 0.9f) << name;
        // Needed beside the peak limits, because Peak passes over a NaN: a comparison with NaN is
        // false, so std::max keeps the old value.
        for (float v : clip->Data()) ASSERT_TRUE(std::isfinite(v)) << name;
        // The music loops and may sound at both ends. MusicLoopHasNoSeam checks its edges instead.
        if (name == "background-music") continue;
        EXPECT_LT(std::abs(clip->Data().front()), 1e-3f) << name;
        EXPECT_LT(std::abs(clip->Data().back()), 1e-3f) << name;
        // The last 10 ms must stay under a fifth of the peak: for a peak of 0.8, under 0.16. A
        // single quiet last sample could also come from a loud wave crossing zero.
        EXPECT_LT(EdgeLevel(clip->Data(), true), peak * 0.2f) << name << " ends loud (cut off)";
    }
}

// The music loops: its last sample runs into its first as smoothly as any two neighbours inside it.
TEST(ContentSounds, MusicLoopHasNoSeam) {
    const auto& music = All().front();
    // The music is taken by its position as the first clip, so a reordered list stops here instead
    // of testing another sound.
    ASSERT_EQ(music->Name(), "background-music");
    const std::vector<float>& s = music->Data();
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // Silence at both ends would pass the step check above, so the start must also be audible.
    EXPECT_GT(EdgeLevel(s, false), 0.01f) << "the loop's start carries the tails of its end";
}

TEST(ContentSynth, PartialRingsAtItsPitchAndDecaysBySixtyDecibels) {
    Wave wave(1.0f);
    wave.Partial(0, 441, 1.0f, 0.5f, 0.001f, 1.0f);
    const std::vector<float>& s = wave.Samples();
    int crossings = 0;
    // Adds 1 wherever two neighbours differ in sign, with zero counted as positive. A tone crosses
    // zero twice in a cycle.
    for (int i = 1; i < kSampleRate / 10; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings, 88, 2);  // 441 Hz: 88.2 zero crossings in 0.1 s
    const float start = Peak(s, 0, 1000), half = Peak(s, kSampleRate / 2 - 500, kSampleRate / 2 + 500);
    // Compares the level around half a second with the start. A fall to a thousandth is 20 ×
    // log10(0.001) = -60 dB.
    EXPECT_NEAR(20 * std::log10(half / start), -60, 1.5);
}

TEST(ContentSynth, FinishRemovesDcAndScalesToThePeak) {
    Wave wave(0.2f);
    // Lifts the whole wave by a constant, which Finish has to take out again; left in, it would
    // hold the mean far above the 0.05 allowed below.
    for (float& v : wave.Samples()) v = 0.5f;
    wave.Partial(0, 300, 0.2f, 1.0f);
    wave.Finish(0.8f);
    double mean = 0;
    for (float v : wave.Samples()) mean += v;
    mean /= wave.Frames();
    EXPECT_NEAR(Peak(wave.Samples()), 0.8f, 1e-5f);
    EXPECT_LT(std::abs(mean), 0.05);
    // An all-zero wave has no peak to scale from, and its level must still be 0 afterwards.
    Wave silent(0.1f);
    silent.Finish(0.8f);
    EXPECT_EQ(Peak(silent.Samples()), 0.0f);
}

TEST(ContentSynth, SameSeedSameSound) {
    Wave a(0.1f, 7), b(0.1f, 7), c(0.1f, 8);
    // The three waves get the same call and differ only in their seed. Equal seeds must match
    // sample for sample, not just roughly.
    for (Wave* w : {&a, &b, &c}) w->NoiseBand(0, 0.1f, 500, 2000, 0.5f, 1, Swell());
    EXPECT_EQ(a.Samples(), b.Samples());
    EXPECT_NE(a.Samples(), c.Samples());
}

// Writes every clip one after another, with a quarter second between them, to content_sounds.wav
// beside the test program, for a person to listen to, and their shapes to content_sounds.png (one row
// per clip, 4 seconds across, red where a sample would clip).
TEST(ContentSounds, Sampler) {
    constexpr int kWidth = 800, kRow = 36;
    auto picture = Host::Texture::Create(kWidth, kRow * static_cast<int>(All().size()));
    picture->Fill(Host::Color(0.08f, 0.09f, 0.12f, 1));
    for (std::size_t row = 0; row < All().size(); ++row) {
        const std::vector<float>& s = All()[row]->Data();
        // Counts down from the top of the picture, so the first clip is the top row. With 33 clips
        // the height is 1188 and the first middle line is 1188 - 1 - 18 = 1169.
        const int mid = picture->Height() - 1 - (static_cast<int>(row) * kRow + kRow / 2);
        for (int x = 0; x < kWidth; ++x) {
            // Each column covers 4/800 of a second and starts where the one before ended, so no
            // sample is skipped. Column 200 starts at exactly one second.
            const std::size_t from = static_cast<std::size_t>(x) * 4 * kSampleRate / kWidth;
            const std::size_t to = static_cast<std::size_t>(x + 1) * 4 * kSampleRate / kWidth;
            if (from >= s.size()) break;
            const float peak = Peak(s, from, to);
            // A peak of 1 gives 16 pixels up and down, 33 in all, which leaves a gap between rows
            // of 36.
            const int h = static_cast<int>(peak * (kRow / 2 - 2));
            const Host::Color ink =
                peak >= 1.0f ? Host::Color(1, 0.2f, 0.2f, 1) : Host::Color(0.5f, 0.85f, 1, 1);
            for (int y = -h; y <= h; ++y) picture->SetPixel(x, mid + y, ink);
        }
    }
    EXPECT_TRUE(picture->SavePng(BesideTheTests("content_sounds.png")));

    std::vector<float> all;
    for (const auto& clip : All()) {
        // At most four seconds of a clip are copied, the span the picture shows, so the long music
        // does not hold up the rest.
        all.insert(all.end(), clip->Data().begin(),
                   clip->Data().begin() + std::min<std::size_t>(clip->Data().size(), 4 * kSampleRate));
        all.insert(all.end(), kSampleRate / 4, 0.0f);
    }
    const std::vector<std::uint8_t> bytes = Host::detail::EncodeWav16(all, 1, kSampleRate);
    std::string error;
    EXPECT_TRUE(Host::WriteFileAtomically(BesideTheTests("content_sounds.wav"),
                                          std::string(bytes.begin(), bytes.end()), error))
        << error;
}

}  // namespace
