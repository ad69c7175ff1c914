/*
 * Forwards every call to whichever engine Engine::Current() returns at that moment, so scenes
 * belong to that engine and this class keeps no state itself.
 */
#include "host/core/scene_manager.h"

#include "host/core/engine.h"

namespace Host {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) { return Engine::Current().HasScene(name); }
void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
const std::string& SceneManager::ActiveSceneName() { return Engine::Current().ActiveSceneName(); }

}  // namespace Host
