#pragma once
// Controller: the one component that runs a game in a play scene.
//
// At creation it finds the scene's model and view and ties them; at start it makes the blade from its
// template and starts a run. Each playing frame it reads the pointer, slices what lies under it when
// the pointer moves fast enough, closes combo windows and asks the model whether the run is over. A
// routine throws the waves. At the end it stops everything, and half a second later stores the best,
// saves the preference file, resets the pools and tells the views.
//
//   Controller::onGameEndCallback.Add(this, &View::OnEnd);   // what views do
//   controller->OnStart();                                    // a replay button
//   controller->OnPause();                                    // the pause and resume buttons
//
// Items and views reach the running controller through the class-wide operations; they do nothing
// when no controller runs.

#include <vector>

#include "game/blade.h"
#include "game/game_item.h"
#include "game/model.h"
#include "game/view.h"
#include "host/core/delegate.h"
#include "host/core/game_object.h"
#include "host/core/routine.h"
#include "host/math/vector3.h"

namespace Tavrel {

class Controller : public Host::Behaviour {
public:
    static inline Host::Delegate<> onGameStartCallback;
    static inline Host::Delegate<> onGameEndCallback;
    static inline Host::Delegate<> onGamePausedCallback;

    // --- Class-wide, for items
    static void AddScore(int value);
    static void OnItemFalldown(GameItem* item);
    static void InvokeGameEndEvent();
    static void TargetItem(GameItem* item);
    [[nodiscard]] static bool IsAutoPlayMode();
    // The running controller, or null.
    [[nodiscard]] static Controller* Current();

    // --- Controls
    void OnStart();
    void OnEnd();
    void OnPause();
    void LaunchItems();

    [[nodiscard]] bool IsPlaying() const noexcept { return isPlaying_; }
    [[nodiscard]] bool IsPaused() const noexcept { return isPaused_; }
    [[nodiscard]] Blade* GetBlade() const { return blade.Get(); }
    [[nodiscard]] IGameModel* GetModel() const;

    // Scene settings (set before the object is first activated).
    bool isAutoPlayMode = false;     // honoured in the editor, or when the program turns it on
    float requiredSliceForce = 200;  // squared pointer travel per frame, screen pixels squared
    Host::Ref<Blade> blade;          // the blade template; the made blade after Start
    std::vector<Host::Ref<Host::GameObject>> prefabs;  // ordinary item templates of a wave

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ProcessInput();
    [[nodiscard]] bool IsRequiredSliceForce(const Host::Vector3& mousePosition) const;
    void FindItemsAtMousePosition();
    [[nodiscard]] bool HasBombInItemsToCut() const;
    void ChechCombo();
    void GenerateFragments();
    Host::Routine _LaunchItems();
    // The entry of a wave: its GameItem, or null (reported once per template) when it has none.
    GameItem* LaunchOne(Host::GameObject* prefab, float velocity, float randomX);

    static inline Host::Ref<Controller> Instance;

    // The scene's model and view; weak, since the scene may take them away before the controller.
    Host::Ref<Model> model;
    Host::Ref<View> view;
    Host::Ref<Host::Camera> mainCamera;
    Host::Vector3 targetItemPosition{};
    Host::Vector3 screenPosition{};
    bool isTargetMode = false;
    Host::Vector3 LastMousePos{};
    Host::Vector3 LastCuttedItemPosition{};
    std::vector<Host::Ref<GameItem>> ItemsToCut;  // null entries: a collider without a GameItem
    std::vector<Host::GameObject*> hits_;         // the query's answer, reused every frame
    float NextComboTime = 0;
    float TimeScaleBeforePause = 0;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool ending_ = false;  // between the end of play and OnEnd
};

}  // namespace Tavrel
