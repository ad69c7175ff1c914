// The blade: it follows the slicing point, plays a swipe now and then, and a golden one pays extra.

#include <gtest/gtest.h>

#include "game/blade.h"
#include "game/game_session.h"
#include "game/view.h"

namespace {

namespace R = OrvaneEngine::ResourceManagement::R;
using TestSupport::GameSession;

TEST(Blade, CoversHalfTheWayEachFrameAndSwipesAtMostEveryTimeBetweenSwipes) {
    GameSession game;
    Host::GameObject* go = Host::GameObject::Instantiate(R::gameobject::OriginalBlade());
    auto* blade = go->GetComponent<Tavrel::Blade>();
    ASSERT_NE(blade, nullptr);
    ASSERT_FALSE(blade->swipeSounds.empty());
    game.Step(1);
    blade->MoveTo({1, 0, 0});
    EXPECT_NEAR(go->GetTransform()->Position().x, 0.5f, 1e-4f);
    size_t swipes = game.Played().size();
    EXPECT_EQ(swipes, 1u);
    // One second of slicing at 60 frames per second: a swipe at 0, then one each 0.4 s or so.
    for (int frame = 1; frame < 60; ++frame) {
        game.Step(1);
        blade->MoveTo({1, 0, 0});
    }
    EXPECT_EQ(game.Played().size(), 3u);
}

TEST(GoldenBlade, TriplesWhatAGoldenWoodScoresAndAddsNothingToPlainWood) {
    struct Case {
        const char* wood;
        int score;
    };
    GameSession game(Tavrel::Scenes::kArcade);  // the arcade scene slices with the golden blade
    auto* blade = dynamic_cast<Tavrel::GoldenBlade*>(GameSession::Controller()->GetBlade());
    ASSERT_NE(blade, nullptr);
    for (const Case c : {Case{"GoldenWood", 15}, Case{"WoodA", 16}}) {
        Host::GameObject* prefab =
            std::string(c.wood) == "GoldenWood" ? R::gameobject::GoldenWood() : R::gameobject::WoodA();
        Tavrel::GameItem* item = GameSession::Throw(prefab, {0, 1, 0});
        item->DOHitAction();
        blade->OnHitItem(item);
        EXPECT_EQ(GameSession::Model()->Score(), c.score) << c.wood;
    }
    EXPECT_EQ(Tavrel::View::LastNotificationMessage(), "Extra point 10");  // nothing from the plain wood
}

}  // namespace
