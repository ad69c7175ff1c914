#pragma once
// GoogleTranslate: a small client of the online translation service, used by the localization tools
// to pre-fill a language's texts. One text per request; the answer comes back through a callback on
// the main thread, from a routine run by the framework façade, so the frame never waits for it.
//
//   GoogleTranslate::Translate("en", "fr", "Play again", [](const TranslationInfo& t) {
//       if (t.IsValid()) Use(t.Text());               // "Rejouer"
//   });
//   GoogleTranslate::Translate("ja", "Game Over", cb); // source "auto": t.SourceLanguage() is detected
//
// Settings: the service's base address (BaseAddress, "https://translate.googleapis.com" by default;
// tests point it at a local server) and the time-out of a request (Timeout, 10 s by default). HTTPS
// verifies the certificate. The text is escaped for the query.
//
// Every request calls back exactly once while its routine runs: valid with the translation, or not
// valid with the source text as the text when the transfer fails, times out, gets a status outside
// 2xx or an answer of another shape (the reason goes to the framework logger). Stopping the façade's
// routines (Orvane::Clear, a scene change through it) drops the callback and cancels the transfer.

#include <functional>
#include <string>
#include <string_view>

#include "host/core/routine.h"
#include "localization/translation_info.h"

namespace OrvaneEngine::Utils {

class GoogleTranslate {
public:
    using Callback = std::function<void(const TranslationInfo&)>;

    static constexpr const char* kDefaultBaseAddress = "https://translate.googleapis.com";
    // The text of an invalid result in the original tool; kept for callers that read it.
    static inline const std::string translatedText;

    static Host::RoutineHandle Translate(std::string sourceLang, std::string targetLang,
                                         std::string sourceText, Callback callback);
    // The same with the source language "auto".
    static Host::RoutineHandle Translate(std::string targetLang, std::string sourceText, Callback callback);

    // base + "/translate_a/single?client=gtx&sl=" + source + "&tl=" + target + "&dt=t&q=" + escaped text.
    [[nodiscard]] static std::string GetUrl(std::string_view sourceLang, std::string_view targetLang,
                                            std::string_view sourceText);
    // Every byte but the unreserved ones (letters, digits, "-._~") as %XX, so any UTF-8 text is safe.
    [[nodiscard]] static std::string EscapeQuery(std::string_view text);

    [[nodiscard]] static const std::string& BaseAddress();
    // A trailing "/" is dropped. An empty address restores the default.
    static void SetBaseAddress(std::string address);
    [[nodiscard]] static double Timeout();
    // Seconds; values of 0 or less restore the default.
    static void SetTimeout(double seconds);

private:
    static Host::Routine Run(std::string url, std::string sourceLang, std::string targetLang,
                             std::string sourceText, Callback callback);
};

}  // namespace OrvaneEngine::Utils
