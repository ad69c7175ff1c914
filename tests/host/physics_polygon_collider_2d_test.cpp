// Polygon colliders: any outline, several paths, and the convex pieces they are split into.

#include <gtest/gtest.h>

#include <cmath>

#include "host/host.h"
#include "host/physics/physics.h"
#include "host/physics/polygon_partition_internal.h"

using Host::GameObject;
using Host::PolygonCollider2D;
using Host::Vector2;
using Host::detail::PartitionPolygon;
using Host::detail::PartitionResult;

namespace {

using Outline = std::vector<Vector2>;
using Pieces = std::vector<std::vector<Vector2>>;

// Each piece adds its signed area, half of what SignedArea2 returns, so a piece wound clockwise
// would lower the sum instead of raising it.
double Area(const Pieces& pieces) {
    double sum = 0;
    for (const auto& p : pieces) sum += Host::detail::SignedArea2(p) / 2;
    return sum;
}

// Walks counter-clockwise in steps of PI / points, with even corners on the outer radius and odd
// ones on the inner. Star(12, 3, 1) gives 24 corners 15 degrees apart: a tip at (3, 0), then a
// notch at about (0.97, 0.26), then the next tip at 30 degrees.
Outline Star(int points, float outer, float inner) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i) {
        float a = static_cast<float>(i) * Host::Mathf::PI / static_cast<float>(points);
        float r = i % 2 ? inner : outer;
        star.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

TEST(PolygonPartition, SplitsOutlinesIntoConvexCounterClockwisePiecesOfTheSameArea) {
    struct Case {
        const char* name;
        Outline outline;
        double area;
        size_t maxPieces;
    };
    Outline circle;
    for (int i = 0; i < 20; ++i)
        circle.emplace_back(std::cos(i * Host::Mathf::PI / 10), std::sin(i * Host::Mathf::PI / 10));
    // The polygon's own area, not that of the unit circle: 20 triangles of 0.5 * sin(18 degrees)
    // each, about 3.09.
    const double circleArea = 20 * 0.5 * std::sin(Host::Mathf::PI / 10);
    // An area of 0 in a row means that the expected value is worked out from the outline in the
    // loop. The last three rows enclose nothing, so they allow no pieces and still have to answer
    // Ok.
    const std::vector<Case> cases{
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 0.5, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"twenty-gon in a fan", circle, circleArea, 3},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 4},
        {"star", Star(5, 2, 0.8f), 0, 8},
        {"repeated and collinear corners", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, 4, 1},
        {"a line", {{0, 0}, {1, 0}, {2, 0}}, 0, 0},
        {"two points", {{0, 0}, {1, 0}}, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pieces pieces;
        // The 8 is the most corners a piece may have. The twenty-gon makes 18 triangles and a
        // piece of 8 corners holds 6 of them, so its limit of 3 pieces is the least possible.
        ASSERT_EQ(PartitionPolygon(c.outline, 8, pieces), PartitionResult::Ok);
        EXPECT_LE(pieces.size(), c.maxPieces);
        double expected = c.area > 0 ? c.area : std::abs(Host::detail::SignedArea2(c.outline) / 2);
        EXPECT_NEAR(Area(pieces), expected, 1e-5);
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            ASSERT_LE(piece.size(), 8u);
            for (size_t i = 0; i < piece.size(); ++i) {
                const Vector2 &a = piece[i], &b = piece[(i + 1) % piece.size()],
                              &d = piece[(i + 2) % piece.size()];
                // The cross product of two edges in a row is positive at a left turn. Asking for
                // more than 0 also rules out straight corners, such as (1, 0) between (0, 0) and
                // (2, 0), and repeated ones, which both give 0.
                EXPECT_GT((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), 0) << "not convex and CCW";
            }
        }
    }
}

TEST(PolygonPartition, RefusesOutlinesThatCrossThemselves) {
    Pieces pieces;
    // A bow tie: the edge from (0, 0) to (1, 1) meets the edge from (1, 0) to (0, 1) at (0.5,
    // 0.5).
    EXPECT_EQ(PartitionPolygon(Outline{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 8, pieces),
              PartitionResult::SelfCrossing);
    EXPECT_TRUE(pieces.empty());
    // A corner that is not a number has no result of its own; it is refused with the same answer
    // as a crossing.
    EXPECT_EQ(PartitionPolygon(Outline{{0, 0}, {NAN, 1}, {1, 0}}, 8, pieces), PartitionResult::SelfCrossing);
}

class PolygonCollider : public ::testing::Test {
protected:
    // Has to stay above poly: members are built in this order, so the engine exists before the
    // object is created and goes away after the pointer to it.
    Host::Engine engine;
    PolygonCollider2D* poly = GameObject::Create("poly")->AddComponent<PolygonCollider2D>();
};

TEST_F(PolygonCollider, ContainsAPointWhenAnyPathDoes) {
    poly->SetPathCount(2);
    poly->SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    poly->SetPath(1, {{5, 0}, {6, 0}, {6, 1}, {5, 1}});
    EXPECT_EQ(poly->GetTotalPointCount(), 8);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({5.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({3, 0.5f}));

    // Lowering the count drops the second path together with its area, with no step of the engine
    // in between.
    poly->SetPathCount(1);
    EXPECT_FALSE(poly->OverlapPoint({5.5f, 0.5f}));
    EXPECT_EQ(poly->Points().size(), 4u);
}

TEST_F(PolygonCollider, CoversAManyPointedConcaveOutline) {
    poly->SetPoints(Star(12, 3, 1));
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({2.9f, 0}));    // on a spike
    // About 15 degrees round and 2.07 from the centre, where the outline is at its notch of radius
    // 1. A convex hull round the tips would reach about 2.9 there and wrongly cover the point.
    EXPECT_FALSE(poly->OverlapPoint({2, 0.55f}));  // between two spikes
}

TEST_F(PolygonCollider, ReportsBadPathsAndCoversNothingForThem) {
    Host::LogCapture capture;
    poly->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Warning, "crosses itself"));
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.25f}));

    // Reading path 3, writing path 3 and asking for -1 paths log one error each, which makes the
    // three counted below. The crossing outline was logged as a warning, so it is not among them,
    // and its path still counts as the one path.
    EXPECT_TRUE(poly->GetPath(3).empty());
    poly->SetPath(3, {{0, 0}});
    poly->SetPathCount(-1);
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
    EXPECT_EQ(poly->PathCount(), 1);
}

TEST_F(PolygonCollider, ShrunkBelowBoxTwoDsWeldDistanceStillHasItsShape) {
    // Box2D's own polygon set-up welds corners closer than 5 mm; scaled pieces must keep their shape.
    poly->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The unit square becomes 1 mm wide, well below the weld distance. The first point is its
    // middle, the second lies one width beyond its right side.
    poly->GetTransform()->SetLocalScale({0.001f, 0.001f, 1});
    EXPECT_TRUE(poly->OverlapPoint({0.0005f, 0.0005f}));
    EXPECT_FALSE(poly->OverlapPoint({0.002f, 0.0005f}));
}

}  // namespace
