// What the player sees: screenshots of the play scenes rendered headless at 720 x 1280, checked where
// the pixels are the evidence. With TAVREL_SHOT_DIR set, the pictures are also written there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/game_session.h"
#include "game/view.h"
#include "host/render/render_system.h"
#include "host/render/texture.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/toggle.h"

namespace {

using TestSupport::GameSession;

void Keep(const Host::RenderSystem& render, const char* name) {
    if (const char* dir = std::getenv("TAVREL_SHOT_DIR"))
        render.SavePng(std::string(dir) + "/" + name + ".png");
}

// The share of pixels inside the object's screen rectangle for which `test` holds.
template <class Test>
float Share(const Host::Texture& frame, const char* object, Test test) {
    const Host::Rect r =
        static_cast<Host::RectTransform*>(Host::GameObject::Find(object)->GetTransform())->ScreenRect();
    int hits = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++all)
            if (test(frame.GetPixel(x, y))) ++hits;
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
}

bool Reddish(Host::Color c) {
    return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f;
}

TEST(GameScreen, LifeMarkersFillInTheOrderLivesAreLost) {
    GameSession game(Tavrel::Scenes::kClassic);
    auto& render = game.Engine().GetOrAddSystem<Host::RenderSystem>();
    std::vector<std::vector<bool>> seen;
    for (int lost = 0; lost <= 2; ++lost) {
        game.Step(1);
        auto frame = render.CaptureFrame();
        ASSERT_NE(frame, nullptr);
        std::vector<bool> filled;
        for (const char* marker : {"Life0", "Life1", "Life2"})
            filled.push_back(Share(*frame, marker, Reddish) > 0.05f);
        seen.push_back(filled);
        GameSession::ThrowWood({0, -0.95f, 0}, -1.0f);
        game.Step(10);
    }
    Keep(render, "lives");
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{
                        {false, false, false}, {true, false, false}, {true, true, false}}));
}

TEST(GameScreen, TheScoreLabelIsDrawnAndTheEndPanelShows) {
    GameSession game(nullptr, 3);
    Tavrel::SetAutoPlay(true);
    game.Load(Tavrel::Scenes::kClassic);
    auto& render = game.Engine().GetOrAddSystem<Host::RenderSystem>();
    game.StepUntil([] { return GameSession::Model()->Score() >= 12; }, 60 * 60);
    game.Step(1);
    auto frame = render.CaptureFrame();
    Keep(render, "play");
    // The score is cream text with a dark outline over the background.
    const auto cream = [](Host::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f; };
    EXPECT_GT(Share(*frame, "Score", cream), 0.02f);

    Tavrel::Controller::InvokeGameEndEvent();
    game.Step(60);  // half a second, then the panel's opening sequence
    Tavrel::SetAutoPlay(false);
    frame = render.CaptureFrame();
    Keep(render, "end");
    ASSERT_TRUE(Host::GameObject::Find("EndPanel")->ActiveInHierarchy());
    // The board covers the middle of the screen, and its score line is drawn on it.
    EXPECT_GT(Share(*frame, "EndScore", cream), 0.02f);
    const Host::Color board = frame->GetPixel(130, 800);
    EXPECT_GT(board.r, board.b + 0.2f);  // light wood
}

}  // namespace

namespace {

TEST(GameScreen, TheMenuShowsBothModesAndTheArcadeItsClockAndCountdown) {
    GameSession game(Tavrel::Scenes::kMenu);
    auto& render = game.Engine().GetOrAddSystem<Host::RenderSystem>();
    game.Step(2);
    auto frame = render.CaptureFrame();
    Keep(render, "menu");
    const auto green = [](Host::Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; };
    const auto orange = [](Host::Color c) { return c.r > 0.8f && c.g > 0.35f && c.b < 0.3f; };
    EXPECT_GT(Share(*frame, "ClassicButton", green), 0.3f);
    EXPECT_GT(Share(*frame, "ArcadeButton", orange), 0.3f);
    // Music and effects start switched on, and their switches say so.
    EXPECT_TRUE(Host::GameObject::Find("MusicToggle")->GetComponent<Host::Toggle>()->IsOn());
    EXPECT_TRUE(Host::GameObject::Find("EffectToggle")->GetComponent<Host::Toggle>()->IsOn());

    game.Load(Tavrel::Scenes::kArcade);
    game.Step(30);
    frame = render.CaptureFrame();
    Keep(render, "arcade_countdown");
    const auto gold = [](Host::Color c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.45f; };
    EXPECT_GT(Share(*frame, "CountDown", gold), 0.02f);
    const auto cream = [](Host::Color c) { return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f; };
    EXPECT_GT(Share(*frame, "Timer", cream), 0.02f);
}

}  // namespace
