#pragma once
// Debugger: the framework logger. Every framework part reports problems through it.
//
//   Debugger::LogWarning("Pool {0} is empty", poolName);
//   Debugger::LogError("Missing template", gameObject);
//
// Each of Log, LogWarning and LogError comes in four forms: (message), (message, context),
// (format, args...) and (format, context, args...). The format forms replace {0}, {1}, ... by the
// arguments (see utils/string_format.h).
//
// Filtering. Nothing is written unless EnableLog() holds: the host setting "ENABLE_LOG" (1 when absent)
// is 1 and the program runs inside the editor, so a built game stays silent. LoggingType() then mutes
// plain messages at Verbose and warnings at ErrorsOnly; errors are never muted by it. The message forms
// go to the host channel of their severity; the format forms all go to the information channel with
// the formatted text (callers and tools read them there, so the channel is kept as it is).
//
// The logging type lives here rather than in the framework façade because the logger sits below it;
// the façade forwards its LoggingType and EnableLog to these.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "utils/string_format.h"

namespace Host {
class Object;
}

namespace OrvaneEngine::Utils {

enum class LogType : std::int32_t { Default = 0, ErrorsOnly = 1, Verbose = 2 };

class Debugger {
public:
    // Which of the twelve operations an entry comes from; decides the filter and the host channel.
    enum class Form { Message, MessageFormat, Warning, WarningFormat, Error, ErrorFormat };

    [[nodiscard]] static LogType LoggingType() noexcept;
    static void SetLoggingType(LogType type) noexcept;

    // True only inside the editor while the host setting "ENABLE_LOG" (default 1) is 1.
    [[nodiscard]] static bool EnableLog();
    // Stores 1 or 0 under "ENABLE_LOG" (in memory; the host saves its settings at quit).
    static void SetEnableLog(bool enabled);

    // Whether an entry of this form would be written now.
    [[nodiscard]] static bool Passes(Form form);
    // Filters and writes an already formatted text; the twelve operations below all end here.
    static void Write(Form form, std::string_view text, const Host::Object* context = nullptr);

    static void Log(std::string_view message) { Write(Form::Message, message); }
    static void Log(std::string_view message, const Host::Object* context) {
        Write(Form::Message, message, context);
    }
    template <class A0, class... Rest>
        requires(!std::is_convertible_v<const A0&, const Host::Object*>)
    static void Log(std::string_view format, const A0& arg0, const Rest&... rest) {
        WriteFormatted(Form::MessageFormat, nullptr, format, arg0, rest...);
    }
    template <class A0, class... Rest>
    static void Log(std::string_view format, const Host::Object* context, const A0& arg0, const Rest&... rest) {
        WriteFormatted(Form::MessageFormat, context, format, arg0, rest...);
    }

    static void LogWarning(std::string_view message) { Write(Form::Warning, message); }
    static void LogWarning(std::string_view message, const Host::Object* context) {
        Write(Form::Warning, message, context);
    }
    template <class A0, class... Rest>
        requires(!std::is_convertible_v<const A0&, const Host::Object*>)
    static void LogWarning(std::string_view format, const A0& arg0, const Rest&... rest) {
        WriteFormatted(Form::WarningFormat, nullptr, format, arg0, rest...);
    }
    template <class A0, class... Rest>
    static void LogWarning(std::string_view format, const Host::Object* context, const A0& arg0,
                           const Rest&... rest) {
        WriteFormatted(Form::WarningFormat, context, format, arg0, rest...);
    }

    static void LogError(std::string_view message) { Write(Form::Error, message); }
    static void LogError(std::string_view message, const Host::Object* context) {
        Write(Form::Error, message, context);
    }
    template <class A0, class... Rest>
        requires(!std::is_convertible_v<const A0&, const Host::Object*>)
    static void LogError(std::string_view format, const A0& arg0, const Rest&... rest) {
        WriteFormatted(Form::ErrorFormat, nullptr, format, arg0, rest...);
    }
    template <class A0, class... Rest>
    static void LogError(std::string_view format, const Host::Object* context, const A0& arg0,
                         const Rest&... rest) {
        WriteFormatted(Form::ErrorFormat, context, format, arg0, rest...);
    }

    // The format forms without arguments (a C# call of a format overload with an empty argument list):
    // the text is still run through the formatter, so "{{" reads "{".
    static void LogFormat(std::string_view format, const Host::Object* context = nullptr) {
        WriteFormatted(Form::MessageFormat, context, format);
    }
    static void LogWarningFormat(std::string_view format, const Host::Object* context = nullptr) {
        WriteFormatted(Form::WarningFormat, context, format);
    }
    static void LogErrorFormat(std::string_view format, const Host::Object* context = nullptr) {
        WriteFormatted(Form::ErrorFormat, context, format);
    }

private:
    template <class... Args>
    static void WriteFormatted(Form form, const Host::Object* context, std::string_view format,
                               const Args&... args) {
        // Formatting costs more than the filter, and a built game filters everything out.
        if (!Passes(form)) return;
        Write(form, Format(format, args...), context);
    }
};

}  // namespace OrvaneEngine::Utils
