// Layout transforms: anchored position and rectangle, anchors that stretch, the canvas spanning the
// screen, and what stays when the parent changes.

#include <gtest/gtest.h>

#include "ui_scene_test.h"

using Host::RectTransform;
using Host::Vector2;
using Host::Vector3;
using UiTest::UiScene;

namespace {

// These tests pin how a RectTransform turns anchors, pivot, size delta and anchored position into
// a local rectangle and a screen rectangle. Each test but one builds a UiScene, hangs a widget
// under its root canvas, changes the layout through setters and reads the results straight away,
// without stepping a frame. The expected numbers are worked out by hand from the screen size, with
// y growing upwards from the bottom-left corner. This helper compares the four parts one by one
// with a float tolerance, so a failure shows which part is off.
void ExpectRect(const Host::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// The local rectangle is measured from the pivot at the canvas centre, so a 480 x 800 screen gives
// a corner at (-240, -400). The canvas position (240, 400) then moves that corner to (0, 0) on the
// screen.
TEST(RectTransform, RootCanvasSpansTheScreenAtOnePixelPerUnit) {
    UiScene scene(480, 800);
    ExpectRect(scene.canvasRect->GetRect(), -240, -400, 480, 800);
    EXPECT_EQ(scene.canvasRect->Position(), Vector3(240, 400, 0));
    ExpectRect(scene.canvasRect->ScreenRect(), 0, 0, 480, 800);
    // The canvas follows the screen.
    Host::Screen::SetSize(800, 480);
    ExpectRect(scene.canvasRect->ScreenRect(), 0, 0, 800, 480);
}

TEST(RectTransform, DefaultsAnchorAtTheParentCentre) {
    UiScene scene(720, 1280);
    // The centre of a 720 x 1280 screen is (360, 640). Half of 100 x 50 taken from it gives the
    // corner (310, 615).
    auto* rt = scene.Add<Host::Image>("box", {0, 0}, {100, 50})->GetRectTransform();
    EXPECT_EQ(rt->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(rt->Pivot(), Vector2(0.5f, 0.5f));
    ExpectRect(rt->ScreenRect(), 310, 615, 100, 50);
}

// One layout and the two rectangles it must give. The local one depends on size and pivot, the
// screen one also on anchors and position, so a wrong pair tells which half of the computation
// broke.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Host::Rect localRect;   // GetRect()
    Host::Rect screenRect;  // on a 720 x 1280 screen
};

TEST(RectTransform, AnchoredPositionAndRect) {
    // Size is the anchor span plus the size delta: stretched over 720 x 1280 with a delta of (-20,
    // -40) it is 700 x 1240, which leaves 10 units at each side and 20 above and below. In the
    // top-right case the pivot lands at (720 - 5, 1280 - 5) = (715, 1275), and a 50 x 30 box
    // reaching left and down from there starts at (665, 1245).
    const PlacementCase cases[] = {
        {"point anchor at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 80},
         {0, -300},
         {-100, -40, 200, 80},
         {260, 300, 200, 80}},
        {"bottom-left anchor, bottom-left pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {10, 20},
         {0, 0, 100, 100},
         {10, 20, 100, 100}},
        {"top-right anchor, top-right pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {50, 30},
         {-5, -5},
         {-50, -30, 50, 30},
         {665, 1245, 50, 30}},
        {"stretched across the parent with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {-350, -620, 700, 1240},
         {10, 20, 700, 1240}},
        {"stretched along the bottom edge",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 60},
         {0, 0},
         {-360, 0, 720, 60},
         {0, 0, 720, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene(720, 1280);
        // The zero position and size are only placeholders, since all five layout values are set
        // from the case below.
        auto* rt = scene.Add<Host::Image>("w", {0, 0}, {0, 0})->GetRectTransform();
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        ExpectRect(rt->GetRect(), c.localRect.x, c.localRect.y, c.localRect.width, c.localRect.height);
        ExpectRect(rt->ScreenRect(), c.screenRect.x, c.screenRect.y, c.screenRect.width, c.screenRect.height);
        // Reading the position back catches a setter or a rectangle query that disturbs the stored
        // value.
        EXPECT_EQ(rt->AnchoredPosition(), c.anchored);
    }
}

TEST(RectTransform, AnchoredPositionIsTheLocalPositionLessTheAnchorPoint) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("w", {0, 0}, {100, 100})->GetRectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    // The z of 5 has no anchor to be measured from, so it passes through to the local position
    // unchanged.
    rt->SetAnchoredPosition3D({30, 40, 5});
    // The bottom-left corner of the canvas is (-360, -640) in its own space.
    EXPECT_EQ(rt->LocalPosition(), Vector3(-330, -600, 5));
    EXPECT_EQ(rt->AnchoredPosition3D(), Vector3(30, 40, 5));
    // The opposite direction: putting the pivot exactly on the anchor point must read back as an
    // anchored position of zero.
    rt->SetLocalPosition({-360, -640, 0});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(0, 0));
}

TEST(RectTransform, AnchoredPositionStaysWhenTheParentResizes) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("corner", {0, 0}, {100, 100})->GetRectTransform();
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    // The pivot is the centre, so it sits at (670, 1230) and the 100 x 100 box starts at (620,
    // 1180).
    rt->SetAnchoredPosition({-50, -50});
    ExpectRect(rt->ScreenRect(), 620, 1180, 100, 100);
    // The offset from the corner is what is kept, not the place on the screen: 1280 - 50 - 50 =
    // 1180 and 720 - 50 - 50 = 620.
    Host::Screen::SetSize(1280, 720);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(-50, -50));
    ExpectRect(rt->ScreenRect(), 1180, 620, 100, 100);
}

TEST(RectTransform, ChangingAnchorsOrPivotKeepsAnchoredPositionAndSize) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("w", {15, 25}, {100, 40})->GetRectTransform();
    // The same position now places the bottom-left corner instead of the centre: (360 + 15, 640 +
    // 25) = (375, 665). The widget therefore moves on the screen although its anchored position
    // does not change.
    rt->SetPivot({0, 0});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(15, 25));
    ExpectRect(rt->ScreenRect(), 375, 665, 100, 40);
    // The anchors are apart between these two calls, and the size must still come out as 100 x 40
    // once they meet again.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(15, 25));
    EXPECT_EQ(rt->SizeDelta(), Vector2(100, 40));
    ExpectRect(rt->ScreenRect(), 15, 25, 100, 40);
}

TEST(RectTransform, OffsetsMoveOneEdge) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("w", {0, 0}, {100, 100})->GetRectTransform();
    // The offsets start at (-50, -50) and (50, 50), so the height becomes 50 + 80 = 130 and the
    // bottom edge lands at 640 - 80 = 560.
    rt->SetOffsetMin({-50, -80});  // the bottom edge goes down 30, the left edge stays
    EXPECT_EQ(rt->SizeDelta(), Vector2(100, 130));
    ExpectRect(rt->ScreenRect(), 310, 560, 100, 130);
    // Only the right edge moves, from 410 to 430, which widens the box to 120.
    rt->SetOffsetMax({70, 50});
    ExpectRect(rt->ScreenRect(), 310, 560, 120, 130);
}

TEST(RectTransform, ReparentingKeepsTheWorldPlacement) {
    UiScene scene(720, 1280);
    auto* panel = scene.Add<Host::Image>("panel", {100, 100}, {300, 300})->GetRectTransform();
    auto* item = scene.Add<Host::Image>("item", {-200, 0}, {50, 50})->GetRectTransform();
    // Taken before the parent changes, because afterwards there would be nothing independent to
    // compare with.
    const Host::Rect before = item->ScreenRect();
    // The second argument asks for the world placement to be kept. The panel centre is at (100,
    // 100), so the item at (-200, 0) becomes (-300, -100) relative to it.
    item->SetParent(panel, true);
    EXPECT_EQ(item->AnchoredPosition(), Vector2(-300, -100));
    ExpectRect(item->ScreenRect(), before.x, before.y, before.width, before.height);
}

TEST(RectTransform, ChildrenFollowScaleAndRotation) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("w", {0, 0}, {100, 50})->GetRectTransform();
    // Scaling works about the pivot: the 100 x 50 box becomes 200 x 100 around (360, 640), so its
    // corner moves to (260, 590).
    rt->SetLocalScale({2, 2, 1});
    ExpectRect(rt->ScreenRect(), 260, 590, 200, 100);
    // The scale goes back to one first, so that the numbers below show the rotation alone.
    rt->SetLocalScale({1, 1, 1});
    rt->SetLocalEulerAngles({0, 0, 90});
    Vector3 corners[4];
    // Corner 0 is (-50, -25) from the centre, and a quarter turn takes it to (25, -50), which is
    // (385, 590) on the screen.
    rt->GetWorldCorners(corners);
    // A quarter turn: the bottom-left corner goes to the bottom-right.
    EXPECT_NEAR(corners[0].x, 385, 1e-3);
    EXPECT_NEAR(corners[0].y, 590, 1e-3);
    EXPECT_TRUE(rt->ContainsScreenPoint({360, 680}));   // 40 above the centre: inside once turned
    EXPECT_FALSE(rt->ContainsScreenPoint({400, 640}));  // 40 right of it: outside once turned
}

TEST(RectTransform, NothingIsInsideARectScaledToZero) {
    UiScene scene(720, 1280);
    auto* rt = scene.Add<Host::Image>("popup", {0, 0}, {100, 100})->GetRectTransform();
    EXPECT_TRUE(rt->ContainsScreenPoint({360, 640}));
    // A zero scale has no inverse, so a screen point cannot be carried back into local space. The
    // point tried is the pivot itself, the one place the collapsed rectangle still occupies.
    rt->SetLocalScale(Vector3::Zero());
    EXPECT_FALSE(rt->ContainsScreenPoint({360, 640}));
}

TEST(RectTransform, WithoutARectParentTheAnchorsMeetAtTheParentOrigin) {
    Host::Engine engine;
    // With no parent rectangle there is no span to stretch over, so anchors from 0 to 1 add
    // nothing and the size is the delta alone, 40 x 20 around the central pivot.
    auto* rt = Host::GameObject::Create("free")->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({40, 20});
    rt->SetAnchoredPosition({7, 8});
    EXPECT_EQ(rt->LocalPosition(), Vector3(7, 8, 0));
    ExpectRect(rt->GetRect(), -20, -10, 40, 20);
}

TEST(RectTransform, InstantiatedCopiesKeepTheirLayout) {
    UiScene scene(720, 1280);
    auto* tpl = Host::GameObject::CreateTemplate("tpl");
    auto* rt = tpl->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({64, 32});
    // The copy gets its parent here, while the template never had one. Anchors, pivot and size
    // have to come from the template, as only the position is set on the copy.
    auto* copy = Host::GameObject::Instantiate(tpl, scene.canvasRect);
    auto* crt = copy->GetComponent<RectTransform>();
    ASSERT_NE(crt, nullptr);
    crt->SetAnchoredPosition({10, 10});
    ExpectRect(crt->ScreenRect(), 10, 10, 64, 32);
}

}  // namespace
