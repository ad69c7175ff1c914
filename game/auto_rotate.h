#pragma once
// AutoRotate: spins its object about its own axes while `rotate` is on.
//
//   auto* spin = coin->AddComponent<AutoRotate>();
//   spin->rotation = {0, 0, 1};  spin->speed = 90;  spin->rotate = true;   // 90 degrees a second about z
//
// Each frame the object turns by the Euler angles rotation x speed x the scaled frame time (degrees).

#include "host/core/component.h"
#include "host/math/vector3.h"

namespace OrvaneEngine {

class AutoRotate : public Host::Behaviour {
public:
    Host::Vector3 rotation{0, 0, 0};
    float speed = 0.0f;
    bool rotate = false;

protected:
    void Update() override;
};

}  // namespace OrvaneEngine
