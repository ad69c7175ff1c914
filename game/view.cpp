/*
 * Mirrors the state of the game model on labels, panels, life markers and tweens. Model changes
 * arrive through OnChanged, which also stores the model that the start and end handlers read
 * later; those handlers hang on the Controller's callbacks while the view is enabled. The classic
 * and arcade views do their own part and call the View method for the shared rest. Tweens are
 * created once, marked as cached and restarted when needed. Notifications stand apart: they are
 * static and share one set of options.
 */
#include "game/view.h"

#include <cmath>
#include <string>

#include "animation/quick_notification_manager.h"
#include "game/controller.h"
#include "game/model.h"
#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "services/orvane.h"
#include "tween/shortcuts/camera_extensions.h"
#include "tween/shortcuts/transform_extensions.h"

namespace Tavrel {

using OrvaneEngine::Orvane;
using OrvaneEngine::Extensions::DOOrtho;
using OrvaneEngine::Extensions::DOScale;
using OrvaneEngine::Interpolations::Interpolable;
using OrvaneEngine::Interpolations::LoopTypes;

namespace {

// One value for all views, since the notification methods are static.
std::string gLastNotification;

// Treats a missing tween as not running, so callers need no null check of their own.
bool Running(const OrvaneEngine::Interpolations::InterpolablePtr& tween) {
    return tween && tween->IsStarted() && !tween->IsTerminated();
}

Host::Color NotificationGold() {
    static const Host::Color gold = Orvane::HexToColor("E7A900FF");
    return gold;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Panels
// ---------------------------------------------------------------------------------------------

void View::PlayPanel(const PanelRef& panel, const char* sequence) {
    if (auto* s = panel.Get()) s->PlaySequenceWithName(sequence);
}

// Asked before playing "Close", so a panel that is not open does not run its closing sequence.
bool View::PanelShown(const PanelRef& panel) {
    auto* s = panel.Get();
    return s && s->IsActiveAndEnabled();
}

// ---------------------------------------------------------------------------------------------
// Notifications
// ---------------------------------------------------------------------------------------------

NotificationOptions& View::NotificationOption() {
    // One shared object, created on first use and handed out by reference, so a change made by one
    // caller applies to later notifications as well.
    static NotificationOptions options;
    return options;
}

const std::string& View::LastNotificationMessage() {
    return gLastNotification;
}

Notification* View::Show(const std::string& message, const Host::Vector3& position, float scale,
                         Host::Color color) {
    // Recorded before anything can fail, so the text can be read back even when no notification is
    // made or the feature is compiled out.
    gLastNotification = message;
#if TAVREL_HAS_NOTIFICATIONS
    using OrvaneEngine::Interpolations::QuickNotificationManager;
    Notification* n =
        QuickNotificationManager::CreateScalableNotication("Notification", NotificationOption(), scale);
    if (!n) return nullptr;
    n->SetTextColor(color);
    n->ShowNotification(message, position);
    return n;
#else
    (void)position;
    (void)scale;
    (void)color;
    // Without the feature the result is always null, so callers have to be ready for that.
    return nullptr;
#endif
}

Notification* View::ShowNotification(const std::string& message, const Host::Vector3& position) {
    return Show(message, position, 1, NotificationGold());
}

Notification* View::ShowNotification(const std::string& message, const Host::Vector3& position,
                                     Host::Color color) {
    return Show(message, position, 1, color);
}

Notification* View::ShowNotification(const std::string& message, const Host::Vector3& position,
                                     float closeDelay) {
    return ShowNotification(message, position, closeDelay, NotificationGold());
}

// The delay belongs to the shared options, so it is swapped in for this one call and put back
// afterwards, whether or not a notification came of it. This form also shows at scale 1.5, where
// the forms without a delay use 1.
Notification* View::ShowNotification(const std::string& message, const Host::Vector3& position,
                                     float closeDelay, Host::Color color) {
    NotificationOptions& options = NotificationOption();
    const float saved = options.CloseDelay();
    options.SetCloseDelay(closeDelay);
    Notification* n = Show(message, position, 1.5f, color);
    options.SetCloseDelay(saved);
    return n;
}

// ---------------------------------------------------------------------------------------------
// View
// ---------------------------------------------------------------------------------------------

void View::OnEnable() {
    Controller::onGameStartCallback.Add(this, &View::OnStart);
    Controller::onGameEndCallback.Add(this, &View::OnEnd);
}

// Undoes exactly what OnEnable added, so a view switched off and on again is not called twice.
void View::OnDisable() {
    Controller::onGameStartCallback.Remove(this, &View::OnStart);
    Controller::onGameEndCallback.Remove(this, &View::OnEnd);
}

void View::Start() {
    // A camera assigned beforehand wins; the main camera is only the fallback.
    if (!mainCamera) mainCamera = Host::Ref<Host::Camera>(Host::Camera::Main());
    if (Host::Camera* camera = mainCamera.Get()) {
        // Has to be read before any zoom has run, because every later reset of the camera returns
        // to this value.
        baseCameraSize_ = camera->OrthographicSize();
        Host::Ref<Host::Camera> ref = mainCamera;
        const float base = baseCameraSize_;
        // Zooms in to 70 percent in a tenth of a second, for example from 5 to 3.5; the completion
        // handler then jumps straight back.
        cameraInterpolation = DOOrtho(camera, base, base * 0.7f, 0.1f);
        cameraInterpolation->SetCached();
        // Captures the weak camera reference and the size by value instead of the view, so the
        // handler does not depend on the view or the camera still existing.
        cameraInterpolation->OnComplete([ref, base](Interpolable&) {
            if (Host::Camera* c = ref.Get()) c->SetOrthographicSize(base);
        });
    }
    // A tween that was already set is kept, and without a label there is nothing to scale.
    if (!bestScoreAnim && bestScoreLabel) {
        bestScoreAnim = DOScale(bestScoreLabel->GetTransform(), {1, 1, 1}, {1.5f, 1.5f, 1.5f}, 0.3f);
        // Kept for every later pulse, so it must never go back to its pool: a pooled tween that
        // finished is handed to the next caller, and restarting it would drive somebody else's tween.
        bestScoreAnim->SetCached();
        // The single repeat runs backwards, so the label swells to 1.5 and comes back to 1.
        bestScoreAnim->SetRepeat(1, LoopTypes::Reverse);
        bestScoreAnim->Start();
    }
    // Starts from fresh options, so anything set on the shared object before this point is
    // replaced.
    NotificationOptions options;
    options.SetEntryDuration(0.5f).SetCloseDelay(1);
    NotificationOption() = options;
}

// Puts the camera back when a zoom was cut short and its completion handler did not do so. It also
// means that any other code changing the size is overruled on the next frame in which no zoom is
// running.
void View::Update() {
    Host::Camera* camera = mainCamera.Get();
    if (camera && !Running(cameraInterpolation) && camera->OrthographicSize() != baseCameraSize_)
        camera->SetOrthographicSize(baseCameraSize_);
}

void View::PlayCameraAnimation() {
    if (!cameraInterpolation) return;
    // Ends a zoom still in progress, so that quick repeated calls each start over from the full
    // size.
    if (Running(cameraInterpolation)) cameraInterpolation->Terminate();
    cameraInterpolation->Start();
}

// Leaves the buttons in the playing state: pause available, resume not.
void View::OnStart() {
    if (PanelShown(endGameUI)) PlayPanel(endGameUI, "Close");
    if (PanelShown(pauseUI)) PlayPanel(pauseUI, "Close");
    if (pauseButton) pauseButton->SetEnabled(true);
    if (resumeButton) resumeButton->SetEnabled(false);
    // The model is unknown until the first OnChanged; until then the label keeps its text.
    if (bestScoreLabel && model) bestScoreLabel->SetText("Best " + std::to_string(model->BestScore()));
}

// Closes the pause panel before the end panel opens, and switches both buttons off because no run
// is left to pause or resume.
void View::OnEnd() {
    if (PanelShown(pauseUI)) PlayPanel(pauseUI, "Close");
    if (pauseButton) pauseButton->SetEnabled(false);
    if (resumeButton) resumeButton->SetEnabled(false);
    if (Host::Camera* camera = mainCamera.Get()) camera->SetOrthographicSize(baseCameraSize_);
    PlayPanel(endGameUI, "Open");
}

void View::OnChanged(Host::Object* obj) {
    // An object that is not a game model clears the stored pointer, which is why the other
    // handlers test it before use.
    model = dynamic_cast<IGameModel*>(obj);
    if (!model) return;
    if (scoreLabel) scoreLabel->SetText(std::to_string(model->Score()));
    // A tie does not count: with a best of 50, a score of 50 changes nothing, while 51 shows "Best
    // 51" and pulses. Further changes above the best pulse again, but only once the running pulse
    // has ended.
    if (model->Score() > model->BestScore()) {
        if (bestScoreLabel) bestScoreLabel->SetText("Best " + std::to_string(model->Score()));
        if (bestScoreAnim && !Running(bestScoreAnim)) bestScoreAnim->Start();
    }
}

// ---------------------------------------------------------------------------------------------
// Classic
// ---------------------------------------------------------------------------------------------

void ClassicModeView::OnStart() {
    View::OnStart();
    if (scoreLabel) scoreLabel->SetText("0");
    if (bestScoreLabel && model) bestScoreLabel->SetText("Best " + std::to_string(model->BestScore()));
    // An empty marker stands for a life still held: RemoveLife fills one and AddLife empties it,
    // so a new run starts with all of them empty.
    if (Host::RectTransform* panel = lifePanel.Get())
        for (int i = 0; i < panel->ChildCount(); ++i) SetMarker(i, lifeEmpty);
}

void ClassicModeView::OnEnd() {
    // The final numbers are written before View::OnEnd opens the end panel, so it does not appear
    // with old ones.
    if (model) {
        if (endScoreLabel) endScoreLabel->SetText("Score " + std::to_string(model->Score()));
        if (endBestScoreLabel) endBestScoreLabel->SetText("Best " + std::to_string(model->BestScore()));
    }
    View::OnEnd();
}

void ClassicModeView::OnChanged(Host::Object* obj) {
    // Cast here as well as in View::OnChanged, because the life flags are read before that call.
    model = dynamic_cast<IGameModel*>(obj);
    if (model) {
        // The flags are one-shot messages from the model, cleared once drawn so that the next
        // change does not draw them again. Only one is handled per change; if both are set, the
        // gain goes first and the loss waits.
        if (model->HasWonLife()) {
            AddLife();
            model->SetHasWonLife(false);
        } else if (model->HasLoseLife()) {
            RemoveLife();
            model->SetHasLoseLife(false);
        }
    }
    View::OnChanged(obj);
}

void ClassicModeView::SetMarker(int index, const std::shared_ptr<Host::Sprite>& sprite) {
    Host::RectTransform* panel = lifePanel.Get();
    // More lives than markers: the extra lives go undrawn rather than touching a missing child.
    if (!panel || index < 0 || index >= panel->ChildCount()) return;
    if (auto* image = panel->GetChild(index)->GetComponent<Host::Image>()) image->SetSprite(sprite);
}

// Uses the model without a check, so it may be called only where OnChanged has found one. The
// marker, counted from 0, depends on the life count at this very moment: a maximum of 3 with 2
// lives gives marker 1. Changing when the model updates its lives would therefore shift the
// markers.
void ClassicModeView::RemoveLife() {
    SetMarker(model->MaxLife() - model->Life(), lifeFilled);
}

void ClassicModeView::AddLife() {
    SetMarker(model->MaxLife() - model->Life(), lifeEmpty);
}

// ---------------------------------------------------------------------------------------------
// Arcade
// ---------------------------------------------------------------------------------------------

void ArcadeModeView::OnStart() {
    View::OnStart();
    // Shown again for each run, because OnChanged hides it once the run has started.
    if (countDownLabel) countDownLabel->GetGameObject()->SetActive(true);
    if (scoreLabel) scoreLabel->SetText("0");
    if (bestScoreLabel && model) bestScoreLabel->SetText("Best " + std::to_string(model->BestScore()));
    Host::Text* timer = timerLabel.Get();
    if (!timer) return;
    if (!timerColorNoted_) {
        // The colour the clock returns to is the one it had at the first run of the scene.
        timerDefaultColor_ = timer->Color();
        timerColorNoted_ = true;
    }
    // Built on the first run only and reused by later ones.
    if (!timerAnim) {
        timerAnim = DOScale(timer->GetTransform(), {1, 1, 1}, {2, 2, 2}, 0.3f);
        timerAnim->SetCached();
        Host::Ref<Host::Text> ref = timerLabel;
        const Host::Color normal = timerDefaultColor_;
        // Tied to termination rather than completion, because a tween that repeats without end
        // does not complete by itself. It undoes both the red colour and whatever scale the pulse
        // had reached.
        timerAnim->OnTerminate([ref, normal](Interpolable&) {
            if (Host::Text* t = ref.Get()) {
                t->SetColor(normal);
                t->GetTransform()->SetLocalScale({1, 1, 1});
            }
        });
        timerAnim->SetRepeat(-1, LoopTypes::Reverse);
    }
}

void ArcadeModeView::OnEnd() {
    if (model) {
        if (endScoreLabel) endScoreLabel->SetText("Score " + std::to_string(model->Score()));
        if (endBestScoreLabel) endBestScoreLabel->SetText("Best " + std::to_string(model->BestScore()));
    }
    // Stops the endless pulse, and its handler resets the clock for the next run.
    if (timerAnim) timerAnim->Terminate();
    View::OnEnd();
}

void ArcadeModeView::OnChanged(Host::Object* obj) {
    model = dynamic_cast<IGameModel*>(obj);
    if (model) {
        // Until the run starts, changes carry the launch countdown; the first change after that
        // hides the label, and later ones find it already hidden.
        if (!model->IsStarted()) {
            if (countDownLabel) countDownLabel->SetText(std::to_string(model->LaunchCountDown()));
        } else if (countDownLabel && countDownLabel->GetGameObject()->ActiveSelf()) {
            countDownLabel->GetGameObject()->SetActive(false);
        }
        if (Host::Text* timer = timerLabel.Get()) {
            timer->SetText(std::to_string(static_cast<int>(std::trunc(model->RemaningTime()))));
            // Compares the exact time, not the truncated number on display: at 10.4 the clock
            // reads 10 but is not yet red. The check on the tween keeps later changes from
            // restarting the pulse.
            if (model->RemaningTime() <= 10 && timerAnim && !timerAnim->IsStarted()) {
                timer->SetColor(Host::Color(1, 0, 0, 1));
                timerAnim->Start();
            }
        }
    }
    View::OnChanged(obj);
}

}  // namespace Tavrel
