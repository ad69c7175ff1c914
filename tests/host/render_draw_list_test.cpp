/*
 * Checks the list that collects draw commands before anything is rendered: which input it turns
 * away, which quads it marks as plain rectangles, how long it holds textures and how two lists are
 * joined. A command names its text, vertices and indices by their place in stores the list keeps,
 * so the cases read them back through the list itself. No renderer is involved.
 */
#include "host/render/draw_list.h"

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/render/font.h"
#include "host/render/texture.h"

using namespace Host;

TEST(DrawList, GeometryThatNamesMissingVerticesIsDropped) {
    DrawList list;
    const std::vector<DrawVertex> three(3);
    struct Case {
        std::vector<int> indices;
        bool kept;
    };
    const Case cases[] = {{{0, 1, 2}, true}, {{0, 1, 3}, false}, {{0, -1, 2}, false}, {{0, 1}, false}};
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the counts apart: one error for refused geometry,
        // none for accepted.
        LogCapture log;
        list.Clear();
        list.AddGeometry(nullptr, three, c.indices);
        EXPECT_EQ(list.Size(), c.kept ? 1u : 0u);
        EXPECT_EQ(log.Count(LogLevel::Error), c.kept ? 0 : 1);
    }
}

TEST(DrawList, QuadsKnowWhenTheyAreUnrotatedRectangles) {
    DrawList list;
    list.AddRect({10, 20, 30, 40}, Color::Red());
    const Vector2 turned[4] = {{0, 0}, {10, 5}, {5, 15}, {-5, 10}};
    list.AddQuad(nullptr, turned, {0, 0, 1, 1}, Color::Red());
    // These corners form an upright rectangle, but its first edge runs leftwards. The flag must
    // stay false, since it also stands for unmirrored corner order.
    const Vector2 mirrored[4] = {{10, 0}, {0, 0}, {0, 10}, {10, 10}};
    list.AddQuad(nullptr, mirrored, {0, 0, 1, 1}, Color::Red());
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_TRUE(list.Commands()[0].axisAligned);
    EXPECT_FALSE(list.Commands()[1].axisAligned);
    EXPECT_FALSE(list.Commands()[2].axisAligned);
}

TEST(DrawList, KeepsSharedTexturesAliveUntilCleared) {
    DrawList list;
    auto texture = Texture::Solid(2, 2, Color::White());
    std::weak_ptr<Texture> watch = texture;
    list.AddRect({0, 0, 1, 1}, Color::White());
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(texture.get(), corners, {0, 0, 1, 1}, Color::White());
    // From here the list holds the last strong reference, although AddQuad was given a raw
    // pointer.
    texture.reset();
    EXPECT_FALSE(watch.expired());
    list.Clear();
    EXPECT_TRUE(watch.expired());
}

TEST(DrawList, AppendKeepsTextAndGeometryRanges) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    DrawList a, b;
    a.AddText(font.get(), "first", 12, {0, 0, 10, 10}, TextAlignment::UpperLeft, Color::White(), false);
    a.AddGeometry(nullptr, std::vector<DrawVertex>(3), {0, 1, 2});
    b.AddText(font.get(), "second", 12, {0, 0, 10, 10}, TextAlignment::UpperLeft, Color::White(), false);
    b.AddGeometry(nullptr, std::vector<DrawVertex>(4), {1, 2, 3});
    a.Append(b);
    ASSERT_EQ(a.Size(), 4u);
    EXPECT_EQ(a.TextOf(a.Commands()[0]), "first");
    EXPECT_EQ(a.TextOf(a.Commands()[2]), "second");
    const DrawCommand& g = a.Commands()[3];
    // The three vertices of `a` come first, so the appended range starts at 3. Index values stay
    // relative to the command's own vertices: the first still reads 1, not 4.
    EXPECT_EQ(g.firstVertex, 3u);
    EXPECT_EQ(g.vertexCount, 4u);
    EXPECT_EQ(a.Indices()[g.firstIndex], 1);
}

TEST(DrawList, EmptyTextsAndUnmatchedPopsAddNothing) {
    LogCapture log;
    DrawList list;
    list.AddText(nullptr, "no font", 12, {}, TextAlignment::UpperLeft, Color::White(), false);
    list.AddText(Font::Default().get(), "", 12, {}, TextAlignment::UpperLeft, Color::White(), false);
    list.AddLine({0, 0}, {1, 1}, 0, Color::White());
    list.PopClip();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
