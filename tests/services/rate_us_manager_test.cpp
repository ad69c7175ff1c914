// RateUsManager: the stored count across scene entries, the prompt at the threshold, the three
// answers, and stored values it cannot use.

#include "services/rate_us_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"
#include "host/ui/button.h"
#include "host/ui/canvas_group.h"
#include "services/orvane.h"

using Host::Settings;
using OrvaneEngine::Orvane;
using OrvaneEngine::RateUsManager;

namespace {

// Frame length in seconds for all steps here. The fade checks depend on it: their tolerance is
// about one frame's worth of alpha.
constexpr float kDt = 0.1f;
// Must match the key under which the manager stores its count, because the tests read and write
// that setting directly.
constexpr const char* kKey = "___NUM_OF_LEVEL_PLAYED___";

// Plays the part of a game entered again and again: stored settings carry the count from one entry
// to the next, while the scene objects are rebuilt. The button and popup pointers belong to the
// latest entry made with content, so pointers kept from an earlier entry must not be used after
// the next Enter.
class RateUsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvane::ResetClassState();
        // Addresses are collected in `opened` instead of reaching a browser or store, so tests can
        // compare exactly what was requested.
        Host::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override { Orvane::ResetClassState(); }

    // One entry of the scene: a fresh prompt with its buttons and pop-up (the last entry's objects go).
    RateUsManager* Enter(bool withContent = true) {
        for (Host::GameObject* go : made) Host::Object::Destroy(go);
        made.clear();
        engine.Step(kDt);
        // The count read by this entry is the one a restarted game would read.
        Settings::Reload();
        auto* root = Made("RateUs");
        // Stays inactive while the component is added and its fields are filled, so that the
        // manager finds its buttons and popup when it is activated.
        root->SetActive(false);
        auto* rate = root->AddComponent<RateUsManager>();
        if (withContent) {
            yes = Made("yes")->AddComponent<Host::Button>();
            later = Made("later")->AddComponent<Host::Button>();
            never = Made("never")->AddComponent<Host::Button>();
            popup = Made("popup")->AddComponent<Host::CanvasGroup>();
            // Starts hidden, so Prompting() can become true only when the manager shows the popup.
            popup->GetGameObject()->SetActive(false);
            rate->btnYes = yes;
            rate->btnLater = later;
            rate->btnNever = never;
            rate->popupCanvasGroup = popup;
        }
        // Activation is what counts as the entry. The manager decides here whether to count and
        // hide or to prompt, and the tests read the outcome without stepping a frame.
        root->SetActive(true);
        return rate;
    }
    Host::GameObject* Made(const char* name) {
        made.push_back(Host::GameObject::Create(name));
        return made.back();
    }
    // Needs a popup from an earlier setup; Enter(false) does not create one.
    [[nodiscard]] bool Prompting() const { return popup->GetGameObject()->ActiveSelf(); }
    // Turns seconds into whole frames. Adding 0.5 rounds to the nearest frame, so a quotient just
    // under 11 for 1.1 s still gives 11 frames and not 10.
    void Seconds(float s) { engine.StepFrames(static_cast<int>(s / kDt + 0.5f), kDt); }

    TestSupport::EditorSession editor;
    Host::Engine engine;
    std::vector<Host::GameObject*> made;
    Host::Button* yes = nullptr;
    Host::Button* later = nullptr;
    Host::Button* never = nullptr;
    Host::CanvasGroup* popup = nullptr;
    std::vector<std::string> opened;
};

}  // namespace

// Entry 1 stores 1 and hides. Entry 2 would be the second, so it prompts and leaves the 1 in
// place, which means an unanswered prompt returns next time. Pressing "later" stores 0, and the
// same two-entry cycle starts over.
TEST_F(RateUsTest, PromptsOnEverySecondEntryUntilAnswered) {
    RateUsManager* rate = Enter();
    EXPECT_FALSE(rate->GetGameObject()->ActiveSelf()) << "entry 1 hides";
    EXPECT_EQ(Settings::GetInt(kKey), 1);
    EXPECT_FALSE(Prompting());

    rate = Enter();
    EXPECT_TRUE(rate->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Prompting());
    EXPECT_EQ(popup->Alpha(), 0.0f);
    Seconds(0.5f);
    // Five frames bring the fade about halfway; 0.11 allows for one frame more or less. After 11
    // frames the alpha must be exactly 1, so it may not overshoot.
    EXPECT_NEAR(popup->Alpha(), 0.5f, 0.11f);
    Seconds(0.6f);
    EXPECT_EQ(popup->Alpha(), 1.0f);
    EXPECT_EQ(Settings::GetInt(kKey), 1) << "the prompt leaves the count";

    later->Press();
    EXPECT_EQ(Settings::GetInt(kKey), 0);
    Seconds(1.1f);
    EXPECT_FALSE(Prompting()) << "faded out";
    EXPECT_TRUE(opened.empty());

    Enter();
    EXPECT_EQ(Settings::GetInt(kKey), 1);
    EXPECT_FALSE(Prompting());
    Enter();
    EXPECT_TRUE(Prompting());
}

TEST_F(RateUsTest, YesAndNeverEndThePromptForGood) {
    struct Case {
        const char* name;
        bool yes;
        std::string androidUrl;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"yes opens the store page of this game", true, "", {"market://details?id=com.tavrel.game"}},
        {"yes opens the address set", true, "https://tavrel.example/rate", {"https://tavrel.example/rate"}},
        {"never opens nothing", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the answer left by the previous case, which would keep the prompt away. The Save
        // matters because Enter reloads the stored settings.
        Settings::DeleteAll();
        Settings::Save();
        opened.clear();
        Enter();
        RateUsManager* rate = Enter();
        ASSERT_TRUE(Prompting());
        // Set after the prompt is already showing, so the address has to be read when the button
        // is pressed. An empty one falls back to the store address of the game.
        rate->ANDROIDURL = c.androidUrl;
        (c.yes ? yes : never)->Press();
        Settings::Reload();  // saved at once
        EXPECT_EQ(Settings::GetInt(kKey), RateUsManager::kAnswered);
        EXPECT_EQ(opened, c.opened);
        Seconds(1.1f);
        EXPECT_FALSE(Prompting());
        // Three entries are enough to expose a count that had merely restarted, as that would
        // prompt again on the second.
        for (int entry = 0; entry < 3; ++entry) {
            rate = Enter();
            EXPECT_FALSE(rate->GetGameObject()->ActiveSelf());
            EXPECT_FALSE(Prompting());
            EXPECT_EQ(Settings::GetInt(kKey), RateUsManager::kAnswered);
        }
    }
}

// With a threshold of 4, entries 1 to 3 count and stay hidden, and the fourth prompts. The scene
// is built by hand because Enter activates the manager before a caller could change the threshold.
TEST_F(RateUsTest, AHigherThresholdCountsLonger) {
    for (int entry = 1; entry <= 4; ++entry) {
        SCOPED_TRACE(entry);
        for (Host::GameObject* go : made) Host::Object::Destroy(go);
        made.clear();
        engine.Step(kDt);
        auto* root = Made("RateUs");
        root->SetActive(false);
        auto* rate = root->AddComponent<RateUsManager>();
        rate->NumberOfLevelPlayedToShowRateUs = 4;
        popup = Made("popup")->AddComponent<Host::CanvasGroup>();
        popup->GetGameObject()->SetActive(false);
        rate->popupCanvasGroup = popup;
        // Holds the reports about the unset buttons, which this test does not check.
        Host::LogCapture quiet;  // no buttons here
        root->SetActive(true);
        EXPECT_EQ(Prompting(), entry == 4);
    }
}

// Unusable values are treated as 0, so the entry counts to 1 and does not prompt. INT_MAX is a
// valid count above the threshold: it prompts and stays unchanged, where adding one would
// overflow.
TEST_F(RateUsTest, StoredValuesItCannotUseCountFromZero) {
    struct Case {
        const char* name;
        std::function<void()> store;
        const char* message;  // nullptr: nothing reported
        int after;
        bool prompts;
    };
    const std::vector<Case> cases = {
        {"text", [] { Settings::SetString(kKey, "two"); }, "is not a number", 1, false},
        {"float", [] { Settings::SetFloat(kKey, 3.5f); }, "is not a number", 1, false},
        {"below -1", [] { Settings::SetInt(kKey, -7); }, "is negative", 1, false},
        {"the largest integer", [] { Settings::SetInt(kKey, INT_MAX); }, nullptr, INT_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::DeleteAll();
        c.store();
        // Saved first because Enter reloads the settings and would otherwise lose the value just
        // written.
        Settings::Save();
        // Opened before Enter so that it catches what the manager reports while being activated.
        Host::LogCapture log;
        Enter();
        EXPECT_EQ(Prompting(), c.prompts);
        EXPECT_EQ(Settings::GetInt(kKey), c.after);
        if (c.message)
            EXPECT_TRUE(log.Contains(c.message));
        else
            EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(RateUsTest, MissingContentIsReportedAndNothingBreaks) {
    Host::LogCapture log;
    Enter(false);
    // The first entry only raises the count; this second one reaches the prompt, so the manager
    // stays active even with nothing to show.
    RateUsManager* rate = Enter(false);
    EXPECT_TRUE(rate->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("btnYes is not set"));
    EXPECT_TRUE(log.Contains("btnLater is not set"));
    EXPECT_TRUE(log.Contains("btnNever is not set"));
    EXPECT_TRUE(log.Contains("popupCanvasGroup is not set"));
    // Called directly as there is no button to press. The answer must be stored even though there
    // is no popup to fade out.
    rate->OnNever();
    EXPECT_EQ(Settings::GetInt(kKey), RateUsManager::kAnswered);
}
