/*
 * Builds an entry from each message and hands it first to stderr, when the console is on, and then
 * to the sinks in the order they were added. The sinks and the console switch live in one
 * process-wide context shared by the static functions. LogCapture builds on the same interface: it
 * adds a sink that records entries while it lives, then removes it and restores the console
 * setting it found.
 */
#include "host/core/log.h"

#include <cstdio>

#include "host/core/object.h"

namespace Host {
namespace {

struct LogContext {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
};

LogContext& Ctx() {
    // Created on first use, so logging also works from the constructors of other static objects.
    static LogContext ctx;
    return ctx;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry;
    entry.level = level;
    // The view may lack a terminating null, which the %s output below needs, so the text is
    // copied.
    entry.message = std::string(message);
    entry.hasContext = context != nullptr;
    if (context) entry.contextName = context->Name();

    auto& ctx = Ctx();
    if (ctx.console) {
        if (entry.hasContext) {
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(), entry.contextName.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        }
    }
    // A sink may remove itself while being called: walk a copy.
    auto sinks = ctx.sinks;
    // A sink removed during this walk still gets this entry; one added during it gets only later
    // ones.
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& ctx = Ctx();
    int id = ctx.nextId++;
    ctx.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = Ctx().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) { Ctx().console = enabled; }
bool Log::ConsoleEnabled() { return Ctx().console; }

LogCapture::LogCapture(bool muteConsole) : previousConsole_(Log::ConsoleEnabled()) {
    if (muteConsole) Log::SetConsoleEnabled(false);
    // The sink holds this object's address, so the destructor has to remove it before entries_
    // goes away.
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    Log::SetConsoleEnabled(previousConsole_);
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    // The match is case-sensitive, and an empty fragment matches as soon as anything is recorded.
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace Host
