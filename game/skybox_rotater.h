#pragma once
// SkyboxRotater: turns the scene's sky with game time.
//
//   auto* sky = camera->GetGameObject()->AddComponent<SkyboxRotater>();
//   sky->rotate = true;                     // "_Rotation" = game seconds since start x RotationPerSecond
//   pauseButton->OnClick().Add(sky, &SkyboxRotater::ToggleSkyboxRotation);
//
// The angle follows the scaled clock since start-up, so the sky stands still while the game is paused
// and jumps to the clock's angle when rotation is switched back on. Without a sky material (none set
// in RenderSettings) it says so once through the framework logger and does nothing.

#include "host/core/component.h"

namespace OrvaneEngine {

class SkyboxRotater : public Host::Behaviour {
public:
    void ToggleSkyboxRotation() { rotate = !rotate; }

    // Degrees per second of game time.
    float RotationPerSecond = 1.0f;
    bool rotate = false;

protected:
    void Update() override;

private:
    bool mReportedNoSky = false;
};

}  // namespace OrvaneEngine
