// What the canvases draw, in which order: sorting order between canvases, hierarchy within one,
// and only what is active and enabled.

#include <gtest/gtest.h>

#include "host/render/draw_list.h"
#include "host/ui/canvas_system.h"
#include "ui_scene_test.h"

using Host::Color;
using Host::DrawKind;
using UiTest::UiScene;

namespace {

// The colour of the first vertex of every geometry command, in draw order.
std::vector<Color> DrawnColours() {
    // The list is built on request, without an engine step, so a change made by a test shows in
    // the very next call.
    Host::DrawList list;
    Host::CanvasSystem::Current()->BuildDrawList(list);
    std::vector<Color> colours;
    for (const auto& c : list.Commands()) {
        // Commands of other kinds are skipped. One vertex is enough to tell the images apart, as
        // each is given a single colour.
        if (c.kind == DrawKind::Geometry) colours.push_back(list.Vertices()[c.firstVertex].color);
    }
    return colours;
}

// The changes pile up from one expectation to the next, so each expected list starts from the one
// before it.
TEST(CanvasSystem, DrawsInHierarchyAndSortingOrder) {
    UiScene scene;
    const Color red = Color::Red(), green = Color::Green(), blue = Color::Blue(), grey = Color::Gray();
    auto* back = scene.Add<Host::Image>("back", {0, 0}, {10, 10});
    back->SetColor(red);
    scene.Add<Host::Image>("child", {0, 0}, {5, 5}, back->GetTransform())->SetColor(green);
    auto* front = scene.Add<Host::Image>("front", {0, 0}, {10, 10});
    front->SetColor(blue);

    auto* go = Host::GameObject::Create("Second");
    go->AddComponent<Host::RectTransform>();
    auto* second = go->AddComponent<Host::Canvas>();
    scene.Add<Host::Image>("other", {0, 0}, {10, 10}, go->GetTransform())->SetColor(grey);

    EXPECT_EQ(DrawnColours(), (std::vector<Color>{red, green, blue, grey}));
    // The second canvas was drawn last until now; -1 puts it beneath the scene's canvas, so grey
    // moves to the front of the list.
    second->SetSortingOrder(-1);
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{grey, red, green, blue}));
    // Sibling order decides within a canvas, and a child is drawn straight after its parent: blue
    // moves ahead of red, while green stays behind red.
    front->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{grey, blue, red, green}));
    // Disabling the component hides that one image; its child is still drawn.
    back->SetEnabled(false);
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{grey, blue, green}));
    // Deactivating the object takes the whole subtree along, so green goes as well.
    back->GetGameObject()->SetActive(false);
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{grey, blue}));
    second->SetEnabled(false);
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{blue}));
}

TEST(CanvasSystem, NestedCanvasesDrawWithTheirRoot) {
    UiScene scene;
    auto* panel = scene.Add<Host::Image>("panel", {0, 0}, {10, 10});
    panel->SetColor(Color::Red());
    // The high order has no effect on a nested canvas: the panel stays beneath its later sibling,
    // because sorting order is compared between root canvases.
    panel->GetGameObject()->AddComponent<Host::Canvas>()->SetSortingOrder(100);
    scene.Add<Host::Image>("after", {0, 0}, {10, 10})->SetColor(Color::Blue());
    EXPECT_EQ(DrawnColours(), (std::vector<Color>{Color::Red(), Color::Blue()}));
    EXPECT_FALSE(panel->GetComponent<Host::Canvas>()->IsRootCanvas());
    EXPECT_EQ(panel->GetComponent<Host::Canvas>()->RootCanvas(), scene.canvas);
}

TEST(CanvasSystem, ACanvasBringsItsOwnRectTransform) {
    Host::Engine engine;
    auto* go = Host::GameObject::Create("HUD");
    auto* child = Host::GameObject::Create("child");
    // The child is attached before the canvas exists, while its parent still has the transform it
    // was created with. Adding the canvas must supply a RectTransform and leave the child hanging
    // on that one.
    child->GetTransform()->SetParent(go->GetTransform());
    auto* canvas = go->AddComponent<Host::Canvas>();
    ASSERT_NE(canvas->GetRectTransform(), nullptr);
    EXPECT_EQ(canvas->GetRectTransform()->ScreenRect(),
              Host::Rect(0, 0, static_cast<float>(Host::Screen::Width()),
                         static_cast<float>(Host::Screen::Height())));
    EXPECT_EQ(child->GetTransform()->Parent(), canvas->GetRectTransform());
}

TEST(CanvasSystem, DestroyedCanvasesAreForgotten) {
    UiScene scene;
    scene.Add<Host::Image>("img", {0, 0}, {10, 10});
    // The image is a child of the canvas and goes with it. The step that follows checks that a
    // frame can run with no canvas left.
    Host::Object::DestroyImmediate(scene.canvas->GetGameObject());
    scene.engine.Step(UiTest::kDt);
    EXPECT_TRUE(DrawnColours().empty());
    EXPECT_TRUE(Host::CanvasSystem::Current()->SortedRootCanvases().empty());
}

}  // namespace
