/*
 * While `rotate` is set, each frame writes an angle computed afresh from the clock, so frame rate
 * adds no drift: 90 s at 2 degrees per second gives 180.
 */
#include "game/skybox_rotater.h"

#include "host/core/time.h"
#include "host/render/material.h"
#include "host/render/render_settings.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

void SkyboxRotater::Update() {
    if (!rotate) return;
    const auto sky = Host::RenderSettings::Skybox();
    if (!sky) {
        if (!mReportedNoSky)
            Utils::Debugger::LogWarning("SkyboxRotater: the scene has no sky material", this);
        mReportedNoSky = true;
        return;
    }
    sky->SetFloat("_Rotation", Host::Time::GameTime() * RotationPerSecond);
}

}  // namespace OrvaneEngine
