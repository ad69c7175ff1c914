/*
 * Counts escape key presses and passes each one to a replaceable action, which decides from the
 * count whether to warn or to act. The static setters build that action and reach the manager
 * through Instance(), doing nothing when it yields null. Update counts first, then runs the
 * action, then looks for the end of the window, so the action sees a count that includes the press
 * being handled.
 */
#include "services/back_button_manager.h"

#include "host/core/time.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/platform/application.h"
#include "host/ui/gui.h"
#include "services/orvane.h"
#include "services/toast.h"

namespace OrvaneEngine {

int BackButtonManager::GetClickCount() {
    BackButtonManager* self = Instance();
    return self ? self->backClickCount : 0;
}

void BackButtonManager::SetAction(Action newAction) {
    if (BackButtonManager* self = Instance()) self->action = std::move(newAction);
}

void BackButtonManager::SetActionExit(const std::string& message) {
    BackButtonManager* self = Instance();
    if (!self) return;
    const std::string shown = message.empty() ? kExitMessage : message;
    self->action = [shown] {
        if (GetClickCount() < 2)
            Toast::MakeText(shown, Toast::LENGHT_SHORT, Toast::Position::BottomCenter);
        else
            Host::Application::Quit();
    };
    self->StartWindow();
}

void BackButtonManager::SetActionLoadLevel(const std::string& level, const std::string& message) {
    BackButtonManager* self = Instance();
    if (!self) return;
    // A weak reference, because copies of the action can outlive the manager.
    Host::Ref<BackButtonManager> weak(self);
    self->action = [weak, level, message] {
        BackButtonManager* manager = weak.Get();
        if (!manager) return;
        if (manager->backClickCount < 2) {
            Toast::MakeText(message);
            return;
        }
        // Zeroed before the load so that the next press is a first press again.
        manager->backClickCount = 0;
        manager->StartWindow();
        Toast::Dispose();
        Orvane::LoadLevelAfterDelay(level, 0.0f);
    };
}

void BackButtonManager::Awake() {
    StartWindow();
}

void BackButtonManager::StartWindow() {
    time = Host::Time::GameTime() + resetInterval;
}

void BackButtonManager::Update() {
    if (Host::Input::GetKeyDown(Host::KeyCode::Escape)) {
        ++backClickCount;
        // A copy: the action may install another one while it runs.
        if (action) {
            const Action current = action;
            current();
        }
    }
    // Checked after the key: with a mark at 17, presses in frames at 16.9 and 17.1 still reach 2
    // before the count is cleared.
    if (Host::Time::GameTime() > time) {
        backClickCount = 0;
        StartWindow();
    }
}

void BackButtonManager::OnGUI() {
    if (!showText) return;
    const float x = static_cast<float>(Host::Screen::Width() / 2 - 100);
    const float y = static_cast<float>(Host::Screen::Height() - 100);
    Host::GUI::Box({x, y, 200.0f, 30.0f}, text);
}

}  // namespace OrvaneEngine
