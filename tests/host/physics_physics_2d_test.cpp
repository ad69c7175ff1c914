// Point queries over 2D colliders: exactly the colliders that contain the point, on the masked layers,
// wherever their objects are now.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/physics/physics.h"

using Host::BoxCollider2D;
using Host::CircleCollider2D;
using Host::Collider2D;
using Host::GameObject;
using Host::Physics2D;
using Host::PolygonCollider2D;
using Host::Vector2;
using Host::Vector3;

namespace {

// Each test runs in its own engine. The helpers place an object, give it a box and turn a query's
// answer into a list of names, so that one comparison checks which colliders were found, how many
// and in what order.
class PointQuery : public ::testing::Test {
protected:
    Host::Engine engine;

    // Turns about z only, since the queries are 2D. The object has no parent, so the local scale
    // is also its scale in the world.
    static GameObject* Place(const std::string& name, Vector3 position, float degrees = 0,
                             Vector3 scale = {1, 1, 1}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetEulerAngles({0, 0, degrees});
        go->GetTransform()->SetLocalScale(scale);
        go->SetLayer(layer);
        return go;
    }
    // The size is the full width and height, not half of it.
    static BoxCollider2D* Box(GameObject* go, Vector2 size, Vector2 offset = {0, 0}) {
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(offset);
        return box;
    }
    // Keeps the order of the query's answer; comparing with an ordered list therefore checks the
    // order too. A collider reports the name of its object.
    static std::vector<std::string> NamesAt(Vector2 point, int mask = Physics2D::kAllLayers) {
        std::vector<std::string> names;
        for (Collider2D* c : Physics2D::OverlapPointAll(point, mask)) names.push_back(c->Name());
        return names;
    }
};

using Names = std::vector<std::string>;

// One collider placed and shaped per case; every inside point must hit it, every outside one must not.
struct ShapeCase {
    // Also given to the object, so it is the name the query is expected to answer.
    const char* name;
    Vector3 position;
    float degrees;
    Vector3 scale;
    // Adds the collider to an object that has already been moved, turned and scaled.
    std::function<void(GameObject*)> shape;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

TEST_F(PointQuery, FindsEachShapeExactlyWhereItsTransformPutsIt) {
    // These helpers return a function that adds the shape later. It captures by value, as the
    // parameters are gone by the time the loop calls it.
    auto box = [](Vector2 size, Vector2 offset = {0, 0}) {
        return [=](GameObject* go) { Box(go, size, offset); };
    };
    auto circle = [](float radius, Vector2 offset = {0, 0}) {
        return [=](GameObject* go) {
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(radius);
            c->SetOffset(offset);
        };
    };
    auto polygon = [](std::vector<Vector2> points) {
        return [=](GameObject* go) { go->AddComponent<PolygonCollider2D>()->SetPoints(points); };
    };
    // A 2 by 2 square without its upper right quarter. The point (1.5, 1.5) lies in that notch: a
    // test against the convex hull would wrongly find it.
    const std::vector<Vector2> lShape{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Some of the points worked out: 0.5236 is 30 degrees in radians, so that point lies 0.8 along
    // the turned long axis, within its half length of 1. An offset of 1 under scale -2 from x = 1
    // lands at 1 - 2 = -1. The circle uses the larger scale, so its radius is 0.5 * 2 = 1. On the
    // L, (1.5, 0.5) scales to (3, 1), turns to (-1, 3) and moves to (4, 3). A box of no size
    // contains nothing, not even its centre.
    const std::vector<ShapeCase> cases{
        {"box",
         {3, 4, 0},
         0,
         {1, 1, 1},
         box({2, 1}),
         {{3.9f, 4.4f}, {2.1f, 3.6f}, {4, 4.5f}},
         {{4.1f, 4}, {3, 4.6f}}},
        {"box turned 90",
         {0, 0, 0},
         90,
         {1, 1, 1},
         box({2, 1}),
         {{0, 0.9f}, {0.45f, -0.9f}},
         {{0.9f, 0}, {0, 1.1f}}},
        {"box turned 30",
         {0, 0, 0},
         30,
         {1, 1, 1},
         box({2, 0.2f}),
         {{0.8f * std::cos(0.5236f), 0.8f * std::sin(0.5236f)}},
         {{0.9f, 0}, {0, 0.3f}}},
        {"box scaled",
         {0, 0, 0},
         0,
         {2, 3, 1},
         box({1, 1}),
         {{0.9f, 1.4f}, {-0.9f, -1.4f}},
         {{1.1f, 0}, {0, 1.6f}}},
        {"box offset turns with the object",
         {0, 0, 0},
         90,
         {1, 1, 1},
         box({0.5f, 0.5f}, {1, 0}),
         {{0, 1}},
         {{1, 0}, {0, 0}}},
        {"box offset scales with the object",
         {1, 0, 0},
         0,
         {-2, 1, 1},
         box({0.5f, 0.5f}, {1, 0}),
         {{-1, 0}},
         {{3, 0}, {1, 0}}},
        {"box of no size", {0, 0, 0}, 0, {1, 1, 1}, box({0, 0}), {}, {{0, 0}, {0.1f, 0}}},
        {"circle",
         {1, 1, 0},
         0,
         {1, 1, 1},
         circle(0.5f),
         {{1.45f, 1}, {1, 0.55f}},
         {{1.4f, 1.4f}, {1.55f, 1}}},
        {"circle grows with the larger scale",
         {1, 1, 0},
         0,
         {2, 0.5f, 1},
         circle(0.5f),
         {{1.9f, 1}, {1, 1.9f}},
         {{2.1f, 1}}},
        {"circle offset turned half round",
         {0, 0, 0},
         180,
         {1, 1, 1},
         circle(0.25f, {1, 0}),
         {{-1, 0}},
         {{1, 0}}},
        {"triangle",
         {0, 0, 0},
         0,
         {1, 1, 1},
         polygon({{0, 0}, {2, 0}, {0, 2}}),
         {{0.5f, 0.5f}, {1.9f, 0.05f}},
         {{1.1f, 1.1f}, {-0.1f, 0.5f}}},
        {"concave L",
         {0, 0, 0},
         0,
         {1, 1, 1},
         polygon(lShape),
         {{1.5f, 0.5f}, {0.5f, 1.5f}, {0.5f, 0.5f}},
         {{1.5f, 1.5f}, {2.5f, 0.5f}}},
        {"concave L turned and scaled",
         {5, 0, 0},
         90,
         {2, 2, 1},
         polygon(lShape),
         {{5 - 1, 3}, {5 - 3, 1}},
         {{5 - 3, 3}, {5 + 1, 1}}},
        {"clockwise polygon",
         {0, 0, 0},
         0,
         {1, 1, 1},
         polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}),
         {{0.5f, 0.5f}},
         {{1.5f, 0.5f}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Place(c.name, c.position, c.degrees, c.scale);
        c.shape(go);
        // Equality with a list of one name also fails if the same collider is answered twice, as a
        // concave shape made of several pieces might be.
        for (Vector2 p : c.inside) EXPECT_EQ(NamesAt(p), Names{c.name}) << p;
        for (Vector2 p : c.outside) EXPECT_EQ(NamesAt(p), Names{}) << p;
        // Many cases use the origin, so the object has to be gone at once, or the next case would
        // find it too.
        Host::Object::DestroyImmediate(go);
    }
}

TEST_F(PointQuery, AnswersExactlyTheContainingCollidersOnTheMaskedLayers) {
    // A crowd of turned boxes and circles on four layers, against the geometry worked out by hand.
    struct Placed {
        GameObject* go;
        bool circle;
        float size;  // box half-size or circle radius
        float angle;
    };
    // The fixed seed gives the same crowd and the same points on each run, so a failure can be
    // repeated.
    Host::Rng rng(7);
    std::vector<Placed> placed;
    for (int i = 0; i < 300; ++i) {
        Vector3 at(rng.Range(-10.0f, 10.0f), rng.Range(-10.0f, 10.0f), 0);
        float degrees = rng.Range(0.0f, 360.0f);
        // Layers 0 to 3 in turn, so that each single-layer mask below selects a quarter of the
        // crowd.
        GameObject* go = Place("c" + std::to_string(i), at, degrees, {1, 1, 1}, i % 4);
        float size = rng.Range(0.2f, 2.0f);
        // Every third object is a circle. As 3 and 4 have no common factor, both shapes occur on
        // all four layers.
        bool circle = i % 3 == 0;
        if (circle)
            go->AddComponent<CircleCollider2D>()->SetRadius(size);
        else
            Box(go, {2 * size, 2 * size});
        // The box was given twice this size as its full width, so the stored value is the half
        // size the geometry below needs. The angle is kept in radians for sine and cosine.
        placed.push_back({go, circle, size, degrees * Host::Mathf::Deg2Rad});
    }
    // Works without the physics code. A circle compares squared distances. For a box the point is
    // turned back by the box's angle, after which both coordinates must lie within the half size.
    // With a quarter turn, for example, a point straight above the centre at distance d gets lx =
    // d and ly = 0.
    auto contains = [](const Placed& p, Vector2 q) {
        Vector3 c = p.go->GetTransform()->Position();
        float dx = q.x - c.x, dy = q.y - c.y;
        if (p.circle) return dx * dx + dy * dy <= p.size * p.size;
        float lx = std::cos(p.angle) * dx + std::sin(p.angle) * dy;
        float ly = -std::sin(p.angle) * dx + std::cos(p.angle) * dy;
        return std::abs(lx) <= p.size && std::abs(ly) <= p.size;
    };
    // Points right on an edge may fall either way by rounding; they are kept out of the comparison.
    auto nearEdge = [](const Placed& p, Vector2 q) {
        Vector3 c = p.go->GetTransform()->Position();
        float dx = q.x - c.x, dy = q.y - c.y;
        if (p.circle) return std::abs(std::sqrt(dx * dx + dy * dy) - p.size) < 1e-3f;
        float lx = std::cos(p.angle) * dx + std::sin(p.angle) * dy;
        float ly = -std::sin(p.angle) * dx + std::cos(p.angle) * dy;
        // On the outline of a square the larger of the two coordinates equals the half size. With
        // a half size of 1, a point at (0.9995, 0.2) is within 0.001 of the edge and is skipped.
        return std::abs(std::max(std::abs(lx), std::abs(ly)) - p.size) < 1e-3f;
    };
    // Beside all layers and some mixtures, the last two must find nothing: mask 0 selects no
    // layer, and no object is on layer 9.
    const int masks[] = {Physics2D::kAllLayers, 1 << 0, (1 << 1) | (1 << 3), 1 << 2, 0, 1 << 9};
    int compared = 0;
    for (int k = 0; k < 400; ++k) {
        // The range is a little wider than that of the centres, so that points at and beyond the
        // rim of the crowd are tried as well.
        Vector2 q(rng.Range(-11.0f, 11.0f), rng.Range(-11.0f, 11.0f));
        for (int mask : masks) {
            Names expected;
            bool ambiguous = false;
            // The crowd is visited in the order it was made. The expected names are therefore in
            // that order too, and the comparison needs no sorting.
            for (const Placed& p : placed) {
                // Comes before the edge check: a collider on a layer that is not asked for cannot
                // make the point ambiguous for this mask.
                if (!(mask & (1 << p.go->Layer()))) continue;
                ambiguous = ambiguous || nearEdge(p, q);
                if (contains(p, q)) expected.push_back(p.go->Name());
            }
            if (ambiguous) continue;
            ++compared;
            ASSERT_EQ(NamesAt(q, mask), expected) << "point " << q << " mask " << mask;
        }
    }
    // 400 points times 6 masks make 2400 comparisons at most. The limit makes sure that skipping
    // ambiguous points does not quietly empty the test.
    EXPECT_GT(compared, 2000);
}

TEST_F(PointQuery, AnswersInTheOrderTheCollidersWereMade) {
    // All three boxes cover the same point, so only the order they were made in can decide the
    // order of the answer.
    for (const char* name : {"first", "second", "third"}) Box(Place(name, {0, 0, 0}), {1, 1});
    auto* first = GameObject::Find("first")->GetComponent<BoxCollider2D>();
    // Leaving the world and coming back does not change a collider's place in the answer.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(NamesAt({0, 0}), (Names{"first", "second", "third"}));
    // The single-result query answers the first entry of that same order, and null where there is
    // nothing.
    Collider2D* top = Physics2D::OverlapPoint({0, 0});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), "first");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PointQuery, SkipsCollidersThatAreNotInTheWorld) {
    struct Case {
        const char* name;
        // Runs after the box has been added, so each case starts from a collider that would be
        // found.
        std::function<void(GameObject*, BoxCollider2D*)> change;
        bool found;
    };
    const std::vector<Case> cases{
        {"disabled collider", [](GameObject*, BoxCollider2D* b) { b->SetEnabled(false); }, false},
        {"inactive object", [](GameObject* go, BoxCollider2D*) { go->SetActive(false); }, false},
        {"removed collider", [](GameObject*, BoxCollider2D* b) { Host::Object::Destroy(b); }, false},
        {"destroyed object", [](GameObject* go, BoxCollider2D*) { Host::Object::Destroy(go); }, false},
        {"body not simulated",
         [](GameObject* go, BoxCollider2D*) { go->AddComponent<Host::Rigidbody2D>()->SetSimulated(false); },
         false},
        {"trigger", [](GameObject*, BoxCollider2D* b) { b->SetIsTrigger(true); }, true},
        {"re-enabled collider",
         [](GameObject*, BoxCollider2D* b) {
             b->SetEnabled(false);
             b->SetEnabled(true);
         },
         true},
        {"re-activated object",
         [](GameObject* go, BoxCollider2D*) {
             go->SetActive(false);
             go->SetActive(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Place(c.name, {0, 0, 0});
        auto* box = Box(go, {1, 1});
        // One case destroys the object itself, which would leave the raw pointer dangling. The
        // clean-up below asks this reference instead and destroys the object only if it is still
        // there.
        Host::Ref<GameObject> ref = go;
        c.change(go, box);
        // No frame runs between the change and the query, so even a plain Destroy has to take
        // effect for queries immediately.
        EXPECT_EQ(NamesAt({0, 0}), c.found ? Names{c.name} : Names{});
        if (GameObject* left = ref.Get()) Host::Object::DestroyImmediate(left);
    }
}

TEST_F(PointQuery, FollowsObjectsMovedSinceTheLastFixedStep) {
    GameObject* go = Place("item", {0, 0, 0});
    Box(go, {4, 1});
    // Runs the world once, so that the later moves change a collider which has already been placed
    // and not a new one.
    engine.Step(0.02f);
    ASSERT_EQ(NamesAt({1.9f, 0}), Names{"item"});

    // No frame in between: each query itself picks the change up.
    go->GetTransform()->SetPosition({10, 0, 0});
    // The old place is checked as well as the new one: a stale entry would still answer here.
    EXPECT_EQ(NamesAt({1.9f, 0}), Names{});
    EXPECT_EQ(NamesAt({11.9f, 0}), Names{"item"});

    // The half length of 2 now points along y, so (10, 1.9) is inside and (11.9, 0) is not.
    go->GetTransform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(NamesAt({11.9f, 0}), Names{});
    EXPECT_EQ(NamesAt({10, 1.9f}), Names{"item"});

    // Turned a quarter, the object's y axis points along -x.
    EXPECT_EQ(NamesAt({8.6f, 0}), Names{});
    // The half height grows from 0.5 to 1.5 and points along the world's x axis, so the box now
    // starts at 10 - 1.5 = 8.5 and covers 8.6.
    go->GetTransform()->SetLocalScale({1, 3, 1});
    EXPECT_EQ(NamesAt({8.6f, 0}), Names{"item"});

    // A parent's move carries the collider along.
    GameObject* parent = Place("parent", {0, 0, 0});
    // The parent stands unturned at the origin, so attaching the object moves nothing. The move by
    // 20 afterwards takes the point (10, 1.9) to (10, 21.9).
    go->GetTransform()->SetParent(parent->GetTransform(), true);
    parent->GetTransform()->SetPosition({0, 20, 0});
    EXPECT_EQ(NamesAt({10, 21.9f}), Names{"item"});
    EXPECT_EQ(NamesAt({10, 1.9f}), Names{});
}

// A query brings only the layers in its mask up to date. Each part of this test leaves a move
// waiting on one layer, does something on another, and then checks that the waiting move was not
// lost.
TEST_F(PointQuery, KeepsEveryLayerCurrentThoughQueriesSyncOnlyTheirOwn) {
    GameObject* item = Place("item", {0, 0, 0}, 0, {1, 1, 1}, 8);
    GameObject* wall = Place("wall", {0, 0, 0}, 0, {1, 1, 1}, 3);
    Box(item, {1, 1});
    Box(wall, {1, 1});
    ASSERT_EQ(NamesAt({0, 0}), (Names{"item", "wall"}));

    // The wall moves while only the item layer is asked about...
    wall->GetTransform()->SetPosition({5, 0, 0});
    // This query must not mark the wall's move as done, because the wall is on layer 3.
    EXPECT_EQ(NamesAt({0, 0}, 1 << 8), Names{"item"});
    item->GetTransform()->SetPosition({0, 5, 0});
    EXPECT_EQ(NamesAt({0, 5}, 1 << 8), Names{"item"});
    // ...and is still found where it went once its own layer is asked about.
    EXPECT_EQ(NamesAt({5, 0}, 1 << 3), Names{"wall"});
    // Both objects have left the origin, so a name here would mean an old position survived on one
    // of the layers.
    EXPECT_EQ(NamesAt({0, 0}), Names{});

    // Moved, then put on a layer that is already up to date: found at its new place there.
    wall->GetTransform()->SetPosition({-5, 0, 0});
    // Brings layer 8 up to date first. The wall then joins it with its move still waiting, and
    // that move has to come along to the new layer.
    EXPECT_EQ(NamesAt({0, 5}, 1 << 8), Names{"item"});
    wall->SetLayer(8);
    EXPECT_EQ(NamesAt({-5, 0}, 1 << 8), Names{"wall"});
    EXPECT_EQ(NamesAt({5, 0}), Names{});

    // A body placed through its Rigidbody2D leaves the other layers as they were.
    auto* body = item->AddComponent<Host::Rigidbody2D>();
    body->SetBodyType(Host::RigidbodyType2D::Kinematic);
    GameObject* post = Place("post", {0, 0, 0}, 0, {1, 1, 1}, 4);
    Box(post, {1, 1});
    EXPECT_EQ(NamesAt({0, 0}, 1 << 4), Names{"post"});
    // The post's move is left waiting while the body on layer 8 is placed directly. Treating that
    // placement as a full update would lose the move, and the next query would miss the post.
    post->GetTransform()->SetPosition({9, 9, 0});
    body->SetPosition({1, 1});
    EXPECT_EQ(NamesAt({9, 9}, 1 << 4), Names{"post"});
    EXPECT_EQ(NamesAt({1, 1}, 1 << 8), Names{"item"});
}

TEST_F(PointQuery, FollowsLayerChangesAndShapeEdits) {
    GameObject* go = Place("item", {0, 0, 0});
    BoxCollider2D* box = Box(go, {1, 1});
    EXPECT_EQ(NamesAt({0, 0}, 1 << 8), Names{});
    // The change moves the collider from one layer to the other: it is found under the new mask
    // and no longer under the old one.
    go->SetLayer(8);
    EXPECT_EQ(NamesAt({0, 0}, 1 << 8), Names{"item"});
    EXPECT_EQ(NamesAt({0, 0}, 1 << 0), Names{});

    // The half width grows from 0.5 to 2, which takes in 1.9 without the object moving.
    box->SetSize({4, 1});
    EXPECT_EQ(NamesAt({1.9f, 0}, 1 << 8), Names{"item"});
    // The offset carries the shape from 8 to 12, away from the object's own position, so the
    // origin no longer hits.
    box->SetOffset({10, 0});
    EXPECT_EQ(NamesAt({0, 0}, 1 << 8), Names{});
    EXPECT_EQ(NamesAt({10, 0}, 1 << 8), Names{"item"});
}

TEST_F(PointQuery, FindsCopiesOfTemplatesButNeverTheTemplate) {
    GameObject* item = GameObject::CreateTemplate("Wood");
    Box(item, {1, 1});
    // Set on the template, so finding the copy by this layer shows that instantiating copies the
    // layer as well.
    item->SetLayer(8);
    EXPECT_EQ(NamesAt({0, 0}), Names{});

    GameObject* copy = GameObject::Instantiate(item);
    copy->GetTransform()->SetPosition({2, 0, 0});
    // Still nothing at the origin: making a copy does not bring the template into the world.
    EXPECT_EQ(NamesAt({0, 0}), Names{});
    EXPECT_EQ(NamesAt({2, 0}, 1 << 8), Names{"Wood"});
    Collider2D* found = Physics2D::OverlapPoint({2, 0});
    ASSERT_NE(found, nullptr);
    // The template and its copy share a name, so the object itself is compared.
    EXPECT_EQ(found->GetGameObject(), copy);
}

TEST_F(PointQuery, AnswersNothingForBadInputOrAnEmptyWorld) {
    // Has to stay the first query of the test, before any collider is made.
    EXPECT_EQ(NamesAt({0, 0}), Names{});  // no physics object was ever made
    Box(Place("item", {0, 0, 0}), {1, 1});
    // Created before the bad query, so that it also catches that query's message.
    Host::LogCapture capture;
    // A point that is not finite answers an empty list and logs an error, even though the world
    // now holds a box.
    EXPECT_EQ(NamesAt({NAN, 0}), Names{});
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "finite point"));

    // A non-finite placement keeps the collider where it was instead of poisoning the query trees.
    GameObject::Find("item")->GetTransform()->SetPosition({INFINITY, 0, 0});
    EXPECT_EQ(NamesAt({0, 0}), Names{"item"});
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "not finite"));
}

TEST_F(PointQuery, KeepsTheCallersResultBufferBetweenQueries) {
    Box(Place("item", {0, 0, 0}), {1, 1});
    std::vector<Collider2D*> results;
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, results), 1);
    // The address of the buffer after the first hit. If it is the same at the end, the vector was
    // cleared and filled again without a new allocation.
    const Collider2D* const* storage = results.data();
    // No hits must empty the list, or the caller would read the colliders of the previous query.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5, 5}, results), 0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, results), 1);
    EXPECT_EQ(results.data(), storage);
}

}  // namespace
