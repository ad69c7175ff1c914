#pragma once
// SceneLoader: loads its scene through the façade's delayed load, on start when asked, or from a
// button bound to Load.
//
//   auto* loader = go->AddComponent<SceneLoader>();
//   loader->scene.sceneName = "Classic";
//   loader->delay = 0.5f;                  // real seconds
//   button->OnClick().Add(loader, &SceneLoader::Load);
//
// The load waits `delay` real seconds, clears the façade, loads the scene and fires the façade's
// scene-changed notification.

#include "host/core/component.h"
#include "services/scene.h"

namespace OrvaneEngine {

class SceneLoader : public Host::Behaviour {
public:
    void Load();

    Scene scene;
    // Real seconds before the load; edited values below 0 become 0.
    float delay = 0.0f;
    bool loadOnStart = false;

protected:
    void Start() override;
    void OnValidate() override;
};

}  // namespace OrvaneEngine
