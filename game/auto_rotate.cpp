/*
 * Turns the object in its own space; without a transform the frame passes with no turn.
 */
#include "game/auto_rotate.h"

#include "host/core/time.h"
#include "host/core/transform.h"

namespace OrvaneEngine {

void AutoRotate::Update() {
    if (!rotate) return;
    if (Host::Transform* t = GetTransform())
        t->Rotate(rotation * speed * Host::Time::DeltaTime(), Host::Space::Self);
}

}  // namespace OrvaneEngine
