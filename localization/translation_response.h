#pragma once
// The reader of the translation service's answer: a JSON array whose element 0 lists the translated
// segments (each an array whose element 0 is a piece of the translation) and whose element 2 is the
// detected source language code.
//
//   [[["Bonjour. ","Hello. ",null,null,1],["Au revoir.","Goodbye.",null,null,1]],null,"en",...]
//   -> text "Bonjour. Au revoir.", source "en"
//
// Anything else is refused with the reason: text that is not JSON (truncated, not UTF-8), a root or
// segment list of another shape, a piece that is not text, a missing or non-text language. A segment
// whose element 0 is null carries no translation (the service sends such segments for spelling and
// transliteration hints) and is skipped. Bodies above kMaxBytes, or nested deeper than kMaxDepth, are
// refused before parsing so a hostile answer costs neither memory nor stack.
//
// Pure function, no global state: safe on any thread (the fuzz target calls it directly).

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace OrvaneEngine::Utils {

struct TranslationReading {
    std::string text;
    std::string sourceLanguage;
};

inline constexpr std::size_t kMaxTranslationResponseBytes = 1u << 20;
inline constexpr int kMaxTranslationResponseDepth = 32;

// The reading, or the reason it was refused.
[[nodiscard]] std::variant<TranslationReading, std::string> ReadTranslationResponse(std::string_view body);

}  // namespace OrvaneEngine::Utils
