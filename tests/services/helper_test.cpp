// Helper: quitting, opening addresses (only the schemes the host accepts) and the store page, and
// playing a sound through the sound manager.

#include "services/helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/audio/audio.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/platform/application.h"

using OrvaneEngine::Helper;

namespace {

// Replaces the host's URL opener with one that appends to `opened`, so the tests can check which
// addresses got through without a browser or store starting.
class HelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures the fixture, so the opener must not stay installed after the test;
        // the editor session takes care of that when it is destroyed.
        Host::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }

    TestSupport::EditorSession editor;  // restores the default opener at the end
    Host::Engine engine;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(HelperTest, OpensOnlyAcceptedAddresses) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"https://tavrel.example/help", true},
        {"http://tavrel.example", true},
        {"market://details?id=com.tavrel.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"", false},
    };
    // An accepted address reaches the opener once and logs no warning; a refused one logs one
    // warning and stops short of the opener.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Host::LogCapture log;
        // Cleared per row, so the size below counts this address alone.
        opened.clear();
        EXPECT_EQ(Helper::OpenUrl(c.url), c.accepted);
        EXPECT_EQ(opened.size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(log.Count(Host::LogLevel::Warning), c.accepted ? 0 : 1);
    }
}

TEST_F(HelperTest, StorePageOfAPackageName) {
    EXPECT_TRUE(Helper::OpenAndroidMarketUrl("com.tavrel.game"));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.tavrel.game"}));

    // Refused names must not reach the opener: the size check after the loop still finds the one
    // entry from the valid name.
    for (const char* bad : {"", "com.tavrel&referrer=x", "com tavrel", "../x"}) {
        SCOPED_TRACE(bad);
        Host::LogCapture log;
        EXPECT_FALSE(Helper::OpenAndroidMarketUrl(bad));
        EXPECT_TRUE(log.Contains("is not a package name"));
    }
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HelperTest, QuitEndsTheApplication) {
    EXPECT_FALSE(Host::Application::IsQuitRequested());
    Helper::Quit();
    EXPECT_TRUE(Host::Application::IsQuitRequested());
}

TEST_F(HelperTest, PlaySoundGoesThroughTheSoundManager) {
    auto& audio = engine.GetOrAddSystem<Host::AudioSystem>();
    std::vector<float> samples(100, 0.25f);
    Helper::PlaySound(Host::AudioClip::Create("click", 100, 1, 1000, samples));
    // The null clip must leave no trace, so the two calls together give one recorded play.
    Helper::PlaySound(nullptr);
    ASSERT_EQ(audio.Headless()->Plays().size(), 1u);
    EXPECT_EQ(audio.Headless()->Plays()[0].clip, "click");
    EXPECT_FLOAT_EQ(audio.Headless()->Plays()[0].volume, 0.5f) << "the effect volume";
}
