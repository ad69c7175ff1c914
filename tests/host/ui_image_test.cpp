// Images: the geometry of each image type and fill, checked through the triangles emitted (which
// points of the rectangle they cover, and how much area), and the fill amount's clamping.

#include <gtest/gtest.h>

#include "host/render/draw_list.h"
#include "host/render/render_system.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"
#include "ui_scene_test.h"

using Host::FillMethod;
using Host::Image;
using Host::ImageType;
using Host::UiMesh;
using Host::Vector2;
using UiTest::UiScene;

namespace {

// Twice the signed area of the triangle a, b, p: positive when p lies to the left of the line from
// a to b, negative to the right, zero on it.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Looks for one triangle that holds the point. An edge counts as covered, so the tests probe a
// little to either side of a border, such as 0.49 and 0.51, and not on it.
bool Covers(const UiMesh& mesh, Vector2 p) {
    // The bound is written as i + 2 so that an empty mesh, whose unsigned size is 0, does not wrap
    // around.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // A point is inside when the three signs do not conflict, whichever way the triangle
        // winds. For (0,0), (2,0), (0,2) the point (0.5, 0.5) gives 1, 2, 1 and is inside; (2, 2)
        // gives 4, -4, 4 and is outside.
        const bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

// A 200 x 100 image whose bottom-left corner is the screen's bottom-left corner, so that screen
// pixels and the image's own 0..1 space are easy to tell apart.
class ImageGeometry : public ::testing::Test {
protected:
    UiScene scene{720, 1280};
    Image* image = scene.Add<Image>("image", {0, 0}, {200, 100});
    UiMesh mesh;

    void SetUp() override {
        // With the anchors and the pivot in the corner, an anchored position of zero places the
        // image at exactly (0, 0) to (200, 100) in screen pixels.
        auto* rt = image->GetRectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    // A point given in 0..1 of the image.
    static Vector2 P(float u, float v) { return {u * 200, v * 100}; }
    // Holds for the fixture's 200 x 100 size; a test that resizes the image has to compare the
    // mesh's area directly.
    float Fraction() { return mesh.Area() / (200.0f * 100.0f); }
    // The same mesh is filled again on each call, so BuildScreenMesh must replace the old
    // triangles: with leftovers the areas would add up from case to case.
    void Build() { image->BuildScreenMesh(mesh); }
};

TEST_F(ImageGeometry, SimpleCoversItsRectangle) {
    Build();
    EXPECT_FLOAT_EQ(Fraction(), 1.0f);
    EXPECT_TRUE(Covers(mesh, P(0.01f, 0.01f)));
    EXPECT_TRUE(Covers(mesh, P(0.99f, 0.99f)));
    // Given in pixels and not through P: one pixel beyond the right edge.
    EXPECT_FALSE(Covers(mesh, {201, 50}));
    EXPECT_EQ(mesh.vertices[0].color, Host::Color::White());
}

struct FillCase {
    const char* name;
    FillMethod method;
    // The meaning depends on the method. In the rows below, 0 is left, bottom or bottom-left, and
    // 1 is right for Horizontal and top for Vertical; Radial360 goes on to 2 for top and 3 for
    // left, and Radial90 uses 2 for the top-right corner.
    int origin;
    // Turns the sweep around: a quarter of Radial360 from the bottom fills the lower left when
    // true and the lower right when false.
    bool clockwise;
    float amount;
    float fraction;                        // of the rectangle's area
    std::vector<Vector2> inside, outside;  // in 0..1 of the rectangle
};

TEST_F(ImageGeometry, FilledCoversTheFilledPart) {
    using FM = FillMethod;
    // The radial sweep is measured in the rectangle's 0..1 space, not in pixels. Half of Radial90
    // therefore cuts along the diagonal and fills half the area. A true 45 degree cut of 200 x 100
    // would meet the top edge at x = 100 and split the area into a quarter and three quarters.
    const std::vector<FillCase> cases = {
        {"horizontal from the left, half",
         FM::Horizontal,
         0,
         true,
         0.5f,
         0.5f,
         {{0.1f, 0.5f}, {0.49f, 0.9f}},
         {{0.51f, 0.5f}, {0.9f, 0.1f}}},
        {"horizontal from the right, a quarter",
         FM::Horizontal,
         1,
         true,
         0.25f,
         0.25f,
         {{0.8f, 0.5f}},
         {{0.7f, 0.5f}}},
        {"vertical from the bottom, 0.3",
         FM::Vertical,
         0,
         true,
         0.3f,
         0.3f,
         {{0.5f, 0.29f}},
         {{0.5f, 0.31f}}},
        {"vertical from the top, half", FM::Vertical, 1, true, 0.5f, 0.5f, {{0.5f, 0.9f}}, {{0.5f, 0.1f}}},
        {"radial 360 from the bottom, clockwise, a quarter: the lower left",
         FM::Radial360,
         0,
         true,
         0.25f,
         0.25f,
         {{0.25f, 0.25f}, {0.45f, 0.05f}},
         {{0.75f, 0.25f}, {0.25f, 0.75f}}},
        {"radial 360 from the bottom, counter-clockwise, a quarter: the lower right",
         FM::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {{0.75f, 0.25f}},
         {{0.25f, 0.25f}}},
        {"radial 360 from the top, clockwise, half: the right half",
         FM::Radial360,
         2,
         true,
         0.5f,
         0.5f,
         {{0.75f, 0.5f}, {0.9f, 0.1f}},
         {{0.25f, 0.5f}}},
        {"radial 360, three quarters, clockwise from the left",
         FM::Radial360,
         3,
         true,
         0.75f,
         0.75f,
         {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}},
         {{0.25f, 0.25f}}},
        {"radial 180 about the bottom edge, clockwise, half: the left half",
         FM::Radial180,
         0,
         true,
         0.5f,
         0.5f,
         {{0.25f, 0.5f}},
         {{0.75f, 0.5f}}},
        {"radial 90 about the bottom-left corner, counter-clockwise, half: below the diagonal",
         FM::Radial90,
         0,
         false,
         0.5f,
         0.5f,
         {{0.8f, 0.2f}},
         {{0.2f, 0.8f}}},
        {"radial 90 about the bottom-left corner, clockwise, half: above the diagonal",
         FM::Radial90,
         0,
         true,
         0.5f,
         0.5f,
         {{0.2f, 0.8f}},
         {{0.8f, 0.2f}}},
        {"radial 90 about the top-right corner, counter-clockwise, half",
         FM::Radial90,
         2,
         false,
         0.5f,
         0.5f,
         {{0.2f, 0.8f}},
         {{0.8f, 0.2f}}},
        {"nothing at zero", FM::Radial360, 0, true, 0.0f, 0.0f, {}, {{0.5f, 0.5f}, {0.1f, 0.1f}}},
        {"everything at one", FM::Radial180, 1, false, 1.0f, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
    };
    image->SetType(ImageType::Filled);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets all four values, so nothing is left over from the row before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Build();
        // The area catches surplus or missing pieces that the few probe points might not touch.
        EXPECT_NEAR(Fraction(), c.fraction, 1e-4);
        for (Vector2 p : c.inside) EXPECT_TRUE(Covers(mesh, P(p.x, p.y))) << p.x << ", " << p.y;
        for (Vector2 p : c.outside) EXPECT_FALSE(Covers(mesh, P(p.x, p.y))) << p.x << ", " << p.y;
    }
}

TEST_F(ImageGeometry, FillUvsFollowTheFilledPart) {
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    // The origin is left at its default, the left side. A fill from the right would reach u = 1
    // and the check below would not hold.
    image->SetFillAmount(0.5f);
    Build();
    float maxU = 0;
    for (const auto& v : mesh.vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.5f);  // the picture is cut, not squeezed
}

TEST(Image, FillAmountIsClamped) {
    UiScene scene;
    auto* image = scene.Add<Image>("image", {0, 0}, {10, 10});
    // Both ends belong to the range: 0 and 1 are kept as given.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.25f, 0.25f}, {1.5f, 1}, {1, 1}, {0, 0}};
    for (const auto& [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_FLOAT_EQ(image->FillAmount(), kept) << given;
    }
    // Starts after the table, so the messages checked below come from the two bad values that
    // follow.
    Host::LogCapture capture;
    image->SetFillAmount(std::nanf(""));
    // Not a number has no nearest bound to clamp to; the amount becomes 0 and the mistake is
    // logged.
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "not a number"));
    // No fill method has an origin 7. The value is refused with an error and the origin reads 0
    // afterwards.
    image->SetFillOrigin(7);
    EXPECT_EQ(image->FillOrigin(), 0);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "FillOrigin"));
}

// The sprite spans its whole texture, so its size in pixels is w x h. The default border of zeros
// leaves it without fixed edges.
std::shared_ptr<Host::Sprite> MakeSprite(int w, int h, Host::Vector4 border = {}) {
    auto sprite =
        Host::Sprite::Create(Host::Texture::Solid(w, h, Host::Color::Red()), {0, 0, float(w), float(h)});
    sprite->SetBorder(border);
    return sprite;
}

TEST_F(ImageGeometry, SlicedKeepsTheBordersUnstretched) {
    image->SetSprite(MakeSprite(32, 32, {8, 8, 8, 8}));
    image->SetType(ImageType::Sliced);
    Build();
    // Three columns by three rows make nine pieces, each of two triangles or six indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Fraction(), 1.0f);
    // The bottom-left corner piece is 8 x 8 pixels and shows the sprite's 8 x 8 corner.
    const auto& bl = mesh.vertices[0];
    // Vertex 2 is the corner diagonally opposite vertex 0, so the checks depend on the order in
    // which a piece's vertices are emitted.
    const auto& tr = mesh.vertices[2];
    EXPECT_EQ(bl.position, Vector2(0, 0));
    EXPECT_EQ(tr.position, Vector2(8, 8));
    // The border takes 8 of the sprite's 32 pixels: 8 / 32 = 0.25.
    EXPECT_FLOAT_EQ(tr.uv.x, 0.25f);
    image->SetFillCenter(false);
    Build();
    // Leaving out the centre removes one piece of the nine, and the middle of the image is no
    // longer covered.
    EXPECT_EQ(mesh.indices.size(), 8u * 6u);
    EXPECT_FALSE(Covers(mesh, P(0.5f, 0.5f)));
}

TEST_F(ImageGeometry, SlicedBordersShrinkToFitASmallRect) {
    image->GetRectTransform()->SetSizeDelta({10, 100});
    // The side borders need 8 + 12 = 20 where the rectangle is 10 wide. Drawn at full size they
    // would overlap or stick out, and the summed area would no longer be 10 x 100.
    image->SetSprite(MakeSprite(32, 32, {8, 0, 12, 0}));
    image->SetType(ImageType::Sliced);
    Build();
    EXPECT_NEAR(mesh.Area(), 10.0f * 100.0f, 1e-3);
}

TEST_F(ImageGeometry, TiledRepeatsTheSpriteAndCutsTheLastTiles) {
    image->SetSprite(MakeSprite(64, 64));  // 100 pixels per unit: 64 canvas units a tile
    image->SetType(ImageType::Tiled);
    Build();
    EXPECT_EQ(mesh.indices.size(), 4u * 2u * 6u);  // 200/64 -> 4 columns, 100/64 -> 2 rows
    EXPECT_FLOAT_EQ(Fraction(), 1.0f);
    float maxX = 0, maxU = 0;
    for (const auto& v : mesh.vertices) {
        maxX = std::max(maxX, v.position.x);
        // Just the vertices on the right edge are read, because whole tiles further left reach u =
        // 1. The fourth column starts at 3 x 64 = 192 and has 8 units left, so it stops at u = 8 /
        // 64 = 0.125.
        if (v.position.x == 200) maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(maxX, 200);
    EXPECT_NEAR(maxU, (200 - 192) / 64.0f, 1e-5);
}

TEST_F(ImageGeometry, PreserveAspectCentresTheSprite) {
    image->SetSprite(MakeSprite(50, 50));
    image->SetPreserveAspect(true);
    Build();
    // A square sprite in a 200 x 100 rectangle is drawn 100 x 100, half the area, from x = 50 to
    // 150. The probe at 0.1 is x = 20, in the empty strip on the left.
    EXPECT_FLOAT_EQ(Fraction(), 0.5f);
    EXPECT_TRUE(Covers(mesh, P(0.5f, 0.5f)));
    EXPECT_FALSE(Covers(mesh, P(0.1f, 0.5f)));
}

TEST(Image, NativeSizeFollowsPixelsPerUnit) {
    UiScene scene;
    auto* image = scene.Add<Image>("image", {0, 0}, {10, 10});
    image->SetSprite(Host::Sprite::Create(Host::Texture::Solid(64, 32, Host::Color::Red()), {0, 0, 64, 32},
                                          {0.5f, 0.5f}, 50));
    image->SetNativeSize();
    // At 50 pixels per unit a sprite is twice as large as at the canvas's 100: 64 x 100 / 50 = 128
    // and 32 x 100 / 50 = 64.
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vector2(128, 64));
}

TEST(Image, DrawnColourCarriesTintAndGroupAlpha) {
    UiScene scene;
    auto* image = scene.Add<Image>("image", {0, 0}, {10, 10});
    image->SetColor({1, 0.5f, 0, 0.8f});
    image->GetGameObject()->AddComponent<Host::CanvasGroup>()->SetAlpha(0.5f);
    UiMesh mesh;
    image->BuildScreenMesh(mesh);
    const Host::Color c = mesh.vertices[0].color;
    // The group fades alpha alone, 0.8 x 0.5 = 0.4, and leaves the colour channels untouched.
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
}

TEST(Image, OutlineDrawsFourShiftedCopiesBeneath) {
    UiScene scene;
    auto* image = scene.Add<Image>("image", {0, 0}, {10, 10});
    auto* outline = image->GetGameObject()->AddComponent<Host::Outline>();
    outline->SetEffectColor({0, 0, 1, 1});
    outline->SetEffectDistance({3, 2});
    image->SetColor({1, 1, 1, 0.5f});
    Host::DrawList list;
    image->Draw(list);
    // Four copies and the image itself, one command each. The check must stop the test here, since
    // command 4 is read below.
    ASSERT_EQ(list.Size(), 5u);
    const auto& commands = list.Commands();
    // The image itself comes last, on top; each copy is shifted by (+-3, +-2) in the effect colour,
    // faded with the image.
    const auto firstVertex = [&](size_t i) { return list.Vertices()[commands[i].firstVertex]; };
    // The first vertex is the same corner in each command, so the difference from the image's own
    // gives the shift of a copy.
    const Vector2 base = firstVertex(4).position;
    EXPECT_EQ(firstVertex(4).color, Host::Color(1, 1, 1, 0.5f));
    std::vector<Vector2> shifts;
    for (size_t i = 0; i < 4; ++i) {
        const auto v = firstVertex(i);
        // The effect's alpha of 1 is multiplied by the image's 0.5, so an outline fades out
        // together with its image.
        EXPECT_EQ(v.color, Host::Color(0, 0, 1, 0.5f));
        shifts.push_back({v.position.x - base.x, v.position.y - base.y});
    }
    // The comparison is ordered, so it fixes the sequence in which the copies are drawn as well as
    // their offsets.
    EXPECT_EQ(shifts, (std::vector<Vector2>{{3, 2}, {3, -2}, {-3, 2}, {-3, -2}}));
}

}  // namespace

// --- Drawn through the render system, off screen

namespace {

// Uses limits and not equality, so that small rounding in the rendered pixels does not matter.
bool IsRed(Host::Color c) {
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}

TEST(ImagePixels, HalfFilledImageIsDrawnHalfFilled) {
    UiScene scene(200, 100);
    // Added before the first step, so that the step renders a frame that can be captured.
    auto& render = scene.engine.GetOrAddSystem<Host::RenderSystem>();
    // The size of zero is on top of what the anchors span. With anchors from (0, 0) to (1, 1) the
    // image is exactly as large as the 200 x 100 screen.
    auto* image = scene.Add<Image>("bar", {0, 0}, {0, 0});
    auto* rt = image->GetRectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    image->SetColor(Host::Color::Red());
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    scene.engine.Step(UiTest::kDt);
    const auto frame = render.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 200);
    // The cut is at x = 100. Probing at 98 and 102 stays clear of the pixels right at the edge,
    // and the three rows show that the cut is upright.
    for (int y : {1, 50, 98}) {
        EXPECT_TRUE(IsRed(frame->GetPixel(2, y))) << y;
        EXPECT_TRUE(IsRed(frame->GetPixel(98, y))) << y;
        EXPECT_FALSE(IsRed(frame->GetPixel(102, y))) << y;
        EXPECT_FALSE(IsRed(frame->GetPixel(197, y))) << y;
    }
    // Full again: the whole width.
    image->SetFillAmount(1);
    // The captured picture changes with a new frame only, so the engine has to step after the
    // amount is set.
    scene.engine.Step(UiTest::kDt);
    EXPECT_TRUE(IsRed(render.CaptureFrame()->GetPixel(197, 50)));
}

TEST(ImagePixels, SpriteColoursAreTintedAndGroupsFade) {
    UiScene scene(100, 100);
    auto& render = scene.engine.GetOrAddSystem<Host::RenderSystem>();
    auto* image = scene.Add<Image>("img", {0, 0}, {100, 100});
    // White leaves the tint unchanged when the two are multiplied, so the pixel shows the image's
    // colour as it was set.
    image->SetSprite(Host::Sprite::Create(Host::Texture::Solid(4, 4, Host::Color::White())));
    image->SetColor({0, 1, 0, 1});
    scene.engine.Step(UiTest::kDt);
    // Kept by value, before further frames are drawn.
    const Host::Color full = render.CaptureFrame()->GetPixel(50, 50);
    EXPECT_GT(full.g, 0.9f);
    EXPECT_LT(full.r, 0.1f);
    image->GetGameObject()->AddComponent<Host::CanvasGroup>()->SetAlpha(0);
    scene.engine.Step(UiTest::kDt);
    // With alpha 0 the background shows through, so the check also relies on the background having
    // next to no green.
    EXPECT_LT(render.CaptureFrame()->GetPixel(50, 50).g, 0.1f);
}

}  // namespace
