// The play controller on the paths a run seldom takes: odd content, a damaged preference file, two
// bombs in one stroke, the demonstration next to a bomb.

#include <gtest/gtest.h>

#include <fstream>

#include "game/game_item.h"
#include "game/game_session.h"
#include "game/item_physics.h"
#include "game/model.h"
#include "game/r2.h"
#include "game/tavrel_game.h"
#include "game/templates.h"
#include "persistence/vp.h"

namespace {

namespace R = OrvaneEngine::ResourceManagement::R;
using OrvaneEngine::Serialization::VP;
using TestSupport::GameSession;

// Counts log entries that contain the text. An entry that repeats it still counts once.
int Count(const Host::LogCapture& log, std::string_view fragment) {
    int n = 0;
    for (const Host::LogEntry& entry : log.Entries()) n += entry.message.find(fragment) != std::string::npos;
    return n;
}

TEST(Controller, AColliderOnTheItemLayerWithoutAGameItemIsSkipped) {
    GameSession game(Tavrel::Scenes::kClassic);
    // Stops game time so that the wood stays beside the stray object while the stroke crosses
    // both.
    Host::Time::SetTimeScale(0);
    Host::GameObject* stray = Host::GameObject::Create("Stray");
    // The layer and the collider let the stroke meet this object, but it carries no GameItem for
    // the controller to work on.
    stray->SetLayer(Tavrel::detail::kGameItemLayer);
    Tavrel::detail::AddCircleCollider(stray, 0.3f);
    stray->GetTransform()->SetPosition({0, 1, 0});
    Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0});
    game.SwipeAcross(wood);
    EXPECT_TRUE(wood->IsTouched());
    // One point is for the wood alone: the stray neither scores nor ends the stroke early.
    EXPECT_EQ(GameSession::Model()->Score(), 1);
}

TEST(Controller, ATemplateWithoutAGameItemIsNotThrownAndToldOnce) {
    GameSession game(Tavrel::Scenes::kClassic);
    Host::GameObject* plain = Host::GameObject::CreateTemplate("PlainTemplate");
    GameSession::Controller()->prefabs = {Host::Ref<Host::GameObject>(plain)};
    // 480 frames are eight seconds at 60 a second, time for repeated throws, so a count of 1 below
    // shows that the message is not repeated.
    game.Step(60 * 8);
    EXPECT_EQ(Tavrel::CurrentRun().itemsLaunched, 0);
    EXPECT_EQ(Count(game.Log(), "\"PlainTemplate\" has no GameItem"), 1);
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());
}

TEST(Controller, AnEmptyTemplateListThrowsNothingAndIsToldOnce) {
    GameSession game(Tavrel::Scenes::kClassic);
    GameSession::Controller()->prefabs.clear();
    game.Step(60 * 8);
    EXPECT_EQ(Tavrel::CurrentRun().itemsLaunched, 0);
    EXPECT_EQ(Count(game.Log(), "no item templates"), 1);
    // Having nothing to throw must not end the run.
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());
}

TEST(Controller, ADamagedPreferenceFileStartsTheBestAtZeroAndTheRunSavesAFreshFile) {
    GameSession game;
    {
        std::ofstream file(game.Folder().Path() + "/visualprefs.vp", std::ios::binary);
        file << "this is not a preference file";
    }
    // Drops what the session has already loaded, so that loading the scene has to read the damaged
    // file. The file must be written before this.
    VP::Unload();
    game.Load(Tavrel::Scenes::kClassic);
    EXPECT_EQ(GameSession::Model()->BestScore(), 0);
    EXPECT_TRUE(game.Log().Contains("visualprefs.vp"));
    Tavrel::Controller::AddScore(9);
    Tavrel::Controller::InvokeGameEndEvent();
    game.Step(40);
    // Forgets the values in memory, so the 9 below can only come from the newly saved file.
    VP::Unload();
    EXPECT_EQ(OrvaneEngine::Serialization::R2::integers::ClassicModeBest.Value(), 9);
}

TEST(Controller, TwoBombsInOneStrokeEndTheRunOnce) {
    GameSession game(Tavrel::Scenes::kClassic);
    int ends = 0;
    // The callback list is static and the listener refers to a local counter, so it has to be
    // removed before the test returns.
    const Host::ListenerId id = Tavrel::Controller::onGameEndCallback.Add([&ends] { ++ends; });
    Host::Time::SetTimeScale(0);
    GameSession::Throw(R::gameobject::Bomb(), {0, 1, 0});
    // Set 0.02 beside the first bomb, so that one stroke cuts both. Two sliced bombs are counted,
    // yet the end and its gong must come once.
    Tavrel::GameItem* second = GameSession::Throw(R::gameobject::Bomb(), {0.02f, 1, 0});
    game.SwipeAcross(second);
    EXPECT_EQ(Tavrel::CurrentRun().bombsSliced, 2);
    game.Step(60);
    Tavrel::Controller::onGameEndCallback.Remove(id);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(game.PlayCount("MetalGongSound"), 1);
}

TEST(Controller, TheDemonstrationNeverSlicesAWoodOverABomb) {
    GameSession game(nullptr);
    // Turned on before the scene loads and off right after, so the setting does not carry over
    // into later tests. The session starts without a scene to make room for this order.
    Tavrel::SetAutoPlay(true);
    game.Load(Tavrel::Scenes::kClassic);
    Tavrel::SetAutoPlay(false);
    Host::Time::SetTimeScale(0);
    Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0}, -0.1f);
    GameSession::Throw(R::gameobject::Bomb(), {0, 1, 0}, -0.1f);
    // Time runs again only once the wood and the bomb are both in place, so the demonstration
    // never sees the wood alone.
    Host::Time::SetTimeScale(1);
    game.Step(30);
    EXPECT_FALSE(wood->IsTouched());
    // Still playing after half a second, so the bomb was not cut either.
    EXPECT_TRUE(GameSession::Controller()->IsPlaying());
}

}  // namespace
