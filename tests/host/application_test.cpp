/*
 * Checks the process-wide Application settings: run mode, data folders, frame rate, quitting,
 * opening addresses and the system language. The fixture sets ORVANE_TEST and resets Application
 * around each test, because its state is static and would carry over. Many tests walk a table of
 * inputs and expected answers, and ScopedEnv swaps environment variables for the length of a
 * scope. Tests of the behaviour outside a test run remove ORVANE_TEST in a scope of their own and
 * keep the outside world away by other means, such as a temporary home or an empty search path.
 */
#include "host/platform/application.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "host/core/engine.h"
#include "host/core/log.h"

namespace Host {
namespace {

using TestSupport::TempFolder;

// Sets (or, with nullopt, removes) environment variables for one scope and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
        for (const auto& [name, value] : values) {
            // The old value is copied into a string before Apply runs, since the pointer from
            // getenv may stop being valid once the variable changes. A variable that was not set
            // is saved as nullopt, so the destructor removes it again.
            const char* old = std::getenv(name);
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Apply(name, value);
        }
    }
    ~ScopedEnv() {
        // Restoring in reverse keeps a name listed twice correct. With X=a and the list X=1, X=2,
        // the saved values are a and 1; going backwards sets 1 first and a last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->first.c_str(), it->second);
    }
    // A copy would put the old values back a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // An empty string and nullopt differ: the first leaves the variable set but empty, the second
    // removes it. The tables below use both.
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Every test starts from a fresh program state; nothing a test does may start a real browser.
class ApplicationTest : public testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }

    // As a member it is set before SetUp and restored after TearDown, so both resets run with it
    // in place. A ScopedEnv inside a test body ends earlier, which keeps the restoring properly
    // nested.
    ScopedEnv testRun_{{"ORVANE_TEST", "1"}};
};

TEST_F(ApplicationTest, OnlyTheEditorPreviewIsNotPlaying) {
    const struct {
        ApplicationMode mode;
        bool playing, editor;
    } cases[] = {
        {ApplicationMode::Player, true, false},
        {ApplicationMode::EditorPlaying, true, true},
        {ApplicationMode::EditorPreview, false, true},
    };
    EXPECT_EQ(Application::Mode(), ApplicationMode::Player) << "a built game runs as Player";
    for (const auto& c : cases) {
        Application::SetMode(c.mode);
        EXPECT_EQ(Application::IsPlaying(), c.playing) << static_cast<int>(c.mode);
        EXPECT_EQ(Application::IsEditor(), c.editor) << static_cast<int>(c.mode);
    }
}

TEST_F(ApplicationTest, DataPathPrefersTheSetterThenTheEnvironmentThenTheFolderBesideTheProgram) {
    {
        ScopedEnv env{{"ORVANE_DATA_DIR", std::nullopt}};
        // On Linux this link points at the running binary, so the expected folder follows the test
        // program wherever it was built.
        const auto exe = std::filesystem::read_symlink("/proc/self/exe");
        EXPECT_EQ(Application::DataPath(), (exe.parent_path() / "data").string());
    }
    ScopedEnv env{{"ORVANE_DATA_DIR", "/opt/tavrel/content/"}};
    EXPECT_EQ(Application::DataPath(), "/opt/tavrel/content") << "no trailing slash to double up on joins";
    // The environment variable is still set here, which shows that the setter wins over it;
    // clearing the setter then brings the environment's answer back.
    Application::SetDataPath("/srv/data");
    EXPECT_EQ(Application::DataPath(), "/srv/data");
    Application::SetDataPath("");
    EXPECT_EQ(Application::DataPath(), "/opt/tavrel/content") << "an empty setter falls back";
}

TEST_F(ApplicationTest, PersistentDataPathFollowsItsSourcesInOrder) {
    TempFolder root;
    const std::string home = root.File("home");
    const std::string xdg = root.File("xdg");
    const std::string chosen = root.File("chosen");
    const std::string set = root.File("set/deeper");
    const struct {
        const char* what;
        std::optional<std::string> persistentDir, xdgDataHome, homeDir, setter;
        std::string expected;
    } cases[] = {
        {"home only", std::nullopt, std::nullopt, home, std::nullopt, home + "/.local/share/Tavrel"},
        {"XDG data home", std::nullopt, xdg, home, std::nullopt, xdg + "/Tavrel"},
        {"relative XDG data home is ignored", std::nullopt, "relative/dir", home, std::nullopt,
         home + "/.local/share/Tavrel"},
        {"empty XDG data home is ignored", std::nullopt, "", home, std::nullopt,
         home + "/.local/share/Tavrel"},
        {"ORVANE_PERSISTENT_DIR wins over XDG", chosen, xdg, home, std::nullopt, chosen},
        {"the setter wins over everything", chosen, xdg, home, set, set},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ORVANE_TEST has to go, because with it set and no folder chosen the answer is a private
        // folder instead of one under HOME, as the next test shows. The other three are set or
        // removed in each row, so the developer's own environment cannot leak in.
        ScopedEnv env{{"ORVANE_TEST", std::nullopt},
                      {"ORVANE_PERSISTENT_DIR", c.persistentDir},
                      {"XDG_DATA_HOME", c.xdgDataHome},
                      {"HOME", c.homeDir}};
        // The reset comes after the environment is in place and before the setter: a reset after
        // the setter would drop the value under test.
        Application::ResetForTests();
        if (c.setter) Application::SetPersistentDataPath(*c.setter);
        EXPECT_EQ(Application::PersistentDataPath(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << "made on first use";
    }
}

// Under the test runner a test that chose no folder must not reach the player's real settings.
TEST_F(ApplicationTest, TestRunsWithoutAChosenFolderGetAPrivateOne) {
    TempFolder root;
    ScopedEnv env{
        {"ORVANE_PERSISTENT_DIR", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"HOME", root.Path()}};
    const std::string path = Application::PersistentDataPath();
    // HOME is the temporary root, so a path that contains it would mean the fallback under the
    // home folder was used.
    EXPECT_EQ(path.find(root.Path()), std::string::npos) << path;
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Application::PersistentDataPath(), path) << "one folder for the whole run";
}

TEST_F(ApplicationTest, AFolderThatCannotBeMadeIsReported) {
    TempFolder root;
    // A plain file in the parent's place makes creating the folder fail whatever the user's rights
    // are; a permission trick would not stop root.
    root.Write("blocker", "a file, not a folder");
    Application::SetPersistentDataPath(root.File("blocker/inside"));
    LogCapture log;
    // The chosen path is still the answer when it cannot be created; the failure shows only in the
    // log.
    EXPECT_EQ(Application::PersistentDataPath(), root.File("blocker/inside"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, root.File("blocker/inside")));
}

TEST_F(ApplicationTest, FrameRateWishOfZeroOrLessMeansAsFastAsPossible) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    // The rows run without a reset between them, so 0 after 30 shows that a wish of zero replaces
    // the earlier rate. -5 is stored as -1, not as given.
    const std::pair<int, int> cases[] = {{60, 60}, {30, 30}, {0, -1}, {-5, -1}, {-1, -1}};
    for (const auto& [wish, stored] : cases) {
        Application::SetTargetFrameRate(wish);
        EXPECT_EQ(Application::TargetFrameRate(), stored) << wish;
    }
}

TEST_F(ApplicationTest, QuitAsksTheCurrentEngineOnly) {
    {
        Engine engine;
        EXPECT_FALSE(Application::IsQuitRequested());
        // The request lands on the engine that is current at the time and ends with it, so the
        // engine made after this block starts clean.
        Application::Quit();
        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_TRUE(engine.QuitRequested());
    }
    Engine next;
    EXPECT_FALSE(Application::IsQuitRequested()) << "a new engine starts without a quit request";
}

TEST_F(ApplicationTest, OpenURLAcceptsOnlyWebAndStoreAddresses) {
    const struct {
        std::string url;
        bool accepted;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&x=%20y#top", true},
        {"HTTPS://Example.com", true},
        {"HtTp://a", true},
        {"market://details?id=com.tavrel.game", true},
        {"MARKET:details", true},
        {"https://例え.jp/ページ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"://example.com", false},
        {"-http://example.com", false},
        {"--help", false},
        {"", false},
        {"http:", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"market:", false},
        {" http://example.com", false},
        {"http://exa mple.com", false},
        {"http://example.com/\tx", false},
        {"http://example.com/\nx", false},
        {"http://example.com/\rx", false},
        {std::string("http://example.com/\0x", 21), false},
        {"http://example.com/\x1b[2J", false},
        {"http://example.com/\x7f", false},
        {"http://example.com/\xc2\x85", false},
    };
    std::vector<std::string> opened;
    // The opener stands in for the browser and records what it receives.
    Application::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        // Accepted rows come first, so by the refused ones there is an earlier address that must
        // survive.
        const std::string before = Application::LastOpenedURL();
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
        EXPECT_EQ(Application::IsOpenableURL(c.url), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(opened, std::vector<std::string>{c.url}) << "the address goes to the opener unchanged";
            EXPECT_EQ(Application::LastOpenedURL(), c.url);
            EXPECT_EQ(log.Entries().size(), 0u);
        } else {
            EXPECT_TRUE(opened.empty()) << "nothing runs for a refused address";
            EXPECT_EQ(Application::LastOpenedURL(), before);
            // OpenURL and IsOpenableURL both run inside this capture, so a count of one means that
            // only one of them warns.
            EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        }
    }
}

TEST_F(ApplicationTest, ClearingTheOpenerRestoresTheDefault) {
    int calls = 0;
    Application::SetUrlOpener([&calls](const std::string&) { ++calls; });
    Application::SetUrlOpener(nullptr);
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Application::LastOpenedURL(), "https://example.com") << "the default opener still records";
}

// With no xdg-open on the search path the start fails; whether a process was tried shows in the log.
TEST_F(ApplicationTest, TheDefaultOpenerStartsNothingUnderTheTestRunner) {
    TempFolder emptyPath;
    ScopedEnv env{{"PATH", emptyPath.Path()}};
    LogCapture log;
    // True means that the address was accepted; it says nothing about a program having started.
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(ApplicationTest, TheDefaultOpenerReportsAMissingProgramAndLeavesNoChildBehind) {
    TempFolder emptyPath;
    // Without ORVANE_TEST the default opener does try to start xdg-open, and the empty search path
    // makes sure it finds none.
    ScopedEnv env{{"PATH", emptyPath.Path()}, {"ORVANE_TEST", std::nullopt}};
    LogCapture log;
    EXPECT_TRUE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "xdg-open")) << "a failed start is not silent";
    // Cleared so that the ECHILD checked below can only come from this waitpid call.
    errno = 0;
    // With WNOHANG, 0 would mean a child still running and a positive number one that had ended
    // but was not collected. -1 with ECHILD means that there are no children at all.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "every child was reaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ApplicationTest, SystemLanguageReadsTheLocaleVariablesInOrder) {
    using V = std::optional<std::string>;
    // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LANGUAGE is a list whose first entry
    // counts: "fr:en" gives fr, while ":es" starts with an empty entry and is passed over as a
    // whole, so LANG's tr wins. Empty values, "C" and "POSIX" are passed over as well. What
    // remains is cut at the underscore, dot or at sign and put in lower case, so "EN_us" gives en;
    // "1234" is no language code and ends at the default, en.
    const struct {
        V language, lcAll, lcMessages, lang;
        std::string expected;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "tr_TR.UTF-8", "tr"},
        {std::nullopt, std::nullopt, "de_DE", "tr_TR.UTF-8", "de"},
        {std::nullopt, "pt_BR.UTF-8", "de_DE", "tr_TR", "pt"},
        {"fr:en", "pt_BR", "de_DE", "tr_TR", "fr"},
        {":es", std::nullopt, std::nullopt, "tr_TR", "tr"},
        {std::nullopt, "C", std::nullopt, "it_IT", "it"},
        {std::nullopt, "POSIX", std::nullopt, std::nullopt, "en"},
        {std::nullopt, std::nullopt, std::nullopt, "C.UTF-8", "en"},
        {std::nullopt, std::nullopt, std::nullopt, "ca_ES@valencia", "ca"},
        {std::nullopt, std::nullopt, std::nullopt, "EN_us", "en"},
        {std::nullopt, std::nullopt, std::nullopt, "fil_PH", "fil"},
        {std::nullopt, std::nullopt, std::nullopt, "1234", "en"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "en"},
        {"", "", "", "", "en"},
    };
    for (const auto& c : cases) {
        // Each row sets or removes the four variables together, so the locale of the machine
        // running the tests has no effect.
        ScopedEnv env{
            {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        EXPECT_EQ(Application::SystemLanguage(), c.expected)
            << c.language.value_or("-") << " " << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-")
            << " " << c.lang.value_or("-");
    }
}

}  // namespace
}  // namespace Host
