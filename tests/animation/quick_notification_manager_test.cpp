// Quick notifications: creation from a template, entry at a world position, the close delay and the
// single return to the pool (also under ClearAll), mapping to the canvas, and bad input.

#include "animation/quick_notification_manager.h"

#include <gtest/gtest.h>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/platform/resources.h"
#include "notification_scene.h"

using namespace OrvaneEngine::Interpolations;
using Host::Vector3;
using NotificationTest::NotificationScene;

namespace {

// Steps a headless scene at 60 frames per second and reads scale, alpha, position and the pool's
// available stack to tell where a notification is in its life. Creation hangs an instance under
// the canvas with an unstarted entry tween, ShowNotification starts that tween, and the close
// delay then leads to the return to the pool. The scene's options give 0.5 s of entry and 1 s of
// delay, so a shown notification goes back about 1.5 s later, and the stepped times fall on either
// side of such marks. The last two tests use a bare engine, because they look at the template
// itself.
class QuickNotifications : public ::testing::Test {
protected:
    // Passes scene.options as they stand at the call, so a test that needs other options must set
    // them first. With the default factor of 1.5, a finished entry cannot be mistaken for an
    // untouched scale of one.
    QuickNotification* Scalable(float scaleFactor = 1.5f) {
        return QuickNotificationManager::CreateScalableNotication("Notification", scene.options, scaleFactor);
    }
    // gtest builds a new fixture object for each test, so the engine, manager and pool contents
    // start afresh.
    NotificationScene scene;
};

TEST_F(QuickNotifications, AScalableNotificationGrowsAtItsWorldPointThenGoesBackToItsPoolOnce) {
    QuickNotification* n = Scalable(1.5f);
    ASSERT_NE(n, nullptr);
    Host::GameObject* go = n->GetGameObject();
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(go->GetTransform()->Parent(), scene.canvas->GetTransform());
    // Creation leaves the instance active but invisible at zero scale; the tween exists and waits
    // for ShowNotification.
    EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3::Zero());
    ASSERT_NE(n->Interpolation(), nullptr);
    EXPECT_FALSE(n->Interpolation()->IsStarted());

    n->ShowNotification("+10", {2.0f, 1.0f, 0.0f});
    EXPECT_EQ(n->Label()->GetText(), "+10");
    // 72 pixels per unit about the screen centre.
    const Vector3 placed = n->GetRectTransform()->AnchoredPosition3D();
    // The camera shows 2 x 5 units over 720 pixels, hence 72 per unit: (2, 1) lands at (144, 72).
    EXPECT_NEAR(placed.x, 144.0f, 1e-3f);
    EXPECT_NEAR(placed.y, 72.0f, 1e-3f);

    // 15 frames are half of the 30-frame entry, so the scale is half of 1.5. One frame adds 1.5 /
    // 30 = 0.05, which is the tolerance.
    scene.Seconds(0.25f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 0.75f, 0.05f);
    // 18 more frames bring the clock to 0.55 s, past the entry. The exact comparison requires the
    // tween to finish on its end value and not merely near it.
    scene.Seconds(0.3f);
    EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    scene.Seconds(0.9f);  // 1.45 s: still inside the close delay
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 0);
    // The clock goes from 1.45 s to 1.55 s, across the 1.5 s mark where the return is due.
    scene.Seconds(0.1f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 1);
    // A second return would put the same object on the stack twice, and the count would read 2.
    scene.Seconds(3.0f);
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 1);
}

// The fadable kind keeps a scale of one throughout and animates the canvas group's alpha from 0 to
// 1 instead, on the same timetable as the scalable kind.
TEST_F(QuickNotifications, AFadableNotificationFadesInThenGoesBackToItsPoolOnce) {
    QuickNotification* n = QuickNotificationManager::CreateFadableNotification("Notification", scene.options);
    ASSERT_NE(n, nullptr);
    Host::GameObject* go = n->GetGameObject();
    EXPECT_EQ(go->GetTransform()->Parent(), scene.canvas->GetTransform());
    EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_EQ(n->GetCanvasGroup()->Alpha(), 0.0f);
    n->ShowNotification("Bonus", {-1.0f, 0.0f, 0.0f});
    scene.Seconds(0.25f);
    EXPECT_NEAR(n->GetCanvasGroup()->Alpha(), 0.5f, 0.05f);
    scene.Seconds(0.3f);
    EXPECT_EQ(n->GetCanvasGroup()->Alpha(), 1.0f);
    scene.Seconds(1.0f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 1);
}

// Neither the entry nor the close delay runs before ShowNotification. Three seconds is twice the
// life of a shown notification, so a delay counted from creation would already have taken it away.
TEST_F(QuickNotifications, ANotificationNeverShownWaitsAtZeroScale) {
    QuickNotification* n = Scalable();
    scene.Seconds(3.0f);
    EXPECT_FALSE(n->Interpolation()->IsStarted());
    EXPECT_TRUE(n->GetGameObject()->ActiveSelf());
    EXPECT_EQ(n->GetGameObject()->GetTransform()->LocalScale(), Vector3::Zero());
}

// The options object is changed between creation and show. At 1.6 s the notification has closed by
// its original 1 s delay; had the show read the new 10 s, it would still be active.
TEST_F(QuickNotifications, TheCloseDelayIsTheOneTheOptionsHeldAtCreation) {
    QuickNotification* n = Scalable();
    scene.options.SetCloseDelay(10.0f);
    n->ShowNotification("x", Vector3::Zero());
    scene.Seconds(1.6f);
    EXPECT_FALSE(n->GetGameObject()->ActiveSelf());
}

TEST_F(QuickNotifications, EntryOptionsApplyToTheEntryTween) {
    InterpolationOptions entry;
    entry.SetDelay(0.5f).SetEase(EaseTypes::QuadIn);
    // Must come before Scalable: the ease is already on the tween when creation returns, as the
    // next check shows.
    scene.options.SetInterpolationOptions(entry);
    QuickNotification* n = Scalable(1.0f);
    EXPECT_EQ(n->Interpolation()->EaseType(), EaseTypes::QuadIn);
    n->ShowNotification("x", Vector3::Zero());
    // Still inside the 0.5 s delay, during which the scale stays at its start value.
    scene.Seconds(0.4f);
    EXPECT_EQ(n->GetGameObject()->GetTransform()->LocalScale(), Vector3::Zero());
    scene.Seconds(0.35f);  // half way through the entry: a quad-in scale of 1/4
    EXPECT_NEAR(n->GetGameObject()->GetTransform()->LocalScale().x, 0.25f, 0.06f);
}

// A close delay still pending when ClearAll takes the instance back must not return it a second time
// later, least of all once the instance has been handed out again for another notification.
TEST_F(QuickNotifications, ClearAllCancelsAPendingReturn) {
    QuickNotification* first = Scalable();
    first->ShowNotification("first", Vector3::Zero());
    // 0.7 s lies after the 0.5 s entry and before the first return, due at 1.5 s.
    scene.Seconds(0.7f);  // entry over, close delay running
    QuickNotificationManager::ClearAll();
    Host::GameObject* go = first->GetGameObject();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 1);

    QuickNotification* second = Scalable();
    ASSERT_EQ(second, first);  // the top of the stack again
    second->ShowNotification("second", Vector3::Zero());
    // The clock now reads 1.7 s, past the first return at 1.5 s but short of the second one, due
    // at 0.7 + 1.5 = 2.2 s. An active object here can only mean that the first return was
    // cancelled.
    scene.Seconds(1.0f);  // past the first close delay: the stale return would strike now
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 0);
    // At 2.7 s the second notification's own return has happened, so cancelling the first did not
    // disturb it.
    scene.Seconds(1.0f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(NotificationScene::TimesAvailable(go), 1);
}

// An entry cut short by ClearAll does not resume when the instance is shown again.
TEST_F(QuickNotifications, ClearAllEndsAnEntryInFlight) {
    // The factor of 3 differs from the second show's 1, so a leftover of the first entry would
    // show in the final scale.
    QuickNotification* first = Scalable(3.0f);
    first->ShowNotification("first", Vector3::Zero());
    scene.Seconds(0.2f);
    QuickNotificationManager::ClearAll();
    EXPECT_TRUE(first->Interpolation()->IsTerminated());

    QuickNotification* second = Scalable(1.0f);
    ASSERT_EQ(second, first);
    second->ShowNotification("second", Vector3::Zero());
    // Past the 0.5 s entry of the second show; its return follows at 1.5 s, within the next step.
    scene.Seconds(0.6f);
    EXPECT_EQ(second->GetGameObject()->GetTransform()->LocalScale(), Vector3::One());
    scene.Seconds(1.0f);
    EXPECT_EQ(NotificationScene::TimesAvailable(second->GetGameObject()), 1);
}

TEST_F(QuickNotifications, ClearAllWithoutTemplatesDoesNothing) {
    scene.manager->templates.clear();
    QuickNotificationManager::ClearAll();
    // There is no state to compare: getting here without a crash is the result.
    SUCCEED();
}

// Each colour is read twice, from the component that draws it and through the notification's
// getter, so a setter and getter that agreed with each other but missed the component would fail.
TEST_F(QuickNotifications, ColoursForwardToTheLabelAndItsOutline) {
    QuickNotification* n = Scalable();
    const Host::Color gold = OrvaneEngine::Orvane::HexToColor("E7A900FF");
    n->SetTextColor(gold);
    n->SetOutlineColor(Host::Color::Black());
    EXPECT_EQ(n->Label()->Color(), gold);
    EXPECT_EQ(n->TextColor(), gold);
    EXPECT_EQ(n->GetOutline()->EffectColor(), Host::Color::Black());
    EXPECT_EQ(n->OutlineColor(), Host::Color::Black());
}

TEST_F(QuickNotifications, CanvasPointsIgnoreDepthAndCentreOnTheCanvas) {
    struct Case {
        Vector3 world;
        Vector3 canvas;
    };
    // The last row is the top right corner of the 1280 x 720 canvas: 640 / 72 = 8.8889 units
    // across and 360 / 72 = 5 up. The rounded 8.8889 is why x and y are compared with a tolerance.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          // the screen centre is the canvas centre
        {{0, 0, 25}, {0, 0, 0}},         // depth ignored
        {{-1, 0.5f, -3}, {-72, 36, 0}},  // 72 pixels per unit
        {{8.8889f, 5, 0}, {640, 360, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 p = QuickNotificationManager::ToCanvasPoint(c.world);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(p.y, c.canvas.y, 0.01f);
        // The depth is exactly zero, even for world points at 25 or -3.
        EXPECT_EQ(p.z, 0.0f);
    }
}

// The first name is one letter short of the registered one and the second is empty. Both give
// null, and the message quotes the name that was asked for.
TEST_F(QuickNotifications, AnUnknownTemplateNameMakesNothingAndSaysSo) {
    TestSupport::EditorSession editor;
    Host::LogCapture capture;
    EXPECT_EQ(QuickNotificationManager::CreateScalableNotication("Notificaton", scene.options, 1.0f),
              nullptr);
    EXPECT_EQ(QuickNotificationManager::CreateFadableNotification("", scene.options), nullptr);
    EXPECT_TRUE(
        capture.Contains(Host::LogLevel::Error, "no notification template is called \"Notificaton\""));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "no notification template is called \"\""));
}

// The entry tween of a notification shown once is back in its pool by now and may drive somebody
// else's property: a second show must not start it.
TEST_F(QuickNotifications, ASecondShowIsRefused) {
    TestSupport::EditorSession editor;
    Host::LogCapture capture;
    QuickNotification* n = Scalable(1.0f);
    n->ShowNotification("once", Vector3::Zero());
    // The 0.5 s entry is over but the close delay still runs, so the notification is on screen
    // while its tween is free for reuse.
    scene.Seconds(0.6f);
    float elsewhere = 0.0f;
    auto other = OrvaneEngine::Orvane::To<Vector3>(Vector3::Zero(), Vector3::One(), 1.0f,
                                                   [&elsewhere](Vector3 v) { elsewhere = v.x; });
    // The rest of the test depends on this: were it another tween, an unstarted one would say
    // nothing about the refused show.
    ASSERT_EQ(other.get(), n->Interpolation().get());  // the pool hands the same tween out again
    n->ShowNotification("twice", Vector3::Zero());
    EXPECT_FALSE(other->IsStarted());
    // The refusal comes before the text is set, so the label keeps what it showed.
    EXPECT_EQ(n->Label()->GetText(), "once");
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "a notification is shown once"));
}

// No frame is stepped: the missing components are reported while the component is being added.
TEST(QuickNotificationContent, ATemplateWithoutLayoutOrGroupIsReported) {
    Host::Engine engine;
    Host::LogCapture capture;
    Host::GameObject* broken = Host::GameObject::Create("Broken");
    broken->AddComponent<QuickNotification>();
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error,
                                 "The Gameobject must have a RectTransform and CanvasGroup component"));
}

TEST(QuickNotificationContent, TheDefaultTemplateIsRegisteredOncePerEngine) {
    Host::Engine engine;
    Host::GameObject* look = RegisterNotificationTemplate();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Name(), "Notification");
    EXPECT_TRUE(look->IsTemplate());
    EXPECT_EQ(Host::Resources::LoadTemplate("Notification"), look);
    // A repeated call hands back the registered object, so callers need not check whether the
    // template is there.
    EXPECT_EQ(RegisterNotificationTemplate(), look);
    auto* n = look->GetComponent<QuickNotification>();
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n->Label(), nullptr);
    EXPECT_NE(n->GetOutline(), nullptr);
    EXPECT_NE(n->GetCanvasGroup(), nullptr);
}

}  // namespace
