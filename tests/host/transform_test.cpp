// Transforms: local and world placement, parenting, rotation about own axes.

#include <gtest/gtest.h>

#include "host/host.h"

using Host::Quaternion;
using Host::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    Host::Engine engine;
    // Returns the transform of a new object that has no parent yet.
    Host::Transform* Make(const char* name) { return Host::GameObject::Create(name)->GetTransform(); }
};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto* parent = Make("parent");
    auto* child = Make("child");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // The parent's scale applies first, then its rotation, then its position: (1, 0, 0) becomes
    // (2, 0, 0), turns to (0, 2, 0) and is moved to (10, 2, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    EXPECT_NEAR(child->EulerAngles().z, 90.0f, 1e-3f);
    // Moving the parent moves the child (the cache follows).
    parent->SetPosition({0, 0, 0});
    ExpectNear(child->Position(), {0, 2, 0});
}

TEST_F(TransformTest, ParentingKeepsWorldPlacementOrLocalPlacementAsAsked) {
    auto* parent = Make("parent");
    parent->SetPosition({5, 5, 0});
    auto* keepWorld = Make("a");
    keepWorld->SetPosition({1, 1, 0});
    // With true the world position stays and the local one is recomputed: (1, 1, 0) less (5, 5, 0)
    // is (-4, -4, 0).
    keepWorld->SetParent(parent, true);
    ExpectNear(keepWorld->Position(), {1, 1, 0});
    ExpectNear(keepWorld->LocalPosition(), {-4, -4, 0});

    auto* keepLocal = Make("b");
    keepLocal->SetPosition({1, 1, 0});
    // With false the local values stay, so the object jumps by the parent's position to (6, 6, 0).
    keepLocal->SetParent(parent, false);
    ExpectNear(keepLocal->Position(), {6, 6, 0});

    // Without a second argument the world placement is kept, so the local position becomes the
    // world one.
    keepWorld->SetParent(nullptr);
    ExpectNear(keepWorld->LocalPosition(), {1, 1, 0});
}

// World-space setters on a child go through the parent's inverse placement, which is kept between
// calls: every change above the child (its parent or a grandparent) must show in the next one.
TEST_F(TransformTest, WorldSettersFollowEveryChangeAbove) {
    auto* grand = Make("grand");
    auto* parent = Make("parent");
    auto* child = Make("child");
    parent->SetParent(grand, false);
    child->SetParent(parent, false);
    child->SetPosition({1, 2, 0});
    ExpectNear(child->LocalPosition(), {1, 2, 0});
    struct Case {
        const char* what;
        void (*change)(Host::Transform* grand, Host::Transform* parent);
    };
    // The changes add up from row to row. After the last one the parent stands at (0, 8, 0),
    // turned by 90 degrees and scaled by 2, so the world point (1, 2, 0) is (-3, -0.5, 0) in its
    // space.
    const Case cases[] = {
        {"parent moved",
         [](Host::Transform*, Host::Transform* p) {
             p->SetLocalPosition({3, 0, 0});
         }},
        {"grandparent moved",
         [](Host::Transform* g, Host::Transform*) {
             g->SetLocalPosition({0, 5, 0});
         }},
        {"parent scaled",
         [](Host::Transform*, Host::Transform* p) {
             p->SetLocalScale({2, 2, 2});
         }},
        {"grandparent turned",
         [](Host::Transform* g, Host::Transform*) { g->SetLocalRotation(Quaternion::Euler(0, 0, 90)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(grand, parent);
        // The target is the same each time. An inverse kept from before the change would put the
        // child somewhere else.
        child->SetPosition({1, 2, 0});
        ExpectNear(child->Position(), {1, 2, 0});
        // The point conversion and the matrix are two more ways through the inverse, and both must
        // agree with what the setter stored.
        ExpectNear(parent->InverseTransformPoint({1, 2, 0}), child->LocalPosition());
        ExpectNear(parent->WorldToLocalMatrix().MultiplyPoint3x4({1, 2, 0}), child->LocalPosition());
    }
}

TEST_F(TransformTest, CyclesAreRefused) {
    auto* a = Make("a");
    auto* b = Make("b");
    b->SetParent(a);
    Host::LogCapture log;
    // This would make a the child of its own child. The call must leave a without a parent and log
    // an error, since a loop would have no root to end a walk upwards.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1);
}

TEST_F(TransformTest, RotateTurnsAboutOwnAxesOrWorldAxes) {
    auto* t = Make("t");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Rotate(Vector3(90, 0, 0), Host::Space::Self);
    // Own x axis after a 90° yaw is the world's -z: the nose (forward) turns down.
    ExpectNear(t->Forward(), {0, -1, 0});

    auto* w = Make("w");
    w->SetRotation(Quaternion::Euler(0, 90, 0));
    w->Rotate(Vector3(90, 0, 0), Host::Space::World);
    // After the yaw the nose points along the world x axis, which is the axis of this turn, so
    // only the up direction moves, from y to z.
    ExpectNear(w->Forward(), {1, 0, 0});
    ExpectNear(w->Up(), {0, 0, 1});
}

TEST_F(TransformTest, HierarchyQueries) {
    auto* root = Make("root");
    auto* a = Make("a");
    auto* b = Make("b");
    a->SetParent(root);
    b->SetParent(a);
    EXPECT_EQ(root->Find("a/b"), b);
    // A plain name is looked up among direct children only; deeper ones need a path such as "a/b".
    EXPECT_EQ(root->Find("b"), nullptr);
    EXPECT_EQ(b->Root(), root);
    EXPECT_TRUE(b->IsChildOf(root));
    Host::LogCapture log;
    // The root has one child, so index 3 is out of range and gives null and an error.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(log.Count(Host::LogLevel::Error), 1);
}

TEST_F(TransformTest, DestroyingAChildUnlinksIt) {
    auto* root = Make("root");
    auto* a = Make("a");
    a->SetParent(root);
    Host::Object::DestroyImmediate(a->GetGameObject());
    // No frame is stepped in between, so the unlinking has to be done when DestroyImmediate
    // returns.
    EXPECT_EQ(root->ChildCount(), 0);
}

}  // namespace
