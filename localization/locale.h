#pragma once
// Locale: a language's name, two-letter code and country (empty for every built-in one).
//
//   const Locale* pt = Locale::WithName("Portuguese");   // pt->LanguageCode() == "pt"
//   for (const Locale* l : Locale::AllLocales()) ...     // Bengali first, Chinese last
//
// One constant instance per language, named like it. AllLocales lists them alphabetically by English
// name except that Chinese comes last: tools show them in that order, so it is kept.

#include <array>
#include <string>
#include <string_view>

#include "localization/language.h"

namespace OrvaneEngine::Localization {

class Locale {
public:
    Locale(std::string name, std::string language, std::string country)
        : name_(std::move(name)), languageCode_(std::move(language)), country_(std::move(country)) {}

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] const std::string& LanguageCode() const noexcept { return languageCode_; }
    [[nodiscard]] const std::string& Country() const noexcept { return country_; }
    // "Name : code : country".
    [[nodiscard]] std::string Informations() const {
        return name_ + " : " + languageCode_ + " : " + country_;
    }
    [[nodiscard]] std::string ToString() const { return name_; }

    // All 32 built-in locales in their listing order.
    [[nodiscard]] static const std::array<const Locale*, kLanguageCount>& AllLocales() noexcept;
    // The first built-in locale called `name`, or null.
    [[nodiscard]] static const Locale* WithName(std::string_view name) noexcept;

    static const Locale Bengali, Bosnian, Catalan, Czech, Welsh, Danish, German, English, Spanish, Finnish,
        French, Hindi, Croatian, Hungarian, Indonesian, Italian, Japanese, Korean, Dutch, Polish, Portuguese,
        Russian, Slovak, Albanian, Serbian, Swedish, Swahili, Tamil, Thai, Turkish, Vietnamese, Chinese;

private:
    std::string name_;
    std::string languageCode_;
    std::string country_;
};

// Inline so that other translation units may use them during their own static initialisation.
inline const Locale Locale::Bengali{"Bengali", "bn", ""};
inline const Locale Locale::Bosnian{"Bosnian", "bs", ""};
inline const Locale Locale::Catalan{"Catalan", "ca", ""};
inline const Locale Locale::Czech{"Czech", "cs", ""};
inline const Locale Locale::Welsh{"Welsh", "cy", ""};
inline const Locale Locale::Danish{"Danish", "da", ""};
inline const Locale Locale::German{"German", "de", ""};
inline const Locale Locale::English{"English", "en", ""};
inline const Locale Locale::Spanish{"Spanish", "es", ""};
inline const Locale Locale::Finnish{"Finnish", "fi", ""};
inline const Locale Locale::French{"French", "fr", ""};
inline const Locale Locale::Hindi{"Hindi", "hi", ""};
inline const Locale Locale::Croatian{"Croatian", "hr", ""};
inline const Locale Locale::Hungarian{"Hungarian", "hu", ""};
inline const Locale Locale::Indonesian{"Indonesian", "in", ""};
inline const Locale Locale::Italian{"Italian", "it", ""};
inline const Locale Locale::Japanese{"Japanese", "ja", ""};
inline const Locale Locale::Korean{"Korean", "ko", ""};
inline const Locale Locale::Dutch{"Dutch", "nl", ""};
inline const Locale Locale::Polish{"Polish", "pl", ""};
inline const Locale Locale::Portuguese{"Portuguese", "pt", ""};
inline const Locale Locale::Russian{"Russian", "ru", ""};
inline const Locale Locale::Slovak{"Slovak", "sk", ""};
inline const Locale Locale::Albanian{"Albanian", "sq", ""};
inline const Locale Locale::Serbian{"Serbian", "sr", ""};
inline const Locale Locale::Swedish{"Swedish", "sv", ""};
inline const Locale Locale::Swahili{"Swahili", "sw", ""};
inline const Locale Locale::Tamil{"Tamil", "ta", ""};
inline const Locale Locale::Thai{"Thai", "th", ""};
inline const Locale Locale::Turkish{"Turkish", "tr", ""};
inline const Locale Locale::Vietnamese{"Vietnamese", "vi", ""};
inline const Locale Locale::Chinese{"Chinese", "zh", ""};

}  // namespace OrvaneEngine::Localization
