/*
 * Checks how Debugger turns its logging calls into entries of the host log. Operations() lists
 * twelve call forms with the level, text and context expected of each, and the first two tests
 * replay that table: one under three logging types, the other with logging disabled. The remaining
 * tests cover the stored ENABLE_LOG setting, the choice between context and format argument, and
 * the Format-named forms. A Host::LogCapture opened just before the calls collects what they
 * write, so a test reads only its own entries.
 */
#include "utils/debugger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/platform/settings.h"

using Host::LogLevel;
using OrvaneEngine::Utils::Debugger;
using OrvaneEngine::Utils::LogType;

namespace {

// Inside the editor, with fresh settings and the default logging type.
class DebuggerTest : public testing::Test {
protected:
    // The logging type is set through a static function and does not belong to the fixture object.
    // Resetting it on both sides keeps a test that ends on another type, as the table test ends on
    // Verbose, from influencing the next one.
    void SetUp() override { Debugger::SetLoggingType(LogType::Default); }
    void TearDown() override { Debugger::SetLoggingType(LogType::Default); }

    // Declared first, so it is constructed before editor_ and destroyed after it.
    Host::Engine engine_;
    TestSupport::EditorSession editor_;
};

// One call form together with the single entry it should produce. A new form needs one more row in
// Operations(), and both table tests then cover it.
struct Operation {
    const char* name;
    // Receives the context object; rows whose form takes no context ignore the parameter.
    std::function<void(const Host::Object*)> call;
    // The expected level, which is not always the severity in the name: the rows with format
    // arguments expect Info even for LogWarning and LogError.
    LogLevel channel;
    const char* text;  // what reaches the host log
    // True for the four Log rows only, so Verbose is expected to leave warnings and errors.
    bool mutedByVerbose;
    // True for the four LogWarning rows only; Log rows are still expected to write under
    // ErrorsOnly. Muting follows the function called, not the level: LogWarning("w {0}", 3)
    // arrives as Info but is muted as a warning.
    bool mutedByErrorsOnly;
    bool hasContext;
};

// The twelve operations: four forms of each severity.
std::vector<Operation> Operations() {
    // Without arguments the text passes through unformatted, so "m {0}" keeps its braces. In the
    // forms with both, the context is not counted as an argument: "f {0}" with c and 2.5f gives "f
    // 2.5".
    return {
        {"Log(message)", [](const Host::Object*) { Debugger::Log("m {0}"); }, LogLevel::Info, "m {0}", true, false,
         false},
        {"Log(message, context)", [](const Host::Object* c) { Debugger::Log("m {0}", c); }, LogLevel::Info, "m {0}",
         true, false, true},
        {"Log(format, args)", [](const Host::Object*) { Debugger::Log("f {0}/{1}", 1, "x"); }, LogLevel::Info,
         "f 1/x", true, false, false},
        {"Log(format, context, args)", [](const Host::Object* c) { Debugger::Log("f {0}", c, 2.5f); },
         LogLevel::Info, "f 2.5", true, false, true},
        {"LogWarning(message)", [](const Host::Object*) { Debugger::LogWarning("w"); }, LogLevel::Warning, "w", false,
         true, false},
        {"LogWarning(message, context)", [](const Host::Object* c) { Debugger::LogWarning("w", c); },
         LogLevel::Warning, "w", false, true, true},
        {"LogWarning(format, args)", [](const Host::Object*) { Debugger::LogWarning("w {0}", 3); }, LogLevel::Info,
         "w 3", false, true, false},
        {"LogWarning(format, context, args)", [](const Host::Object* c) { Debugger::LogWarning("w {0}", c, 4); },
         LogLevel::Info, "w 4", false, true, true},
        {"LogError(message)", [](const Host::Object*) { Debugger::LogError("e"); }, LogLevel::Error, "e", false,
         false, false},
        {"LogError(message, context)", [](const Host::Object* c) { Debugger::LogError("e", c); }, LogLevel::Error,
         "e", false, false, true},
        {"LogError(format, args)", [](const Host::Object*) { Debugger::LogError("e {0}", 5); }, LogLevel::Info, "e 5",
         false, false, false},
        {"LogError(format, context, args)", [](const Host::Object* c) { Debugger::LogError("e {0}", c, 6); },
         LogLevel::Info, "e 6", false, false, true},
    };
}

}  // namespace

// Runs the twelve rows under each of the three types, 36 calls in all, and expects either no entry
// or exactly one.
TEST_F(DebuggerTest, EachFormGoesToItsChannelUnlessTheLoggingTypeMutesIt) {
    Host::GameObject* context = Host::GameObject::Create("Context");
    for (LogType type : {LogType::Default, LogType::ErrorsOnly, LogType::Verbose}) {
        Debugger::SetLoggingType(type);
        for (const Operation& op : Operations()) {
            SCOPED_TRACE(testing::Message() << op.name << " at LogType " << static_cast<int>(type));
            // A new capture for each call, so the count below belongs to this operation alone.
            Host::LogCapture capture;
            op.call(context);
            const bool muted = (type == LogType::Verbose && op.mutedByVerbose) ||
                               (type == LogType::ErrorsOnly && op.mutedByErrorsOnly);
            if (muted) {
                EXPECT_TRUE(capture.Entries().empty());
                continue;
            }
            // Must be an ASSERT, because the next line indexes the first entry.
            ASSERT_EQ(capture.Entries().size(), 1u);
            const Host::LogEntry& entry = capture.Entries()[0];
            EXPECT_EQ(entry.level, op.channel);
            EXPECT_EQ(entry.message, op.text);
            EXPECT_EQ(entry.hasContext, op.hasContext);
            if (op.hasContext) {
                EXPECT_EQ(entry.contextName, "Context");
            }
        }
    }
}

// Each case disables logging by a different route, and the whole table must then stay silent. The
// value 2 shows that a stored number other than 1 does not count as enabled.
TEST_F(DebuggerTest, NothingIsWrittenWhileLoggingIsDisabled) {
    const struct {
        const char* what;
        std::function<void()> setUp;
    } cases[] = {
        {"switched off", [] { Debugger::SetEnableLog(false); }},
        {"setting is not 1", [] { Host::Settings::SetInt("ENABLE_LOG", 2); }},
        {"a built game", [] { Host::Application::SetMode(Host::ApplicationMode::Player); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened before setUp() so that each case starts from its own session and the change made
        // by the previous case does not hide a failure in this one.
        TestSupport::EditorSession fresh;
        c.setUp();
        EXPECT_FALSE(Debugger::EnableLog());
        Host::LogCapture capture;
        // The context forms get a null context here.
        for (const Operation& op : Operations()) op.call(nullptr);
        EXPECT_TRUE(capture.Entries().empty());
    }
}

// The default of -1 given to GetInt tells a missing key apart from a stored 0.
TEST_F(DebuggerTest, EnableLogReadsAndWritesTheStoredSetting) {
    EXPECT_FALSE(Host::Settings::HasKey("ENABLE_LOG"));
    EXPECT_TRUE(Debugger::EnableLog());  // absent counts as 1
    Debugger::SetEnableLog(false);
    EXPECT_EQ(Host::Settings::GetInt("ENABLE_LOG", -1), 0);
    EXPECT_FALSE(Debugger::EnableLog());
    Debugger::SetEnableLog(true);
    EXPECT_EQ(Host::Settings::GetInt("ENABLE_LOG", -1), 1);
    EXPECT_TRUE(Debugger::EnableLog());
    // The editor previewing a component is still the editor.
    Host::Application::SetMode(Host::ApplicationMode::EditorPreview);
    EXPECT_TRUE(Debugger::EnableLog());
}

// A GameObject pointer could also match a form taking format arguments. The Error level and the
// untouched "{0}" prove that the context form was chosen, since a formatted call would arrive as
// Info.
TEST_F(DebuggerTest, ADerivedObjectPointerIsTheContextNotAnArgument) {
    Host::GameObject* object = Host::GameObject::Create("Owner");
    Host::LogCapture capture;
    Debugger::LogError("broken {0}", object);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].message, "broken {0}");
    EXPECT_EQ(capture.Entries()[0].contextName, "Owner");
}

// Doubled braces collapse to single ones even with no argument to insert, and the trailing blank
// survives. All three severities arrive as Info, hence the count of 3.
TEST_F(DebuggerTest, FormatFormsWithoutArgumentsStillFormat) {
    Host::LogCapture capture;
    Debugger::LogErrorFormat("a {{b}} ");
    Debugger::LogWarningFormat("w");
    Debugger::LogFormat("m");
    ASSERT_EQ(capture.Count(LogLevel::Info), 3);
    EXPECT_EQ(capture.Entries()[0].message, "a {b} ");
}
