/*
 * Forwards to the façade's delayed load; with loadOnStart off, nothing loads until Load is called.
 */
#include "services/scene_loader.h"

#include "services/orvane.h"

namespace OrvaneEngine {

void SceneLoader::Load() {
    Orvane::LoadLevelAfterDelay(scene.SceneName(), delay);
}

void SceneLoader::Start() {
    if (loadOnStart) Load();
}

void SceneLoader::OnValidate() {
    if (delay < 0.0f) delay = 0.0f;
}

}  // namespace OrvaneEngine
