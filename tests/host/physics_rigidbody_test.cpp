// Three-dimensional bodies: moved, not simulated.

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/physics/rigidbody.h"

using Host::GameObject;
using Host::Quaternion;
using Host::Rigidbody;
using Host::Vector3;

namespace {

TEST(Body3D, MovesLandAtTheNextFixedStepAndNotBefore) {
    Host::Engine engine;
    auto* body = GameObject::Create("body")->AddComponent<Rigidbody>();
    body->MovePosition({1, 2, 3});
    body->MoveRotation(Quaternion::Euler(0, 90, 0));
    // Half of the 0.02 fixed step: the move and the turn both wait. The second half completes the
    // step and applies them together.
    engine.Step(0.01f);
    EXPECT_EQ(body->Position(), Vector3(0, 0, 0));
    engine.Step(0.01f);
    EXPECT_EQ(body->Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(body->Rotation().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(body->GetTransform()->Position(), Vector3(1, 2, 3));

    // Nothing simulates it: it stays where it was put.
    engine.StepFrames(10, 0.02f);
    EXPECT_EQ(body->Position(), Vector3(1, 2, 3));
}

TEST(Body3D, InactiveBodiesWaitAndBadNumbersAreRefused) {
    Host::Engine engine;
    auto* body = GameObject::Create("body")->AddComponent<Rigidbody>();
    body->GetGameObject()->SetActive(false);
    // A move asked for while the object is inactive is neither lost nor applied: it waits through
    // the step below and lands at the first one after the object is active again.
    body->MovePosition({5, 0, 0});
    engine.Step(0.02f);
    EXPECT_EQ(body->Position(), Vector3(0, 0, 0));
    body->GetGameObject()->SetActive(true);
    engine.Step(0.02f);
    EXPECT_EQ(body->Position(), Vector3(5, 0, 0));

    Host::LogCapture capture;
    body->MovePosition({NAN, 0, 0});
    // A quaternion of length 0 stands for no rotation and cannot be normalised, so it is refused
    // like the NaN and the infinity around it.
    body->MoveRotation(Quaternion(0, 0, 0, 0));
    body->SetPosition({0, INFINITY, 0});
    EXPECT_EQ(capture.Count(Host::LogLevel::Error), 3);
    // Shows that the refused values left nothing pending: the last good position survives a
    // further step.
    engine.Step(0.02f);
    EXPECT_EQ(body->Position(), Vector3(5, 0, 0));
    body->SetIsKinematic(true);
    EXPECT_TRUE(body->IsKinematic());
}

}  // namespace
