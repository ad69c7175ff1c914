#pragma once
// Language: the 32 languages the framework localizes into, and the class-wide operations on them.
//
//   Language l = Language::Portuguese;
//   std::string_view name = LanguageName(l);            // "Portuguese"
//   std::string code = LanguageExtensions::Code(l);     // "pt"
//   std::optional<Language> back = ParseLanguage("Portuguese");
//
// The numeric values are stored by content and settings (by name) and must not move. Indonesian's
// code is "in", the old ISO 639 code the platforms still use, not "id".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine::Localization {

class Locale;

enum class Language : std::int32_t {
    English = 0,
    French = 1,
    Spanish = 2,
    Italian = 3,
    German = 4,
    Korean = 5,
    Chinese = 6,
    Japanese = 7,
    Russian = 8,
    Portuguese = 9,
    Polish = 10,
    Bengali = 11,
    Bosnian = 12,
    Catalan = 13,
    Czech = 14,
    Welsh = 15,
    Danish = 16,
    Finnish = 17,
    Hindi = 18,
    Croatian = 19,
    Hungarian = 20,
    Indonesian = 21,
    Dutch = 22,
    Slovak = 23,
    Albanian = 24,
    Serbian = 25,
    Swedish = 26,
    Swahili = 27,
    Tamil = 28,
    Thai = 29,
    Turkish = 30,
    Vietnamese = 31,
};

inline constexpr int kLanguageCount = 32;

// Every language in value order (English first).
[[nodiscard]] const std::array<Language, kLanguageCount>& AllLanguages() noexcept;
// The enumeration name ("English"); empty for a value outside the 32.
[[nodiscard]] std::string_view LanguageName(Language language) noexcept;
// The language whose enumeration name is exactly `name` (case matters), or nothing.
[[nodiscard]] std::optional<Language> ParseLanguage(std::string_view name) noexcept;

struct LanguageExtensions {
    // Locale::WithName of the enumeration name; null for a value outside the 32.
    [[nodiscard]] static const Locale* ToLocale(Language language) noexcept;
    // That locale's two-letter code; empty for a value outside the 32.
    [[nodiscard]] static std::string Code(Language language);
};

}  // namespace OrvaneEngine::Localization
