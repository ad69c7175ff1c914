// Items in flight: the arc, the hit and its slow-down, one hit per flight, the fall and its report.

#include <gtest/gtest.h>

#include "game/game_item.h"
#include "game/game_session.h"
#include "game/view.h"

namespace {

namespace R = OrvaneEngine::ResourceManagement::R;
using TestSupport::GameSession;

// The throw is upward at 2.75 with gravity 2, a value the expected apex time of 1.375 s implies (v
// / g).
TEST(GameItem, AnUnhitItemRisesToItsApexAndGoesBackToThePoolAtMinusOne) {
    GameSession game(Tavrel::Scenes::kClassic);
    Tavrel::GameItem* wood = GameSession::Throw(R::gameobject::WoodA(), {0, 0, 0}, 2.75f, 0.5f);
    float top = 0;
    int topFrame = 0;
    int frames = 0;
    // The 600-frame limit keeps an item that never returns to the pool from hanging the test; the
    // ActiveSelf check after the loop then fails instead.
    while (wood->GetGameObject()->ActiveSelf() && frames < 600) {
        game.Step(1);
        ++frames;
        if (wood->GetTransform()->Position().y > top) {
            top = wood->GetTransform()->Position().y;
            topFrame = frames;
        }
    }
    // The apex lies v * v / (2 * g) above the launch point: 7.5625 / 4, about 1.89. The tolerance
    // covers the height being sampled once a frame.
    EXPECT_NEAR(top, 2.75f * 2.75f / (2 * Tavrel::GameItem::GRAVITY), 0.03f);
    EXPECT_NEAR(topFrame / 60.0f, 1.375f, 0.03f);
    EXPECT_FALSE(wood->GetGameObject()->ActiveSelf());  // pooled once it reached -1
    // Solves -1 = v * t - t * t for t, the arc with gravity 2: (2.75 + 3.4) / 2 is about 3.08 s,
    // or some 185 frames.
    EXPECT_NEAR(frames / 60.0f, (2.75f + std::sqrt(2.75f * 2.75f + 4 * 1.0f)) / 2, 0.05f);
}

TEST(GameItem, AHitSlowsAnItemDownOnlyOnceItNoLongerRisesFast) {
    struct Case {
        float velocity;
        float velocityAfter;
        float speedAfter;
    };
    // A fast rise of 2.0 is left alone. At 0.5 the velocity stays and the speed halves from 1.0 to
    // 0.5. A falling item at -0.7 is also lifted to 0.5, so a hit turns it upward again.
    for (const Case c : {Case{2.0f, 2.0f, 1.0f}, Case{0.5f, 0.5f, 0.5f}, Case{-0.7f, 0.5f, 0.5f}}) {
        GameSession game(Tavrel::Scenes::kClassic);
        Tavrel::GameItem* wood = GameSession::Throw(R::gameobject::WoodA(), {0, 1, 0}, c.velocity, 1.0f);
        wood->DOHitAction();
        // No frame is stepped between the hit and these checks, so gravity has not yet changed the
        // velocity and exact values can be expected.
        EXPECT_FLOAT_EQ(wood->VerticalVelocity(), c.velocityAfter) << c.velocity;
        EXPECT_FLOAT_EQ(wood->Speed(), c.speedAfter) << c.velocity;
    }
}

TEST(GameItem, ASecondHitInOneFlightDoesNothing) {
    GameSession game(Tavrel::Scenes::kClassic);
    Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0});
    wood->DOHitAction();
    wood->DOHitAction();
    game.Step(1);
    EXPECT_EQ(GameSession::Model()->Score(), 1);
    EXPECT_EQ(game.PlayCount("slice"), 1);
    // The picture is hidden, the cut halves and the hit effect shown.
    EXPECT_FALSE(wood->spriteRenderer->Enabled());
    EXPECT_TRUE(wood->particle->ActiveSelf());
    // The cast is unchecked: it relies on ThrowWood giving a Wood.
    EXPECT_TRUE(static_cast<Tavrel::Wood*>(wood)->slicedWood->ActiveSelf());
}

TEST(GameItem, OnlyAnUntouchedWoodReportsItsFall) {
    struct Case {
        const char* what;
        bool touched;
        int lifeAfter;
        int falldownSounds;
    };
    for (const Case c : {Case{"WoodA", false, 2, 1}, Case{"WoodA", true, 3, 0}, Case{"Bomb", false, 3, 0}}) {
        GameSession game(Tavrel::Scenes::kClassic);
        Host::GameObject* prefab =
            std::string(c.what) == "Bomb" ? R::gameobject::Bomb() : R::gameobject::WoodA();
        // Starts 0.05 above the height of -1 where items leave play, already moving down, so an
        // untouched item is out well within the ten frames below.
        Tavrel::GameItem* item = GameSession::Throw(prefab, {0, -0.95f, 0}, -1.0f);
        if (c.touched) static_cast<Tavrel::Wood*>(item)->DOHitAction();
        game.Step(10);
        EXPECT_EQ(GameSession::Model()->Life(), c.lifeAfter) << c.what << c.touched;
        EXPECT_EQ(game.PlayCount("falldown"), c.falldownSounds) << c.what << c.touched;
    }
}

TEST(GameItem, ARelaunchedItemCarriesNothingOverFromItsLastFlight) {
    GameSession game(Tavrel::Scenes::kClassic);
    Tavrel::GameItem* wood = GameSession::ThrowWood({0, 1, 0});
    wood->DOHitAction();
    // Launched again in mid-flight, without going through the pool, so the clean state checked
    // below has to come from Launch itself. The last argument becomes the x position, and the
    // height returns from 1 to 0.
    wood->Launch(2, 0.3f, -0.3f);
    EXPECT_FALSE(wood->IsTouched());
    EXPECT_TRUE(wood->spriteRenderer->Enabled());
    EXPECT_FALSE(wood->particle->ActiveSelf());
    EXPECT_FALSE(static_cast<Tavrel::Wood*>(wood)->slicedWood->ActiveSelf());
    EXPECT_EQ(wood->GetTransform()->Position(), Host::Vector3(-0.3f, 0, 0));
}

TEST(GoldenWood, PopsUpItsBonusInItsColour) {
    GameSession game(Tavrel::Scenes::kClassic);
    auto* golden = static_cast<Tavrel::Wood*>(GameSession::Throw(R::gameobject::GoldenWood(), {0, 1, 0}));
    golden->DOHitAction();
    // No frame passes after the hit, so score and message must both be in place when DOHitAction
    // returns. Comparing with the item's own point value keeps the test valid if that value is
    // changed.
    EXPECT_EQ(GameSession::Model()->Score(), golden->point);
    EXPECT_EQ(Tavrel::View::LastNotificationMessage(), "GOLDEN WOOD\n+" + std::to_string(golden->point));
    EXPECT_EQ(Tavrel::ItemTypes::Wood, golden->ItemType());
}

}  // namespace
