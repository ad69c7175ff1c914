#pragma once
// BackButtonManager: the device back button (the escape key on a desktop), with a second press to
// confirm before quitting or leaving a scene.
//
//   BackButtonManager::SetActionExit("");                               // menu: press twice to quit
//   BackButtonManager::SetActionLoadLevel("Menu", "Press again to leave");  // play scene: twice to go back
//
// Every back press adds 1 to the click count and runs the installed action, which reads the count: below
// 2 it shows a toast, at 2 or more it acts. The count falls back to 0 at fixed marks every
// resetInterval seconds of game time (not resetInterval after the first press), so a second press
// confirms only when it comes before the next mark; the window stands still while the time scale is 0.
//
// A press with no action installed only counts.

#include <functional>
#include <string>

#include "utils/singleton.h"

namespace OrvaneEngine {

class BackButtonManager : public DesignPatterns::Singleton<BackButtonManager> {
public:
    using Action = std::function<void()>;

    static constexpr const char* kExitMessage = "Press again to Quit !";

    [[nodiscard]] static int GetClickCount();
    // What a back press does from now on (empty: only count).
    static void SetAction(Action action);
    // Press twice to quit. The first press shows `message`, or "Press again to Quit !" when it is empty.
    // Starts a new counting window.
    static void SetActionExit(const std::string& message);
    // Press twice to load the scene `level` (through the façade's delayed load, at once); the first
    // press shows `message`.
    static void SetActionLoadLevel(const std::string& level, const std::string& message);

    [[nodiscard]] const Action& GetAction() const noexcept { return action; }

    // Content and state, in declaration order.
    // Draw `text` in a box near the bottom of the screen while true.
    bool showText = false;
    int backClickCount = 0;
    std::string text;
    // Seconds of game time per counting window.
    float resetInterval = 5.0f;
    // Game time at which the current window ends.
    float time = 0.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    void StartWindow();

    Action action;
};

}  // namespace OrvaneEngine
