#include "animation/quick_notification.h"

#include <utility>

#include "animation/quick_notification_manager.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "services/pool_manager.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Interpolations {

// The settings and links of the template; nothing of a running instance.
QuickNotification::QuickNotification(const QuickNotification& other)
    : Host::Behaviour(other),
      rectTransform(other.rectTransform),
      canvasGroup(other.canvasGroup),
      label(other.label),
      outline(other.outline) {}

void QuickNotification::Awake() {
    if (!rectTransform) rectTransform = GetComponent<Host::RectTransform>();
    if (!canvasGroup) canvasGroup = GetComponent<Host::CanvasGroup>();
    // A content fault: the instance stays unusable (ShowNotification refuses) instead of taking the
    // frame down.
    if (!rectTransform || !canvasGroup)
        Host::Log::Error("The Gameobject must have a RectTransform and CanvasGroup component",
                         GetGameObject());
}

void QuickNotification::ShowNotification(std::string message, Host::Vector3 position) {
    Host::RectTransform* rect = rectTransform.Get();
    if (!rect || !mInterpolation) {
        Utils::Debugger::LogError(
            "ShowNotification: this notification was not made by QuickNotificationManager", GetGameObject());
        return;
    }
    // Once shown, the entry tween may already be back in its pool and somebody else's: starting it again
    // would drive their tween.
    if (mShown) {
        Utils::Debugger::LogError("ShowNotification: a notification is shown once; create a new one",
                                  GetGameObject());
        return;
    }
    mShown = true;
    if (Host::Text* text = label.Get()) text->SetText(std::move(message));
    rect->SetAnchoredPosition3D(QuickNotificationManager::ToCanvasPoint(position));
    mEntryRunning = true;
    mInterpolation->Start();
}

Host::Color QuickNotification::TextColor() const {
    const Host::Text* text = label.Get();
    return text ? text->Color() : Host::Color::Black();
}

void QuickNotification::SetTextColor(const Host::Color& color) {
    if (Host::Text* text = label.Get()) text->SetColor(color);
}

Host::Color QuickNotification::OutlineColor() const {
    const Host::Outline* effect = outline.Get();
    return effect ? effect->EffectColor() : Host::Color::Black();
}

void QuickNotification::SetOutlineColor(const Host::Color& color) {
    if (Host::Outline* effect = outline.Get()) effect->SetEffectColor(color);
}

void QuickNotification::Prepare(InterpolablePtr entry, float closeDelay) {
    EndEntry();
    StopAllRoutines();
    mReturnScheduled = false;
    mShown = false;
    mCloseDelay = closeDelay;
    mInterpolation = std::move(entry);
    if (!mInterpolation) return;
    // A plain pointer (no allocation per creation): the callbacks fire only while the entry runs, and
    // this component ends the entry before it goes (OnDisable, OnDestroy).
    QuickNotification* self = this;
    mInterpolation->OnComplete([self](Interpolable&) { self->OnEntryComplete(); });
    mInterpolation->OnTerminate([self](Interpolable&) { self->mEntryRunning = false; });
}

// Routines of this component end by themselves when it is disabled; the entry tween belongs to the
// façade and is ended here, or it would hold while the instance sits in its pool and resume (and
// schedule a second return) as soon as the instance is handed out again.
void QuickNotification::OnDisable() {
    EndEntry();
}

void QuickNotification::OnDestroy() {
    EndEntry();
}

void QuickNotification::EndEntry() {
    if (!mEntryRunning) return;
    mEntryRunning = false;
    if (mInterpolation) mInterpolation->Terminate();
}

// Repeating entries complete once per cycle; the instance goes back once.
void QuickNotification::OnEntryComplete() {
    if (mReturnScheduled) return;
    mReturnScheduled = true;
    StartRoutine(ReturnToPoolAfter(mCloseDelay));
}

Host::Routine QuickNotification::ReturnToPoolAfter(float delay) {
    co_await Host::WaitForSeconds(delay);
    ResourceManagement::PoolManager::Push(GetGameObject());
}

}  // namespace OrvaneEngine::Interpolations
