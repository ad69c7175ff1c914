/*
 * Pins down how a texture addresses, changes, samples, saves and loads its pixels, and how a
 * sprite cuts a rectangle out of one. Textures are small enough for the expected pixels to be
 * worked out by hand. Failures are checked through their return value together with the errors
 * caught by a LogCapture, which has to exist before the call that logs.
 */
#include "host/render/texture.h"

#include <gtest/gtest.h>

#include "common/temp_folder.h"
#include "host/core/log.h"
#include "host/render/sprite.h"

using namespace Host;

TEST(Texture, PixelsCountRowsFromTheBottomButAreStoredTopFirst) {
    Texture t(3, 2);
    t.SetPixel32(0, 0, {255, 0, 0, 255});  // bottom-left
    t.SetPixel32(2, 1, {0, 255, 0, 255});  // top-right
    // The stored index is (height - 1 - y) * width + x: (0, 0) gives 1 * 3 + 0 = 3, and (2, 1)
    // gives 0 * 3 + 2 = 2.
    EXPECT_EQ(t.Pixels()[3], Color32(255, 0, 0, 255));  // second stored row is the bottom one
    EXPECT_EQ(t.Pixels()[2], Color32(0, 255, 0, 255));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 0, 0, 255));
}

TEST(Texture, OutsideCoordinatesReadTransparentAndWriteNothing) {
    Texture t(2, 2);
    t.Fill(Color::White());
    // Taken after Fill, so a later difference could come only from the writes outside.
    const auto version = t.Version();
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_EQ(t.GetPixel32(x, y), Color32());
        t.SetPixel(x, y, Color::Red());
    }
    EXPECT_EQ(t.Version(), version);
    for (const Color32& p : t.Pixels()) EXPECT_EQ(p, Color32(255, 255, 255, 255));
}

TEST(Texture, ChangesBumpTheVersionAndCopiesAreNewTextures) {
    Texture t(2, 2);
    const auto v = t.Version();
    t.SetPixel(0, 0, Color::Red());
    EXPECT_GT(t.Version(), v);
    Texture copy(t);
    EXPECT_NE(copy.Id(), t.Id());
    EXPECT_EQ(copy.Pixels(), t.Pixels());
}

TEST(Texture, BadSizesAreRaisedOrRefused) {
    LogCapture log;
    Texture t(0, -4);
    EXPECT_EQ(t.Width(), 1);
    EXPECT_EQ(t.Height(), 1);
    // The texture is 1 x 1 by now, so a list of five pixels does not fit and is refused.
    EXPECT_FALSE(t.SetPixels(std::vector<Color32>(5)));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(Texture, BilinearSamplesBlendNeighbours) {
    Texture t(2, 1);
    t.SetPixel(0, 0, Color::Black());
    t.SetPixel(1, 0, Color::White());
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    // At either end the edge pixel stands alone: nothing is blended in from the opposite side.
    EXPECT_NEAR(t.GetPixelBilinear(0.0f, 0.5f).r, 0.0f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-3f);
}

TEST(Texture, PngRoundTripKeepsEveryPixel) {
    TestSupport::TempFolder folder;
    // Each pixel gets its own colour, so a flipped or shifted image would show, and alpha runs
    // from 255 down to 251 to catch a file that loses it.
    Texture t(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t.SetPixel32(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7, static_cast<uint8_t>(255 - x)});
    ASSERT_TRUE(t.SavePng(folder.File("t.png")));
    auto loaded = Texture::Load(folder.File("t.png"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "t");
    EXPECT_EQ(loaded->Pixels(), t.Pixels());
}

TEST(Texture, UnreadableImagesAreReportedAndAnswerNothing) {
    TestSupport::TempFolder folder;
    folder.Write("garbage.png", "this is not an image");
    folder.Write("empty.png", "");
    for (const std::string& path : {folder.File("missing.png"), folder.File("garbage.png"), folder.File("empty.png")}) {
        // A fresh capture per path, so one file's error cannot satisfy the check for another.
        LogCapture log;
        EXPECT_EQ(Texture::Load(path), nullptr) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read image '" + path + "'")) << path;
    }
}

TEST(Sprite, RectIsClippedAndBadInputMakesNoSprite) {
    auto texture = Texture::Solid(64, 32, Color::White());
    auto sprite = Sprite::Create(texture, {32, 0, 64, 32}, {0.5f, 0.5f}, 32);
    ASSERT_NE(sprite, nullptr);
    // The rect asks for x 32 to 96 of a texture 64 wide, so 32 pixels remain. At 32 pixels per
    // unit that is 1 unit, and in UV terms it starts at 32 / 64 = 0.5.
    EXPECT_EQ(sprite->GetRect(), Rect(32, 0, 32, 32));
    EXPECT_EQ(sprite->BoundsSize(), Vector2(1, 1));
    EXPECT_EQ(sprite->UvRect(), Rect(0.5f, 0, 0.5f, 1));

    LogCapture log;
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {100, 100, 10, 10}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 0), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}
