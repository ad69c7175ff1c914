#pragma once
// The head-up display of a run: score, best, the classic life markers, the arcade countdown and clock,
// the pause and end screens, the camera's hit zoom and the pop-up notifications.
//
// A view observes the model (the controller registers it) and redraws in OnChanged; it follows the
// controller's start and end callbacks while it is enabled.
//
//   View::ShowNotification("3 WOOD\nCOMBO\nX3", itemPosition);        // gold, scaling in
//   View::ShowNotification("GOLDEN WOOD\n+5", itemPosition, colour);

#include <memory>
#include <string>

#include "animation/notification_options.h"
#include "animation/quick_notification.h"
#include "animation/sequencer.h"
#include "game/observable.h"
#include "host/math/color.h"
#include "host/math/vector3.h"
#include "host/render/camera.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "tween/interpolation.h"

namespace Tavrel {

class IGameModel;

using PanelRef = Host::Ref<OrvaneEngine::Interpolations::Sequencer>;

using Notification = OrvaneEngine::Interpolations::QuickNotification;
using NotificationOptions = OrvaneEngine::Interpolations::NotificationOptions;

class View : public Host::Behaviour, public OrvaneEngine::DesignPatterns::Observer {
public:
    virtual void OnStart();
    virtual void OnEnd();
    void OnChanged(Host::Object* obj) override;
    // A 0.1-second zoom-in and a snap back, from the start on each hit.
    void PlayCameraAnimation();

    // The notification template "Notification", scaling in at the world position; the forms with a
    // close delay are half as large again.
    static Notification* ShowNotification(const std::string& message, const Host::Vector3& position);
    static Notification* ShowNotification(const std::string& message, const Host::Vector3& position,
                                          Host::Color color);
    static Notification* ShowNotification(const std::string& message, const Host::Vector3& position,
                                          float closeDelay);
    static Notification* ShowNotification(const std::string& message, const Host::Vector3& position,
                                          float closeDelay, Host::Color color);
    [[nodiscard]] static NotificationOptions& NotificationOption();
    // What the last notification said (also when no notification template could show it).
    [[nodiscard]] static const std::string& LastNotificationMessage();

    // Scene settings.
    PanelRef endGameUI;
    Host::Ref<Host::Text> endScoreLabel;
    Host::Ref<Host::Text> endBestScoreLabel;
    PanelRef pauseUI;
    Host::Ref<Host::Button> pauseButton;
    Host::Ref<Host::Button> resumeButton;
    Host::Ref<Host::Text> scoreLabel;
    Host::Ref<Host::Text> bestScoreLabel;
    Host::Ref<Host::Camera> mainCamera;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void PlayPanel(const PanelRef& panel, const char* sequence);
    [[nodiscard]] static bool PanelShown(const PanelRef& panel);

    IGameModel* model = nullptr;

private:
    static Notification* Show(const std::string& message, const Host::Vector3& position, float scale,
                              Host::Color color);
    [[nodiscard]] float BaseCameraSize() const noexcept { return baseCameraSize_; }

    OrvaneEngine::Interpolations::InterpolablePtr cameraInterpolation;
    OrvaneEngine::Interpolations::InterpolablePtr bestScoreAnim;
    // The camera's size at rest. The zoom goes to 0.7 of it and back; the play field's layout decides
    // it (the camera shows the whole flight of an item, not one unit above and below its centre).
    float baseCameraSize_ = 1;
};

class ClassicModeView : public View {
public:
    void OnStart() override;
    void OnEnd() override;
    void OnChanged(Host::Object* obj) override;

    Host::Ref<Host::RectTransform> lifePanel;  // one child with an Image per life
    std::shared_ptr<Host::Sprite> lifeEmpty;   // a life still held
    std::shared_ptr<Host::Sprite> lifeFilled;  // a life lost

private:
    void RemoveLife();
    void AddLife();
    void SetMarker(int index, const std::shared_ptr<Host::Sprite>& sprite);
};

class ArcadeModeView : public View {
public:
    void OnStart() override;
    void OnEnd() override;
    void OnChanged(Host::Object* obj) override;

    Host::Ref<Host::Text> timerLabel;
    Host::Ref<Host::Text> countDownLabel;

private:
    OrvaneEngine::Interpolations::InterpolablePtr timerAnim;
    Host::Color timerDefaultColor_ = Host::Color::White();
    bool timerColorNoted_ = false;
};

}  // namespace Tavrel
