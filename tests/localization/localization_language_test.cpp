// Languages, locales and one language's tables: codes, listing order, lookups with duplicate keys,
// flags from the host's resources, the translation tool's progress.

#include <gtest/gtest.h>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/platform/resources.h"
#include "host/render/texture.h"
#include "localization/language.h"
#include "localization/locale.h"
#include "localization/localized_language.h"
#include "localization/system_locale.h"

using namespace OrvaneEngine::Localization;

namespace {

// These tests cover the fixed language list with its locales, the mapping from system locale names
// to a language, and the tables of a single LocalizedLanguage. The list and the locales are
// constant data, so they are checked for agreement with each other. The system language depends on
// environment variables and the flags on the Host::Resources registry; both are shared by the
// process, so the tests that use them set them up and clear them again.
TEST(Language, NamesCodesAndLocalesAgree) {
    ASSERT_EQ(AllLanguages().size(), 32u);
    for (Language language : AllLanguages()) {
        const std::string_view name = LanguageName(language);
        ASSERT_FALSE(name.empty());
        // The name must lead back to the same value, which also shows that no two languages share
        // a name.
        EXPECT_EQ(ParseLanguage(name), language);
        const Locale* locale = LanguageExtensions::ToLocale(language);
        ASSERT_NE(locale, nullptr) << name;
        EXPECT_EQ(locale->Name(), name);
        EXPECT_EQ(locale->LanguageCode().size(), 2u);
        EXPECT_TRUE(locale->Country().empty());
    }
    // Indonesian keeps the older code "in", although current locale names use "id".
    EXPECT_EQ(LanguageExtensions::Code(Language::Indonesian), "in");
    EXPECT_EQ(LanguageExtensions::Code(Language::Welsh), "cy");
    // Pins the last numeric value: with 32 languages the valid range is 0 to 31, so 32 and -1
    // below lie just outside it and give an empty name and a null locale.
    EXPECT_EQ(static_cast<int>(Language::Vietnamese), 31);
    EXPECT_EQ(ParseLanguage("english"), std::nullopt);  // names are exact
    EXPECT_EQ(LanguageName(static_cast<Language>(32)), "");
    EXPECT_EQ(LanguageExtensions::ToLocale(static_cast<Language>(-1)), nullptr);
}

TEST(Locale, ListingOrderAndText) {
    const auto& all = Locale::AllLocales();
    // Pointers are compared, so the list and WithName must hand out the static locale objects
    // themselves and not copies.
    EXPECT_EQ(all.front(), &Locale::Bengali);
    EXPECT_EQ(all[7], &Locale::English);
    EXPECT_EQ(all.back(), &Locale::Chinese);
    EXPECT_EQ(Locale::WithName("Thai"), &Locale::Thai);
    EXPECT_EQ(Locale::WithName("Klingon"), nullptr);
    // The text ends in a separator because the country is empty.
    EXPECT_EQ(Locale::Hindi.Informations(), "Hindi : hi : ");
    EXPECT_EQ(Locale::Hindi.ToString(), "Hindi");
}

TEST(SystemLocale, LanguageOfLocaleNames) {
    // Only the part before the first separator decides, whatever its case: "ZH_cn.gb2312" is read
    // as "zh". Both "id" and "in" give Indonesian. "nb" is well formed but not in the list, and
    // "_US" has no language part at all.
    const struct {
        const char* name;
        std::optional<Language> expected;
    } cases[] = {
        {"pt_BR.UTF-8", Language::Portuguese},
        {"id_ID", Language::Indonesian},
        {"in_ID.UTF-8", Language::Indonesian},
        {"fr", Language::French},
        {"ZH_cn.gb2312", Language::Chinese},
        {"sr_RS@latin", Language::Serbian},
        {"de-AT", Language::German},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"nb_NO.UTF-8", std::nullopt},
        {"_US", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocaleName(c.name), c.expected) << c.name;
}

TEST(SystemLocale, FirstSetVariableDecides) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        std::optional<Language> expected;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
        {nullptr, "ko_KR", "ja_JP.UTF-8", Language::Korean},
        {"th_TH", "ko_KR", "ja_JP.UTF-8", Language::Thai},
        {"", "", "ta_IN", Language::Tamil},           // empty counts as unset
        {"C", nullptr, "ja_JP.UTF-8", std::nullopt},  // a set LC_ALL wins even when it names no language
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case sets or unsets all three variables, so nothing carries over from the case
        // before or from the machine running the test. They are tried in this order of precedence.
        const std::pair<const char*, const char*> vars[] = {
            {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        for (const auto& [name, value] : vars) {
            if (value) {
                ::setenv(name, value, 1);
            } else {
                ::unsetenv(name);
            }
        }
        EXPECT_EQ(SystemLanguage(), c.expected) << (c.lang ? c.lang : "(none)");
    }
    // The environment belongs to the whole process, so the variables are removed for the tests
    // that follow.
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
}

TEST(LocalizedLanguage, LookupsTakeTheFirstOfDuplicateKeysAndSetReplacesIt) {
    // The key "a" appears twice on purpose, with another key between.
    LocalizedLanguage l(
        {{"a", std::string("first")}, {"b", std::string("bee")}, {"a", std::string("second")}});
    EXPECT_EQ(l.GetString("a"), "first");
    EXPECT_EQ(l.GetString("A"), std::nullopt);  // byte-wise keys
    EXPECT_EQ(l.GetString("missing"), std::nullopt);
    // Replaces the value in place at the first "a". The count stays at 3 and the later duplicate
    // keeps "second", which lookups do not reach.
    l.SetString("a", "replaced");
    ASSERT_EQ(l.LocalizedStrings().size(), 3u);
    EXPECT_EQ(l.LocalizedStrings()[0].Value(), "replaced");
    EXPECT_EQ(l.LocalizedStrings()[2].Value(), "second");
    // An unknown key is appended, which brings the count to 4.
    l.SetString("c", "new");
    EXPECT_EQ(l.LocalizedStrings().size(), 4u);
    EXPECT_EQ(l.GetString("c"), "new");

    // A key that is present without a value reads the same as a missing key.
    LocalizedLanguage absent({OrvaneEngine::StringKV("x", std::nullopt)});
    EXPECT_EQ(absent.GetString("x"), std::nullopt);
    // Strings, audio and sprites are looked up apart, so a key known as a string finds nothing
    // here.
    EXPECT_EQ(l.GetAudio("a"), nullptr);
    EXPECT_EQ(l.GetSprite("a"), nullptr);
}

TEST(LocalizedLanguage, NameAndCodeDefaultToTheLanguage) {
    LocalizedLanguage l;
    l.SetLanguage(Language::Indonesian);
    EXPECT_EQ(l.LanguageName(), "Indonesian");
    EXPECT_EQ(l.LanguageCode(), "in");
    EXPECT_EQ(l.ToString(), "Indonesian");
    // A name or code set explicitly takes precedence over the one derived from the language.
    l.SetLanguageName("Bahasa Indonesia");
    EXPECT_EQ(l.LanguageName(), "Bahasa Indonesia");
    l.SetLanguageCode("id");
    EXPECT_EQ(l.LanguageCode(), "id");
}

TEST(LocalizedLanguage, FlagComesFromTheLowerCasedPathAndAMissingOneIsReported) {
    TestSupport::EditorSession editor;
    // The registry is emptied first, so that only the two flags registered below can be found.
    Host::Resources::Clear();
    auto german = Host::Texture::Create(4, 2);
    Host::Resources::Register<Host::Texture2D>("flags/german_flag", german);
    // Registered in mixed case while the lookup uses "flags/french_flag", so this entry must not
    // be found.
    Host::Resources::Register<Host::Texture2D>("Flags/French_FLAG",
                                               Host::Texture::Create(4, 2));  // wrong case
    Host::LogCapture capture;
    LocalizedLanguage l;
    l.SetLanguage(Language::German);
    EXPECT_EQ(l.Flag(), german);
    // A flag that is found is returned without an info or warning message.
    EXPECT_EQ(capture.Count(Host::LogLevel::Info) + capture.Count(Host::LogLevel::Warning), 0);
    l.SetLanguage(Language::French);
    EXPECT_EQ(l.Flag(), nullptr);
    // The message names the path that was tried, which tells a maintainer where the flag is
    // expected.
    EXPECT_TRUE(capture.Contains("flags/french_flag"));
    Host::Resources::Clear();
}

TEST(LocalizedLanguage, TranslationProgressRunsToTheTotalThenResets) {
    LocalizedLanguage l;
    l.isBeingAutoTranslated = true;
    // Each call counts one finished step out of the total: 1 / 4 = 0.25, and after three calls
    // 0.75. The fourth reaches the total, which sets the progress back to 0 and clears the flag,
    // so a caller does not get to see 1.0.
    l.UpdateTranslationProgress(4);
    EXPECT_FLOAT_EQ(l.translationProgress, 0.25f);
    l.UpdateTranslationProgress(4);
    l.UpdateTranslationProgress(4);
    EXPECT_FLOAT_EQ(l.translationProgress, 0.75f);
    EXPECT_TRUE(l.isBeingAutoTranslated);
    l.UpdateTranslationProgress(4);
    EXPECT_FLOAT_EQ(l.translationProgress, 0.0f);
    EXPECT_FALSE(l.isBeingAutoTranslated);

    LocalizedLanguage none;
    none.isBeingAutoTranslated = true;
    // With a total of zero there is nothing to divide by; the run counts as finished at once and
    // the progress stays a plain 0.
    none.UpdateTranslationProgress(0);
    EXPECT_FALSE(none.isBeingAutoTranslated);
    EXPECT_FLOAT_EQ(none.translationProgress, 0.0f);
}

}  // namespace
