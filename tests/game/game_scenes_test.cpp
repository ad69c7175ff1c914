// Whole runs of Tavrel, headless, driven through scripted input at 1/60 s.

#include <gtest/gtest.h>

#include <string>

#include "game/game_item.h"
#include "game/game_session.h"
#include "game/model.h"
#include "game/tavrel_game.h"
#include "game/view.h"
#include "host/core/time.h"
#include "host/platform/application.h"
#include "host/platform/resources.h"
#include "host/ui/text.h"
#include "localization/language.h"
#include "localization/zul_localization.h"
#include "persistence/vp.h"

namespace {

using Tavrel::ItemTypes;
using TestSupport::GameSession;

Host::GameObject* Find(const char* name) {
    return Host::GameObject::Find(name);
}

bool PanelOpen(const char* name) {
    Host::GameObject* panel = Find(name);
    return panel && panel->ActiveInHierarchy();
}

TEST(GameRun, ASwipeAcrossALaunchedWoodSlicesItAndScores) {
    GameSession game(Tavrel::Scenes::kClassic);
    Tavrel::GameItem* wood = game.WaitForItem(ItemTypes::Wood);
    ASSERT_NE(wood, nullptr);
    game.SwipeAcross(wood);
    EXPECT_TRUE(wood->IsTouched());
    EXPECT_EQ(GameSession::Model()->Score(), 1);
    EXPECT_EQ(Tavrel::CurrentRun().woodsSliced, 1);
    EXPECT_EQ(Find("Score")->GetComponent<Host::Text>()->GetText(), "1");
}

// The slice test is per frame: the pointer must travel at least sqrt(200) pixels between two frames.
// The clock is stopped, so the wood stays put and the travel is exactly the one scripted.
TEST(GameRun, OnlyAFastEnoughPointerSlices) {
    struct Case {
        float travel;
        bool slices;
    };
    for (const Case c : {Case{14, false}, Case{15, true}}) {
        GameSession game(Tavrel::Scenes::kClassic);
        Host::Time::SetTimeScale(0);
        Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0});
        game.SwipeAcross(wood, c.travel);
        EXPECT_EQ(wood->IsTouched(), c.slices) << "travel " << c.travel;
        EXPECT_EQ(GameSession::Model()->Score(), c.slices ? 1 : 0) << "travel " << c.travel;
    }
}

TEST(GameRun, ThreeWoodsInOneWindowGiveTheComboAndItsNotification) {
    GameSession game(Tavrel::Scenes::kClassic);
    game.Step(2);  // the first combo window opens on the first playing frame
    Host::Time::SetTimeScale(0);
    Tavrel::GameItem* woods[] = {GameSession::ThrowWood({-0.5f, 1, 0}), GameSession::ThrowWood({0, 1.2f, 0}),
                                 GameSession::ThrowWood({0.5f, 1, 0})};
    for (Tavrel::GameItem* wood : woods) game.SwipeAcross(wood);
    EXPECT_EQ(GameSession::Model()->Score(), 3);
    Host::Time::SetTimeScale(1);
    game.Step(31);  // the window closes within half a second
    EXPECT_EQ(GameSession::Model()->Score(), 6);
    EXPECT_EQ(Tavrel::View::LastNotificationMessage(), "3 WOOD\nCOMBO\nX3");
    EXPECT_EQ(Tavrel::CurrentRun().combos, 1);
    EXPECT_EQ(GameSession::Model()->LastCombo(), 0);
}

TEST(GameRun, TwoWoodsInOneWindowAndTwoInTheNextGiveNoCombo) {
    GameSession game(Tavrel::Scenes::kClassic);
    game.Step(2);
    for (int window = 0; window < 2; ++window) {
        Host::Time::SetTimeScale(0);
        game.SwipeAcross(GameSession::ThrowWood({-0.4f, 1, 0}));
        game.SwipeAcross(GameSession::ThrowWood({0.4f, 1, 0}));
        Host::Time::SetTimeScale(1);
        game.Step(31);
    }
    EXPECT_EQ(GameSession::Model()->Score(), 4);
    EXPECT_EQ(Tavrel::CurrentRun().combos, 0);
}

TEST(GameRun, ABombEndsTheRunAndTheEndPanelOpensHalfASecondLater) {
    GameSession game(Tavrel::Scenes::kClassic);
    Host::Time::SetTimeScale(0);
    Tavrel::GameItem* bomb =
        GameSession::Throw(OrvaneEngine::ResourceManagement::R::gameobject::Bomb(), {0, 1, 0});
    ASSERT_NE(bomb, nullptr);
    game.SwipeAcross(bomb);
    EXPECT_FALSE(GameSession::Controller()->IsPlaying());
    EXPECT_EQ(Host::Time::TimeScale(), 1.0f);  // the end restores the clock
    EXPECT_EQ(Tavrel::CurrentRun().ended, Tavrel::RunEnd::BombSliced);
    game.Step(27);  // 0.48 s after the slice (the swipe stepped one frame past it)
    EXPECT_FALSE(PanelOpen("EndPanel"));
    game.Step(3);
    EXPECT_TRUE(PanelOpen("EndPanel"));
    EXPECT_TRUE(Tavrel::CurrentRun().endPanelOpened);
    EXPECT_EQ(Find("EndScore")->GetComponent<Host::Text>()->GetText(), "Score 0");
}

// A wood dropped low falls out within a few frames.
TEST(GameRun, AWoodThatFallsOutCostsALifeInClassicAndNothingInArcade) {
    struct Case {
        const char* scene;
        int lifeAfter;
    };
    for (const Case c : {Case{Tavrel::Scenes::kClassic, 2}, Case{Tavrel::Scenes::kArcade, 0}}) {
        GameSession game(c.scene);
        game.Step(200);  // past the arcade countdown
        const int before = GameSession::Model()->Life();
        GameSession::ThrowWood({0, -0.95f, 0}, -1.0f);
        game.Step(10);
        EXPECT_EQ(GameSession::Model()->Life(), c.lifeAfter) << c.scene;
        EXPECT_EQ(Tavrel::CurrentRun().livesLost, before - c.lifeAfter) << c.scene;
    }
}

TEST(GameRun, EveryHundredPointsWinALifeBack) {
    GameSession game(Tavrel::Scenes::kClassic);
    GameSession::ThrowWood({0, -0.95f, 0}, -1.0f);
    game.Step(10);
    ASSERT_EQ(GameSession::Model()->Life(), 2);
    Tavrel::Controller::AddScore(99);
    game.Step(1);
    EXPECT_EQ(GameSession::Model()->Life(), 2);
    Tavrel::Controller::AddScore(1);
    game.Step(1);
    EXPECT_EQ(GameSession::Model()->Life(), 3);
    // At full lives the next hundred buys nothing for later.
    Tavrel::Controller::AddScore(100);
    game.Step(1);
    GameSession::ThrowWood({0, -0.95f, 0}, -1.0f);
    game.Step(10);
    EXPECT_EQ(GameSession::Model()->Life(), 2);
}

TEST(GameRun, TheArcadeCountdownReadsTwoOneZeroThenTheClockRunsTurnsRedAndEnds) {
    GameSession game(Tavrel::Scenes::kArcade);
    auto* view = Host::GameObject::FindObjectOfType<Tavrel::ArcadeModeView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> readings;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Host::GameObject* label = view->countDownLabel->GetGameObject();
        if (label->ActiveSelf() && (readings.empty() || readings.back() != view->countDownLabel->GetText()))
            readings.push_back(view->countDownLabel->GetText());
        game.Step(1);
    }
    EXPECT_EQ(readings, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FALSE(view->countDownLabel->GetGameObject()->ActiveSelf());
    const Host::Color normal = view->timerLabel->Color();
    EXPECT_NE(normal, Host::Color(1, 0, 0, 1));

    ASSERT_TRUE(game.StepUntil([&] { return GameSession::Model()->RemaningTime() <= 10.4f; }, 60 * 60));
    EXPECT_EQ(view->timerLabel->GetText(), "10");
    EXPECT_EQ(view->timerLabel->Color(), normal);
    ASSERT_TRUE(game.StepUntil([&] { return GameSession::Model()->RemaningTime() <= 10.0f; }, 60));
    game.Step(1);  // the model tells the view before it winds the clock on
    EXPECT_EQ(view->timerLabel->Color(), Host::Color(1, 0, 0, 1));

    ASSERT_TRUE(game.StepUntil([] { return !GameSession::Controller()->IsPlaying(); }, 11 * 60));
    EXPECT_EQ(view->timerLabel->GetText(), "0");
    EXPECT_EQ(Tavrel::CurrentRun().ended, Tavrel::RunEnd::TimeUp);
    game.Step(31);
    EXPECT_TRUE(PanelOpen("EndPanel"));
    EXPECT_EQ(view->timerLabel->Color(), normal);  // the pulse's end restores the clock
}

// The clock's last ten seconds: red and pulsing from 10.0 on, not a frame before. Each reading is held
// for a tenth of a second (the clock set back before every frame), long enough for a pulse to show.
TEST(GameRun, TheArcadeClockTurnsRedAndPulsesFromTenSecondsLeft) {
    GameSession game(Tavrel::Scenes::kArcade);
    auto* view = Host::GameObject::FindObjectOfType<Tavrel::ArcadeModeView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(game.StepUntil([] { return GameSession::Model()->IsStarted(); }, 5 * 60));
    const Host::Color normal = view->timerLabel->Color();
    const Host::Color red(1, 0, 0, 1);
    ASSERT_NE(normal, red);
    struct Case {
        float left;
        const char* shown;
        bool pulsing;
    };
    // In falling order: once started, the pulse runs until the run ends.
    for (const Case c : {Case{10.4f, "10", false}, Case{10.01f, "10", false}, Case{10.0f, "10", true},
                         Case{9.6f, "9", true}}) {
        for (int frame = 0; frame < 6; ++frame) {
            GameSession::Model()->SetRemaningTime(c.left);
            game.Step(1);
        }
        EXPECT_EQ(view->timerLabel->GetText(), c.shown) << c.left << " s left";
        EXPECT_EQ(view->timerLabel->Color(), c.pulsing ? red : normal) << c.left << " s left";
        const float scale = view->timerLabel->GetTransform()->LocalScale().x;
        if (c.pulsing)
            EXPECT_GT(scale, 1.05f) << c.left << " s left";
        else
            EXPECT_EQ(scale, 1.0f) << c.left << " s left";
    }
}

// A picture and a sound missing from the host's resources: each is reported once in the host log,
// when the catalogue is made, and the run plays without them: the wood drawn with that picture
// still flies and slices, and its launch plays no sound while the other sounds still play.
TEST(GameRun, MissingContentIsReportedOnceAndTheRunPlaysWithoutIt) {
    GameSession game(nullptr, 7, [] {
        ASSERT_TRUE(Host::Resources::Unregister<Host::Sprite>("Woods_0"));
        ASSERT_TRUE(Host::Resources::Unregister<Host::AudioClip>("launch-wood"));
    });
    game.Load(Tavrel::Scenes::kClassic);
    Tavrel::GameItem* launched = game.WaitForItem(ItemTypes::Wood);
    ASSERT_NE(launched, nullptr);
    game.SwipeAcross(launched);
    EXPECT_EQ(GameSession::Model()->Score(), 1);
    // The wood whose picture is missing (WoodA), thrown as the controller throws it.
    Host::Time::SetTimeScale(0);
    Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0});
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(wood->spriteRenderer.Get(), nullptr);
    EXPECT_EQ(wood->spriteRenderer->Sprite(), nullptr);
    game.SwipeAcross(wood);
    EXPECT_TRUE(wood->IsTouched());
    EXPECT_EQ(GameSession::Model()->Score(), 2);
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());

    EXPECT_EQ(game.PlayCount("launch-wood"), 0);
    EXPECT_GT(game.PlayCount("slice"), 0);
    for (const char* name : {"'Woods_0'", "'launch-wood'"}) {
        int reports = 0;
        for (const Host::LogEntry& entry : game.Log().Entries())
            reports += entry.message.find(name) != std::string::npos;
        EXPECT_EQ(reports, 1) << name;
    }
}

TEST(GameRun, PauseStopsTheClockAndResumeRestoresTheScaleItHad) {
    GameSession game(Tavrel::Scenes::kClassic);
    Host::Time::SetTimeScale(0.5f);
    game.Click(Find("PauseButton")->GetComponent<Host::Button>());
    EXPECT_TRUE(GameSession::Controller()->IsPaused());
    EXPECT_EQ(Host::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(PanelOpen("PausePanel"));
    game.Click(Find("ResumeButton")->GetComponent<Host::Button>());
    EXPECT_FALSE(GameSession::Controller()->IsPaused());
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());
    EXPECT_EQ(Host::Time::TimeScale(), 0.5f);
    game.Step(15);  // the panel's closing sequence
    EXPECT_FALSE(PanelOpen("PausePanel"));
}

void EndWithBombAfterScoring(GameSession& game, int points) {
    Tavrel::Controller::AddScore(points);
    Host::Time::SetTimeScale(0);
    game.SwipeAcross(GameSession::Throw(OrvaneEngine::ResourceManagement::R::gameobject::Bomb(), {0, 1, 0}));
    game.Step(40);
}

TEST(GameRun, TheBestScoreIsStoredAndShownInTheMenuNextTime) {
    GameSession game(Tavrel::Scenes::kClassic);
    EndWithBombAfterScoring(game, 42);
    EXPECT_EQ(Tavrel::CurrentRun().best, 42);
    EXPECT_EQ(Find("EndBest")->GetComponent<Host::Text>()->GetText(), "Best 42");
    // A fresh start of the program reads the file.
    OrvaneEngine::Serialization::VP::Unload();
    game.Load(Tavrel::Scenes::kMenu);
    game.Step(1);
    EXPECT_EQ(Find("ClassicButtonBest")->GetComponent<Host::Text>()->GetText(), "Best 42");
    EXPECT_EQ(Find("ArcadeButtonBest")->GetComponent<Host::Text>()->GetText(), "Best 0");
}

// The menu's best scores are a localized word and a number: a language switch in the menu redraws
// them at once, without reloading the scene, and a switch back restores them.
TEST(GameRun, TheMenuBestScoresFollowALanguageSwitch) {
    using OrvaneEngine::Localization::Language;
    using OrvaneEngine::Localization::ZULLocalization;
    GameSession game(Tavrel::Scenes::kClassic);
    EndWithBombAfterScoring(game, 42);
    game.Load(Tavrel::Scenes::kMenu);
    game.Step(1);
    struct Case {
        Language language;
        const char* classic;
        const char* arcade;
    };
    for (const Case c :
         {Case{Language::French, "Meilleur 42", "Meilleur 0"},
          Case{Language::German, "Rekord 42", "Rekord 0"}, Case{Language::English, "Best 42", "Best 0"}}) {
        ASSERT_TRUE(ZULLocalization::ChangeLanguage(c.language));
        EXPECT_EQ(Find("ClassicButtonBest")->GetComponent<Host::Text>()->GetText(), c.classic);
        EXPECT_EQ(Find("ArcadeButtonBest")->GetComponent<Host::Text>()->GetText(), c.arcade);
    }
}

TEST(GameRun, PlayAgainStartsACleanRun) {
    GameSession game(Tavrel::Scenes::kClassic);
    GameSession::ThrowWood({0, -0.95f, 0}, -1.0f);
    game.Step(10);
    EndWithBombAfterScoring(game, 12);
    ASSERT_TRUE(PanelOpen("EndPanel"));
    game.Click(Find("PlayAgainButton")->GetComponent<Host::Button>());
    game.Step(15);  // the panel's closing sequence
    EXPECT_FALSE(PanelOpen("EndPanel"));
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());
    EXPECT_EQ(GameSession::Model()->Score(), 0);
    EXPECT_EQ(GameSession::Model()->Life(), 3);
    EXPECT_EQ(GameSession::Model()->BestScore(), 12);
    EXPECT_EQ(Find("Score")->GetComponent<Host::Text>()->GetText(), "0");
    EXPECT_EQ(Tavrel::CurrentRun().livesLost, 0);
    EXPECT_EQ(Tavrel::CurrentRun().ended, Tavrel::RunEnd::Running);
    for (const char* marker : {"Life0", "Life1", "Life2"})
        EXPECT_EQ(Find(marker)->GetComponent<Host::Image>()->Sprite(),
                  Host::GameObject::FindObjectOfType<Tavrel::ClassicModeView>()->lifeEmpty)
            << marker;
}

Tavrel::RunSummary AutoplayFor(uint64_t seed, int seconds) {
    GameSession game(nullptr, seed);
    Tavrel::SetAutoPlay(true);
    game.Load(Tavrel::Scenes::kClassic);
    game.StepUntil([] { return Tavrel::CurrentRun().endPanelOpened; }, seconds * 60);
    Tavrel::SetAutoPlay(false);
    return Tavrel::CurrentRun();
}

TEST(GameRun, TheSameSeedPlaysTheSameRun) {
    const Tavrel::RunSummary a = AutoplayFor(11, 40);
    const Tavrel::RunSummary b = AutoplayFor(11, 40);
    EXPECT_GT(a.itemsLaunched, 10);
    EXPECT_GT(a.woodsSliced, 0);
    EXPECT_EQ(a.itemsLaunched, b.itemsLaunched);
    EXPECT_EQ(a.woodsSliced, b.woodsSliced);
    EXPECT_EQ(a.livesLost, b.livesLost);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.ended, b.ended);
}

}  // namespace

namespace {

void PressBack(GameSession& game) {
    Host::InputScript script;
    script.At(0).Key(Host::KeyCode::Escape);
    game.Input().SetScript(script);
    game.Step(3);
}

TEST(GameRun, TheBackKeyLeavesARunAtOnceAndQuitsTheMenuOnTheSecondPress) {
    GameSession game(Tavrel::Scenes::kClassic);
    game.Step(5);
    PressBack(game);
    game.Step(2);
    EXPECT_EQ(Host::SceneManager::ActiveSceneName(), Tavrel::Scenes::kMenu);
    PressBack(game);
    EXPECT_FALSE(Host::Application::IsQuitRequested());
    PressBack(game);
    EXPECT_TRUE(Host::Application::IsQuitRequested());
}

}  // namespace
