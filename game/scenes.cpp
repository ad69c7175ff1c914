// The game's scenes. Until the play scenes are assembled each scene holds only its camera, so the
// program can already load them by name.

#include "game/tavrel_game.h"
#include "host/host.h"
#include "host/render/camera.h"

namespace Tavrel {

namespace {
void BuildCameraOnly() {
    Host::GameObject* go = Host::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<Host::Camera>();
}
}  // namespace

void RegisterScenes() {
    Host::SceneManager::RegisterScene(Scenes::kMenu, BuildCameraOnly);
    Host::SceneManager::RegisterScene(Scenes::kClassic, BuildCameraOnly);
    Host::SceneManager::RegisterScene(Scenes::kArcade, BuildCameraOnly);
}

}  // namespace Tavrel
