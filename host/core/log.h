#pragma once
// Host log: information, warnings and errors, each with an optional context object.
//
// Messages go to every attached sink; by default one sink writes to stderr. Tests attach a
// LogCapture to read back exactly what was logged (many behaviours of the framework are a message).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string contextName;  // name of the context object at the time of logging, empty when none
    bool hasContext = false;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Adds a sink; answers an id for RemoveSink. Sinks are called in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // The stderr sink can be muted (tests that expect errors keep their output readable).
    static void SetConsoleEnabled(bool enabled);
    [[nodiscard]] static bool ConsoleEnabled();
};

// Records every message logged while it lives. Mutes the console by default.
class LogCapture {
public:
    explicit LogCapture(bool muteConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries_; }
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_ = 0;
    bool previousConsole_ = true;
};

}  // namespace Host
