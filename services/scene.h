#pragma once
// Scene: a reference to a scene by name, as designers pick it in the editor. It converts to its name
// wherever a scene name is expected.
//
//   Scene menu{"", "Menu"};
//   Orvane::LoadLevelAfterDelay(menu, 0.5f);

#include <string>

namespace OrvaneEngine {

struct Scene {
    // The editor's reference to the scene file; the running game only uses the name.
    std::string sceneAsset;
    std::string sceneName;

    [[nodiscard]] const std::string& SceneName() const noexcept { return sceneName; }
    operator const std::string&() const noexcept { return sceneName; }
};

}  // namespace OrvaneEngine
