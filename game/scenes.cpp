// The game's scenes: the menu and one play scene per mode, built by code.
//
// Play field. Items start at height 0, rise at most about 1.9 units and leave at -1, drifting up to
// 1.6 units sideways; the camera (orthographic size 1.6, centred at height 1) shows heights -0.6 to
// 2.6, so a throw is seen whole and a falling item leaves at the bottom edge.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/notification_content.h"
#include "animation/quick_notification_manager.h"
#include "animation/sequencer.h"
#include "game/controller.h"
#include "game/language_chooser.h"
#include "game/localized_number.h"
#include "game/localized_texts.h"
#include "game/r.h"
#include "game/r2.h"
#include "game/tavrel_game.h"
#include "game/templates.h"
#include "game/ui_kit.h"
#include "host/core/transform.h"
#include "host/host.h"
#include "host/physics/layer_mask.h"
#include "host/platform/application.h"
#include "host/render/camera.h"
#include "host/render/sprite.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/button.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/ui/toggle.h"
#include "resources/release_database.h"
#include "services/back_button_manager.h"
#include "services/input_manager.h"
#include "services/orvane.h"
#include "services/sound_manager.h"

namespace Tavrel {

namespace R = OrvaneEngine::ResourceManagement::R;
namespace R2 = OrvaneEngine::Serialization::R2;
using OrvaneEngine::Orvane;
using OrvaneEngine::SoundManager;
using OrvaneEngine::ResourceManagement::ReleaseDatabase;
using OrvaneEngine::ResourceManagement::Res;
using namespace detail;

namespace {

// Half the visible height in world units. The background scale is derived from it, so a larger
// view stays covered; the throw heights are not, so a new value calls for a check of the play
// field figures above.
constexpr float kCameraSize = 1.6f;
constexpr float kCameraHeight = 1.0f;
// The backgrounds are painted for a view of orthographic size 1.
constexpr float kBackgroundScale = kCameraSize;

const Host::Color kCream{1.0f, 0.96f, 0.86f, 1};
const Host::Color kGold{0.98f, 0.8f, 0.25f, 1};

// Cuts a comma-separated list into its names, in order. For "a,b" the first pass finds the comma
// at 1, stores "a" and moves `start` to 2; the second finds none, stores the rest, "b", and stops.
// An empty list gives no names, but "a," gives "a" and an empty name. Spaces are kept as part of a
// name.
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= names.size() && !names.empty()) {
        const size_t comma = names.find(',', start);
        parts.emplace_back(
            names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Both scene builders call this first, since BuildPlayScene later asks Camera::Main() for the
// camera that notifications use. The camera stands at z -10 and looks past the play field to the
// background at z 10.
Host::Camera* MakeCamera() {
    Host::GameObject* go = Host::GameObject::Create("Main Camera");
    go->SetTag(std::string(R::tags::MainCamera));
    go->GetTransform()->SetPosition({0, kCameraHeight, -10});
    auto* camera = go->AddComponent<Host::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    camera->SetBackgroundColor(Host::Color(0.16f, 0.1f, 0.06f, 1));
    return camera;
}

// The menu's background is darkened towards its edges; a play scene goes without, since the extra
// full-screen layer costs a third of a software-rendered frame.
void MakeBackground(std::shared_ptr<Host::Sprite> sprite, bool vignette) {
    Host::GameObject* go = Host::GameObject::Create("Background");
    // Centred on the camera's own height, so the two must move together. With an orthographic
    // camera the depth of 10 affects only what lies in front, not the size seen.
    go->GetTransform()->SetPosition({0, kCameraHeight, 10});
    go->GetTransform()->SetLocalScale({kBackgroundScale, kBackgroundScale, 1});
    auto* renderer = go->AddComponent<Host::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    // The background at -100 and the vignette at -99 stay in this order below every sprite with a
    // higher sorting order, so the shade darkens the background but no item.
    renderer->SetSortingOrder(-100);
    if (!vignette) return;
    Host::GameObject* vignetteObject = Host::GameObject::Create("Vignette");
    // As a child, the shade takes the background's position and its 1.6 scale without setting
    // either itself.
    vignetteObject->GetTransform()->SetParent(go->GetTransform(), false);
    auto* shade = vignetteObject->AddComponent<Host::SpriteRenderer>();
    shade->SetSprite(R::sprite::VignetteReg());
    shade->SetSortingOrder(-99);
}

// Opens the pause screen when the controller pauses and closes it when it resumes.
class PauseScreen : public Host::Behaviour {
public:
    // BuildPlayScene fills these while the controller object is inactive. They are weak in use:
    // OnPaused fetches each one it needs with Get() and skips the step when the answer is null.
    Host::Ref<Controller> controller;
    Host::Ref<View> view;
    Host::Ref<Host::GameObject> panel;
    Host::Ref<Host::Button> pauseButton;
    Host::Ref<Host::Button> resumeButton;

    // The callback carries no argument, so one handler serves both directions by asking the
    // controller for its state. On a pause it plays "Open", hides the pause button and enables the
    // resume button; on a resume it does the opposite. Disabling the resume button at once matters
    // because the panel stays on screen for the 0.2 s of "Close".
    void OnPaused() {
        Controller* c = controller.Get();
        if (!c) return;
        const bool paused = c->IsPaused();
        if (View* v = view.Get()) {
            if (paused) {
                if (auto* s = v->pauseUI.Get()) s->PlaySequenceWithName("Open");
            } else if (auto* s = v->pauseUI.Get(); s && s->IsActiveAndEnabled()) {
                // Played only on an active panel: the panel starts hidden, so a report of "not
                // paused" while it is still hidden has nothing to close.
                s->PlaySequenceWithName("Close");
            }
        }
        if (Host::Button* b = pauseButton.Get()) b->GetGameObject()->SetActive(!paused);
        if (Host::Button* b = resumeButton.Get()) b->SetEnabled(paused);
    }

protected:
    // The callback belongs to the Controller class, not to one controller, so it outlives this
    // component. The matching removal in OnDisable keeps it from calling into a destroyed screen
    // after a scene change.
    void OnEnable() override { Controller::onGamePausedCallback.Add(this, &PauseScreen::OnPaused); }
    void OnDisable() override { Controller::onGamePausedCallback.Remove(this, &PauseScreen::OnPaused); }
};

// A dimmed full-screen panel with a wooden board in the middle; answers the board.
Host::RectTransform* MakeBoardPanel(Host::Transform* canvas, const std::string& name, Host::Vector2 boardSize,
                                    Host::GameObject*& panelOut) {
    Host::RectTransform* panel = MakeFill(canvas, name);
    AddImage(panel, nullptr, Host::Color(0.05f, 0.03f, 0.02f, 0.6f));
    // The fade built by AddPanelSequences animates this group's alpha, which dims the board and
    // its contents together with the panel.
    panel->GetGameObject()->AddComponent<Host::CanvasGroup>();
    // AddPanelSequences finds the board by this exact name, as a child of the panel. Under another
    // name the panel would still fade, but the board would no longer spring.
    Host::RectTransform* board = MakeRect(panel, "Board", {0.5f, 0.5f}, {0, 40}, boardSize);
    AddImage(board, R::sprite::WoodUI0());
    panelOut = panel->GetGameObject();
    return board;
}

// "Open": the dimmed panel fades in while its board springs up from 60 %; "Close": the reverse,
// quicker, and the panel hides at the end.
OrvaneEngine::Interpolations::Sequencer* AddPanelSequences(Host::GameObject* panel) {
    using namespace OrvaneEngine::Interpolations;
    auto* sequencer = panel->AddComponent<Sequencer>();
    Host::Transform* board = panel->GetTransform()->Find("Board");
    struct Step {
        const char* name;
        float duration;
        bool hideAtEnd;
        float alphaFrom, alphaTo;
        float scaleFrom, scaleTo;
        EaseTypes ease;
    };
    // Each row gives one sequence. "Open" fades alpha from 0 to 1 and grows the board from 0.6 to
    // 1, where BackOut overshoots full size before settling. "Close" fades from 1 to 0 but shrinks
    // only to 0.8, since the panel is gone before a smaller size would be noticed.
    for (const Step& step : {Step{"Open", 0.35f, false, 0, 1, 0.6f, 1, EaseTypes::BackOut},
                             Step{"Close", 0.2f, true, 1, 0, 1, 0.8f, EaseTypes::QuadIn}}) {
        AnimSequence& sequence = sequencer->AddSequence(step.name, step.duration, step.hideAtEnd);
        Anim& fade = sequence.AddAnimation(AnimationTypes::Fade);
        fade.SetAnimatableComponent(AnimatableComponents::CanvasGroup);
        fade.SetFloatValue({step.alphaFrom, step.alphaTo});
        // The fade takes the first four fifths of the sequence: 0.28 s of the 0.35 s "Open" and
        // 0.16 s of the 0.2 s "Close". The scale below uses the full time.
        fade.time = {0, step.duration * 0.8f};
        if (board) {
            Anim& grow = sequence.AddAnimation(AnimationTypes::Scale);
            grow.SetTransform(board);
            grow.SetVector3Value({Host::Vector3(step.scaleFrom, step.scaleFrom, 1),
                                  Host::Vector3(step.scaleTo, step.scaleTo, 1)});
            grow.SetEase(step.ease);
            grow.time = {0, step.duration};
        }
    }
    return sequencer;
}

// Builds one mode's scene in dependency order: camera and background, the model, the HUD with its
// view, the pause and end panels, and last the controller, which is switched on only when the rest
// exists. The input and button handlers are attached after that. The mode selects the model, the
// view, the blade, some sprites and the end title; the layout and the prefab list are shared.
void BuildPlayScene(GameModes mode) {
    const bool classic = mode == GameModes::Classic;
    MakeCamera();
    MakeBackground(classic ? R::sprite::Background() : R::sprite::BackgroundB(), false);

    Host::GameObject* modelObject =
        Host::GameObject::Create(classic ? "ClassicModeModel" : "ArcadeModeModel");
    Model* model = nullptr;
    if (classic) {
        model = modelObject->AddComponent<ClassicModeModel>();
    } else {
        auto* arcade = modelObject->AddComponent<ArcadeModeModel>();
        // The timer label further down is created with the text "60" to match, so a different run
        // length needs both changed.
        arcade->maxTime = 60;
        model = arcade;
    }
    // Set through the base pointer after the branch, so both modes launch with the same interval
    // range.
    model->lanchInterval = {0.25f, 0.6f};

    // --- HUD
    Host::GameObject* hud = MakeCanvas("HUD", 10);
    Host::Transform* root = hud->GetTransform();
    // The casts give both branches one type: pointers to two sibling classes have no common type
    // for the conditional operator. The later static_casts back to ClassicModeView and
    // ArcadeModeView are valid only because they test the same `classic` flag.
    View* view = classic ? static_cast<View*>(hud->AddComponent<ClassicModeView>())
                         : static_cast<View*>(hud->AddComponent<ArcadeModeView>());
    auto* notifications = hud->AddComponent<OrvaneEngine::Interpolations::QuickNotificationManager>();
    notifications->templates = {
        Host::Ref<Host::GameObject>(OrvaneEngine::Interpolations::RegisterNotificationTemplate())};
    notifications->canvasRectTransform =
        Host::Ref<Host::RectTransform>(static_cast<Host::RectTransform*>(hud->GetTransform()));
    // Depends on MakeCamera having run above; before it, this scene has no main camera to hand
    // over.
    notifications->_camera = Host::Ref<Host::Camera>(Host::Camera::Main());

    Host::RectTransform* scoreIcon = MakeRect(root, "ScoreIcon", {0, 1}, {64, -70}, {84, 84});
    AddImage(scoreIcon, R::sprite::Woods0())->SetPreserveAspect(true);
    Host::RectTransform* score = MakeRect(root, "Score", {0, 1}, {112, -70}, {260, 90});
    // With the pivot on the left edge, the x of 112 is where the text begins, and the box runs
    // from 112 to 372. A longer score therefore grows to the right, away from the icon. The best
    // score below is anchored the same way from 30.
    score->SetPivot({0, 0.5f});
    view->scoreLabel = Host::Ref<Host::Text>(AddLabel(score, "0", 72, kCream, Host::TextAnchor::MiddleLeft));
    Host::RectTransform* best = MakeRect(root, "Best", {0, 1}, {30, -138}, {300, 44});
    best->SetPivot({0, 0.5f});
    view->bestScoreLabel =
        Host::Ref<Host::Text>(AddLabel(best, "Best 0", 32, kGold, Host::TextAnchor::MiddleLeft));

    Host::Button* pause =
        MakeButton(root, "PauseButton", {1, 1}, {-70, -70}, {100, 100}, R::sprite::WoodUI4());
    view->pauseButton = Host::Ref<Host::Button>(pause);

    if (classic) {
        auto* classicView = static_cast<ClassicModeView*>(view);
        Host::RectTransform* lives = MakeRect(root, "Lives", {1, 1}, {-150, -70}, {210, 70});
        lives->SetPivot({1, 0.5f});
        // The panel's pivot is its right edge and its width of 210 holds three slots of 70. The
        // markers sit at -35, -105 and -175 from that edge, the slot middles, and their width of
        // 62 leaves 8 between neighbours. Another marker would need a panel 70 wider.
        for (int i = 0; i < 3; ++i) {
            // Marker 0 is the one nearest the pause button: lives are lost from the right.
            Host::RectTransform* marker =
                MakeRect(lives, "Life" + std::to_string(i), {1, 0.5f}, {-35.0f - 70.0f * i, 0}, {62, 62});
            AddImage(marker, R::sprite::Life0())->SetPreserveAspect(true);
        }
        classicView->lifePanel = Host::Ref<Host::RectTransform>(lives);
        classicView->lifeEmpty = R::sprite::Life0();
        classicView->lifeFilled = R::sprite::Life1();
    } else {
        auto* arcadeView = static_cast<ArcadeModeView*>(view);
        Host::RectTransform* clockBack = MakeRect(root, "Clock", {0.5f, 1}, {60, -70}, {150, 90});
        AddImage(clockBack, R::sprite::WoodUI3(), Host::Color(1, 1, 1, 0));
        Host::RectTransform* timer = MakeRect(root, "Timer", {0.5f, 1}, {60, -70}, {150, 90});
        arcadeView->timerLabel = Host::Ref<Host::Text>(AddLabel(timer, "60", 64, kCream));
        Host::RectTransform* countdown = MakeRect(root, "CountDown", {0.5f, 0.5f}, {0, 120}, {400, 300});
        arcadeView->countDownLabel = Host::Ref<Host::Text>(AddLabel(countdown, "3", 220, kGold));
    }

    // --- Pause screen
    Host::GameObject* pausePanel = nullptr;
    Host::RectTransform* pauseBoard = MakeBoardPanel(root, "PausePanel", {520, 420}, pausePanel);
    AddLocalizedLabel(MakeRect(pauseBoard, "Title", {0.5f, 1}, {0, -80}, {440, 90}), Texts::kPaused, 64,
                      kCream);
    // The two buttons are placed 180 apart and are 130 wide, which leaves a gap of 50 between
    // them.
    Host::Button* resume =
        MakeButton(pauseBoard, "ResumeButton", {0.5f, 0}, {-90, 120}, {130, 130}, R::sprite::WoodUI5());
    Host::Button* pauseMenu =
        MakeButton(pauseBoard, "MenuButton", {0.5f, 0}, {90, 120}, {130, 130}, R::sprite::WoodUI10());
    view->resumeButton = Host::Ref<Host::Button>(resume);

    // --- End screen
    Host::GameObject* endPanel = nullptr;
    // The title is picked once, by mode, when the scene is built. The score labels below hold
    // placeholder text and are handed to the view through its references.
    Host::RectTransform* endBoard = MakeBoardPanel(root, "EndPanel", {580, 640}, endPanel);
    AddLocalizedLabel(MakeRect(endBoard, "Title", {0.5f, 1}, {0, -90}, {520, 100}),
                      classic ? Texts::kGameOver : Texts::kTimeUp, 64, kCream);
    Host::RectTransform* endScore = MakeRect(endBoard, "EndScore", {0.5f, 1}, {0, -215}, {520, 90});
    view->endScoreLabel = Host::Ref<Host::Text>(AddLabel(endScore, "Score 0", 60, kCream));
    Host::RectTransform* endBest = MakeRect(endBoard, "EndBest", {0.5f, 1}, {0, -300}, {520, 60});
    view->endBestScoreLabel = Host::Ref<Host::Text>(AddLabel(endBest, "Best 0", 40, kGold));
    Host::Button* again = MakeButton(endBoard, "PlayAgainButton", {0.5f, 0}, {0, 200}, {400, 104},
                                     R::sprite::WoodUI1(), Texts::kPlayAgain, 40);
    Host::Button* toMenu = MakeButton(endBoard, "MenuButton", {0.5f, 0}, {0, 84}, {400, 96},
                                      R::sprite::WoodUI2(), Texts::kEndMenu, 36);

    // The sequences are added once the boards exist, because AddPanelSequences looks the board up
    // at that moment. Only then are both panels hidden, so the scene opens on the bare play field.
    view->endGameUI = PanelRef(AddPanelSequences(endPanel));
    view->pauseUI = PanelRef(AddPanelSequences(pausePanel));
    pausePanel->SetActive(false);
    endPanel->SetActive(false);

    // --- The controller, configured before its first activation (its set-up reads the scene then).
    Host::GameObject* controllerObject = Host::GameObject::Create("Controller");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<Controller>();
    // A blade template missing from the catalogue gives a null reference here instead of a
    // GetComponent call on a null object.
    controller->blade = Host::Ref<Blade>(
        (classic ? R::gameobject::OriginalBlade() : R::gameobject::GoldenBlade())
            ? (classic ? R::gameobject::OriginalBlade() : R::gameobject::GoldenBlade())->GetComponent<Blade>()
            : nullptr);
    // Missing templates are skipped, so the controller gets no null entries, but the list can be
    // shorter than six and an index into it does not identify a fixed kind of wood.
    for (Host::GameObject* prefab :
         {R::gameobject::WoodA(), R::gameobject::WoodB(), R::gameobject::WoodC(), R::gameobject::WoodD(),
          R::gameobject::WoodE(), R::gameobject::GoldenWood()})
        if (prefab) controller->prefabs.emplace_back(prefab);
    // Sharing the controller's inactive object delays this component's OnEnable, and so its
    // subscription, until the references below are filled and SetActive(true) runs.
    auto* pauseScreen = controllerObject->AddComponent<PauseScreen>();
    pauseScreen->controller = Host::Ref<Controller>(controller);
    pauseScreen->view = Host::Ref<View>(view);
    pauseScreen->panel = Host::Ref<Host::GameObject>(pausePanel);
    pauseScreen->pauseButton = Host::Ref<Host::Button>(pause);
    pauseScreen->resumeButton = Host::Ref<Host::Button>(resume);
    controllerObject->SetActive(true);

    // The back key leaves the run for the menu at the first press; the count starts afresh, so the
    // menu's own second-press rule is not satisfied by the press that left the run.
    OrvaneEngine::BackButtonManager::SetAction([] {
        // The action captures nothing from this scene, so it holds no pointer that could dangle
        // once the scene is gone. BuildMenu installs the menu's own action when it is loaded.
        if (auto* back = OrvaneEngine::BackButtonManager::Instance()) back->backClickCount = 0;
        Orvane::LoadLevelAfterDelay(Scenes::kMenu, 0);
    });
    // Gestures count only while a run plays. The manager outlives scenes: subscribe it once.
    OrvaneEngine::InputManager* input = OrvaneEngine::InputManager::Instance();
    // Removing before adding makes the subscription safe to repeat. This builder runs on each load
    // of a play scene while the callbacks persist, so with the additions alone a second visit
    // would notify the input manager twice per run. On the first visit there is nothing to remove.
    Controller::onGameStartCallback.Remove(input, &OrvaneEngine::InputManager::OnGameStarted);
    Controller::onGameEndCallback.Remove(input, &OrvaneEngine::InputManager::OnGameEnded);
    Controller::onGameStartCallback.Add(input, &OrvaneEngine::InputManager::OnGameStarted);
    Controller::onGameEndCallback.Add(input, &OrvaneEngine::InputManager::OnGameEnded);

    // The handlers copy this reference instead of the raw pointer, so a click that arrives after
    // the controller is destroyed finds null and does nothing.
    Host::Ref<Controller> ref(controller);
    // OnPause is used as a switch by both buttons, so each handler checks the direction first. A
    // quick second click on the pause button sees IsPaused() and is ignored instead of resuming
    // the run. The IsPlaying() test also rules out pausing when no run is going.
    pause->OnClick().Add([ref] {
        if (Controller* c = ref.Get(); c && !c->IsPaused() && c->IsPlaying()) c->OnPause();
    });
    resume->OnClick().Add([ref] {
        if (Controller* c = ref.Get(); c && c->IsPaused()) c->OnPause();
    });
    auto backToMenu = [] { Orvane::LoadLevelAfterDelay(Scenes::kMenu, 0.2f); };
    pauseMenu->OnClick().Add(backToMenu);
    toMenu->OnClick().Add(backToMenu);
    // Starts the next run inside the same scene, with no reload, so everything built here is used
    // again and OnStart has to reset what a run changes.
    again->OnClick().Add([ref] {
        if (Controller* c = ref.Get()) c->OnStart();
    });
}

// --- Menu

Host::Button* MakeModeButton(Host::Transform* root, const std::string& name, float y,
                             std::shared_ptr<Host::Sprite> sprite, std::string_view caption, int best) {
    Host::Button* button =
        MakeButton(root, name, {0.5f, 0.5f}, {0, y}, {460, 130}, std::move(sprite), caption, 52);
    // The best score sits 100 below its button: at -20 for the button at 80 and at -270 for the
    // one at -170. The number is passed by value when the menu is built, so a new best shows up
    // when the menu scene is next loaded.
    Host::RectTransform* bestRect = MakeRect(root, name + "Best", {0.5f, 0.5f}, {0, y - 100}, {460, 50});
    LocalizeNumber(AddLabel(bestRect, "", 34, kGold), Texts::kBestScore, best, "Best {0}");
    return button;
}

Host::Toggle* MakeSoundToggle(Host::Transform* root, const std::string& name, float x,
                              std::shared_ptr<Host::Sprite> on, std::shared_ptr<Host::Sprite> off) {
    Host::RectTransform* rect = MakeRect(root, name, {0.5f, 0}, {x, 150}, {110, 110});
    // The "off" picture stays in place as the base and the "on" picture lies over it as the
    // toggle's graphic, which the toggle shows or hides. The upper picture has to cover the lower
    // one for the off state not to show through.
    AddImage(rect, std::move(off));
    Host::RectTransform* mark = MakeFill(rect, "On");
    Host::Image* markImage = AddImage(mark, std::move(on));
    // The mark covers the whole control; without this it, and not the toggle's own image, would be
    // what a click hits.
    markImage->SetRaycastTarget(false);
    auto* toggle = rect->GetGameObject()->AddComponent<Host::Toggle>();
    toggle->SetGraphic(markImage);
    return toggle;
}

// A bar with no handle: the slider sizes the gold fill to its value between 0 and 1 over a dark
// track. The fill ignores clicks so that the track beneath takes them. No starting value is set
// here.
Host::Slider* MakeVolumeSlider(Host::Transform* root, const std::string& name, float x) {
    Host::RectTransform* rect = MakeRect(root, name, {0.5f, 0}, {x, 70}, {150, 26});
    AddImage(rect, nullptr, Host::Color(0.2f, 0.12f, 0.06f, 0.8f));
    Host::RectTransform* fill = MakeFill(rect, "Fill");
    AddImage(fill, nullptr, kGold)->SetRaycastTarget(false);
    auto* slider = rect->GetGameObject()->AddComponent<Host::Slider>();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    return slider;
}

// Builds the menu from top to bottom, with the music list made ready before the sound controls
// that reflect it. The controls must all exist before AddListeners, which connects them to the
// sound manager in one call.
void BuildMenu() {
    MakeCamera();
    MakeBackground(R::sprite::BackgroundC(), true);

    Host::GameObject* canvas = MakeCanvas("Menu", 10);
    Host::Transform* root = canvas->GetTransform();
    Host::RectTransform* board = MakeRect(root, "TitleBoard", {0.5f, 1}, {0, -250}, {600, 260});
    AddImage(board, R::sprite::WoodUI12());
    AddLocalizedLabel(MakeRect(board, "Title", {0.5f, 0.5f}, {0, 10}, {560, 160}), Texts::kTitle, 112,
                      kCream);
    AddLocalizedLabel(MakeRect(root, "Tagline", {0.5f, 1}, {0, -420}, {600, 50}), Texts::kTagline, 30, kGold);

    // Both best scores are read from the preference store here, while the menu is being built.
    Host::Button* classic = MakeModeButton(root, "ClassicButton", 80, R::sprite::WoodUI1(), Texts::kClassic,
                                           R2::integers::ClassicModeBest.Value());
    Host::Button* arcade = MakeModeButton(root, "ArcadeButton", -170, R::sprite::WoodUI2(), Texts::kArcade,
                                          R2::integers::ArcadeModeBest.Value());
    classic->OnClick().Add([] { Orvane::LoadLevelAfterDelay(Scenes::kClassic, 0.1f); });
    arcade->OnClick().Add([] { Orvane::LoadLevelAfterDelay(Scenes::kArcade, 0.1f); });

    // The play list first: the music switch reads as on only when there is music to play.
    if (SoundManager::MusicCount() == 0) {
        if (auto track = R::audioclip::BackgroundMusic()) SoundManager::AddMusic(track);
    }
    // Music carries on across scenes, so coming back from a run leaves a playing track alone
    // instead of starting it over.
    if (!SoundManager::IsPlayingMusic()) SoundManager::PlayMusic();

    Host::Toggle* music =
        MakeSoundToggle(root, "MusicToggle", -200, R::sprite::WoodUI6(), R::sprite::WoodUI7());
    Host::Toggle* effects =
        MakeSoundToggle(root, "EffectToggle", -40, R::sprite::WoodUI8(), R::sprite::WoodUI9());
    // The sliders reuse the x of the toggles, -200 and -40, so each volume bar stands under its
    // own switch.
    Host::Slider* musicVolume = MakeVolumeSlider(root, "MusicVolume", -200);
    Host::Slider* effectVolume = MakeVolumeSlider(root, "EffectVolume", -40);
    // The order is music toggle, music slider, effects toggle, effects slider. Swapping the two
    // toggles or the two sliders would still compile and cross the controls.
    SoundManager::AddListeners(music, musicVolume, effects, effectVolume);
    auto* soundUi = canvas->AddComponent<OrvaneEngine::SoundManagerUI>();
    soundUi->musicSlider = Host::Ref<Host::Slider>(musicVolume);
    soundUi->effectSlider = Host::Ref<Host::Slider>(effectVolume);

    BuildLanguageChooser(root, {0.5f, 0}, {0, 275});

    Host::Button* quit =
        MakeButton(root, "QuitButton", {0.5f, 0}, {200, 150}, {110, 110}, R::sprite::WoodUI13());
    quit->OnClick().Add([] { Host::Application::Quit(); });

    // The back key asks for a second press, then quits.
    OrvaneEngine::BackButtonManager::SetActionExit("");
}

}  // namespace

// Prepares what the scenes draw on and then hands the host three builder functions. No scene is
// built here; a builder runs when its scene is loaded, by which time the catalogue and the
// templates must be complete.
void RegisterScenes() {
    Host::Layers::SetName(kGameItemLayer, "GameItem");

    // The release catalogue from the content registered among the host's resources; the templates
    // below are made from it and join it.
    ReleaseDatabase* catalogue = ReleaseDatabase::CreateTemplate();
    // The generated name lists are single comma-separated strings, so they are split before being
    // looked up among the host's resources.
    catalogue->AddFromHost<Host::Sprite>(Res::Sprite, SplitNames(R::sprite::Names));
    catalogue->AddFromHost<Host::AudioClip>(Res::AudioClip, SplitNames(R::audioclip::Names));
    BuildTemplates();

    Host::SceneManager::RegisterScene(Scenes::kMenu, BuildMenu);
    // The two play scenes share one builder; the lambda fixes the mode because a registered
    // builder takes no arguments.
    Host::SceneManager::RegisterScene(Scenes::kClassic, [] { BuildPlayScene(GameModes::Classic); });
    Host::SceneManager::RegisterScene(Scenes::kArcade, [] { BuildPlayScene(GameModes::Arcade); });
}

}  // namespace Tavrel
