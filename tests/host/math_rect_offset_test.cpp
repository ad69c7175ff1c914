/*
 * Checks that border offsets grow and shrink a rectangle, that the two operations undo each other,
 * and that equality compares the borders one by one.
 */
#include <gtest/gtest.h>

#include "host/math/rect_offset.h"

namespace Host {
namespace {

TEST(RectOffset, AddGrowsAndRemoveShrinksByTheBorders) {
    const RectOffset o(1, 2, 3, 4);  // left, right, top, bottom
    EXPECT_EQ(o.Horizontal(), 3);
    EXPECT_EQ(o.Vertical(), 7);
    const Rect r(10, 20, 30, 40);
    // x is 10 - 1, y is 20 - 3, the width 30 + (1 + 2) and the height 40 + (3 + 4).
    EXPECT_EQ(o.Add(r), Rect(9, 17, 33, 47));
    EXPECT_EQ(o.Remove(r), Rect(11, 23, 27, 33));
    EXPECT_EQ(o.Remove(o.Add(r)), r);
    EXPECT_EQ(RectOffset(), RectOffset(0, 0, 0, 0));
    EXPECT_NE(o, RectOffset(1, 2, 4, 3));
}

}  // namespace
}  // namespace Host
