// Tabs: the first is open at start without playing, a press switches Close/Open, the open tab's own
// button plays nothing, and an empty tab list is refused.

#include "animation/tab_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "notification_scene.h"

using namespace OrvaneEngine::Interpolations;
using NotificationTest::NotificationScene;

namespace {

// Makes tabs from a button and a panel with an "Open" and a "Close" sequence, then presses buttons
// and checks which sequences play and which tab is current. The tab list is filled before the
// first frame, because the manager starts on that frame and refuses an empty list. A press is
// followed by one frame before the sequences are read.
class Tabs : public ::testing::Test {
protected:
    // The tab refers to objects that live in the engine, so returning it by value copies no button
    // or panel.
    TabManager::Tab MakeTab(const std::string& name) {
        TabManager::Tab tab;
        tab.button = Host::GameObject::Create(name + "Button")->AddComponent<Host::Button>();
        Host::GameObject* panel = Host::GameObject::Create(name + "Panel");
        auto* sequencer = panel->AddComponent<Sequencer>();
        for (const char* sequence : {"Open", "Close"})
            sequencer->AddSequence(sequence, 1.0f, false).AddAnimation(AnimationTypes::Scale);
        tab.sequencer = sequencer;
        return tab;
    }
    // The lookup result is used unchecked, so pass only the two names that MakeTab adds.
    static bool Playing(const TabManager::Tab& tab, const char* sequence) {
        return tab.sequencer->SequenceWithName(sequence)->IsPlaying();
    }

    NotificationScene scene;
};

TEST_F(Tabs, APressClosesTheOpenTabAndOpensThePressedOne) {
    auto* manager = Host::GameObject::Create("Menu")->AddComponent<TabManager>();
    manager->tabs = {MakeTab("Scores"), MakeTab("Settings"), MakeTab("About")};
    // The first panel is switched off beforehand, so finding it active later proves that the
    // manager opened it.
    manager->tabs[0].sequencer->GetGameObject()->SetActive(false);
    scene.Frames(1);
    // These references point into the manager's list and are compared by address with Current(),
    // so the list must not be refilled or resized from here on.
    TabManager::Tab& scores = manager->tabs[0];
    TabManager::Tab& settings = manager->tabs[1];
    EXPECT_EQ(manager->Current(), &scores);
    EXPECT_TRUE(scores.sequencer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(scores.Enable());
    EXPECT_FALSE(Playing(scores, "Open"));

    scores.button->Press();  // the open tab: nothing
    scene.Frames(1);
    EXPECT_FALSE(Playing(scores, "Close"));
    EXPECT_FALSE(Playing(scores, "Open"));

    settings.button->Press();
    scene.Frames(1);
    EXPECT_EQ(manager->Current(), &settings);
    EXPECT_TRUE(settings.Enable());
    EXPECT_FALSE(scores.Enable());
    // Closing and opening run side by side: the new tab does not wait for the old one, and the
    // third is left alone.
    EXPECT_TRUE(Playing(scores, "Close"));
    EXPECT_TRUE(Playing(settings, "Open"));
    EXPECT_FALSE(Playing(manager->tabs[2], "Open"));
}

TEST_F(Tabs, AManagerWithoutTabsIsRefusedWithAMessage) {
    TestSupport::EditorSession editor;
    Host::LogCapture capture;
    auto* manager = Host::GameObject::Create("Menu")->AddComponent<TabManager>();
    scene.Frames(1);
    // With no tabs, Current() gives null, so callers have to check it.
    EXPECT_EQ(manager->Current(), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "TabManager: there are no tabs"));
}

TEST_F(Tabs, ButtonsThatOutliveTheManagerCallNothing) {
    auto* manager = Host::GameObject::Create("Menu")->AddComponent<TabManager>();
    manager->tabs = {MakeTab("A"), MakeTab("B")};
    // Taken before the manager is destroyed, since its tab list goes with it. The button belongs
    // to an object of its own and lives on.
    Host::Button* b = manager->tabs[1].button.Get();
    scene.Frames(1);
    Host::Object::DestroyImmediate(manager->GetGameObject());
    b->Press();  // a use after free under the sanitizer if the listener stayed
    SUCCEED();
}

}  // namespace
