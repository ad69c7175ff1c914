/*
 * Turns Language values into names, locales and codes, and names back into values. It rests on one
 * name table indexed by the numeric value: the name found there is the key for the Locale, and the
 * Locale supplies the code. A value outside the table gives an empty or null result.
 */
#include "localization/language.h"

#include "localization/locale.h"

namespace OrvaneEngine::Localization {

namespace {
// Each position must equal the enum value. A list one name short would still compile and leave an
// empty view at the end.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "English",  "French",     "Spanish", "Italian",  "German",    "Korean",     "Chinese", "Japanese",
    "Russian",  "Portuguese", "Polish",  "Bengali",  "Bosnian",   "Catalan",    "Czech",   "Welsh",
    "Danish",   "Finnish",    "Hindi",   "Croatian", "Hungarian", "Indonesian", "Dutch",   "Slovak",
    "Albanian", "Serbian",    "Swedish", "Swahili",  "Tamil",     "Thai",       "Turkish", "Vietnamese",
};

// A cast can put a negative or too large number in a Language, so both ends are tested before
// indexing.
bool InRange(Language language) noexcept {
    const auto v = static_cast<std::int32_t>(language);
    return v >= 0 && v < kLanguageCount;
}
}  // namespace

const std::array<Language, kLanguageCount>& AllLanguages() noexcept {
    static const std::array<Language, kLanguageCount> all = [] {
        std::array<Language, kLanguageCount> a{};
        for (int i = 0; i < kLanguageCount; ++i) a[static_cast<std::size_t>(i)] = static_cast<Language>(i);
        return a;
    }();
    return all;
}

std::string_view LanguageName(Language language) noexcept {
    return InRange(language) ? kNames[static_cast<std::size_t>(language)] : std::string_view();
}

std::optional<Language> ParseLanguage(std::string_view name) noexcept {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Language>(i);
    return std::nullopt;
}

const Locale* LanguageExtensions::ToLocale(Language language) noexcept {
    return InRange(language) ? Locale::WithName(LanguageName(language)) : nullptr;
}

// Portuguese is 9, kNames[9] is "Portuguese", and the locale of that name gives "pt".
std::string LanguageExtensions::Code(Language language) {
    const Locale* locale = ToLocale(language);
    return locale ? locale->LanguageCode() : std::string();
}

}  // namespace OrvaneEngine::Localization
