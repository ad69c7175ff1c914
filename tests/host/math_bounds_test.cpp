// Bounds: one box type for physics and rendering, centre and size.

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "host/math/bounds.h"
#include "host/physics/physics.h"
#include "host/render/render.h"

namespace Host {
namespace {

// Checked at compile time: declval names an object without building one, so no collider or
// renderer is needed.
static_assert(std::is_same_v<decltype(std::declval<const Collider2D&>().Bounds()),
                             decltype(std::declval<const Renderer&>().Bounds())>,
              "colliders and renderers answer the same box type");

// The box is centre (1, 2, 3) with size (2, 4, 6). Its extents are half the size, so the corners
// are (0, 0, 0) and (2, 4, 6).
TEST(Bounds, CentreAndSizeGiveExtentsAndCorners) {
    const Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.size, Vector3(2, 4, 6));
    EXPECT_EQ(b.Extents(), Vector3(1, 2, 3));
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
    EXPECT_EQ(Bounds::FromMinMax({2, 4, 6}, {0, 0, 0}), b) << "corners in either order";
    Bounds set;
    set.SetMinMax({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(set, b);
}

// Points inside or on a face leave the box alone. For (1, 0, 0) the max x moves from 0.5 to 1
// while the min stays at -0.5, so the size in x becomes 1.5.
TEST(Bounds, EncapsulateGrowsOnlyForPointsOutside) {
    struct Case {
        Vector3 point;
        Vector3 min, max;
    };
    // The unit box around the origin.
    const Case cases[] = {
        {{0.25f, 0, 0}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {{0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {{1, 0, 0}, {-0.5f, -0.5f, -0.5f}, {1, 0.5f, 0.5f}},
        {{-2, 3, 0}, {-2, -0.5f, -0.5f}, {0.5f, 3, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point);
        Bounds b({0, 0, 0}, {1, 1, 1});
        b.Encapsulate(c.point);
        EXPECT_EQ(b.Min(), c.min);
        EXPECT_EQ(b.Max(), c.max);
        // The size is stored next to the centre, so it is checked apart from the corners.
        EXPECT_EQ(b.size, c.max - c.min);
        EXPECT_TRUE(b.Contains(c.point));
    }
}

// The box reaches from -1 to 1 on each axis. Points exactly on a corner or face count as inside,
// and 1.001 is already outside.
TEST(Bounds, ContainsCountsTheFaces) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({-1, 0, 0.5f}));
    EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
    EXPECT_FALSE(b.Contains({0, 0, -1.5f}));
    EXPECT_TRUE(Bounds().Contains({0, 0, 0})) << "an empty box holds its centre";
}

}  // namespace
}  // namespace Host
