/*
 * Renders a text label through the scene fixture and judges it by the pixels that come out. One
 * test finds the box of lit pixels and compares it with the label's place on screen for two
 * opposite anchors. The other counts the renderers drawn when there is nothing to show. Settings
 * are judged by the next frame, so a frame is taken after the changes under test.
 */
#include "host/render/text_mesh.h"

#include <gtest/gtest.h>

#include "render_scene_test.h"

using namespace Host;

namespace {
class TextMeshScene : public RenderTest::RenderScene {};

// The box around the pixels brighter than half white.
Rect LitBox(const Texture& frame) {
    // The box starts inside out, so the first lit pixel sets all four sides, and x1 still at -1
    // means no pixel was lit.
    int x0 = frame.Width(), y0 = frame.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.GetPixel(x, y).r > 0.5f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    // x1 and y1 are the last lit pixels, hence the + 1: one lit pixel at (3, 4) gives a box 1 wide
    // and 1 high.
    return Rect::MinMaxRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1),
                            static_cast<float>(y1 + 1));
}
}  // namespace

TEST_F(TextMeshScene, AnchorPlacesTheTextAroundTheObject) {
    Camera* camera = MakeCamera(Color::Black());
    auto* go = GameObject::Create("Label");
    go->GetTransform()->SetPosition({1, 1, 0});
    auto* text = go->AddComponent<TextMesh>();
    text->SetText("HIT");
    text->SetFontSize(20);
    text->SetCharacterSize(0.5f);  // a font pixel is 0.05 units: 3.6 screen pixels
    const Vector3 anchor = camera->WorldToScreenPoint({1, 1, 0});
    struct Case {
        TextAnchor anchor;
        bool rightOfAnchor, belowAnchor;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, true, true}, {TextAnchor::LowerRight, false, false}};
    for (const auto& c : cases) {
        text->SetAnchor(c.anchor);
        const Rect lit = LitBox(*Frame());
        // An empty box has its edges at 0 and would pass some of the edge checks below by
        // accident.
        ASSERT_GT(lit.width, 0);
        EXPECT_GT(lit.height, 30);  // a 72-pixel-high line: the capitals fill a good part of it
        if (c.rightOfAnchor) {
            EXPECT_GE(lit.XMin(), anchor.x - 1);
        } else {
            EXPECT_LE(lit.XMax(), anchor.x + 1);
        }
        if (c.belowAnchor) {
            EXPECT_LE(lit.YMax(), anchor.y + 1);
        } else {
            EXPECT_GE(lit.YMin(), anchor.y - 1);
        }
    }
}

TEST_F(TextMeshScene, EmptyTextOrMissingFontDrawsNothing) {
    MakeCamera(Color::Black());
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->SetFontSize(20);
    Frame();
    EXPECT_EQ(render->LastFrameStats().renderers, 0);
    text->SetText("x");
    text->SetFontSize(0);
    Frame();
    EXPECT_EQ(render->LastFrameStats().renderers, 0);
}
