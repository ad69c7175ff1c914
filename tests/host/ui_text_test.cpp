// Texts: what is drawn (box, alignment, colour, wrap) and the outline beneath.

#include <gtest/gtest.h>

#include "host/render/draw_list.h"
#include "host/render/font.h"
#include "ui_scene_test.h"

using Host::DrawKind;
using Host::Text;
using UiTest::UiScene;

namespace {

// These tests call Draw on a label directly and inspect the commands it puts in a DrawList, so no
// renderer is involved. A plain label gives one text command, an outlined one adds shifted copies
// ahead of it, and a label with nothing visible gives none. Draw reads the label, its outline and
// its transform at the time of the call, so a test clears the list and draws again after a change.
TEST(Text, DrawsItsStringInItsBox) {
    UiScene scene;
    auto* label = scene.Add<Text>("score", {0, 300}, {200, 50});
    label->SetText("Best 120");
    label->SetFontSize(32);
    label->SetAlignment(Host::TextAnchor::MiddleCenter);
    label->SetColor({1, 0, 0, 1});
    Host::DrawList list;
    // The box is centred 300 above the screen centre, at (360, 940), so its corner is (360 - 100,
    // 940 - 25) = (260, 915).
    label->Draw(list);
    ASSERT_EQ(list.Size(), 1u);
    const auto& cmd = list.Commands()[0];
    EXPECT_EQ(cmd.kind, DrawKind::Text);
    EXPECT_EQ(list.TextOf(cmd), "Best 120");
    EXPECT_EQ(cmd.fontSize, 32);
    EXPECT_EQ(cmd.alignment, Host::TextAnchor::MiddleCenter);
    EXPECT_EQ(cmd.color, Host::Color(1, 0, 0, 1));
    EXPECT_TRUE(cmd.wrap);
    EXPECT_EQ(cmd.rect.x, 260);
    EXPECT_EQ(cmd.rect.y, 915);
    EXPECT_EQ(cmd.font, Host::Font::Default().get());
    label->SetHorizontalOverflow(Host::HorizontalWrapMode::Overflow);
    // Cleared so that index 0 is the command of the second draw and not of the first.
    list.Clear();
    label->Draw(list);
    EXPECT_FALSE(list.Commands()[0].wrap);
}

TEST(Text, NothingToDraw) {
    UiScene scene;
    auto* label = scene.Add<Text>("empty", {0, 0}, {100, 20});
    // Both draws go into the same list, so one check at the end covers the missing string and the
    // font size of zero.
    Host::DrawList list;
    label->Draw(list);
    label->SetText("x");
    label->SetFontSize(0);
    label->Draw(list);
    EXPECT_TRUE(list.Empty());
}

TEST(Text, OutlineDrawsBeneathInItsColour) {
    UiScene scene;
    auto* label = scene.Add<Text>("combo", {0, 0}, {100, 20});
    label->SetText("Combo x3");
    auto* outline = label->GetGameObject()->AddComponent<Host::Outline>();
    outline->SetEffectColor({0, 0, 0, 1});
    Host::DrawList list;
    label->Draw(list);
    // Four outline copies and the label itself. The label comes last because later commands cover
    // earlier ones, so its white stays on top of the black.
    ASSERT_EQ(list.Size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(list.Commands()[i].color, Host::Color(0, 0, 0, 1));
    EXPECT_EQ(list.Commands()[4].color, Host::Color::White());
    // A disabled outline must leave no copies behind, only the label.
    outline->SetEnabled(false);
    list.Clear();
    label->Draw(list);
    EXPECT_EQ(list.Size(), 1u);
}

// A label that scales in must grow: its glyphs follow the layout's scale, outline shifts included.
TEST(Text, GlyphsFollowTheLayoutScale) {
    struct Case {
        float scale;
        int drawnSize;  // 0: nothing drawn
        float outlineShift;
    };
    // Font size and outline shift are both multiplied by the scale: at 0.5, size 40 becomes 20 and
    // the shift of 2 becomes 1. At 0.01 the size would be 0.4, which is no whole glyph size, so
    // nothing is drawn, outline included.
    const Case cases[] = {{1.0f, 40, 2.0f}, {0.5f, 20, 1.0f}, {1.5f, 60, 3.0f}, {0.01f, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        UiScene scene;
        auto* label = scene.Add<Text>("pop", {0, 0}, {100, 20});
        label->SetText("+10");
        label->SetFontSize(40);
        auto* outline = label->GetGameObject()->AddComponent<Host::Outline>();
        outline->SetEffectDistance({2, -2});
        label->GetTransform()->SetLocalScale({c.scale, c.scale, c.scale});
        Host::DrawList list;
        label->Draw(list);
        if (c.drawnSize == 0) {
            EXPECT_TRUE(list.Empty());
            continue;
        }
        ASSERT_EQ(list.Size(), 5u);
        EXPECT_EQ(list.Commands()[4].fontSize, c.drawnSize);
        // The absolute value is taken because the test fixes how far a copy is shifted, not to
        // which side the first one goes.
        EXPECT_FLOAT_EQ(std::fabs(list.Commands()[0].rect.x - list.Commands()[4].rect.x), c.outlineShift);
    }
}

TEST(Text, PreferredSizeIsTheMeasuredText) {
    UiScene scene;
    // The 10 x 10 box is far too small for the text, which shows that the preferred size is
    // measured from the string and not taken from the box.
    auto* label = scene.Add<Text>("t", {0, 0}, {10, 10});
    label->SetText("Hello\nWorld");
    label->SetFontSize(20);
    const auto font = Host::Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(label->PreferredSize(), font->MeasureText("Hello\nWorld", 20));
    // The line break must count: two lines are taller than one.
    EXPECT_GT(label->PreferredSize().y, font->LineHeight(20));
}

}  // namespace
