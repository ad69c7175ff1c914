// AutoRotate: turns its object by rotation x speed x scaled frame time about its own axes.

#include "game/auto_rotate.h"

#include <gtest/gtest.h>

#include "host/host.h"

using OrvaneEngine::AutoRotate;

TEST(AutoRotate, TurnsAboutItsOwnAxesWithScaledTime) {
    Host::Engine engine;
    auto* go = Host::GameObject::Create("coin");
    // Tipped onto its side: its own z axis is the world's x axis.
    go->GetTransform()->SetLocalRotation(Host::Quaternion::Euler(0, 90, 0));
    auto* spin = go->AddComponent<AutoRotate>();
    spin->rotation = {0, 0, 1};
    spin->speed = 90.0f;
    engine.StepFrames(4, 0.25f);
    EXPECT_LT(Host::Quaternion::Angle(go->GetTransform()->LocalRotation(), Host::Quaternion::Euler(0, 90, 0)),
              0.01f)
        << "off by default";

    spin->rotate = true;
    engine.StepFrames(4, 0.25f);  // one second: 90 degrees about its own z
    const Host::Quaternion expected = Host::Quaternion::Euler(0, 90, 0) * Host::Quaternion::Euler(0, 0, 90);
    EXPECT_LT(Host::Quaternion::Angle(go->GetTransform()->LocalRotation(), expected), 0.01f);

    Host::Time::SetTimeScale(0.0f);
    engine.StepFrames(4, 0.25f);
    EXPECT_LT(Host::Quaternion::Angle(go->GetTransform()->LocalRotation(), expected), 0.01f);
    Host::Time::SetTimeScale(1.0f);
}
