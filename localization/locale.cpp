/*
 * Lists the built-in locales and finds one by scanning that list for an exact name.
 */
#include "localization/locale.h"

namespace OrvaneEngine::Localization {

const std::array<const Locale*, kLanguageCount>& Locale::AllLocales() noexcept {
    // The order is not that of Language: index 0 is Bengali here but English there, so go from one
    // to the other by name, not by index.
    static const std::array<const Locale*, kLanguageCount> all = {
        &Bengali,  &Bosnian, &Catalan, &Czech,  &Welsh,      &Danish,    &German,     &English,
        &Spanish,  &Finnish, &French,  &Hindi,  &Croatian,   &Hungarian, &Indonesian, &Italian,
        &Japanese, &Korean,  &Dutch,   &Polish, &Portuguese, &Russian,   &Slovak,     &Albanian,
        &Serbian,  &Swedish, &Swahili, &Tamil,  &Thai,       &Turkish,   &Vietnamese, &Chinese,
    };
    return all;
}

const Locale* Locale::WithName(std::string_view name) noexcept {
    for (const Locale* locale : AllLocales())
        if (locale->Name() == name) return locale;
    return nullptr;
}

}  // namespace OrvaneEngine::Localization
