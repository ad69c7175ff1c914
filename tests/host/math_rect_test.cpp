/*
 * Pins down the edge rules of rectangles, which are half-open for points and need a real shared
 * area for overlaps, and which edges stay put when a setter changes one value.
 */
#include <gtest/gtest.h>

#include "host/math/rect.h"

namespace Host {
namespace {

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r(1, 2, 3, 4);  // x 1..4, y 2..6
    struct Case {
        Vector2 p;
        bool inside;
    };
    const Case cases[] = {
        {{1, 2}, true},  {{2.5f, 4}, true}, {{3.9999f, 5.9999f}, true}, {{4, 3}, false},
        {{2, 6}, false}, {{4, 6}, false},   {{0.999f, 3}, false},       {{2, 1.999f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    // x = -1 lies between the edges 0 and -2, so this would be true if the edges were sorted
    // first.
    EXPECT_FALSE(Rect(0, 0, -2, 2).Contains({-1, 1})) << "a negative width contains nothing";
    EXPECT_FALSE(Rect::Zero().Contains({0, 0}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 2, 2);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The first row cuts a corner, lies inside and encloses. The second touches the right edge,
    // touches the y = 2 edge and stands apart; touching does not count.
    const Case cases[] = {
        {{1, 1, 2, 2}, true},  {{0.5f, 0.5f, 1, 1}, true}, {{-1, -1, 5, 5}, true},
        {{2, 0, 1, 1}, false}, {{0, 2, 1, 1}, false},      {{3, 3, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other << " (swapped)";
    }
}

TEST(Rect, DerivedValuesAndSetters) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.Center(), Vector2(3, 5));
    EXPECT_EQ(r.Max(), Vector2(5, 8));
    EXPECT_EQ(r.Size(), Vector2(4, 6));
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-2, -3, 4, 6)) << "SetCenter moves, keeps the size";
    // The right edge is at -2 + 4 = 2, so moving the left one to 0 leaves a width of 2.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, -3, 2, 6)) << "SetXMin keeps the right edge";
    // The minimum stays at (0, -3), so the size grows to (10, 13).
    r.SetMax({10, 10});
    EXPECT_EQ(r.Max(), Vector2(10, 10));
    EXPECT_EQ(r.Min(), Vector2(0, -3));
}

}  // namespace
}  // namespace Host
