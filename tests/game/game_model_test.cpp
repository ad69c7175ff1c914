// The rules of the two game models: difficulty, lives, best scores, the arcade countdown and clock.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/game_session.h"
#include "game/model.h"
#include "game/r2.h"
#include "persistence/vp.h"

namespace {

using OrvaneEngine::Serialization::VP;
using TestSupport::GameSession;

// Notes what the model looks like each time it notifies.
struct Recorder : OrvaneEngine::DesignPatterns::Observer {
    // A copy of the model's state at one notification. It has to be a copy because the model moves
    // on afterwards: a lost life, for one, is taken off only after the notice.
    struct Seen {
        int life;
        bool lost, won;
    };
    std::vector<Seen> seen;
    void OnChanged(Host::Object* obj) override {
        // The result is used without a null check, so a Recorder may be attached to game models
        // only.
        auto* model = dynamic_cast<Tavrel::IGameModel*>(obj);
        seen.push_back({model->Life(), model->HasLoseLife(), model->HasWonLife()});
        // The flags are cleared after they are copied, so that each entry shows its own event and
        // not one left over from an earlier notice.
        model->SetHasLoseLife(false);
        model->SetHasWonLife(false);
    }
};

// Members are built in the order written: the session must come first, because the model's object
// is created inside it.
template <class M>
struct ModelFixture {
    GameSession game;
    M* model = Host::GameObject::Create("Model")->AddComponent<M>();
    Recorder recorder;
    ModelFixture() {
        // Attached before OnStart, so a notice sent while starting would be recorded too. The
        // tests that count entries therefore also rely on OnStart sending none.
        model->AddObserver(&recorder);
        model->OnStart();
    }
};

TEST(Model, DifficultyFollowsTheScore) {
    struct Case {
        int score;
        int maxItems;  // 0: drawn afresh from 4..9
        int maxBombs;
        float bombProbability;
    };
    // The scores sit on both sides of each step, such as 49 and 50 or 299 and 300. Score 5 is a
    // step of its own: the bomb probability is already 0.01, but items stay at 1 and bombs at 0
    // until 6.
    const Case cases[] = {{0, 1, 0, 0.0f},   {4, 1, 0, 0.0f},   {5, 1, 0, 0.01f},  {6, 3, 1, 0.01f},
                          {49, 3, 1, 0.01f}, {50, 5, 2, 0.1f},  {99, 5, 2, 0.1f},  {100, 5, 3, 0.3f},
                          {149, 5, 3, 0.3f}, {150, 7, 4, 0.3f}, {299, 7, 4, 0.3f}, {300, 0, 4, 0.3f}};
    ModelFixture<Tavrel::ClassicModeModel> f;
    for (const Case& c : cases) {
        f.model->SetScore(c.score);
        EXPECT_EQ(f.model->MaxBombToLaunch(), c.maxBombs) << c.score;
        EXPECT_FLOAT_EQ(f.model->BombProbability(), c.bombProbability) << c.score;
        if (c.maxItems) {
            EXPECT_EQ(f.model->MaxItemToLaunch(), c.maxItems) << c.score;
        }
    }
    // The score is still 300 from the last case, where the count is random. If the six values are
    // equally likely, 200 draws miss a given one with a chance of (5/6)^200, below 1e-15.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(f.model->MaxItemToLaunch());
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6, 7, 8, 9}));
}

TEST(Model, ArcadeThrowsUpToNineItemsAndNoBombWhateverTheScore) {
    ModelFixture<Tavrel::ArcadeModeModel> f;
    // In classic mode these scores fall into different bands (1 item, 5 items, a random count), so
    // unchanging answers show that arcade ignores the score.
    for (int score : {0, 120, 500}) {
        f.model->SetScore(score);
        EXPECT_EQ(f.model->MaxItemToLaunch(), 10);
        EXPECT_EQ(f.model->MaxBombToLaunch(), 0);
        EXPECT_EQ(f.model->BombProbability(), 0.0f);
    }
    EXPECT_EQ(f.model->LaunchDelay(), 3.0f);
}

TEST(ClassicModeModel, LosingALifeNotifiesBeforeLifeDropsAndWinningOneAfterItRises) {
    ModelFixture<Tavrel::ClassicModeModel> f;
    f.model->LoseLife();
    ASSERT_EQ(f.recorder.seen.size(), 1u);
    // During the notice for a loss the observer still reads the old count, 3, and must take one
    // off itself to know what is left. For a win it reads the new count.
    EXPECT_EQ(f.recorder.seen[0].life, 3);
    EXPECT_TRUE(f.recorder.seen[0].lost);
    EXPECT_EQ(f.model->Life(), 2);
    f.model->WonLife();
    ASSERT_EQ(f.recorder.seen.size(), 2u);
    EXPECT_EQ(f.recorder.seen[1].life, 3);
    EXPECT_TRUE(f.recorder.seen[1].won);
}

TEST(ClassicModeModel, PointsBuyAtMostOneLifePerCheckAndNothingAtFullLives) {
    ModelFixture<Tavrel::ClassicModeModel> f;
    f.model->AddScore(100);
    EXPECT_FALSE(f.model->CheckGameState());
    EXPECT_EQ(f.model->Life(), 3);  // full: the counter is cleared, nothing is kept for later
    // Two lives are given up so that there is room for two: ending with 2 and not 3 shows that 250
    // points buy one life per check.
    f.model->LoseLife();
    f.model->LoseLife();
    f.model->AddScore(250);
    f.model->CheckGameState();
    EXPECT_EQ(f.model->Life(), 2);  // one life for 250 points
    f.model->AddScore(99);
    f.model->CheckGameState();
    EXPECT_EQ(f.model->Life(), 2);  // the counter restarted from 0, not from 150
    // 99 + 1 reaches exactly 100, so the threshold itself is enough.
    f.model->AddScore(1);
    f.model->CheckGameState();
    EXPECT_EQ(f.model->Life(), 3);
}

TEST(ClassicModeModel, FallingWoodCostsALifeFallingBombsDoNotAndNoLifeGoesBelowZero) {
    GameSession game(Tavrel::Scenes::kClassic);
    Tavrel::IGameModel* model = GameSession::Model();
    auto drop = [&](Host::GameObject* prefab) {
        // The item is passed to the model directly and no frame is stepped, so the thrown item
        // cannot also report its own fall and cost a second life.
        model->OnItemFalldown(GameSession::Throw(prefab, {0, 1, 0}));
        return model->Life();
    };
    namespace R = OrvaneEngine::ResourceManagement::R;
    EXPECT_EQ(drop(R::gameobject::GoldenWood()), 2);
    EXPECT_EQ(drop(R::gameobject::Bomb()), 2);
    EXPECT_EQ(drop(R::gameobject::WoodB()), 1);
    EXPECT_EQ(drop(R::gameobject::WoodC()), 0);
    // True means that the run is over, here because no life is left. The drop after it checks that
    // the count stays at 0.
    EXPECT_TRUE(model->CheckGameState());
    EXPECT_EQ(drop(R::gameobject::WoodD()), 0);
}

TEST(Model, TheBestIsWrittenWhenEqualledOrBeatenAndKeptOtherwise) {
    struct Case {
        bool classic;
        int stored;
        int score;
        int after;
    };
    for (const Case c : {Case{true, 10, 10, 10}, Case{true, 10, 4, 10}, Case{true, 10, 11, 11},
                         Case{false, 7, 7, 7}, Case{false, 7, 3, 7}, Case{false, 7, 30, 30}}) {
        GameSession game;
        const auto& pref = c.classic ? OrvaneEngine::Serialization::R2::integers::ClassicModeBest
                                     : OrvaneEngine::Serialization::R2::integers::ArcadeModeBest;
        // Must be stored before OnStart, which is where the model picks up its best score.
        pref.SetValue(c.stored);
        Host::GameObject* go = Host::GameObject::Create("Model");
        // The casts give both branches of the conditional one common type, which two unrelated
        // model pointers would not have.
        Tavrel::Model* model = c.classic
                                   ? static_cast<Tavrel::Model*>(go->AddComponent<Tavrel::ClassicModeModel>())
                                   : static_cast<Tavrel::Model*>(go->AddComponent<Tavrel::ArcadeModeModel>());
        model->OnStart();
        EXPECT_EQ(model->BestScore(), c.stored);
        VP::DeleteKey(OrvaneEngine::Serialization::PrefType::Integer,
                      pref.Key());  // an equal score must write the key again
        model->SetScore(c.score);
        model->OnGameEnd();
        // For a lower score the key stays deleted and there is no stored value to compare; the
        // model's own best is still checked below.
        if (c.score >= c.stored) {
            EXPECT_TRUE(VP::HasKey(OrvaneEngine::Serialization::PrefType::Integer, pref.Key())) << c.score;
            EXPECT_EQ(pref.Value(), c.after) << c.score;
        }
        EXPECT_EQ(model->BestScore(), c.after) << c.score;
        EXPECT_FALSE(model->IsStarted());
    }
}

TEST(ArcadeModeModel, TheCountdownHoldsTheClockAndTheTickStartsAtTenSeconds) {
    GameSession game;
    auto* model = Host::GameObject::Create("Model")->AddComponent<Tavrel::ArcadeModeModel>();
    // Set before OnStart, which takes the clock's starting value from it. Twelve seconds leave
    // only two of play before the tick begins.
    model->maxTime = 12;
    model->OnStart();
    EXPECT_EQ(model->LaunchCountDown(), 2);
    EXPECT_FALSE(model->IsStarted());
    // 179 frames are 2.98 s, just short of the three seconds in which the countdown shows 2, 1 and
    // 0. The clock must still read its full 12.
    for (int frame = 0; frame < 179; ++frame) {
        game.Step(1);
        model->CheckGameState();
    }
    EXPECT_EQ(model->LaunchCountDown(), 0);
    EXPECT_FALSE(model->IsStarted());
    EXPECT_FLOAT_EQ(model->RemaningTime(), 12);
    // Brings the total to 181 frames, just over three seconds. CheckGameState is not called here,
    // so the start must come from the frames themselves.
    game.Step(2);
    EXPECT_TRUE(model->IsStarted());
    // Two seconds of play bring the clock to 10; the tick sounds on the first frame at or below it.
    for (;;) {
        game.Step(1);
        model->CheckGameState();
        if (model->RemaningTime() <= 10) break;
        ASSERT_EQ(game.PlayCount("Time-tick"), 0) << model->RemaningTime();
    }
    EXPECT_EQ(game.PlayCount("Time-tick"), 1);
    while (!model->CheckGameState()) game.Step(1);
    EXPECT_LE(model->RemaningTime(), 0.0f);
    // One tick a second from ten seconds down gives ten; the range leaves room for one more at the
    // very end.
    EXPECT_GE(game.PlayCount("Time-tick"), 10);
    EXPECT_LE(game.PlayCount("Time-tick"), 11);
}

TEST(ArcadeModeModel, NoPlayingTimeEndsTheRunDuringTheCountdown) {
    GameSession game;
    auto* model = Host::GameObject::Create("Model")->AddComponent<Tavrel::ArcadeModeModel>();
    model->maxTime = 0;
    model->OnStart();
    // True before any frame has run: an empty clock ends the run even though play has not started.
    EXPECT_TRUE(model->CheckGameState());
    EXPECT_FALSE(model->IsStarted());
}

}  // namespace
