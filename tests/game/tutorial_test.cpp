// Tutorial: showing once and remembering it, walking the pages with the indicator, closing, and the
// names and panels it cannot show.

#include "game/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/ui/button.h"
#include "host/ui/canvas_group.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"
#include "persistence/vp.h"
#include "services/orvane.h"

using OrvaneEngine::Orvane;
using OrvaneEngine::Tutorial;
using OrvaneEngine::Serialization::VP;

namespace {

// The frame length for each engine step in these tests, so a wait of 0.6 s is 6 frames.
constexpr float kDt = 0.1f;

// A test builds its panel with MakePanel, drives the engine by hand with Step or Seconds, presses
// the buttons itself and then reads the state back. The callbacks passed to Show count their runs
// in `done`, which tells "ran once" from "ran twice" or "not yet".
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This state is reached through static calls and outlives a test, so it is cleared before
        // and after each one. TearDown runs while the fixture's members, the engine among them,
        // still exist.
        Orvane::ResetClassState();
        VP::Unload();
    }
    void TearDown() override {
        VP::Unload();
        Orvane::ResetClassState();
    }

    // A panel named `key` with `pages` texts (hidden, as content keeps them), both buttons and an
    // indicator; page 0 points at (0, -120, 0), the others hide the indicator.
    Tutorial* MakePanel(const std::string& key, int pages, bool withGroup = true) {
        panel = Host::GameObject::Create(key);
        panel->AddComponent<Host::RectTransform>();
        if (withGroup) group = panel->AddComponent<Host::CanvasGroup>();
        Tutorial* t = panel->AddComponent<Tutorial>();
        t->conditionPrefKey = key;
        // MakePanel can run twice in one test, and pointers to the first panel's texts must not
        // stay in the list.
        labels.clear();
        for (int i = 0; i < pages; ++i) {
            auto* go = Host::GameObject::Create("page" + std::to_string(i));
            go->GetTransform()->SetParent(panel->GetTransform());
            labels.push_back(go->AddComponent<Host::Text>());
            go->SetActive(false);
            // Only the flag differs between pages; the position is filled in for each, so a page
            // without the indicator is told by the flag and not by a zero position.
            t->listTutorials.push_back({labels.back(), i == 0, {0, -120, 0}});
        }
        next = Host::GameObject::Create("next")->AddComponent<Host::Button>();
        close = Host::GameObject::Create("close")->AddComponent<Host::Button>();
        auto* pointer = Host::GameObject::Create("indicator");
        indicator = pointer->AddComponent<Host::RectTransform>();
        t->nextButton = next;
        t->closeButton = close;
        t->indicator = indicator;
        return t;
    }
    [[nodiscard]] std::vector<bool> PagesShown() const {
        std::vector<bool> out;
        for (const Host::Text* l : labels) out.push_back(l->GetGameObject()->ActiveSelf());
        return out;
    }
    // The added 0.5 rounds to the nearest frame: should 0.6 / 0.1 come out just under 6, plain
    // truncation would give 5 frames and end the wait too early.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / kDt + 0.5f), kDt); }
    // The flag as a restarted game reads it from the file.
    static bool SeenOnDisk(const std::string& key) {
        // Dropping the values held in memory first means a flag that was set but not saved fails
        // the check.
        VP::Unload();
        return VP::GetBool(key);
    }

    TestSupport::EditorSession editor;
    Host::Engine engine;
    Host::GameObject* panel = nullptr;
    // Stays null when the panel is made without a group, so only tests that keep the default may
    // read it.
    Host::CanvasGroup* group = nullptr;
    std::vector<Host::Text*> labels;
    Host::Button* next = nullptr;
    Host::Button* close = nullptr;
    Host::RectTransform* indicator = nullptr;
    int done = 0;
};

}  // namespace

TEST_F(TutorialTest, WalksItsPagesOnceAndIsRemembered) {
    Tutorial* t = MakePanel("Swipe", 2);
    // The first step runs the tutorial's own start, which hides the panel.
    engine.Step(kDt);
    EXPECT_FALSE(panel->ActiveSelf()) << "tutorials start hidden";

    Tutorial::Show("Swipe", [this] { ++done; });
    EXPECT_TRUE(panel->ActiveSelf());
    // No frame has passed since Show, so the opening animation is still at its starting scale of
    // zero.
    EXPECT_EQ(panel->GetTransform()->LocalScale(), Host::Vector3(0, 0, 0));
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false}));
    Seconds(1.0f);
    EXPECT_EQ(panel->GetTransform()->LocalScale(), Host::Vector3(1, 1, 1));
    EXPECT_EQ(indicator->AnchoredPosition3D(), Host::Vector3(0, -120, 0));
    // The two animations end at different times: after 10 frames the scale has arrived while the
    // fade is still under way, and 6 frames later the fade is complete too.
    EXPECT_LT(group->Alpha(), 1.0f);
    Seconds(0.6f);
    EXPECT_EQ(group->Alpha(), 1.0f);

    next->Press();
    EXPECT_EQ(t->Current(), 1);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, true}));
    EXPECT_FALSE(indicator->GetGameObject()->ActiveSelf()) << "page 1 has no indicator";
    EXPECT_EQ(done, 0);

    next->Press();  // the last page: closes
    // IsShowing turns false with the press itself, while the callback comes only after the
    // fade-out.
    EXPECT_FALSE(t->IsShowing());
    EXPECT_EQ(done, 0) << "the callback waits for the fade-out";
    Seconds(0.6f);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(SeenOnDisk("Swipe"));

    // SeenOnDisk has just unloaded the values, so this call finds the tutorial seen from what was
    // saved. `done` goes from 1 to 2 without a frame being stepped.
    Tutorial::Show("Swipe", [this] { ++done; });
    EXPECT_EQ(done, 2) << "seen: the callback runs at once";
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(TutorialTest, CloseButtonClosesFromAnyPageAndLatePressesDoNothing) {
    MakePanel("Bombs", 3);
    engine.Step(kDt);
    Tutorial::Show("Bombs", [this] { ++done; });
    // Three frames in, the panel is still fading in, so the close also interrupts the opening.
    Seconds(0.3f);
    close->Press();
    // These two presses land during the fade-out; if either restarted the closing or ran the
    // callback again, `done` would end above 1.
    next->Press();
    close->Press();
    Seconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(SeenOnDisk("Bombs"));
}

TEST_F(TutorialTest, NothingToShowRunsTheCallbackAtOnce) {
    struct Case {
        const char* name;
        std::string shown;
        const char* message;
    };
    MakePanel("Empty", 0);
    const std::vector<Case> cases = {
        {"unknown name", "Nowhere", "There is no tutorial with the name Nowhere"},
        {"no pages", "Empty", "There is 0 tutorial to show for Empty "},
    };
    engine.Step(kDt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the first case's message from satisfying the second.
        Host::LogCapture log;
        done = 0;
        Tutorial::Show(c.shown, [this] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(log.Contains(c.message));
    }
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(VP::GetBool("Empty")) << "an empty tutorial is not marked as seen";
    Host::LogCapture quiet;
    Tutorial::Show("Nowhere", nullptr);  // no callback: nothing to run, nothing breaks
}

TEST_F(TutorialTest, ShowBeforeItsStartLeavesItVisible) {
    MakePanel("Early", 1);
    // Show comes before the first step here, so the start that normally hides the panel runs on
    // one that is already open and has to leave it alone.
    Tutorial::Show("Early", [this] { ++done; });
    engine.Step(kDt);  // the tutorial's own start runs here
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true}));
    next->Press();
    Seconds(0.6f);
    EXPECT_EQ(done, 1);
}

TEST_F(TutorialTest, APanelWithoutAGroupShowsAndHidesAtOnce) {
    // Capturing begins before the panel is built, so the message is caught whether the start or
    // Show logs it.
    Host::LogCapture log;
    MakePanel("Plain", 1, false);
    engine.Step(kDt);
    Tutorial::Show("Plain", [this] { ++done; });
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(log.Contains("the panel has no CanvasGroup"));
    next->Press();
    // With no group there is no fade to wait for: the press closes the panel and runs the callback
    // with no frame stepped.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(VP::GetBool("Plain"));
}

TEST_F(TutorialTest, FindSkipsTutorialsThatAreGone) {
    MakePanel("Gone", 1);
    Host::Object::Destroy(panel);
    engine.Step(kDt);
    Host::LogCapture log;
    EXPECT_EQ(Tutorial::Find("Gone"), nullptr);
    EXPECT_TRUE(log.Contains("There is no tutorial with the name Gone"));
    Tutorial* again = MakePanel("Gone", 1);
    // The new panel is found under the same key before any frame has run for it, so finding it
    // does not depend on its start, and the destroyed one does not hide it.
    EXPECT_EQ(Tutorial::Find("Gone"), again);
}
