#pragma once
// QuickNotification: one pop-up text (points, a combo, a bonus) on the screen canvas, an instance of a
// notification template taken from the object pool by QuickNotificationManager.
//
//   QuickNotification* n = QuickNotificationManager::CreateScalableNotication("Notification", options, 1.5f);
//   n->SetTextColor(gold);
//   n->ShowNotification("+30", woodPosition);
//
// An instance goes through: taken from the pool and reset (scale 0 or alpha 0), optionally coloured,
// shown (entry tween running), entry complete, close delay running (a routine of this component,
// counting scaled game time), back to the pool. Whatever takes the instance back early (a pool reset,
// a scene change) deactivates it, which ends its entry tween and its pending return: an instance never
// reaches its pool twice. A pooled instance keeps its last text and colours.
//
// The template carries a layout transform and a group-opacity component on the object itself (found
// when the component wakes unless set), and a label with an outline effect (set by the template).

#include <memory>
#include <string>

#include "host/core/component.h"
#include "host/core/object.h"
#include "host/core/routine.h"
#include "host/math/math.h"
#include "host/ui/canvas_group.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "tween/interpolable.h"

namespace OrvaneEngine::Interpolations {

class QuickNotification : public Host::Behaviour {
public:
    QuickNotification() = default;
    QuickNotification(const QuickNotification& other);

    // Sets the text, places the notification over the world position (its depth ignored) and starts
    // the entry tween. Nothing but an error on an instance that was not made by the manager, or that was
    // already shown since it was made.
    void ShowNotification(std::string message, Host::Vector3 position);

    [[nodiscard]] Host::Color TextColor() const;
    void SetTextColor(const Host::Color& color);
    [[nodiscard]] Host::Color OutlineColor() const;
    void SetOutlineColor(const Host::Color& color);

    // The entry tween built by the manager, or null.
    [[nodiscard]] const InterpolablePtr& Interpolation() const noexcept { return mInterpolation; }
    void SetInterpolation(InterpolablePtr interpolation) { mInterpolation = std::move(interpolation); }

    [[nodiscard]] Host::RectTransform* GetRectTransform() const noexcept { return rectTransform.Get(); }
    void SetRectTransform(Host::RectTransform* value) noexcept { rectTransform = value; }
    [[nodiscard]] Host::CanvasGroup* GetCanvasGroup() const noexcept { return canvasGroup.Get(); }
    void SetCanvasGroup(Host::CanvasGroup* value) noexcept { canvasGroup = value; }
    [[nodiscard]] Host::Text* Label() const noexcept { return label.Get(); }
    void SetLabel(Host::Text* value) noexcept { label = value; }
    [[nodiscard]] Host::Outline* GetOutline() const noexcept { return outline.Get(); }
    void SetOutline(Host::Outline* value) noexcept { outline = value; }

    // Engine-internal (the manager): a fresh entry tween for this instance, which schedules the return
    // to the pool `closeDelay` seconds after the entry completes. Ends whatever the instance still had
    // running from an earlier use.
    void Prepare(InterpolablePtr entry, float closeDelay);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndEntry();
    void OnEntryComplete();
    Host::Routine ReturnToPoolAfter(float delay);

    Host::Ref<Host::RectTransform> rectTransform;
    Host::Ref<Host::CanvasGroup> canvasGroup;
    Host::Ref<Host::Text> label;
    Host::Ref<Host::Outline> outline;

    InterpolablePtr mInterpolation;
    float mCloseDelay = 0.0f;
    // The entry tween is started and has not terminated: only then is it still this instance's to end
    // (a terminated tween is back in its pool and may belong to somebody else by now).
    bool mEntryRunning = false;
    bool mReturnScheduled = false;
    bool mShown = false;
};

}  // namespace OrvaneEngine::Interpolations
