/*
 * Runs one play of the game, from wiring the model to the view up to the end screen. Start makes
 * the blade and calls OnStart, which resets the run and starts the endless wave routine; each
 * Update then turns the pointer into slices, settles combos and asks the model whether play is
 * over. Every ending goes through InvokeGameEndEvent, which stops play at once and calls OnEnd
 * half a second later. The flags isPlaying_ and ending_ gate these steps, and the run summary is
 * filled in along the way. The static calls reach the current instance and do nothing when there
 * is none.
 */
#include "game/controller.h"

#include <set>
#include <string>
#include <utility>

#include "game/blade.h"
#include "game/item_physics.h"
#include "game/model.h"
#include "game/r.h"
#include "game/run_summary_internal.h"
#include "game/tavrel_game.h"
#include "game/view.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/platform/application.h"
#include "host/render/camera.h"
#include "persistence/binary_file.h"
#include "persistence/vp.h"
#include "services/orvane.h"
#include "services/pool_manager.h"
#include "services/sound_manager.h"

namespace Tavrel {

using OrvaneEngine::Orvane;
using OrvaneEngine::SoundManager;
using OrvaneEngine::ResourceManagement::PoolManager;
namespace R = OrvaneEngine::ResourceManagement::R;

namespace {

// Each missing piece of content is told once per program, not once per wave.
void ReportOnce(const std::string& message) {
    static std::set<std::string> told;
    // The whole text is the key, so messages naming different templates are each told once.
    if (told.insert(message).second) Host::Log::Warning(message);
}

// Replaces each "{0}" with the number: with 4, "{0} WOOD\nCOMBO\nX{0}" reads 4 WOOD, COMBO, X4 on
// three lines.
std::string Format(const char* pattern, int value) {
    std::string out;
    const std::string number = std::to_string(value);
    for (const char* p = pattern; *p; ++p) {
        // The tests stop at the first mismatch, so the terminating zero is never passed near the
        // end of the pattern.
        if (p[0] == '{' && p[1] == '0' && p[2] == '}') {
            out += number;
            // Together with the loop's own step this passes the three characters of the
            // placeholder.
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Class-wide operations
// ---------------------------------------------------------------------------------------------

Controller* Controller::Current() {
    return Instance.Get();
}

IGameModel* Controller::GetModel() const {
    return model.Get();
}

void Controller::AddScore(int value) {
    Controller* self = Current();
    if (self && self->model) self->model->AddScore(value);
}

// The model decides whether a fallen item costs a life, so the loss is read as the difference
// around its call: 3 lives before and 2 after adds 1. Falls while paused or after the end are
// ignored.
void Controller::OnItemFalldown(GameItem* item) {
    Controller* self = Current();
    if (!self || !self->isPlaying_ || !self->model) return;
    const int lifeBefore = self->model->Life();
    self->model->OnItemFalldown(item);
    if (self->model->Life() < lifeBefore) detail::MutableRun().livesLost += lifeBefore - self->model->Life();
}

// Only records the request; the next ProcessInput acts on it. A second call before then replaces
// the first.
void Controller::TargetItem(GameItem* item) {
    Controller* self = Current();
    if (!self || !item) return;
    self->targetItemPosition = item->GetTransform()->Position();
    self->isTargetMode = true;
}

bool Controller::IsAutoPlayMode() {
    Controller* self = Current();
    return self && self->isAutoPlayMode;
}

void Controller::InvokeGameEndEvent() {
    Controller* self = Current();
    // Two bombs in one stroke, or a bomb on the frame the last life goes, end the run once: a second
    // end would play the gong and open the end screen twice.
    if (!self || self->ending_) return;
    self->ending_ = true;
    self->isPlaying_ = false;
    RunSummary& run = detail::MutableRun();
    // A sliced bomb has already written its cause in ProcessInput, so a cause is chosen here only
    // if none is set.
    if (run.ended == RunEnd::Running)
        run.ended = self->model && self->model->GameMode() == GameModes::Arcade ? RunEnd::TimeUp
                                                                                : RunEnd::NoLivesLeft;
    // This is what ends the wave routine, whose loop has no exit of its own.
    self->StopAllRoutines();
    Orvane::Clear();
    Host::Time::SetTimeScale(1);
    // The callback holds a Ref rather than a bare pointer, so it can check that the controller
    // still exists when the delay is over.
    Host::Ref<Controller> ref(self);
    Orvane::After(0.5f, [ref] {
        if (Controller* c = ref.Get()) c->OnEnd();
    });
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------

void Controller::Awake() {
    Instance = Host::Ref<Controller>(this);
    // The flag set on the object counts only in the editor, while Tavrel::AutoPlay() turns the
    // mode on anywhere.
    isAutoPlayMode = (isAutoPlayMode && Host::Application::IsEditor()) || Tavrel::AutoPlay();
    mainCamera = Host::Ref<Host::Camera>(Host::Camera::Main());
    model = Host::Ref<Model>(Host::GameObject::FindObjectOfType<Model>());
    view = Host::Ref<View>(Host::GameObject::FindObjectOfType<View>());
    if (!model || !view) {
        Host::Log::Error("Controller: the play scene needs one Model and one View", this);
        return;
    }
    // The view is registered before the notification so that it receives the model's initial
    // state.
    model->AddObserver(view.Get());
    model->NotifyObservers(model.Get());
}

void Controller::Start() {
    Host::Application::SetTargetFrameRate(60);
    if (Blade* bladeTemplate = blade.Get()) {
        // The field first holds the template and from here on the scene's own copy, which
        // ProcessInput moves. It is replaced before OnStart so the run begins with the copy.
        blade = Host::Ref<Blade>(Host::GameObject::Instantiate<Blade>(bladeTemplate));
    } else {
        ReportOnce("Controller: no blade template; the run plays without a blade");
    }
    OnStart();
}

void Controller::OnDestroy() {
    // Undoes the registration made in Awake, so the model keeps no observer on behalf of a
    // controller that is gone.
    if (model && view) model->RemoveObserver(view.Get());
}

void Controller::OnStart() {
    if (!model) return;
    RunSummary& run = detail::MutableRun();
    run = RunSummary{};
    run.mode = model->GameMode();
    run.started = true;
    // Without this reset a later run could not end, since InvokeGameEndEvent returns while the
    // flag is set.
    ending_ = false;
    // Zero makes the first Update run a combo check straight away and load the real interval from
    // the model.
    NextComboTime = 0;
    model->SetLastCombo(0);

    model->OnStart();
    StartRoutine(_LaunchItems());
    onGameStartCallback.Invoke();
    SoundManager::StopMusic();
    // Set last: until now Update and OnItemFalldown return early, so neither touches a
    // half-prepared run.
    isPlaying_ = true;
}

void Controller::OnEnd() {
    SoundManager::PlayEffect(R::audioclip::MetalGongSound());
    // The model closes the run before the save and before the score and best are read below, so
    // both steps see what it changed. A failed save is logged and the rest of the ending still
    // happens.
    if (model) model->OnGameEnd();
    try {
        OrvaneEngine::Serialization::VP::Save();
    } catch (const std::exception& e) {
        // The scores stay in memory; the next save tries again.
        Host::Log::Error(std::string("Controller: the preferences could not be saved: ") + e.what(), this);
    }
    PoolManager::ResetAllPools();
    onGameEndCallback.Invoke();
    RunSummary& run = detail::MutableRun();
    if (model) {
        run.score = model->Score();
        run.best = model->BestScore();
    }
    // Set after the end callback has returned, so a throw from it would leave the flag unset.
    run.endPanelOpened = true;
}

// One call pauses and the next resumes. Play resumes exactly when the game was paused before the
// call.
void Controller::OnPause() {
    const bool wasPaused = isPaused_;
    isPaused_ = !isPaused_;
    isPlaying_ = wasPaused;
    // Listeners run before the time scale changes: on pausing they still see the running scale, on
    // resuming they still see 0.
    onGamePausedCallback.Invoke();
    if (!isPaused_) {
        Host::Time::SetTimeScale(TimeScaleBeforePause);
    } else {
        // Keeps the current scale, so a game paused at 0.5 resumes at 0.5 rather than 1.
        TimeScaleBeforePause = Host::Time::TimeScale();
        Host::Time::SetTimeScale(0);
    }
}

void Controller::LaunchItems() {
    StartRoutine(_LaunchItems());
}

// ---------------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------------

void Controller::Update() {
    if (!isPlaying_ || !model) return;
    ProcessInput();
    // A bomb sliced in this frame has ended play; the model has nothing more to say about it.
    if (!isPlaying_) return;
    NextComboTime -= Host::Time::DeltaTime();
    if (NextComboTime <= 0) {
        // Reloaded rather than added to, so any overshoot is dropped. An interval of 0.5 s at 60
        // frames a second means a check about every 30 frames.
        NextComboTime = model->ComboCheckInterval();
        ChechCombo();
    }
    if (model->CheckGameState()) InvokeGameEndEvent();
}

// Slices whatever lies under the pointer or under the point set by TargetItem. A touch takes
// precedence over the mouse, and a target works with nothing pressed.
void Controller::ProcessInput() {
    const bool touching = Host::Input::TouchCount() > 0;
    const bool pressed = Host::Input::GetMouseButton(0) || touching;
    const Host::Vector3 pointer =
        touching ? Host::Vector3(Host::Input::GetTouch(0).position.x, Host::Input::GetTouch(0).position.y, 0)
                 : Host::Input::MousePosition();
    if (pressed || isTargetMode) {
        // A target needs no swipe; only a real pointer has to pass the movement test below.
        bool slicing = true;
        if (isTargetMode) {
            screenPosition = {targetItemPosition.x, targetItemPosition.y, -1};
        } else {
            Host::Vector3 world = mainCamera ? mainCamera->ScreenToWorldPoint(pointer) : pointer;
            screenPosition = {world.x, world.y, -1};
            // The movement is measured in screen units, before conversion to world space, because
            // LastMousePos is a screen position too.
            slicing = IsRequiredSliceForce(pointer);
        }
        if (slicing) {
            FindItemsAtMousePosition();
            // The demonstration never slices a wood over a bomb: it tries the same point next frame.
            if (isTargetMode && HasBombInItemsToCut()) return;
            if (Blade* b = blade.Get()) b->MoveTo(screenPosition);
            int woods = 0;
            RunSummary& run = detail::MutableRun();
            for (const Host::Ref<GameItem>& ref : ItemsToCut) {
                GameItem* item = ref.Get();
                // Each reference is checked again because an earlier hit in this loop may have
                // removed the item; one already touched is not counted twice.
                if (!item || item->IsTouched()) continue;
                // Read before the hit changes the item. GenerateFragments and the combo notice
                // both use this position.
                LastCuttedItemPosition = item->GetTransform()->Position();
                const ItemTypes type = item->ItemType();
                if (type == ItemTypes::Bomb) {
                    ++run.bombsSliced;
                    // Must come before DOHitAction: if the hit ends the run, InvokeGameEndEvent
                    // keeps a cause that is already set.
                    run.ended = RunEnd::BombSliced;
                }
                item->DOHitAction();
                if (Blade* b = blade.Get()) b->OnHitItem(item);
                if (type == ItemTypes::Wood) {
                    GenerateFragments();
                    ++woods;
                    ++run.woodsSliced;
                }
                if (view) view->PlayCameraAnimation();
            }
            // Added once per frame, and the total carries over between frames until the next combo
            // check: 2 woods earlier and 3 now make 5.
            model->SetLastCombo(model->LastCombo() + woods);
        }
    }
    if (isTargetMode) {
        // A target lasts for one completed attempt. LastMousePos is left alone in that frame, so
        // the next real movement is measured from the last real pointer position.
        isTargetMode = false;
    } else {
        LastMousePos = pointer;
    }
}

bool Controller::IsRequiredSliceForce(const Host::Vector3& mousePosition) const {
    // Compares squared lengths to avoid a square root, so requiredSliceForce is a squared
    // distance: a move of (3, 4) gives 25 and passes a limit of 25.
    return (mousePosition - LastMousePos).SqrMagnitude() >= requiredSliceForce;
}

void Controller::FindItemsAtMousePosition() {
    detail::ObjectsAtPoint({screenPosition.x, screenPosition.y}, R::layers::GameItem, hits_);
    ItemsToCut.clear();
    // An object without a GameItem gives an empty reference, which the loops over ItemsToCut skip.
    for (Host::GameObject* go : hits_) ItemsToCut.emplace_back(go->GetComponent<GameItem>());
}

bool Controller::HasBombInItemsToCut() const {
    for (const Host::Ref<GameItem>& ref : ItemsToCut)
        if (GameItem* item = ref.Get(); item && item->ItemType() == ItemTypes::Bomb) return true;
    return false;
}

// Settles the woods counted since the last check. A combo of 4 adds 4 points through the model and
// shows its notice at the last item cut.
void Controller::ChechCombo() {
    if (model->HasCombo()) {
        const int combo = model->LastCombo();
        model->AddScore(combo);
        View::ShowNotification(Format("{0} WOOD\nCOMBO\nX{0}", combo), LastCuttedItemPosition);
        SoundManager::PlayEffect(R::audioclip::Combo(), LastCuttedItemPosition);
        model->NotifyObservers();
        ++detail::MutableRun().combos;
    }
    // Cleared with or without a combo, so slices from separate intervals don't add up to one.
    model->SetLastCombo(0);
}

// Relies on LastCuttedItemPosition, so the caller must set it first.
void Controller::GenerateFragments() {
    Host::GameObject* prefab = R::gameobject::WoodFragments();
    if (!prefab) {
        ReportOnce("Controller: the template \"WoodFragments\" is missing; slices show no fragments");
        return;
    }
    Host::GameObject* fragments = PoolManager::Pop(prefab);
    if (!fragments) return;
    fragments->GetTransform()->SetLocalPosition(LastCuttedItemPosition);
    Host::Ref<Host::GameObject> ref(fragments);
    // The fragments go back to the pool after 2.5 seconds; the Ref covers the case that they are
    // destroyed before then.
    Orvane::After(2.5f, [ref] {
        if (Host::GameObject* go = ref.Get()) PoolManager::Push(go);
    });
}

// ---------------------------------------------------------------------------------------------
// Waves
// ---------------------------------------------------------------------------------------------

GameItem* Controller::LaunchOne(Host::GameObject* prefab, float velocity, float randomX) {
    Host::GameObject* go =
        PoolManager::Pop(prefab, Host::Vector3{0, 0, 0}, Host::Quaternion::Identity(), Host::Space::World);
    if (!go) return nullptr;
    auto* item = go->GetComponent<GameItem>();
    if (!item) {
        ReportOnce("Controller: the template \"" + prefab->Name() + "\" has no GameItem; it is not thrown");
        // Returned to the pool, as nothing else would hold on to the unusable object.
        PoolManager::Push(go);
        return nullptr;
    }
    // The two horizontal values mirror each other: 1.2 is passed as 1.2 and −1.2.
    item->Launch(velocity, randomX, -randomX);
    ++detail::MutableRun().itemsLaunched;
    return item;
}

// Throws waves until StopAllRoutines ends it. The model's limits are read again for each wave, so
// changes to them take effect during a run. It uses the model unchecked, so one must exist before
// it starts.
Host::Routine Controller::_LaunchItems() {
    co_await Host::WaitForSeconds(model->LaunchDelay());
    SoundManager::PlayEffect(R::audioclip::TempleBellSound());
    co_await Host::WaitForSeconds(1);
    if (prefabs.empty()) ReportOnce("Controller: no item templates; waves throw nothing but bombs");
    for (;;) {
        const int minItems = model->MinItemToLaunch();
        // The upper bound is exclusive, as the index draws below rely on: limits of 2 and 5 give 2
        // to 4 items.
        const int count = Host::Random::Range(minItems, model->MaxItemToLaunch());
        const OrvaneEngine::MinMax interval = model->LaunchInterval();
        const float launchInterval = Host::Random::Range(interval.min, interval.max);
        int bombCount = 0;
        float minVelocity = 0;
        float maxVelocity = 0;
        // A Fisher-Yates shuffle from the last entry down: each is swapped with a random one at or
        // before it. With no or one template the loop doesn't run.
        for (int i = static_cast<int>(prefabs.size()) - 1; i > 0; --i)
            std::swap(prefabs[static_cast<size_t>(i)],
                      prefabs[static_cast<size_t>(Host::Random::Range(0, i + 1))]);
        for (int i = 0; i < count; ++i) {
            minVelocity = 1.65f;
            maxVelocity = 2.75f;
            Host::GameObject* chosen = nullptr;
            // Picks with replacement, so a template can come up several times in one wave.
            if (!prefabs.empty())
                chosen =
                    prefabs[static_cast<size_t>(Host::Random::Range(0, static_cast<int>(prefabs.size())))]
                        .Get();
            // A bomb takes the place of the chosen item instead of adding to the count. With a
            // maximum of 1, later draws in the wave that would give a bomb keep their item.
            if (Host::Random::Value() < model->BombProbability() && bombCount < model->MaxBombToLaunch()) {
                chosen = R::gameobject::Bomb();
                ++bombCount;
            }
            const float randomX = Host::Random::Range(-1.6f, 1.6f);
            const float randomVelocity = Host::Random::Range(minVelocity, maxVelocity);
            // With no template to throw, the slot stays empty but its delay below still passes.
            if (chosen) LaunchOne(chosen, randomVelocity, randomX);
            co_await Host::WaitForSeconds(launchInterval);
        }
        // Comes on top of the delay after the last item: 3 items at 0.5 s take 1.5 s before this
        // wait begins.
        co_await Host::WaitForSeconds(model->LaunchRepeatRate());
    }
}

}  // namespace Tavrel
