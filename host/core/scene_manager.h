#pragma once
// SceneManager: scenes by name. A scene is a builder function registered once; loading a scene destroys
// every object that is not kept across loads and runs the builder.

#include <functional>
#include <string>

namespace Host {

class SceneManager {
public:
    static void RegisterScene(const std::string& name, std::function<void()> builder);
    [[nodiscard]] static bool HasScene(const std::string& name);
    // Inside a frame the load happens at the end of the frame; outside one, at once.
    static void LoadScene(const std::string& name);
    [[nodiscard]] static const std::string& ActiveSceneName();
};

}  // namespace Host
