// A notification on screen, half way through its entry: the headless renderer's frame, pixels checked.
// Set ORVANE_SCREENSHOT_DIR to keep the frame as "notification_half_entry.png" there.

#include "animation/quick_notification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "host/render/font.h"
#include "host/render/texture.h"
#include "notification_scene.h"

using namespace OrvaneEngine::Interpolations;
using NotificationTest::NotificationScene;

namespace {

bool Near(Host::Color a, Host::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    void Add(int x, int y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
        ++count;
    }
    [[nodiscard]] int Width() const { return maxX - minX + 1; }
};

TEST(QuickNotificationScreen, HalfWayThroughItsEntryTheLabelIsDrawnAtHalfSizeOverItsWorldPoint) {
    NotificationScene scene(NotificationScene::Render::Yes);
    const Host::Color gold = OrvaneEngine::Orvane::HexToColor("E7A900");
    QuickNotification* n =
        QuickNotificationManager::CreateScalableNotication("Notification", scene.options, 1.0f);
    ASSERT_NE(n, nullptr);
    n->SetTextColor(gold);
    // 2 units right of the camera's centre: 144 pixels right of the screen centre.
    n->ShowNotification("+25", {2.0f, 0.0f, 0.0f});
    scene.Frames(15);  // 0.25 s of a 0.5 s entry
    const float scale = n->GetGameObject()->GetTransform()->LocalScale().x;
    ASSERT_NEAR(scale, 0.5f, 0.04f);
    auto frame = scene.renderSystem->CaptureFrame();
    ASSERT_NE(frame, nullptr);
    if (const char* dir = std::getenv("ORVANE_SCREENSHOT_DIR"))
        frame->SavePng(std::string(dir) + "/notification_half_entry.png");

    const Host::Color outline = n->OutlineColor();
    const Host::Color background = scene.camera->BackgroundColor();
    Box text, edge;
    for (int y = 0; y < frame->Height(); ++y) {
        for (int x = 0; x < frame->Width(); ++x) {
            const Host::Color c = frame->GetPixel(x, y);
            if (Near(c, gold, 0.06f))
                text.Add(x, y);
            else if (Near(c, outline, 0.06f))
                edge.Add(x, y);
        }
    }
    EXPECT_TRUE(Near(frame->GetPixel(5, 5), background, 0.01f));
    ASSERT_GT(text.count, 50);
    ASSERT_GT(edge.count, 20);  // the dark contour around the glyphs
    // Centred on the world point.
    EXPECT_NEAR(0.5f * (text.minX + text.maxX), 640.0f + 144.0f, 4.0f);
    EXPECT_NEAR(0.5f * (text.minY + text.maxY), 360.0f, 6.0f);
    // Half the width of the label drawn at full size.
    const float fullWidth = n->Label()->Font()->MeasureText("+25", n->Label()->FontSize()).x;
    EXPECT_GT(text.Width(), 0.35f * fullWidth);
    EXPECT_LT(text.Width(), 0.65f * fullWidth);
    // The contour stays close around the glyphs.
    EXPECT_GE(edge.minX, text.minX - 4);
    EXPECT_LE(edge.maxX, text.maxX + 4);
}

}  // namespace
