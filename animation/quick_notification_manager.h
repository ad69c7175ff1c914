#pragma once
// QuickNotificationManager: makes pop-up notifications from named templates, pooled, under one screen
// canvas, and maps world positions onto that canvas.
//
//   auto* manager = hud->AddComponent<QuickNotificationManager>();
//   manager->templates = {Host::Resources::LoadTemplate("Notification")};
//   manager->canvasRectTransform = canvas->GetRectTransform();
//   manager->_camera = Host::Camera::Main();
//   ...
//   QuickNotificationManager::CreateScalableNotication("Notification", options, 1.5f)
//       ->ShowNotification("+10", woodPosition);
//
// The class-wide operations act on the manager created last (Instance). Instances come from the pool
// of their template (tag: the template's name) and go back to it by themselves after their close
// delay; ClearAll takes every instance back at once. A template name that matches nothing, or no
// manager, answers null with an error through the framework logger.
//
// Canvas points are relative to the canvas centre, in screen pixels: right for a template anchored at
// the canvas centre on a root canvas, which spans the screen at one pixel per unit.

#include <string>
#include <vector>

#include "animation/notification_options.h"
#include "animation/quick_notification.h"
#include "host/core/component.h"
#include "host/core/game_object.h"
#include "host/core/object.h"
#include "host/math/math.h"
#include "host/render/camera.h"
#include "host/ui/rect_transform.h"

namespace OrvaneEngine::Interpolations {

class QuickNotificationManager : public Host::Behaviour {
public:
    QuickNotificationManager() = default;
    QuickNotificationManager(const QuickNotificationManager& other) = default;

    // The live manager (the last one created), or null.
    [[nodiscard]] static QuickNotificationManager* Instance() noexcept { return sInstance.Get(); }

    // An instance of the template `templateName`, at scale 0 under the canvas, with an entry tween
    // that grows it to `scaleFactor` over the options' entry duration. Not shown yet.
    static QuickNotification* CreateScalableNotication(const std::string& templateName,
                                                       const NotificationOptions& options, float scaleFactor);
    // The same at scale 1 and group alpha 0, with an entry tween that fades the group in.
    static QuickNotification* CreateFadableNotification(const std::string& templateName,
                                                        const NotificationOptions& options);
    // Resets the pool of every template, in array order: every instance inactive and available.
    static void ClearAll();
    // The world point (x, y, 0) projected by the camera, less half the canvas size; z = 0.
    [[nodiscard]] static Host::Vector3 ToCanvasPoint(Host::Vector3 position);

    std::vector<Host::Ref<Host::GameObject>> templates;
    Host::Ref<Host::RectTransform> canvasRectTransform;
    Host::Ref<Host::Camera> _camera;

protected:
    void Awake() override;

private:
    enum class Entry { Scale, Fade };
    static QuickNotification* Create(const std::string& templateName, const NotificationOptions& options,
                                     Entry entry, float scaleFactor);
    [[nodiscard]] Host::GameObject* FindTemplate(const std::string& name) const;

    static inline Host::Ref<QuickNotificationManager> sInstance;
};

}  // namespace OrvaneEngine::Interpolations
