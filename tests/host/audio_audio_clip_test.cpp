// Audio clips: made from samples, read from WAV files, and what bad input answers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/audio/audio_clip.h"
#include "host/host.h"

using Host::AudioClip;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Writes the low byte first, as WAV wants: 22050 is 0x5622 and goes out as 22 56. `size` may be at
// most 4, since shifting a 32-bit value by 32 or more is undefined.
void Put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
// The tag must have at least four characters, so the space in "fmt " counts.
void Put(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A WAV image with the given format fields and sample bytes; the extensible layout when `subFormat`
// is set.
Bytes Wav(int format, int channels, int rate, int bits, const Bytes& data, int subFormat = 0) {
    // The format body is built on its own because its size goes in front of it: 16 bytes for the
    // plain layout, 40 for the extensible one.
    Bytes fmt;
    // With `subFormat` set, the tag only marks the extensible layout and `format` is ignored; the
    // real encoding is written further down.
    Put(fmt, static_cast<std::uint32_t>(subFormat ? 0xFFFE : format), 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 8000 Hz gives 32000 and 4. The
    // division comes last, so 12-bit mono still gives 12000 here, although its frame size rounds
    // down to 1.
    Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    if (subFormat) {
        // The number of extension bytes that follow: 2 for the valid bits, 4 for the channel mask,
        // 2 for the encoding and 14 for the rest of its identifier.
        Put(fmt, 22, 2);
        Put(fmt, static_cast<std::uint32_t>(bits), 2);
        Put(fmt, 0, 4);
        Put(fmt, static_cast<std::uint32_t>(subFormat), 2);
        // The rest of the identifier is left as zeros, so the loader has to take the encoding from
        // the first two bytes alone.
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes b;
    Put(b, "RIFF");
    // Counts what comes after this field: "WAVE", then both chunks with their 8-byte headers.
    // Plain format and 4 data bytes give 4 + 8 + 16 + 8 + 4 = 40, in an image of 48 bytes.
    Put(b, static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, static_cast<std::uint32_t>(fmt.size()), 4);
    b.insert(b.end(), fmt.begin(), fmt.end());
    Put(b, "data");
    Put(b, static_cast<std::uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes b;
    for (float f : values) {
        std::uint32_t u;
        // Copies the bits of the float unchanged; Put then fixes the byte order whatever the
        // host's own order is.
        std::memcpy(&u, &f, 4);
        Put(b, u, 4);
    }
    return b;
}

TEST(AudioClipCreate, KeepsWhatItWasGiven) {
    auto clip = AudioClip::Create("tone", 4, 2, 8000, {0.5f, -0.5f, 1, -1, NAN, 0.25f, INFINITY, 0});
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Samples(), 4);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    // Length counts frames, not single samples: 4 / 8000 s, although the clip holds 4 x 2 = 8
    // values.
    EXPECT_FLOAT_EQ(clip->Length(), 0.0005f);
    EXPECT_EQ(clip->Data(), (std::vector<float>{0.5f, -0.5f, 1, -1, 0, 0.25f, 0, 0}));  // non-numbers as 0

    auto silence = AudioClip::Create("silence", 44100, 1, 44100);
    ASSERT_NE(silence, nullptr);
    EXPECT_FLOAT_EQ(silence->Length(), 1.0f);
    EXPECT_EQ(silence->Data(), std::vector<float>(44100, 0.0f));
}

TEST(AudioClipCreate, RefusesImpossibleClips) {
    struct Case {
        const char* name;
        int frames, channels, frequency;
        size_t samples;
    };
    // The sample data must match frames times channels. In the last two rows only that is wrong:
    // 10 frames of 2 channels need 20 values and get 19, and 10 frames of 1 channel need 10 and
    // get 11.
    for (Case c : {Case{"negative frames", -1, 1, 44100, 0}, Case{"no channels", 10, 0, 44100, 0},
                   Case{"too many channels", 10, 17, 44100, 0}, Case{"no sample rate", 10, 1, 0, 0},
                   Case{"absurd sample rate", 10, 1, 2'000'000, 0}, Case{"data too short", 10, 2, 44100, 19},
                   Case{"data too long", 10, 1, 44100, 11}}) {
        SCOPED_TRACE(c.name);
        Host::LogCapture capture;
        EXPECT_EQ(
            AudioClip::Create(c.name, c.frames, c.channels, c.frequency, std::vector<float>(c.samples, 0.1f)),
            nullptr);
        EXPECT_EQ(capture.Count(Host::LogLevel::Error), 1);
    }
}

TEST(AudioClipWav, ReadsEveryIntegerAndFloatEncoding) {
    struct Case {
        const char* name;
        Bytes image;
        std::vector<float> samples;
    };
    // Integer samples are divided by half their range, so the lowest gives exactly -1 and the
    // highest stays just under 1. In 16 bits, 0x4000 is 16384 / 32768 = 0.5 and 0x7FFF is 32767 /
    // 32768. 8-bit samples are unsigned around 128, so 192 gives 64 / 128 = 0.5. The last row has
    // 5 data bytes for 4-byte frames, so one frame is kept.
    const std::vector<Case> cases{
        {"8-bit unsigned", Wav(1, 1, 8000, 8, {0, 128, 192, 255}), {-1, 0, 0.5f, 127 / 128.0f}},
        {"16-bit",
         Wav(1, 1, 8000, 16, {0x00, 0x80, 0x00, 0x00, 0x00, 0x40, 0xFF, 0x7F}),
         {-1, 0, 0.5f, 32767 / 32768.0f}},
        {"24-bit", Wav(1, 1, 8000, 24, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}), {-1, 0.5f}},
        {"32-bit", Wav(1, 1, 8000, 32, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40}), {-1, 0.5f}},
        {"32-bit float", Wav(3, 1, 8000, 32, FloatBytes({0.25f, -0.75f})), {0.25f, -0.75f}},
        {"64-bit float", Wav(3, 1, 8000, 64, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}), {0.5f}},
        {"extensible 16-bit", Wav(0, 1, 8000, 16, {0x00, 0x40}, 1), {0.5f}},
        {"extensible float", Wav(0, 1, 8000, 32, FloatBytes({-0.5f}), 3), {-0.5f}},
        {"stereo 16-bit", Wav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0}), {0.5f, -0.5f}},
        {"float non-numbers as 0", Wav(3, 1, 8000, 32, FloatBytes({NAN, INFINITY})), {0, 0}},
        {"a partial last frame is left out",
         Wav(1, 2, 8000, 16, {0x00, 0x40, 0x00, 0xC0, 0x00}),
         {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::LoadWavFromMemory(c.name, c.image);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Frequency(), 8000);
        // Exact comparison works because each expected value is a fraction over a power of two
        // that a float holds without rounding.
        EXPECT_EQ(clip->Data(), c.samples);
        EXPECT_EQ(clip->Samples() * clip->Channels(), static_cast<int>(c.samples.size()));
    }
}

TEST(AudioClipWav, SkipsUnknownChunksAndTheirPadding) {
    Bytes image = Wav(1, 1, 22050, 16, {0x00, 0x40});
    // An odd-sized "LIST" chunk between "fmt " and "data" carries one pad byte.
    Bytes list;
    Put(list, "LIST");
    // The size field says 3 although four bytes follow, because padding is not counted. A reader
    // that moved on by only 3 would start the next tag on the pad byte.
    Put(list, 3, 4);
    list.insert(list.end(), {'a', 'b', 'c', 0});
    // The "data" tag starts after the 12-byte file header, the 8-byte chunk header and the 16-byte
    // format body, at offset 36. The size in the file header is not raised for the 12 inserted
    // bytes, and the clip must load all the same.
    const size_t dataAt = 12 + 8 + 16;
    image.insert(image.begin() + static_cast<std::ptrdiff_t>(dataAt), list.begin(), list.end());
    auto clip = AudioClip::LoadWavFromMemory("listed", image);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Data(), std::vector<float>{0.5f});
    EXPECT_EQ(clip->Frequency(), 22050);
}

TEST(AudioClipWav, ReportsUnreadableImagesAndAnswersNothing) {
    // The table below cuts and changes this 48-byte image by offset: "WAVE" at 8, the format size
    // at 16, the format body from 20 to 35, the "data" tag at 36, its size at 40 and the samples
    // from 44.
    const Bytes good = Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0x40});
    // Changes a copy, so the rows do not affect each other.
    auto withByte = [&](size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes shortFormat = good;
    shortFormat[16] = 8;  // the format chunk claims 8 bytes
    Bytes hugeData = good;
    // The size becomes 0xFFFFFFF0. Added to the data offset of 44 in 32 bits it would wrap round
    // to 28 and seem to fit in the file, so the check has to hold for sizes this large.
    hugeData[40] = 0xF0, hugeData[41] = 0xFF, hugeData[42] = 0xFF, hugeData[43] = 0xFF;
    struct Case {
        const char* name;
        Bytes image;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"empty", {}, "not a WAV"},
        {"not RIFF", withByte(0, 'X'), "not a WAV"},
        {"not WAVE", withByte(8, 'X'), "not a WAV"},
        {"header only", Bytes(good.begin(), good.begin() + 12), "no format chunk"},
        {"cut inside the format", Bytes(good.begin(), good.begin() + 30), "truncated"},
        {"cut inside the data", Bytes(good.begin(), good.end() - 1), "truncated"},
        {"data size beyond the file", hugeData, "truncated"},
        {"no data chunk", Bytes(good.begin(), good.begin() + 36), "no data chunk"},
        {"short format", shortFormat, "format chunk too short"},
        {"no channels", Wav(1, 0, 8000, 16, {0, 0}), "channel count"},
        {"too many channels", Wav(1, 40, 8000, 16, {0, 0}), "channel count"},
        {"no sample rate", Wav(1, 1, 0, 16, {0, 0}), "sample rate"},
        {"compressed", Wav(2, 1, 8000, 4, {0, 0}), "unsupported encoding 2"},
        {"12-bit", Wav(1, 1, 8000, 12, {0, 0}), "12 bits"},
        {"16-bit float", Wav(3, 1, 8000, 16, {0, 0}), "16 bits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::LogCapture capture;
        EXPECT_EQ(AudioClip::LoadWavFromMemory(c.name, c.image), nullptr);
        // This must be an ASSERT: the next line reads the first log entry, which needs one to
        // exist.
        ASSERT_EQ(capture.Count(Host::LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(c.reason)) << capture.Entries().front().message;
        EXPECT_TRUE(capture.Contains(std::string("'") + c.name + "'"));
    }
}

TEST(AudioClipWav, LoadsFilesByPathAndNamesThemAfterTheFile) {
    TestSupport::TempFolder folder;
    const Bytes image = Wav(1, 1, 8000, 16, {0x00, 0x40, 0x00, 0xC0});
    // The string is built from a range because the image holds zero bytes, at which a C string
    // would end.
    folder.Write("sounds/slice-1.wav", std::string(image.begin(), image.end()));
    auto clip = AudioClip::LoadWav(folder.File("sounds/slice-1.wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "slice-1");
    EXPECT_EQ(clip->Data(), (std::vector<float>{0.5f, -0.5f}));

    Host::LogCapture capture;
    // The data chunk still claims 4 bytes but only 1 is left.
    folder.Write("cut.wav", std::string(image.begin(), image.end() - 3));
    EXPECT_EQ(AudioClip::LoadWav(folder.File("cut.wav")), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "truncated"));
    EXPECT_EQ(AudioClip::LoadWav(folder.File("missing.wav")), nullptr);
    EXPECT_EQ(AudioClip::LoadWav(folder.Path()), nullptr);  // a folder
    // One error each for the cut file, the missing one and the folder.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
}

}  // namespace
