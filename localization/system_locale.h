#pragma once
// The language the system runs in, read from the POSIX locale variables.
//
//   std::optional<Language> l = LanguageOfLocaleName("pt_BR.UTF-8");   // Portuguese
//   std::optional<Language> s = SystemLanguage();                      // from LC_ALL / LC_MESSAGES / LANG
//
// A locale name is "language[_territory][.codeset][@modifier]"; only the language part counts. Both
// "id" (today's code) and "in" (the framework's code) give Indonesian. "C", "POSIX", an empty name or a
// language outside the 32 give nothing.

#include <optional>
#include <string_view>

#include "localization/language.h"

namespace OrvaneEngine::Localization {

[[nodiscard]] std::optional<Language> LanguageOfLocaleName(std::string_view localeName);
// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides (the order in which the
// C library itself looks them up for messages).
[[nodiscard]] std::optional<Language> SystemLanguage();

}  // namespace OrvaneEngine::Localization
