#pragma once
// NotificationScene: a 1280 x 720 headless screen with an orthographic main camera (size 5, so 72
// pixels per unit), a root canvas, and a QuickNotificationManager holding the default "Notification"
// template, with the framework façade hosting the tweens (the game runs: tweens are pooled).
//
//   NotificationScene scene;
//   auto* n = QuickNotificationManager::CreateScalableNotication("Notification", scene.options, 1.5f);
//   n->ShowNotification("+10", {0, 0, 0});
//   scene.Seconds(0.25f);

#include <gtest/gtest.h>

#include <algorithm>

#include "animation/notification_content.h"
#include "animation/quick_notification.h"
#include "animation/quick_notification_manager.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/input/screen.h"
#include "host/render/camera.h"
#include "host/render/render_system.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "services/orvane.h"
#include "services/pool_manager.h"

namespace NotificationTest {

constexpr float kDt = 1.0f / 60.0f;

struct ScreenSize {
    ScreenSize(int width, int height) { Host::Screen::SetSize(width, height); }
    ~ScreenSize() { Host::Screen::Reset(); }
};

class NotificationScene {
public:
    enum class Render { No, Yes };
    explicit NotificationScene(Render render = Render::No, int width = 1280, int height = 720)
        : screen_(width, height) {
        if (render == Render::Yes) renderSystem = &engine.AddSystem<Host::RenderSystem>();
        Host::GameObject* eye = Host::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Host::Camera>();
        camera->SetBackgroundColor({0.12f, 0.20f, 0.30f, 1.0f});

        Host::GameObject* ui = Host::GameObject::Create("Canvas");
        ui->AddComponent<Host::RectTransform>();
        canvas = ui->AddComponent<Host::Canvas>();

        manager = Host::GameObject::Create("Notifications")
                      ->AddComponent<OrvaneEngine::Interpolations::QuickNotificationManager>();
        look = OrvaneEngine::Interpolations::RegisterNotificationTemplate();
        manager->templates = {look};
        manager->canvasRectTransform = canvas->GetRectTransform();
        manager->_camera = camera;

        options.SetEntryDuration(0.5f).SetCloseDelay(1.0f);
    }

    void Frames(int n) { engine.StepFrames(n, kDt); }
    // Whole frames covering `seconds`.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }

    // How many times `go` sits on the available stack of its pool.
    [[nodiscard]] static int TimesAvailable(Host::GameObject* go) {
        auto* pool = OrvaneEngine::ResourceManagement::PoolManager::Instance()->GetPool("Notification");
        if (!pool) return 0;
        return static_cast<int>(
            std::count_if(pool->availableGameObjects.begin(), pool->availableGameObjects.end(),
                          [go](const Host::Ref<Host::GameObject>& r) { return r.Get() == go; }));
    }

    Host::Engine engine;
    ScreenSize screen_;
    Host::RenderSystem* renderSystem = nullptr;
    Host::Camera* camera = nullptr;
    Host::Canvas* canvas = nullptr;
    OrvaneEngine::Interpolations::QuickNotificationManager* manager = nullptr;
    Host::GameObject* look = nullptr;
    OrvaneEngine::Interpolations::NotificationOptions options;
};

}  // namespace NotificationTest
