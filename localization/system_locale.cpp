/*
 * Maps a POSIX locale name to a Language by comparing its lowercased leading part with the
 * language codes, and applies that to the first locale variable that has a value.
 */
#include "localization/system_locale.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "localization/locale.h"

namespace OrvaneEngine::Localization {

std::optional<Language> LanguageOfLocaleName(std::string_view localeName) {
    // Without a separator this is npos, and substr then takes the whole name: "pt_BR.UTF-8" gives
    // "pt", "FR" stays whole.
    const std::size_t end = localeName.find_first_of("_.@-");
    std::string code(localeName.substr(0, end));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code.empty()) return std::nullopt;
    if (code == "id") code = "in";
    for (Language language : AllLanguages())
        if (LanguageExtensions::Code(language) == code) return language;
    return std::nullopt;
}

std::optional<Language> SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A non-empty value ends the search even if it names no known language: LC_ALL=C with
        // LANG=fr_FR gives nothing.
        if (value && *value) return LanguageOfLocaleName(value);
    }
    return std::nullopt;
}

}  // namespace OrvaneEngine::Localization
