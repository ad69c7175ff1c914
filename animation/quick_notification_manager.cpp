/*
 * Turns a template name into a pooled notification whose entry tween is built but not started, and
 * converts world positions into canvas points. The static functions work through the manager
 * stored by Awake, so one must have woken before they are of use. Both creation functions meet in
 * Create, which pops an instance, parents it under the canvas, resets what its entry animates and
 * hands over the tween. The caller then calls ShowNotification, which comes back to ToCanvasPoint
 * for the position and starts the tween.
 */
#include "animation/quick_notification_manager.h"

#include "services/orvane.h"
#include "services/pool_manager.h"
#include "tween/shortcuts/canvas_group_extensions.h"
#include "tween/shortcuts/transform_extensions.h"
#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Interpolations {

using ResourceManagement::PoolManager;
using Utils::Debugger;

void QuickNotificationManager::Awake() {
    sInstance = this;
    // The notifications' tweens come from the façade's pools and run on its routines.
    Orvane::RegisterTweenHost();
}

QuickNotification* QuickNotificationManager::CreateScalableNotication(const std::string& templateName,
                                                                      const NotificationOptions& options,
                                                                      float scaleFactor) {
    return Create(templateName, options, Entry::Scale, scaleFactor);
}

QuickNotification* QuickNotificationManager::CreateFadableNotification(const std::string& templateName,
                                                                       const NotificationOptions& options) {
    // The scale factor is a filler here: the fade branch of Create never reads it and sets unit
    // scale itself.
    return Create(templateName, options, Entry::Fade, 1.0f);
}

QuickNotification* QuickNotificationManager::Create(const std::string& templateName,
                                                    const NotificationOptions& options, Entry entry,
                                                    float scaleFactor) {
    // The manager and the template are both checked before the pop, so a call that fails on either
    // takes nothing out of the pool.
    QuickNotificationManager* manager = Instance();
    if (!manager) {
        Debugger::LogError(Utils::Format(
            "QuickNotificationManager: there is no manager in the scene to make \"{0}\"", templateName));
        return nullptr;
    }
    Host::GameObject* source = manager->FindTemplate(templateName);
    if (!source) {
        Debugger::LogError(
            Utils::Format("QuickNotificationManager: no notification template is called \"{0}\"",
                          templateName),
            manager->GetGameObject());
        return nullptr;
    }
    Host::GameObject* instance = PoolManager::Pop(source, PoolManager::InitAction{});
    QuickNotification* notification = instance ? instance->GetComponent<QuickNotification>() : nullptr;
    if (!notification || !notification->GetRectTransform() || !notification->GetCanvasGroup()) {
        Debugger::LogError(
            Utils::Format("QuickNotificationManager: the template \"{0}\" has no usable "
                          "QuickNotification (a layout transform and a group-opacity component)",
                          templateName),
            manager->GetGameObject());
        // The popped instance is handed back before failing; otherwise it would stay outside its
        // pool with no entry tween to schedule its return.
        if (instance) PoolManager::Push(instance);
        return nullptr;
    }

    Host::Transform* transform = instance->GetTransform();
    Host::RectTransform* canvas = manager->canvasRectTransform.Get();
    InterpolablePtr tween;
    if (entry == Entry::Scale) {
        // Recycled instances still carry the scale of their last use, so the start value is set on
        // each creation. Zero also stays zero through a reparenting that keeps the world pose.
        transform->SetLocalScale(Host::Vector3::Zero());
        transform->SetParent(canvas, true);
        tween = Extensions::DOScale(transform, Host::Vector3(scaleFactor, scaleFactor, scaleFactor),
                                    options.EntryDuration());
    } else {
        transform->SetParent(canvas, true);
        // Unit scale is set after parenting, because keeping the world pose can rewrite the local
        // scale. It also clears what an earlier scale entry left behind, such as 1.5.
        transform->SetLocalScale(Host::Vector3::One());
        notification->GetCanvasGroup()->SetAlpha(0.0f);
        tween = Extensions::DOFadeIn(notification->GetCanvasGroup(), options.EntryDuration());
    }
    // Prepare runs even when the tween is null: it ends the instance's previous entry and pending
    // return, and ShowNotification then refuses the instance with an error. The options are
    // applied afterwards, and only to a tween that exists.
    notification->Prepare(tween, options.CloseDelay());
    if (tween && options.InterpolationOptions()) tween->SetOptions(*options.InterpolationOptions());
    return notification;
}

// The first live match in array order wins, so a later template of the same name is never reached.
// References whose object is gone are skipped.
Host::GameObject* QuickNotificationManager::FindTemplate(const std::string& name) const {
    for (const Host::Ref<Host::GameObject>& candidate : templates)
        if (Host::GameObject* go = candidate.Get(); go && go->Name() == name) return go;
    return nullptr;
}

// Pools are addressed by template name, so two entries with the same name reset the same pool
// twice. Having no manager is a silent no-op here, unlike in Create.
void QuickNotificationManager::ClearAll() {
    QuickNotificationManager* manager = Instance();
    if (!manager) return;
    for (const Host::Ref<Host::GameObject>& source : manager->templates)
        if (Host::GameObject* go = source.Get()) PoolManager::ResetPoolWithTag(go->Name());
}

Host::Vector3 QuickNotificationManager::ToCanvasPoint(Host::Vector3 position) {
    QuickNotificationManager* manager = Instance();
    const Host::Camera* camera = manager ? manager->_camera.Get() : nullptr;
    const Host::RectTransform* canvas = manager ? manager->canvasRectTransform.Get() : nullptr;
    if (!camera || !canvas) {
        Debugger::LogError(
            "QuickNotificationManager: ToCanvasPoint needs a manager with a camera and a canvas");
        // Zero is the canvas centre, so after the error ShowNotification still displays its text,
        // in the middle of the canvas.
        return Host::Vector3::Zero();
    }
    // Subtracting half the canvas moves the origin from the corner to the centre: on a 1920 x 1080
    // canvas, screen point (1200, 600) becomes (240, 60). Nothing is clamped, so a point off
    // screen gives a position outside the canvas.
    const Host::Vector3 screen = camera->WorldToScreenPoint({position.x, position.y, 0.0f});
    const Host::Vector2 half = canvas->Size() * 0.5f;
    return {screen.x - half.x, screen.y - half.y, 0.0f};
}

}  // namespace OrvaneEngine::Interpolations
