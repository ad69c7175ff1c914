/*
 * Requests a translation over HTTP and hands the outcome to a callback. Both Translate overloads
 * build the URL from escaped arguments and start one coroutine, which sends the request, waits for
 * it across frames and reads the body. A finished request reports success or failure through the
 * same TranslationInfo type, told apart by its last argument. The base address and timeout sit in
 * one shared settings object.
 */
#include "localization/google_translate.h"

#include <memory>
#include <variant>

#include "host/net/http_client.h"
#include "localization/translation_response.h"
#include "services/orvane.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Utils {

namespace {

constexpr double kDefaultTimeout = 10.0;

struct Settings {
    std::string baseAddress = GoogleTranslate::kDefaultBaseAddress;
    double timeout = kDefaultTimeout;
};
Settings& TheSettings() {
    static Settings settings;
    return settings;
}

// Ends the transfer when the routine goes, whether it finished or was stopped with the façade's
// routines (then nobody is left to read the answer).
struct CancelOnExit {
    std::shared_ptr<Host::HttpRequest> request;
    ~CancelOnExit() { request->Cancel(); }
};

}  // namespace

const std::string& GoogleTranslate::BaseAddress() {
    return TheSettings().baseAddress;
}

// Trailing slashes go because GetUrl appends a path that starts with one. An address that is
// empty, or only slashes, restores the default.
void GoogleTranslate::SetBaseAddress(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    TheSettings().baseAddress = address.empty() ? std::string(kDefaultBaseAddress) : std::move(address);
}

double GoogleTranslate::Timeout() {
    return TheSettings().timeout;
}

void GoogleTranslate::SetTimeout(double seconds) {
    // Zero, negative and NaN values all fail the comparison and restore the 10 second default.
    TheSettings().timeout = seconds > 0 ? seconds : kDefaultTimeout;
}

std::string GoogleTranslate::EscapeQuery(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the string never has to grow.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Without the unsigned cast, a byte above 127 could be negative and index outside kHex.
        // UTF-8 is escaped byte by byte: C3 A9 becomes %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string GoogleTranslate::GetUrl(std::string_view sourceLang, std::string_view targetLang,
                                    std::string_view sourceText) {
    // The language codes are escaped too: they come from callers, and a stray "&" would add a parameter.
    return BaseAddress() + "/translate_a/single?client=gtx&sl=" + EscapeQuery(sourceLang) +
           "&tl=" + EscapeQuery(targetLang) + "&dt=t&q=" + EscapeQuery(sourceText);
}

Host::RoutineHandle GoogleTranslate::Translate(std::string sourceLang, std::string targetLang,
                                               std::string sourceText, Callback callback) {
    // Must be built before the strings are moved into the coroutine below.
    std::string url = GetUrl(sourceLang, targetLang, sourceText);
    return Orvane::DOCoroutine(Run(std::move(url), std::move(sourceLang), std::move(targetLang),
                                   std::move(sourceText), std::move(callback)));
}

Host::RoutineHandle GoogleTranslate::Translate(std::string targetLang, std::string sourceText,
                                               Callback callback) {
    return Translate("auto", std::move(targetLang), std::move(sourceText), std::move(callback));
}

// Parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once it suspends.
Host::Routine GoogleTranslate::Run(std::string url, std::string sourceLang, std::string targetLang,
                                   std::string sourceText, Callback callback) {
    Host::HttpOptions options;
    options.timeoutSeconds = Timeout();
    const CancelOnExit guard{Host::HttpRequest::Get(url, options)};
    const std::shared_ptr<Host::HttpRequest> request = guard.request;
    // Named, not a temporary of the co_await expression: g++ 12 destroys such temporaries twice, which
    // would release the request's reference twice.
    Host::WaitUntil untilDone([request] { return request->IsDone(); });
    co_await untilDone;

    const Host::HttpResponse& response = request->Response();
    const auto fail = [&](const std::string& why) {
        Debugger::LogError("GoogleTranslate: " + why + " (" + sourceLang + " to " + targetLang + ")");
        // A failure hands back the untranslated source text, so the callback still has something
        // to show.
        if (callback) callback(TranslationInfo(sourceText, sourceLang, targetLang, false));
    };
    if (!response.Succeeded()) {
        fail(response.error);
        co_return;
    }
    auto reading = ReadTranslationResponse(response.body);
    if (const std::string* why = std::get_if<std::string>(&reading)) {
        fail(*why);
        co_return;
    }
    // The source language reported on success comes from the answer, since the argument may be
    // just "auto".
    TranslationReading& ok = std::get<TranslationReading>(reading);
    if (callback)
        callback(TranslationInfo(std::move(ok.text), std::move(ok.sourceLanguage), targetLang, true));
}

}  // namespace OrvaneEngine::Utils
