/*
 * Renders small scenes off a shared fixture and checks single pixels, frame statistics and log
 * output to pin down what the render system draws. A typical test makes a camera, whose background
 * is blue unless another colour is given, adds sprites, overlay passes or UI objects, calls
 * Frame() to render them, and reads the returned texture. Expected positions come either from the
 * camera's own projection or from fixed coordinates in a 1280 by 720 frame. Overlay callbacks run
 * while Frame() renders, so the locals they capture must stay alive until the test's last frame.
 * Tests that render repeatedly either destroy their sprites between rounds or change one object in
 * place.
 */
#include "host/render/render_system.h"

#include <cstdio>
#include <filesystem>

#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "render_scene_test.h"
#include "common/temp_folder.h"

using namespace Host;
using RenderTest::Blue;
using RenderTest::RenderScene;
using RenderTest::SameColor;

namespace {

class RenderSystemTest : public RenderScene {};

// The same scene on a frame taller than it is wide, so a mix-up of width and height in the
// projection shows as a misplaced sprite.
class PortraitRenderTest : public RenderScene {
protected:
    PortraitRenderTest() : RenderScene(720, 1280) {}
};

struct PlacementCase {
    Vector3 world;
};

// Checks position and size together for a red sprite one unit wide and high on a blue background.
// The centre pixel must be red, and four pairs of probes along the axes must straddle the sprite's
// edges. The probes lie in the screen plane, so the sprite must be unrotated and the area just
// around it must be free of other drawings.
void ExpectRedSquareAt(Camera* camera, const Texture& frame, Vector3 world) {
    const Vector3 centre = camera->WorldToScreenPoint(world);
    SCOPED_TRACE(testing::Message() << "world (" << world.x << ", " << world.y << ") -> screen (" << centre.x << ", "
                                    << centre.y << ")");
    EXPECT_TRUE(SameColor(RenderTest::PixelAt(frame, centre), Color::Red()));
    // Half a unit either way is the sprite's edge: the last pixel inside is red, the first outside
    // shows the background.
    const float ppu = camera->PixelsPerUnit();
    // The one pixel of slack on either side keeps the probes off the edge itself, where rounding
    // of a fractional centre could go either way. At 72 pixels per unit, for example, they would
    // lie 35 and 37 pixels from the centre.
    const float inside = 0.5f * ppu - 1.0f, outside = 0.5f * ppu + 1.0f;
    for (Vector3 d : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, -1, 0}}) {
        EXPECT_TRUE(SameColor(RenderTest::PixelAt(frame, centre + d * inside), Color::Red())) << "inside along " << d.x << "," << d.y;
        EXPECT_TRUE(SameColor(RenderTest::PixelAt(frame, centre + d * outside), Blue())) << "outside along " << d.x << "," << d.y;
    }
}

}  // namespace

TEST_F(RenderSystemTest, RedSpriteLandsOnThePixelTheCameraPredicts) {
    Camera* camera = MakeCamera();
    // The last position has a depth of 5 while the helper still expects the same pixels per unit,
    // so distance from the camera must not change the sprite's size.
    const PlacementCase cases[] = {{{0, 0, 0}}, {{1.25f, -2.0f, 0}}, {{-7.3f, 3.9f, 0}}, {{4.0f, 1.0f, 5.0f}}};
    for (const auto& c : cases) {
        SpriteRenderer* sprite = MakeSprite(c.world, Color::Red());
        auto frame = Frame();
        ExpectRedSquareAt(camera, *frame, c.world);
        // Removed at once rather than left in the scene, so the next round's frame holds one red
        // square.
        Object::DestroyImmediate(sprite->GetGameObject());
    }
}

TEST_F(PortraitRenderTest, RedSpriteLandsOnThePixelTheCameraPredicts) {
    Camera* camera = MakeCamera();
    // Moving the camera off the origin makes the projection subtract its position: the sprite ends
    // up 0.6 units right of and 3.2 units above the view's centre.
    camera->GetTransform()->SetPosition({2, -1, -10});
    const Vector3 world{2.6f, 2.2f, 0};
    MakeSprite(world, Color::Red());
    auto frame = Frame();
    // The size checks stop the test on failure, because the fixed coordinates read further down
    // are only meaningful in a frame of this size.
    ASSERT_EQ(frame->Width(), 720);
    ASSERT_EQ(frame->Height(), 1280);
    ExpectRedSquareAt(camera, *frame, world);
    // Far from the sprite: the background everywhere.
    EXPECT_TRUE(SameColor(frame->GetPixel(5, 5), Blue()));
    EXPECT_TRUE(SameColor(frame->GetPixel(715, 1275), Blue()));
}

TEST_F(RenderSystemTest, SortingOrderThenDistanceDecideWhatIsOnTop) {
    Camera* camera = MakeCamera();
    struct Case {
        const char* name;
        int redOrder, greenOrder;
        float redZ, greenZ;
        bool redMadeFirst;
        Color expected;
    };
    // The view looks along positive z, so the smaller z is nearer. Sorting order is compared
    // first, then distance, then creation order. The third case sets the first two against each
    // other: red at z 5 lies behind green at z -5 but wins with order 2 over 1. In the fourth, red
    // wins by distance although it was made first.
    const Case cases[] = {
        {"higher order wins though made first", 1, 0, 0, 0, true, Color::Red()},
        {"higher order wins though made last", 0, 1, 0, 0, true, Color::Green()},
        {"higher order wins though farther", 2, 1, 5, -5, false, Color::Red()},
        {"equal order: nearer wins", 0, 0, -1, 1, true, Color::Red()},
        {"equal order and depth: made last wins", 0, 0, 0, 0, true, Color::Green()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer *red, *green;
        if (c.redMadeFirst) {
            red = MakeSprite({0, 0, c.redZ}, Color::Red());
            green = MakeSprite({0, 0, c.greenZ}, Color::Green());
        } else {
            green = MakeSprite({0, 0, c.greenZ}, Color::Green());
            red = MakeSprite({0, 0, c.redZ}, Color::Red());
        }
        // Orders are set after both sprites exist, so creation order still comes from the branch
        // above and can settle the case where order and depth are equal.
        red->SetSortingOrder(c.redOrder);
        green->SetSortingOrder(c.greenOrder);
        auto frame = Frame();
        EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), c.expected));
        // Both sprites sit at the probed spot, so leftovers from this round would compete with the
        // next pair.
        Object::DestroyImmediate(red->GetGameObject());
        Object::DestroyImmediate(green->GetGameObject());
    }
}

TEST_F(RenderSystemTest, TintAndAlphaBlendOverTheBackground) {
    Camera* camera = MakeCamera();
    struct Case {
        Color tint;
        Color expected;
    };
    // The result is tint times alpha plus background times one minus alpha. For the half red case
    // that gives 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5, 0, 0.5), and the frame itself stays
    // opaque with alpha 1.
    const Case cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
        {{1, 0, 0, 1}, {1, 0, 0, 1}},
        {{1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},  // half red over blue
        {{1, 1, 1, 0}, {0, 0, 1, 1}},           // fully transparent: background
    };
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, Color::White());
    for (const auto& c : cases) {
        // One sprite serves the whole table, so a new tint has to reach the very next frame.
        sprite->SetColor(c.tint);
        auto frame = Frame();
        EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), c.expected));
    }
}

TEST_F(RenderSystemTest, RenderersThatMustNotShowDrawNothing) {
    Camera* camera = MakeCamera();
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each receives a
        // visible sprite and applies a single reason for it not to be drawn.
        void (*spoil)(SpriteRenderer*);
    };
    const Case cases[] = {
        {"no sprite", [](SpriteRenderer* r) { r->SetSprite(nullptr); }},
        {"disabled", [](SpriteRenderer* r) { r->SetEnabled(false); }},
        {"object inactive", [](SpriteRenderer* r) { r->GetGameObject()->SetActive(false); }},
        {"layer outside the culling mask", [](SpriteRenderer* r) { r->GetGameObject()->SetLayer(5); }},
        {"behind the camera", [](SpriteRenderer* r) { r->GetTransform()->SetPosition({0, 0, -20}); }},
        {"beyond the far plane", [](SpriteRenderer* r) { r->GetTransform()->SetPosition({0, 0, 2000}); }},
    };
    // Clears bit 5 and leaves the other 31 bits set, so a sprite moved to layer 5 is hidden from
    // this camera.
    camera->SetCullingMask(~(1u << 5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* sprite = MakeSprite({0, 0, 0}, Color::Red());
        c.spoil(sprite);
        auto frame = Frame();
        EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), Blue()));
        // The pixel alone would not tell a skipped renderer from one that was submitted and left
        // no mark, so the count must be zero as well.
        EXPECT_EQ(render->LastFrameStats().renderers, 0);
        Object::DestroyImmediate(sprite->GetGameObject());
    }
}

TEST_F(RenderSystemTest, OverlayPassesDrawByOrderAndTheGuiListOverThem) {
    MakeCamera();
    const Rect box{100, 100, 50, 50};
    // The pass with the higher order is added first, so green on top proves that the order number
    // decides and not the sequence of the calls.
    render->AddOverlayPass(100, [&](DrawList& list) { list.AddRect(box, Color::Green()); });
    const int red = render->AddOverlayPass(50, [&](DrawList& list) { list.AddRect(box, Color::Red()); });
    auto frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(120, 120), Color::Green()));

    // The GUI list goes over every pass, and only for the frame it was filled in.
    render->GuiList().AddRect(box, Color::White());
    frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(120, 120), Color::White()));
    EXPECT_TRUE(render->GuiList().Empty());
    frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(120, 120), Color::Green()));

    render->RemoveOverlayPass(red);
    frame = Frame();
    // Green covers red with or without the removed pass, so no pixel could show the removal; the
    // pass count does.
    EXPECT_EQ(render->LastFrameStats().overlayPasses, 1);
}

TEST_F(RenderSystemTest, TextPixelsStayInsideTheTextBox) {
    MakeCamera(Color::Black());
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    const Rect box{200, 300, 400, 100};
    render->AddOverlayPass(100, [&](DrawList& list) {
        list.AddText(font.get(), "Score 1234\nBest", 32, box, TextAlignment::MiddleCenter, Color::White(), false);
    });
    auto frame = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame->Height(); ++y)
        for (int x = 0; x < frame->Width(); ++x) {
            // Text edges are smoothed, so only pixels at least half lit count as text and faint
            // fringes are ignored.
            if (frame->GetPixel(x, y).r < 0.5f) continue;
            // The test uses the pixel's centre, not its corner. Column 599 is tested at 599.5,
            // inside the box that ends at 600, and column 600 at 600.5, outside it.
            if (box.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                ++inside;
            else
                ++outside;
        }
    // Guards the check after it: a frame with no text at all would also have nothing outside the
    // box.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderSystemTest, RotatedQuadFillsItsDiamondOnly) {
    MakeCamera(Color::Black());
    // A square turned 45 degrees around (300, 300): its corners lie 100 px from the centre.
    const Vector2 corners[4] = {{300, 200}, {400, 300}, {300, 400}, {200, 300}};
    render->AddOverlayPass(100, [&](DrawList& list) { list.AddQuad(nullptr, corners, {0, 0, 1, 1}, Color::Red()); });
    auto frame = Frame();
    // A point is inside when its horizontal and vertical distances from the centre add up to less
    // than 100. (300, 395) gives 0 + 95 and is filled, while (210, 210) gives 90 + 90 and is not.
    EXPECT_TRUE(SameColor(frame->GetPixel(300, 300), Color::Red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(300, 395), Color::Red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(210, 210), Color::Black()));  // the bounding box's corner
    EXPECT_TRUE(SameColor(frame->GetPixel(390, 390), Color::Black()));
}

// Every way a picture reaches the frame (rectangle blit, turned quad, triangle list, rectangle
// triangle list) over a blue background: opaque pictures may be copied rather than blended, so the
// table holds the draws where that must not happen as well as the ones where it may.
TEST_F(RenderSystemTest, PicturesBlendOrCopyByTheirAlphaOnEveryPath) {
    MakeCamera();
    auto red = Texture::Solid(4, 4, Color::Red());
    const Color half(1, 0, 0, 0.5f), purple(0.5f, 0, 0.5f, 1);
    enum class Path { Rect, Turned, Triangles, RectTriangles };
    struct Case {
        const char* name;
        Path path;
        Color tint;      // the command's tint (Rect, Turned) or every vertex colour
        Color expected;  // at the centre (300, 300)
    };
    const Case cases[] = {
        {"opaque rect", Path::Rect, Color::White(), Color::Red()},
        {"half rect", Path::Rect, half, purple},
        {"opaque turned", Path::Turned, Color::White(), Color::Red()},
        {"half turned", Path::Turned, half, purple},
        {"opaque triangles", Path::Triangles, Color::White(), Color::Red()},
        {"half triangles", Path::Triangles, half, purple},
        {"opaque rect triangles", Path::RectTriangles, Color::White(), Color::Red()},
        {"half rect triangles", Path::RectTriangles, half, purple},
        {"invisible rect", Path::Rect, Color(1, 1, 1, 0), Blue()},
    };
    // The pass is registered once and reads this pointer whenever a frame is rendered, so moving
    // the pointer selects the next draw without adding or removing passes.
    const Case* current = &cases[0];
    render->AddOverlayPass(100, [&](DrawList& list) {
        const Case& c = *current;
        if (c.path == Path::Rect || c.path == Path::Turned) {
            const Vector2 upright[4] = {{250, 250}, {350, 250}, {350, 350}, {250, 350}};
            const Vector2 turned[4] = {{300, 230}, {370, 300}, {300, 370}, {230, 300}};
            list.AddQuad(red.get(), c.path == Path::Rect ? upright : turned, {0, 0, 1, 1}, c.tint);
            return;
        }
        // A triangle fan that is not a rectangle, or the two triangles of one.
        std::vector<DrawVertex> v = {{{250, 250}, c.tint, {0, 0}},
                                     {{350, 250}, c.tint, {1, 0}},
                                     {{350, 350}, c.tint, {1, 1}},
                                     {{250, 350}, c.tint, {0, 1}}};
        // Pulling one corner out breaks the rectangle but keeps the corner on the same diagonal,
        // so the probe still falls on the shared edge.
        if (c.path == Path::Triangles) v[2].position = {380, 380};
        list.AddGeometry(red.get(), std::move(v), {0, 1, 2, 0, 2, 3});
    });
    for (const Case& c : cases) {
        current = &c;
        EXPECT_TRUE(SameColor(Frame()->GetPixel(300, 300), c.expected)) << c.name;
    }

    // A picture that stops being opaque is blended from its next frame on.
    current = &cases[0];
    EXPECT_TRUE(SameColor(Frame()->GetPixel(300, 300), Color::Red()));
    // The tint stays white, so the transparency now comes from the picture's own pixels. The
    // opaque frame just before it means that an answer remembered from then would show up as plain
    // red.
    red->Fill(half);
    EXPECT_TRUE(SameColor(Frame()->GetPixel(300, 300), purple));
}

TEST_F(RenderSystemTest, RectangleTrianglesKeepTheirMirroringAndTheirPartOnScreen) {
    MakeCamera();
    // Left column red, right column green, drawn mirrored: green shows on the left.
    auto pair = Texture::Create(2, 1);
    pair->SetPixel(0, 0, Color::Red());
    pair->SetPixel(1, 0, Color::Green());
    // Point filtering keeps the two columns from mixing, so the probes read pure colours.
    pair->SetFilter(FilterMode::Point);
    const Color w = Color::White();
    render->AddOverlayPass(100, [&](DrawList& list) {
        // The horizontal texture coordinate runs from 1 at x 200 down to 0 at x 400. At x 250 it
        // is 0.75, which falls in the green column, and at x 350 it is 0.25, in the red one.
        list.AddGeometry(pair.get(),
                         {{{200, 200}, w, {1, 0}},
                          {{400, 200}, w, {0, 0}},
                          {{400, 300}, w, {0, 1}},
                          {{200, 300}, w, {1, 1}}},
                         {0, 1, 2, 0, 2, 3});
        // Mostly left of the frame: what is inside is still drawn.
        list.AddGeometry(pair.get(),
                         {{{-300, 500}, w, {0, 0}},
                          {{10, 500}, w, {1, 0}},
                          {{20, 600}, w, {1, 1}},
                          {{-300, 600}, w, {0, 1}}},
                         {0, 1, 2, 0, 2, 3});
    });
    auto frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(250, 250), Color::Green()));
    EXPECT_TRUE(SameColor(frame->GetPixel(350, 250), Color::Red()));
    // The slanted right edge passes x 15 at y 550, so pixel 5 is covered. The check asks only that
    // something was drawn there, not which colour.
    EXPECT_FALSE(SameColor(frame->GetPixel(5, 550), Blue()));
}

TEST_F(RenderSystemTest, CamerasDrawByDepthIntoTheirViewports) {
    Camera* left = MakeCamera(Color::Red());
    left->SetViewportRect({0, 0, 0.5f, 1});
    Camera* right = MakeCamera(Color::Green());
    right->SetViewportRect({0.5f, 0, 0.5f, 1});
    Camera* overlay = MakeCamera(Color::White());
    // Covers x 320 to 960 and so overlaps both halves, which makes the drawing order visible.
    overlay->SetViewportRect({0.25f, 0, 0.5f, 1});
    overlay->SetDepth(-1);  // drawn first, so the others cover it
    auto frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(100, 360), Color::Red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(1000, 360), Color::Green()));
    // The halves meet at 0.5 * 1280 = 640, so these neighbouring pixels show that the viewports
    // leave no gap and do not overlap. Both also lie under the third camera's area and would be
    // white if it were drawn last.
    EXPECT_TRUE(SameColor(frame->GetPixel(639, 360), Color::Red()));
    EXPECT_TRUE(SameColor(frame->GetPixel(640, 360), Color::Green()));
    EXPECT_EQ(render->LastFrameStats().cameras, 3);
}

TEST_F(RenderSystemTest, WithoutCameraTheFrameIsBlack) {
    auto frame = Frame();
    EXPECT_TRUE(SameColor(frame->GetPixel(640, 360), Color::Black()));
}

TEST_F(RenderSystemTest, FrameFollowsTheScreenSize) {
    MakeCamera();
    // The size changes after the camera exists, so the next frame must pick it up without the
    // camera being made again.
    Screen::SetSize(320, 200);
    auto frame = Frame();
    EXPECT_EQ(frame->Width(), 320);
    EXPECT_EQ(frame->Height(), 200);
}

TEST_F(RenderSystemTest, CaptureBeforeTheFirstFrameAnswersNothing) {
    LogCapture log;
    // No Frame() call comes before this, so there is nothing to hand out: the capture is null and
    // the save returns false.
    EXPECT_EQ(render->CaptureFrame(), nullptr);
    EXPECT_FALSE(render->SavePng("/nonexistent/none.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no frame"));
}

TEST_F(RenderSystemTest, SavedPngReadsBackAsTheFrame) {
    MakeCamera();
    MakeSprite({0, 0, 0}, Color::Red());
    auto frame = Frame();
    TestSupport::TempFolder folder;
    const std::string path = folder.Path() + "/frame.png";
    ASSERT_TRUE(render->SavePng(path));
    auto loaded = Texture::Load(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Width(), frame->Width());
    ASSERT_EQ(loaded->Height(), frame->Height());
    // Compares the complete pixel data exactly. PNG is lossless, so a flipped row order or swapped
    // channels on either the writing or the reading side would fail here.
    EXPECT_EQ(loaded->Pixels(), frame->Pixels());
}

TEST_F(RenderSystemTest, UnwritablePngIsReported) {
    MakeCamera();
    // A frame must exist first, otherwise the save would fail for lack of one and the bad path
    // would never be tried.
    Frame();
    // Capturing starts after the frame, so the single expected error can only come from the save.
    LogCapture log;
    EXPECT_FALSE(render->SavePng("/nonexistent-folder/frame.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RenderSystemTest, CameraImageGoesThroughItsPostRenderHook) {
    Camera* camera = MakeCamera();
    MakeSprite({0, 0, 0}, Color::Red());
    // Swaps red and blue: the red sprite turns blue, the blue background red.
    camera->SetPostRender([](const Texture& in, Texture& out) {
        for (int y = 0; y < in.Height(); ++y)
            for (int x = 0; x < in.Width(); ++x) {
                const Color c = in.GetPixel(x, y);
                out.SetPixel(x, y, {c.b, c.g, c.r, c.a});
            }
    });
    auto frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), Blue()));
    EXPECT_TRUE(SameColor(frame->GetPixel(10, 10), Color::Red()));
    camera->ClearPostRender();
    frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), Color::Red()));
}

TEST_F(RenderSystemTest, SkyPanoramaTurnsWithItsRotation) {
    Camera* camera = MakeCamera();
    camera->SetClearFlags(CameraClearFlags::Skybox);
    // A panorama whose left half is red and right half green; with the view spanning less than
    // half of it, the centre of the screen shows one colour or the other as the sky turns.
    auto panorama = Texture::Create(360, 2);
    // Both rows hold the same colours, so only the horizontal direction of the view matters.
    for (int x = 0; x < 360; ++x)
        for (int y = 0; y < 2; ++y) panorama->SetPixel(x, y, x < 180 ? Color::Red() : Color::Green());
    auto sky = RenderSettings::CreateSkyboxMaterial();
    sky->SetMainTexture(panorama);
    RenderSettings::SetSkybox(sky);
    const Vector3 centre{640, 360, 0};
    struct Case {
        float rotation;
        Color expected;
    };
    // The two angles are 180 degrees apart, which is half the panorama, so the centre must land in
    // opposite halves.
    const Case cases[] = {{90, Color::Red()}, {-90, Color::Green()}};
    for (const auto& c : cases) {
        // The material is changed after it was set as the skybox, so the renderer has to read its
        // values anew for each frame.
        sky->SetFloat("_Rotation", c.rotation);
        EXPECT_TRUE(SameColor(At(*Frame(), centre), c.expected)) << c.rotation;
    }
    // Without a panorama the sky's tint clears the view.
    sky->SetTexture("_MainTex", nullptr);
    EXPECT_TRUE(SameColor(At(*Frame(), centre), Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(RenderSystemTest, HalfFilledImageIsHalfFilled) {
    MakeCamera(Color::Black());
    auto* canvasObject = GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();
    auto* go = GameObject::Create("Bar");
    auto* rect = go->AddComponent<RectTransform>();
    // The parent is attached before the size is set, and the false argument keeps the bar's local
    // values instead of preserving its world placement.
    rect->SetParent(canvasRect, false);
    rect->SetSizeDelta({200, 100});
    auto* image = go->AddComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    auto frame = Frame();
    // The bar spans x 540..740 and y 310..410 around the screen centre; its left half is drawn.
    int lit = 0;
    for (int y = 310; y < 410; ++y)
        for (int x = 540; x < 740; ++x) {
            const bool white = frame->GetPixel(x, y).r > 0.5f;
            lit += white;
            // Half of the 200 pixel bar ends at x 640. Columns 638 to 641 are left out of the
            // strict checks because rounding may shift the edge slightly.
            if (x < 638) {
                EXPECT_TRUE(white) << x << "," << y;
            }
            if (x >= 642) {
                EXPECT_FALSE(white) << x << "," << y;
            }
        }
    // The expected area is 100 columns by 100 rows. The tolerance of 200 pixels allows the edge to
    // be off by two full columns.
    EXPECT_NEAR(lit, 100 * 100, 200);
}
