/*
 * Checks the two components that draw ribbons: a line with points set by hand, and a trail that
 * collects points as its object moves. The point bookkeeping is tested with a bare engine stepped
 * at a fixed rate. The drawing is tested by rendering a frame and reading colours at world
 * positions turned into screen positions, just inside and just outside the ribbon.
 */
#include "host/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "host/render/line_renderer.h"
#include "render_scene_test.h"

using namespace Host;
using RenderTest::Blue;
using RenderTest::SameColor;

namespace {
constexpr float kDt = 1.0f / 60.0f;
class LineScene : public RenderTest::RenderScene {};
}  // namespace

TEST(TrailRenderer, AddsPointsAsTheObjectMovesAndForgetsOldOnes) {
    Engine engine;
    auto* go = GameObject::Create("Blade");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.1f);
    engine.Step(kDt);
    EXPECT_EQ(trail->PositionCount(), 1);
    // 0.05 is under the minimum distance of 0.1, so the next step adds no point.
    go->GetTransform()->SetPosition({0.05f, 0, 0});  // too short a move
    engine.Step(kDt);
    EXPECT_EQ(trail->PositionCount(), 1);
    for (int i = 1; i <= 5; ++i) {
        go->GetTransform()->SetPosition({0.2f * static_cast<float>(i), 0, 0});
        engine.Step(kDt);
    }
    // The first point plus one for each of the five moves of 0.2; the newest comes last, at x = 1.
    EXPECT_EQ(trail->PositionCount(), 6);
    EXPECT_EQ(trail->GetPosition(5), Vector3(1, 0, 0));
    // 40 frames are about 0.67 s, longer than the 0.5 s lifetime. While emitting, one point stays
    // with the resting object; with emitting off, that one goes too.
    engine.StepFrames(40, kDt);  // standing still past the lifetime
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->SetEmitting(false);
    engine.StepFrames(40, kDt);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(LineRenderer, BadIndicesAreReported) {
    Engine engine;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    LogCapture log;
    // Index 2 is out of range until SetPositionCount(3) makes room, so this write is reported and
    // the same write further down succeeds.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(-1), Vector3());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    line->SetPositionCount(3);
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 1));
}

TEST_F(LineScene, LineIsDrawnWithItsWidthAndBlendedColours) {
    Camera* camera = MakeCamera();
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetWidth(0.5f, 0.5f);
    line->SetColors(Color::Red(), Color::Green());
    auto frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({-3.98f, 0, 0})), Color::Red()));
    const Color middle = At(*frame, camera->WorldToScreenPoint({0, 0, 0}));
    EXPECT_NEAR(middle.r, 0.5f, 0.02f);
    EXPECT_NEAR(middle.g, 0.5f, 0.02f);
    // The half width is 0.25, so 0.2 off the axis is inside and 0.3 is outside. The colour varies
    // along the line but not across it.
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0.2f, 0})), middle));
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0.3f, 0})), Blue()));
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({4.1f, 0, 0})), Blue()));
}

TEST_F(LineScene, TrailIsDrawnBehindItsObject) {
    Camera* camera = MakeCamera();
    auto* go = GameObject::Create("Blade");
    auto* trail = go->AddComponent<TrailRenderer>();
    // Equal widths and colours at both ends keep the checks independent of how far along the trail
    // a point lies.
    trail->SetStartWidth(0.4f);
    trail->SetEndWidth(0.4f);
    trail->SetStartColor(Color::Red());
    trail->SetEndColor(Color::Red());
    for (int i = 0; i <= 10; ++i) {
        go->GetTransform()->SetPosition({-2 + 0.4f * static_cast<float>(i), 0, 0});
        // Each position gets its own frame because the trail gathers points as frames go by, not
        // when the position is set.
        Frame();
    }
    auto frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({-1, 0, 0})), Color::Red()));
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({-1, 0.5f, 0})), Blue()));
}
