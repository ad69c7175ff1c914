/*
 * Tests the painter on shapes whose area and blending can be worked out by hand, then draws the
 * catalogue's pictures and checks their order, coverage, edges and borders. Area, the sum of
 * alpha, is the measure that both groups share. Pictures are drawn afresh from their art entries
 * wherever a test needs them. The last test lays them all out on one sheet for a person to look
 * at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/test_outputs.h"
#include "game/content/content.h"
#include "game/content/painter.h"
#include "game/content/sprites.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"

namespace {

using namespace Tavrel::Content;

using TestSupport::BesideTheTests;

// Alpha of every pixel summed (in 0..1 per pixel): the painted area in pixels.
double Area(const Host::Texture& t) {
    double sum = 0;
    for (const Host::Color32& p : t.Pixels()) sum += p.a / 255.0;
    return sum;
}

// Searches the list by name and draws the picture anew on each call. An unknown name gives null,
// so callers assert before they use the result.
std::shared_ptr<Host::Sprite> Made(const std::string& name) {
    for (const SpriteArt& art : SpriteArts()) {
        if (art.name == name) return MakeSprite(art);
    }
    return nullptr;
}

TEST(ContentPainter, AntiAliasedFillsCoverTheShapesArea) {
    struct Case {
        const char* what;
        Shape shape;
        double area;
    };
    // The sizes given to boxes and ellipses are half sizes: {20, 10} is a box of 40 by 20, area
    // 800, and turning it must not change that. The ring of radius 20 and width 4 reaches from 18
    // to 22. The plain box sits at 32.3 because centred on 32 its sides would run along pixel
    // borders and have nothing to soften.
    const Case cases[] = {
        {"circle", Circle({32, 32}, 20), 3.14159265 * 400},
        {"box", RoundBox({32.3f, 32.3f}, {20, 10}, 0), 800},
        {"turned box", RoundBox({32, 32}, {20, 10}, 0, 0.7f), 800},
        {"ellipse", Ellipse({32, 32}, {24, 12}), 3.14159265 * 24 * 12},
        {"polygon", Polygon({{8, 8}, {56, 8}, {8, 56}}), 48.0 * 48 / 2},
        {"ring", Ring({32, 32}, 20, 4), 3.14159265 * (22.0 * 22 - 18.0 * 18)},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        canvas.Fill(c.shape, Flat(Hex(0xFFFFFF)));
        const auto texture = canvas.ToTexture(c.what);
        // Allows 2 percent, so the box of 800 may come out between 784 and 816.
        EXPECT_NEAR(Area(*texture), c.area, c.area * 0.02) << c.what;
        // Anti-aliased: the outline has pixels between empty and full.
        int partial = 0;
        // Leaves out pixels that are nearly empty or nearly full, so rounding at either end does
        // not count as a soft edge.
        for (const Host::Color32& p : texture->Pixels()) partial += p.a > 10 && p.a < 245;
        EXPECT_GT(partial, 8) << c.what;
    }
}

TEST(ContentPainter, TranslucentLayersComposeAndKeepTheirColour) {
    Canvas canvas(4, 4);
    canvas.Fill(RoundBox({2, 2}, {2, 2}, 0), Flat(Hex(0xFF0000, 0.5f)));
    canvas.Fill(RoundBox({2, 2}, {2, 2}, 0), Flat(Hex(0x0000FF, 0.5f)));
    // Pixel 5 of a 4 by 4 canvas is the second in the second row, away from the border, so edge
    // softening does not disturb the blend. Red keeps 0.5 × 0.5 = 0.25 and blue adds 0.5; divided
    // by the total alpha of 0.75 they give a third and two thirds of 255.
    const Host::Color32 p = canvas.ToTexture("t")->Pixels()[5];
    EXPECT_NEAR(p.a, 191, 1);  // 1 - 0.5 × 0.5
    EXPECT_NEAR(p.r, 85, 2);   // red under blue: a third red, two thirds blue, straight alpha
    EXPECT_NEAR(p.b, 170, 2);
}

TEST(ContentSprites, EveryCatalogueNameHasAPictureInOrder) {
    std::vector<std::string> drawn;
    for (const SpriteArt& art : SpriteArts()) drawn.push_back(art.name);
    EXPECT_EQ(drawn, SpriteNames());
    EXPECT_EQ(drawn.size(), 59u);
}

// Each picture is drawn, is neither empty nor a filled square, and has soft (anti-aliased) edges.
TEST(ContentSprites, EveryPictureIsDrawnWithSoftEdges) {
    for (const SpriteArt& art : SpriteArts()) {
        const auto sprite = MakeSprite(art);
        ASSERT_TRUE(sprite) << art.name;
        const Host::Texture& t = *sprite->Texture();
        EXPECT_EQ(sprite->Name(), art.name);
        EXPECT_EQ(t.Width(), art.width);
        const double coverage = Area(t) / (t.Width() * t.Height());
        EXPECT_GT(coverage, 0.02) << art.name;
        int partial = 0, distinct = 0;
        Host::Color32 last{};
        for (const Host::Color32& p : t.Pixels()) {
            partial += p.a > 10 && p.a < 245;
            // Counts changes from one pixel to the next, not different colours: a painted run A,
            // A, B, A adds 3 when A differs from the pixel before it. Fully clear pixels are not
            // counted but still become the one to compare with.
            if (p.a > 0 && (p.r != last.r || p.g != last.g || p.b != last.b || p.a != last.a)) ++distinct;
            last = p;
        }
        // Pictures 288 wide and the gradient may fill their whole rectangle, so they skip the
        // outline checks. They must still show more than 10 changes.
        const bool background = art.width == 288 || art.name == "BGGradient";
        if (!background) {
            EXPECT_LT(coverage, 0.95) << art.name << " fills its whole rect";
            EXPECT_GT(partial, 20) << art.name;
        }
        EXPECT_GT(distinct, 10) << art.name << " is one flat colour and opacity";
    }
}

// The halves of each wood are its two sides of one cut: together they cover the whole piece, each
// covers a fair share of it, and they do not overlap.
TEST(ContentSprites, WoodHalvesAddUpToTheWholePiece) {
    for (int piece = 0; piece < 6; ++piece) {
        // The woods are stored in threes: whole, left, right. Piece 2 is Woods_6, Woods_7 and
        // Woods_8, and six pieces use up Woods_0 to Woods_17.
        const auto whole = Made("Woods_" + std::to_string(piece * 3));
        const auto left = Made("Woods_" + std::to_string(piece * 3 + 1));
        const auto right = Made("Woods_" + std::to_string(piece * 3 + 2));
        ASSERT_TRUE(whole && left && right);
        const double w = Area(*whole->Texture()), l = Area(*left->Texture()), r = Area(*right->Texture());
        EXPECT_NEAR(l + r, w, w * 0.02) << "piece " << piece;
        // The sum alone would also hold for one full half and one empty one, so the smaller must
        // have at least a quarter of the whole.
        EXPECT_GT(std::min(l, r), w * 0.25) << "piece " << piece;
        int both = 0;
        const auto& lp = left->Texture()->Pixels();
        const auto& rp = right->Texture()->Pixels();
        // Only pixels that are nearly solid in both halves count as overlap, since the soft edges
        // of the two sides may share pixels along the cut.
        for (std::size_t i = 0; i < lp.size(); ++i) both += lp[i].a > 200 && rp[i].a > 200;
        EXPECT_EQ(both, 0) << "piece " << piece;
        EXPECT_EQ(left->Texture()->Width(), whole->Texture()->Width());
    }
}

TEST(ContentSprites, InterfacePiecesCarryNineSliceBorders) {
    for (const char* name : {"WoodUI_0", "WoodUI_1", "WoodUI_2", "WoodUI_12"}) {
        const auto sprite = Made(name);
        ASSERT_TRUE(sprite);
        EXPECT_GT(sprite->Border().x, 0) << name;
        // Twice the left border must be less than the width, or no middle part would be left to
        // stretch.
        EXPECT_LT(sprite->Border().x * 2, sprite->GetRect().width) << name;
    }
}

// Writes every picture on one sheet, labelled by position in catalogue order (8 per row), to
// content_contact_sheet.png beside the test program, for a person to look at.
TEST(ContentSprites, ContactSheet) {
    constexpr int kCell = 136, kColumns = 8;
    const auto& arts = SpriteArts();
    // Rounds up so that a part-filled last row gets its space: 59 pictures give (59 + 7) / 8 = 8
    // rows.
    const int rows = static_cast<int>((arts.size() + kColumns - 1) / kColumns);
    auto sheet = Host::Texture::Create(kCell * kColumns, kCell * rows);
    for (int y = 0; y < sheet->Height(); ++y) {
        for (int x = 0; x < sheet->Width(); ++x) {
            // A chequered ground of 8 pixel squares shows where a picture is clear or translucent,
            // which a flat colour could hide.
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            sheet->SetPixel32(x, y, dark ? Host::Color32(70, 74, 84, 255) : Host::Color32(96, 100, 110, 255));
        }
    }
    for (std::size_t i = 0; i < arts.size(); ++i) {
        const auto sprite = MakeSprite(arts[i]);
        const Host::Texture& t = *sprite->Texture();
        // Fits the longer side into 128 pixels, which leaves 4 on each side of the 136 pixel cell.
        // Small pictures are not enlarged; one 288 wide shrinks by 128 / 288, about 0.44.
        const float scale =
            std::min(1.0f, (kCell - 8.0f) / static_cast<float>(std::max(t.Width(), t.Height())));
        const int cx = static_cast<int>(i % kColumns) * kCell, cy = static_cast<int>(i / kColumns) * kCell;
        const int w = static_cast<int>(t.Width() * scale), h = static_cast<int>(t.Height() * scale);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Samples at pixel centres, hence the added half. The loop counts y down from the
                // top of the cell, so the vertical position is flipped here and again for the
                // sheet.
                const Host::Color src = t.GetPixelBilinear((x + 0.5f) / w, 1 - (y + 0.5f) / h);
                const int sx = cx + 4 + x, sy = sheet->Height() - 1 - (cy + 4 + y);
                const Host::Color dst = sheet->GetPixel(sx, sy);
                // Mixes by the picture's alpha: at 0 the chequered ground stays, at 1 the picture
                // replaces it. The result is written opaque.
                sheet->SetPixel(sx, sy,
                                Host::Color(dst.r + (src.r - dst.r) * src.a, dst.g + (src.g - dst.g) * src.a,
                                            dst.b + (src.b - dst.b) * src.a, 1));
            }
        }
    }
    EXPECT_TRUE(sheet->SavePng(BesideTheTests("content_contact_sheet.png")));
}

}  // namespace
