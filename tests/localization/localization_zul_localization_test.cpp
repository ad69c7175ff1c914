// The localization service: loading from its template, the default and stored languages (with the
// system-locale pick on a first start), lookups, language changes, and every failure the service reports.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "host/core/log.h"
#include "host/platform/settings.h"
#include "localization/zul_localization.h"
#include "localization_session.h"

using namespace OrvaneEngine::Localization;
using TestSupport::LocalizationSession;

namespace {

// The two settings are separate: this one holds the language to start in, the next one the
// language last made current. Changing the language writes only the second.
constexpr const char* kDefaultKey = "___DEFAULT_LANGUAGE_PREF___";
constexpr const char* kAppKey = "___APPLICATION_LANGUAGE___";

class Service : public ::testing::Test {
protected:
    LocalizationSession session;
    Host::LogCapture capture;

    // This only registers the template. The service is loaded by the first static call that needs
    // it, which leaves each test room to store settings or add listeners beforehand.
    void ThreeLanguages() {
        session.MakeTemplate({{Language::English, "Hello"},
                              {Language::French, "Bonjour"},
                              {Language::Japanese, "こんにちは"}});
    }
    int Errors() const { return capture.Count(Host::LogLevel::Error); }
};

TEST_F(Service, AFreshInstallStartsInEnglishFromTheTemplate) {
    ThreeLanguages();
    // A registered template does not count as an initialized service; the lookup on the next line
    // is what loads it.
    EXPECT_FALSE(ZULLocalization::IsInitialized());
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Hello");
    EXPECT_TRUE(ZULLocalization::IsInitialized());
    EXPECT_EQ(ZULLocalization::CurrentLanguage(), Language::English);
    // Both settings start empty here, and the session has unset the locale variables, so the pick
    // falls to English and is written to both.
    EXPECT_EQ(Host::Settings::GetString(kDefaultKey), "English");  // the first-start pick is kept
    EXPECT_EQ(Host::Settings::GetString(kAppKey), "English");
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<ZULLocalization>().size(), 1u);
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Hello");  // no second service
    EXPECT_EQ(Host::GameObject::FindObjectsOfType<ZULLocalization>().size(), 1u);
    EXPECT_EQ(Errors(), 0);
}

// A stored name that matches no language falls back to English with a warning, and loading still
// succeeds. With "Klingon" stored, English becomes current while the setting still reads
// "Klingon".
TEST_F(Service, TheStoredDefaultDecidesTheStartLanguage) {
    const struct {
        const char* stored;
        Language expected;
        bool warned;
    } cases[] = {
        {"French", Language::French, false},
        {"Japanese", Language::Japanese, false},
        {"Klingon", Language::English, true},  // names no language
        {"french", Language::English, true},   // names are exact
    };
    for (const auto& c : cases) {
        // A session per case resets the class-wide state. Without it, the service loaded for the
        // first case would answer for the rest and their stored values would not be read.
        LocalizationSession fresh;
        Host::LogCapture log;
        fresh.MakeTemplate({{Language::English, "Hello"},
                            {Language::French, "Bonjour"},
                            {Language::Japanese, "Konnichiwa"}});
        // The default is read while the service loads, so it has to be stored before the next
        // call.
        Host::Settings::SetString(kDefaultKey, c.stored);
        EXPECT_TRUE(ZULLocalization::LoadIfNotInScene()) << c.stored;
        EXPECT_EQ(ZULLocalization::CurrentLanguage(), c.expected) << c.stored;
        EXPECT_EQ(log.Contains("names no language"), c.warned) << c.stored;
        EXPECT_EQ(Host::Settings::GetString(kDefaultKey), c.stored);  // never rewritten
    }
}

// The region and encoding do not prevent a match: fr_CA.UTF-8 gives French. A locale that names no
// known language, such as xx_XX, gives English.
TEST_F(Service, AFirstStartPicksTheSystemLanguageWhenItIsInTheTables) {
    const struct {
        const char* lang;
        Language expected;
    } cases[] = {
        {"fr_CA.UTF-8", Language::French},
        {"ja_JP.UTF-8", Language::Japanese},
        {"pt_BR.UTF-8", Language::English},  // one of the 32 but not in these tables: the stored pick stays
        {"xx_XX", Language::English},
    };
    for (const auto& c : cases) {
        LocalizationSession fresh;
        fresh.MakeTemplate({{Language::English, "Hello"},
                            {Language::French, "Bonjour"},
                            {Language::Japanese, "Konnichiwa"}});
        ::setenv("LANG", c.lang, 1);
        // LANG is set after the session is built, because the session's constructor unsets it, and
        // is needed only during this call. It is unset again straight away so that it cannot leak
        // into later cases.
        ZULLocalization::LoadIfNotInScene();
        ::unsetenv("LANG");
        // This case does not use its expected column. The pick is made from the known languages
        // before the tables are consulted, so it can name one the tables lack.
        if (std::string(c.lang) == "pt_BR.UTF-8") {
            // Portuguese is stored as the default but missing from the tables: reported, nothing current.
            EXPECT_EQ(Host::Settings::GetString(kDefaultKey), "Portuguese");
            EXPECT_FALSE(ZULLocalization::IsInitialized());
            continue;
        }
        EXPECT_EQ(ZULLocalization::CurrentLanguage(), c.expected) << c.lang;
        // Unlike a stored default, a first-start pick is written back. For xx_XX the setting
        // becomes "English", so later starts no longer depend on the locale.
        EXPECT_EQ(Host::Settings::GetString(kDefaultKey), LanguageName(c.expected)) << c.lang;
    }
}

TEST_F(Service, AStoredDefaultBeatsTheSystemLocale) {
    ThreeLanguages();
    // With a default stored this is no longer a first start, so the French locale set below is not
    // used. Without this line the lookup would give "Bonjour".
    Host::Settings::SetString(kDefaultKey, "English");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Hello");
    ::unsetenv("LANG");
}

TEST_F(Service, ChangingTheLanguageStoresItAndNotifies) {
    ThreeLanguages();
    int notified = 0;
    // The listener is added before anything is loaded, so it also hears the notification from the
    // first load.
    ZULLocalization::onLanguageChanged.Add([&] { ++notified; });
    // No service exists yet. The call first loads it, which makes the default English current, and
    // then switches to Japanese.
    EXPECT_TRUE(ZULLocalization::ChangeLanguage(Language::Japanese));
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "こんにちは");
    EXPECT_EQ(Host::Settings::GetString(kAppKey), "Japanese");
    EXPECT_EQ(Host::Settings::GetString(kDefaultKey), "English");  // the start language is not changed
    EXPECT_EQ(notified, 2);                                        // the first load (English), then Japanese

    // Only this call moves the start language, and it writes the setting at once.
    ZULLocalization::SetDefaultLanguage(Language::Japanese);
    EXPECT_EQ(Host::Settings::GetString(kDefaultKey), "Japanese");
}

TEST_F(Service, ALanguageMissingFromTheTablesLeavesNoneCurrentUntilTheNextLookup) {
    ThreeLanguages();
    ASSERT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
    // The counter starts after the change to French, so it sees only what the failed change and
    // the later fallback send.
    int notified = 0;
    ZULLocalization::onLanguageChanged.Add([&] { ++notified; });
    // A failed change is not a no-op: French stops being current. Nobody is notified, though, and
    // the stored application language still reads "French".
    EXPECT_FALSE(ZULLocalization::ChangeLanguage(Language::Thai));
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(Host::Settings::GetString(kAppKey), "French");
    // The service object itself stays, so Instance() can be dereferenced; only its current table
    // is gone.
    EXPECT_EQ(ZULLocalization::Instance()->Current(), nullptr);
    // The next lookup makes the default (English) current again.
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Hello");
    // The fallback counts as a language change and notifies listeners. A plain lookup can
    // therefore cause redraws, here after moving from French to English rather than back to
    // French.
    EXPECT_EQ(notified, 1);
}

TEST_F(Service, FormattedLookups) {
    auto* service = session.MakeTemplate({{Language::English, "Hello {0}, {1} points"}});
    (void)service;
    // Arguments may differ in type: text fills {0} and a number fills {1}.
    EXPECT_EQ(ZULLocalization::GetFormatedValueOf("hello", "Ann", 12), "Hello Ann, 12 points");
    EXPECT_EQ(ZULLocalization::GetFormatedValueOf("empty", 1), std::nullopt);  // empty text gives nothing
    // The plain lookup tells an empty text ("") from a missing key (nullopt). The formatted one
    // answers nullopt for both.
    EXPECT_EQ(ZULLocalization::GetValueOf("empty"), "");
    EXPECT_EQ(ZULLocalization::GetFormatedValueOf("missing"), std::nullopt);
    EXPECT_EQ(ZULLocalization::GetValueOf("missing"), std::nullopt);
    EXPECT_EQ(Errors(), 0);  // a missing key is not an error
}

TEST_F(Service, WithoutATemplateTheFirstCallReportsAndLaterOnesAnswerNothingQuietly) {
    // One lookup reports two errors: the template could not be found, and the text was asked for
    // with no service ready.
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), std::nullopt);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, ZULLocalization::kNoPrefabMessage));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, ZULLocalization::kTextNotInitializedMessage));
    // Once the first failure is reported, later lookups of every kind tested here must leave this
    // count unchanged, or a missing template would flood the log.
    const int errors = Errors();
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), std::nullopt);
    EXPECT_EQ(ZULLocalization::GetAudio("a"), nullptr);
    EXPECT_EQ(ZULLocalization::GetSprite("a"), nullptr);
    // With no service there is still an answer: English stands in, so callers need no check for an
    // absent language.
    EXPECT_EQ(ZULLocalization::CurrentLanguage(), Language::English);
    EXPECT_EQ(Errors(), errors);
}

TEST_F(Service, TemplateFailuresNameTheirCause) {
    {
        // Each block ends its session before the next one begins, so the second template is loaded
        // into a cleared state.
        LocalizationSession fresh;
        Host::LogCapture log;
        // A template without languages is reported as not set up, which is a different cause from
        // a default language that the tables lack.
        fresh.MakeTemplate({});
        EXPECT_FALSE(ZULLocalization::LoadIfNotInScene());
        EXPECT_TRUE(log.Contains(Host::LogLevel::Error, ZULLocalization::kNotSetupMessage));
    }
    {
        LocalizationSession fresh;
        Host::LogCapture log;
        // With no stored default and no locale, the pick is English, which this template does not
        // have, so loading fails with the language named.
        fresh.MakeTemplate({{Language::French, "Bonjour"}});
        EXPECT_FALSE(ZULLocalization::LoadIfNotInScene());
        EXPECT_TRUE(
            log.Contains(Host::LogLevel::Error, "English language is not register in ZULLocalization !"));
        // The service is in the scene but has no current language, so the lookup gives null.
        EXPECT_EQ(ZULLocalization::GetAudio("a"), nullptr);
        // The failure is not final: choosing a language that is in the tables makes the service
        // usable.
        EXPECT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
        EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Bonjour");
    }
}

TEST_F(Service, TableEditing) {
    ThreeLanguages();
    // The service is loaded first because the edits below go to the running instance, not to the
    // template.
    ASSERT_TRUE(ZULLocalization::LoadIfNotInScene());
    ZULLocalization* service = ZULLocalization::Instance();
    EXPECT_EQ(service->LanguageCount(), 3);
    EXPECT_TRUE(service->HasLanguage(Language::French));
    EXPECT_FALSE(service->HasLanguage(Language::Thai));

    LocalizedLanguage french({{"hello", std::string("Salut")}});
    french.SetLanguage(Language::French);
    // Replacing matches by language. French is already there and is swapped in place, while Thai
    // below is not and is added, so the count goes from 3 to 4 and not to 5.
    service->ReplaceLocalizedLanguage(french);
    LocalizedLanguage thai({{"hello", std::string("สวัสดี")}});
    thai.SetLanguage(Language::Thai);
    service->ReplaceLocalizedLanguage(thai);
    EXPECT_EQ(service->LanguageCount(), 4);
    ASSERT_TRUE(ZULLocalization::ChangeLanguage(Language::French));
    EXPECT_EQ(ZULLocalization::GetValueOf("hello"), "Salut");
    EXPECT_EQ(ZULLocalization::GetValueOf("empty"), std::nullopt);  // the text list was replaced whole

    // The key list is the reference for Validate, which removes the texts whose keys are not in
    // it. English holds "hello", "empty" and "stray" before the call and only "hello" after it.
    service->SetStringKeys({"hello"});
    service->LocalizedLanguages()[0].SetString("stray", "x");
    service->Validate();
    for (const LocalizedLanguage& l : service->LocalizedLanguages())
        for (const auto& kv : l.LocalizedStrings()) EXPECT_EQ(kv.Key(), "hello");
    const auto keys = service->Keys();
    EXPECT_EQ(keys.at("strings"), std::vector<std::string>{"hello"});
    // The map has an entry for audio keys even when there are none, so at() does not throw here.
    EXPECT_TRUE(keys.at("audios").empty());
}

TEST_F(Service, LoadNextLevelNeedsAScene) {
    ThreeLanguages();
    // The template names no next scene. That is reported at Info level, so it does not count as an
    // error.
    ZULLocalization::LoadNextLevel();
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Info, ZULLocalization::kNoSceneMessage));
}

}  // namespace
