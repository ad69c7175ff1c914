// Screen fader: uncovers when it starts, covers on FadeIn, full and zero alpha at the right times, and a
// fade started over the other one.

#include "animation/screen_fader.h"

#include <gtest/gtest.h>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "notification_scene.h"

using namespace OrvaneEngine::Interpolations;
using NotificationTest::NotificationScene;

namespace {

// Puts an instance of the fader template under the scene's canvas and follows its cover image by
// alpha and active flag. Fades are linear and last 0.5 s, so half the time means half the alpha.
// The first frame begins the uncovering, so a test of FadeIn alone has to let that finish first.
class ScreenFading : public ::testing::Test {
protected:
    ScreenFading() {
        Host::GameObject* made =
            Host::GameObject::Instantiate(RegisterScreenFaderTemplate(), scene.canvas->GetTransform());
        screenFader = made->GetComponent<ScreenFader>();
        // Duration and ease are set before any frame is stepped, ahead of the uncovering that the
        // first frame begins.
        screenFader->duration = 0.5f;
        screenFader->ease = EaseTypes::Linear;
        cover = screenFader->fader.Get();
    }
    [[nodiscard]] float Alpha() const { return cover->Color().a; }
    [[nodiscard]] bool Shown() const { return cover->GetGameObject()->ActiveSelf(); }

    NotificationScene scene;
    ScreenFader* screenFader = nullptr;
    Host::Image* cover = nullptr;
};

TEST_F(ScreenFading, TheFaderUncoversTheScreenAsItStarts) {
    ASSERT_NE(cover, nullptr);
    EXPECT_NE(cover->GetGameObject(), screenFader->GetGameObject());  // the instance's own cover
    scene.Frames(1);
    EXPECT_TRUE(Shown());
    // One frame is 1/30 of the fade, so the alpha has dropped to about 0.97 at most.
    EXPECT_GT(Alpha(), 0.95f);
    EXPECT_FALSE(cover->FillClockwise());
    scene.Seconds(0.25f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    scene.Seconds(0.3f);
    // Once uncovered, the cover is switched off as well as transparent.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenFading, FadeInCoversTheScreenAndStays) {
    // Lets the 0.5 s start-up uncovering end, so that FadeIn starts from a hidden cover.
    scene.Seconds(1.0f);
    screenFader->FadeIn();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(cover->FillClockwise());
    scene.Frames(1);
    EXPECT_LT(Alpha(), 0.05f);
    scene.Seconds(0.25f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    scene.Seconds(0.3f);
    EXPECT_EQ(Alpha(), 1.0f);
    // Unlike uncovering, a finished cover stays active.
    scene.Seconds(1.0f);
    EXPECT_TRUE(Shown());
}

// Covering while the start-up uncovering still runs: the uncovering's end must not hide the cover.
TEST_F(ScreenFading, AFadeStartedOverTheOtherEndsItFirst) {
    // Leaves about 0.3 s of the uncovering, so its end would fall inside the next second and hide
    // the cover if it were still pending.
    scene.Seconds(0.2f);
    screenFader->FadeIn();
    scene.Seconds(1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST(ScreenFaderInput, AFaderWithoutACoverSaysSoAndDoesNothing) {
    NotificationScene scene;
    TestSupport::EditorSession editor;
    Host::LogCapture capture;
    auto* bare = Host::GameObject::Create("Fader")->AddComponent<ScreenFader>();
    // Called before the first frame, so the explicit fade and then the start-up both meet the
    // missing cover.
    bare->FadeIn();
    scene.Frames(2);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "ScreenFader: no cover image is set"));
}

}  // namespace
