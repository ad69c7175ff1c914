/*
 * Decides whether a log entry is written and hands it to the host log. Write asks Passes, which
 * checks the entry's form against the logging type and then asks EnableLog. The logging type is
 * one process-wide variable, while the on/off switch lives in the host settings.
 */
#include "utils/debugger.h"

#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/settings.h"

namespace OrvaneEngine::Utils {

namespace {

constexpr const char* kEnableLogKey = "ENABLE_LOG";

// Kept in memory only, so each run starts at Default.
LogType gLoggingType = LogType::Default;

}  // namespace

LogType Debugger::LoggingType() noexcept { return gLoggingType; }
void Debugger::SetLoggingType(LogType type) noexcept { gLoggingType = type; }

// A stored value other than 1 counts as off.
bool Debugger::EnableLog() {
    // The editor test first: a built game never needs to read the stored settings for a log line.
    return Host::Application::IsEditor() && Host::Settings::GetInt(kEnableLogKey, 1) == 1;
}

void Debugger::SetEnableLog(bool enabled) { Host::Settings::SetInt(kEnableLogKey, enabled ? 1 : 0); }

bool Debugger::Passes(Form form) {
    switch (form) {
        case Form::Message:
        case Form::MessageFormat:
            if (gLoggingType == LogType::Verbose) return false;
            break;
        case Form::Warning:
        case Form::WarningFormat:
            if (gLoggingType == LogType::ErrorsOnly) return false;
            break;
        case Form::Error:
        case Form::ErrorFormat:
            break;
    }
    // Comes last so that a muted entry costs no settings lookup.
    return EnableLog();
}

void Debugger::Write(Form form, std::string_view text, const Host::Object* context) {
    // Formatted entries were already filtered before formatting; the test here is the one the
    // message forms rely on.
    if (!Passes(form)) return;
    switch (form) {
        case Form::Warning:
            Host::Log::Warning(text, context);
            break;
        case Form::Error:
            Host::Log::Error(text, context);
            break;
        case Form::Message:
        case Form::MessageFormat:
        case Form::WarningFormat:
        case Form::ErrorFormat:
            Host::Log::Info(text, context);
            break;
    }
}

}  // namespace OrvaneEngine::Utils
