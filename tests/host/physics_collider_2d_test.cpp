// What a single collider answers about itself: containment, bounds and its body.

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/physics/physics.h"

using Host::BoxCollider2D;
using Host::CircleCollider2D;
using Host::GameObject;
using Host::Vector2;
using Host::Vector3;

namespace {

// Members are constructed in the order they are declared, so the engine exists before the object
// is created. Keep the engine first. Each test gets a new pair.
class Collider : public ::testing::Test {
protected:
    Host::Engine engine;
    GameObject* go = GameObject::Create("item");
};

// Allows a small tolerance because the corners of a turned shape carry rounding errors from the
// sine and cosine.
void ExpectBounds(const Host::Bounds& b, Vector3 min, Vector3 max) {
    EXPECT_NEAR(b.Min().x, min.x, 1e-5f);
    EXPECT_NEAR(b.Min().y, min.y, 1e-5f);
    EXPECT_NEAR(b.Min().z, min.z, 1e-5f);
    EXPECT_NEAR(b.Max().x, max.x, 1e-5f);
    EXPECT_NEAR(b.Max().y, max.y, 1e-5f);
    EXPECT_NEAR(b.Max().z, max.z, 1e-5f);
}

TEST_F(Collider, BoundsHoldTheShapeWhereItIsNow) {
    go->GetTransform()->SetPosition({1, 2, 3});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});
    // The centre is (1, 2) and the half size (1, 0.5), so x runs over 0..2 and y over 1.5..2.5.
    // The bounds are flat in z, at the object's own z of 3.
    ExpectBounds(box->Bounds(), {0, 1.5f, 3}, {2, 2.5f, 3});

    // A quarter turn swaps the extents: x is now 1 ± 0.5 and y is 2 ± 1.
    go->GetTransform()->SetEulerAngles({0, 0, 90});
    ExpectBounds(box->Bounds(), {0.5f, 1, 3}, {1.5f, 3, 3});

    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetOffset({1, 0});  // turned a quarter: straight up
    // The offset (1, 0) has become (0, 1), which puts the centre at (1, 3); the radius left at its
    // default is 0.5.
    ExpectBounds(circle->Bounds(), {0.5f, 2.5f, 3}, {1.5f, 3.5f, 3});

    // A disabled collider answers empty bounds at the origin, not the last ones it had.
    box->SetEnabled(false);
    ExpectBounds(box->Bounds(), {0, 0, 0}, {0, 0, 0});
}

TEST_F(Collider, OverlapPointCountsTheEdgeAndNeedsToBeInTheWorld) {
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    EXPECT_TRUE(circle->OverlapPoint({1, 0}));
    EXPECT_FALSE(circle->OverlapPoint({1.001f, 0}));
    // A negative radius is stored as 0. Such a circle still contains its own centre, but nothing
    // beside it.
    circle->SetRadius(-3);
    EXPECT_EQ(circle->Radius(), 0);
    EXPECT_TRUE(circle->OverlapPoint({0, 0}));
    EXPECT_FALSE(circle->OverlapPoint({0.01f, 0}));
    go->SetActive(false);
    EXPECT_FALSE(circle->OverlapPoint({0, 0}));

    // A template is not part of the world, so its collider contains no point.
    auto* loose = GameObject::CreateTemplate("template")->AddComponent<BoxCollider2D>();
    EXPECT_FALSE(loose->OverlapPoint({0, 0}));
}

TEST_F(Collider, KnowsTheBodyOfItsObject) {
    auto* box = go->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    auto* body = go->AddComponent<Host::Rigidbody2D>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    auto& physics = engine.GetOrAddSystem<Host::PhysicsSystem>();
    EXPECT_EQ(physics.BodyCount(), 1);  // the collider's body became the rigidbody's
    // Removing the rigidbody must not take the collider out of the world: it still answers the
    // point below without one.
    Host::Object::Destroy(body);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(box->OverlapPoint({0, 0}));
    // The box was the last thing that needed a physics body, so both counts have to return to 0.
    // Anything above that would be a leak.
    Host::Object::Destroy(box);
    EXPECT_EQ(physics.BodyCount(), 0);
    EXPECT_EQ(physics.ColliderCount(), 0);
}

TEST_F(Collider, CopiesKeepTheirSettingsAndStandOnTheirOwn) {
    GameObject* item = GameObject::CreateTemplate("Wood");
    auto* box = item->AddComponent<BoxCollider2D>();
    box->SetSize({3, 1});
    box->SetOffset({1, 0});
    box->SetIsTrigger(true);
    auto* copy = GameObject::Instantiate(item)->GetComponent<BoxCollider2D>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Size(), Vector2(3, 1));
    EXPECT_EQ(copy->Offset(), Vector2(1, 0));
    EXPECT_TRUE(copy->IsTrigger());
    // Size 3 around an offset of 1 covers x from -0.5 to 2.5, so this point is inside only if both
    // settings were copied.
    EXPECT_TRUE(copy->OverlapPoint({2.4f, 0}));
    // A copy of the copy. Moved by 10 it covers 9.5 to 12.5, while the first copy has to stay
    // where it was.
    auto* second = GameObject::Instantiate(copy->GetGameObject())->GetComponent<BoxCollider2D>();
    second->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(copy->OverlapPoint({2.4f, 0}));
    EXPECT_TRUE(second->OverlapPoint({12.4f, 0}));
    EXPECT_FALSE(second->OverlapPoint({2.4f, 0}));
}

}  // namespace
