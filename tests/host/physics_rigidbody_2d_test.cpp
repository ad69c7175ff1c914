// Two-dimensional bodies: moves that land at the fixed step, simulated motion, and the object following.

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/physics/physics.h"

using Host::GameObject;
using Host::Rigidbody2D;
using Host::RigidbodyType2D;
using Host::Vector2;
using Host::Vector3;

namespace {

// One fixed step in seconds. Passing it to Step makes one call complete one fixed step, so the
// expected distances below are counts of steps times this value.
constexpr float kFixed = 0.02f;

class Body2D : public ::testing::Test {
protected:
    Host::Engine engine;

    // The depth of 5 is there to be checked: a two-dimensional move has to leave z alone, which a
    // depth of 0 could not show. The box gives the overlap queries something to find.
    static Rigidbody2D* MakeBody(RigidbodyType2D type, Vector3 at = {0, 0, 5}) {
        GameObject* go = GameObject::Create("body");
        go->GetTransform()->SetPosition(at);
        go->AddComponent<Host::BoxCollider2D>();
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        return body;
    }
};

TEST_F(Body2D, MovesLandExactlyAtTheNextFixedStep) {
    for (RigidbodyType2D type :
         {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic, RigidbodyType2D::Static}) {
        SCOPED_TRACE(static_cast<int>(type));
        Rigidbody2D* body = MakeBody(type);
        Host::Transform* t = body->GetTransform();
        body->SetVelocity({0.5f, 0});
        // Read back rather than written as (0.5, 0), so the later check asks just for no change,
        // whatever a body type does with the velocity it is given.
        const Vector2 before = body->Velocity();
        body->MovePosition({3, -7});
        body->MoveRotation(30);
        // The request is pending: neither the body nor its object shows it until a fixed step has
        // run.
        EXPECT_EQ(body->Position(), Vector2(0, 0));
        EXPECT_EQ(t->Position(), Vector3(0, 0, 5));

        engine.Step(kFixed / 2);  // no fixed step yet
        EXPECT_EQ(body->Position(), Vector2(0, 0));

        // The two halves add up to one fixed step, so time left over from the first call has to be
        // carried into this one.
        engine.Step(kFixed / 2);
        EXPECT_EQ(body->Position(), Vector2(3, -7));
        EXPECT_NEAR(body->Rotation(), 30, 1e-4f);
        EXPECT_EQ(t->Position(), Vector3(3, -7, 5));  // depth kept
        EXPECT_NEAR(t->EulerAngles().z, 30, 1e-3f);
        // Exact for the dynamic body too, where a step of gravity would otherwise show as -9.81 *
        // 0.02 = -0.196 in y.
        EXPECT_EQ(body->Velocity(), before);  // a move is not a push
        EXPECT_TRUE(body->GetComponent<Host::BoxCollider2D>()->OverlapPoint({3, -7}));
        // Removed at once, as the next type lands on the same spot and would meet this box there.
        Host::Object::DestroyImmediate(body->GetGameObject());
    }
}

TEST_F(Body2D, TheLastMoveBeforeAStepWins) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Kinematic);
    body->MovePosition({1, 1});
    // Replaces the waiting move rather than queueing behind it. The second step then shows that
    // nothing is left over to be applied.
    body->MovePosition({2, 2});
    engine.Step(kFixed);
    EXPECT_EQ(body->Position(), Vector2(2, 2));
    engine.Step(kFixed);
    EXPECT_EQ(body->Position(), Vector2(2, 2));
}

TEST_F(Body2D, DynamicBodiesFallAndTheirObjectsFollow) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Dynamic);
    engine.StepFrames(50, kFixed);  // one second
    // With the numbers filled in, the sum below is 9.81 * 0.0004 * 1275, about 5.003. The textbook
    // 4.905 for one second of free fall is outside the tolerance.
    Vector3 at = body->GetTransform()->Position();
    // Box2D integrates velocity first: y = -g * dt^2 * n(n+1)/2 after n steps.
    EXPECT_NEAR(at.y, -9.81f * kFixed * kFixed * 50 * 51 / 2, 1e-3f);
    EXPECT_EQ(body->Position(), Vector2(at.x, at.y));
    EXPECT_NEAR(body->Velocity().y, -9.81f, 1e-3f);
    // The query has to find the box at the height it fell to, so the collider has moved along with
    // the body and its object.
    EXPECT_TRUE(Host::Physics2D::OverlapPoint({0, at.y}) != nullptr);

    body->SetGravityScale(0);
    // Switching gravity off does not stop the body: at -9.81 it would coast almost 2 units in the
    // next ten steps.
    body->SetVelocity({0, 0});
    engine.StepFrames(10, kFixed);
    EXPECT_NEAR(body->GetTransform()->Position().y, at.y, 1e-5f);
}

TEST_F(Body2D, KinematicBodiesMoveByTheirVelocityOnly) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    body->SetAngularVelocity(90);
    // One second in all, so 1 unit along x and 90 degrees. That y stays at 0 shows that gravity
    // does not act on this type.
    engine.StepFrames(50, kFixed);
    EXPECT_NEAR(body->Position().x, 1, 1e-4f);
    EXPECT_NEAR(body->Position().y, 0, 1e-6f);
    EXPECT_NEAR(body->Rotation(), 90, 1e-3f);
    EXPECT_NEAR(body->GetTransform()->EulerAngles().z, 90, 1e-2f);
}

TEST_F(Body2D, MovingTheObjectMovesTheBody) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Kinematic);
    body->GetTransform()->SetPosition({4, 4, 0});
    // No step is needed in either direction: unlike MovePosition, setting the object or the body
    // directly shows on the other at once.
    EXPECT_EQ(body->Position(), Vector2(4, 4));
    body->SetPosition({-1, 2});
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(-1, 2, 0));
    body->SetRotation(45);
    EXPECT_NEAR(body->GetTransform()->EulerAngles().z, 45, 1e-3f);
    // The box has sides of 1, so its top is at 2.5 unturned and at 2 + 0.707 when turned by 45
    // degrees. The height of 2.6 lies between the two.
    EXPECT_TRUE(Host::Physics2D::OverlapPoint({-1, 2.6f}) != nullptr);  // the turned box reaches higher
}

TEST_F(Body2D, ABodyOffTheWorldKeepsItsSettings) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Kinematic);
    body->SetVelocity({2, 0});
    body->GetGameObject()->SetActive(false);
    engine.StepFrames(10, kFixed);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(0, 0, 5));
    // The velocity is still there while the object is inactive, although ten steps have not moved
    // it.
    EXPECT_EQ(body->Velocity(), Vector2(2, 0));
    body->GetGameObject()->SetActive(true);
    engine.StepFrames(10, kFixed);
    // Ten steps at the kept speed: 2 * 0.2 = 0.4. The inactive time is not made up for.
    EXPECT_NEAR(body->Position().x, 0.4f, 1e-4f);

    // Stops the motion just as deactivating does, but with the object still active; the body stays
    // at 0.4.
    body->SetSimulated(false);
    engine.StepFrames(10, kFixed);
    EXPECT_NEAR(body->Position().x, 0.4f, 1e-4f);
}

TEST_F(Body2D, RefusesASecondBodyAndBadNumbers) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Kinematic);
    Host::LogCapture capture;
    auto* second = body->GetGameObject()->AddComponent<Rigidbody2D>();
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Warning, "already has a Rigidbody2D"));
    // The refused component still exists and can be called without harm to the first. Had it
    // driven the object, five steps at this speed would have moved it by 0.5.
    second->SetVelocity({5, 0});
    engine.StepFrames(5, kFixed);
    EXPECT_EQ(body->Position(), Vector2(0, 0));

    body->MovePosition({NAN, 0});
    body->SetVelocity({INFINITY, 0});
    body->SetGravityScale(NAN);
    // One error for each bad number. The step that follows shows that none of them was stored for
    // later.
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
    engine.Step(kFixed);
    EXPECT_EQ(body->Position(), Vector2(0, 0));
}

TEST_F(Body2D, IsKinematicNamesTheBodyType) {
    Rigidbody2D* body = MakeBody(RigidbodyType2D::Dynamic);
    EXPECT_FALSE(body->IsKinematic());
    // Set before any step has run, so the body has not fallen yet and has to be found exactly at
    // the origin afterwards.
    body->SetIsKinematic(true);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    engine.StepFrames(10, kFixed);
    EXPECT_EQ(body->Position(), Vector2(0, 0));  // no gravity on a kinematic body
    body->SetIsKinematic(false);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
}

}  // namespace
