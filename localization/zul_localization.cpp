/*
 * Finds or creates the localization service, makes one entry of its language list current and
 * answers text, audio and sprite lookups from that entry. Lookups first go through
 * LoadIfNotInScene, which takes the service from InstanceReference, the scene or the template, and
 * tries the default language when none is current. Change selects the entry, stores its name and
 * then tells strings, sprites and listeners. The current language is a position in m_languages, so
 * code that reorders or replaces that list must select the language again.
 */
#include "localization/zul_localization.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/core/time.h"
#include "host/platform/resources.h"
#include "host/platform/settings.h"
#include "localization/localized_sprite.h"
#include "localization/localized_string.h"
#include "localization/system_locale.h"
#include "services/orvane.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Localization {

using Utils::Debugger;

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

bool ZULLocalization::LoadIfNotInScene() {
    // The scene is searched only while the reference is empty; later calls reuse the service found
    // before.
    if (!InstanceReference.Get()) InstanceReference = Host::GameObject::FindObjectOfType<ZULLocalization>();
    if (ZULLocalization* self = InstanceReference.Get()) {
        // An empty service (made when the template was missing) answers true with no language: its
        // lookups give nothing without repeating the error on every call.
        if (!self->m_currentLanguage) self->Change(self->DefaultLanguage());
        return true;
    }

    const Host::GameObject* prefab = Host::Resources::LoadTemplate(PrefabName);
    if (!prefab) {
        // Taking the instance for the message's context leaves an empty service in the scene.
        ZULLocalization* empty = Instance();
        Debugger::LogError(kNoPrefabMessage, empty ? empty->GetGameObject() : nullptr);
        return false;
    }
    Host::GameObject::Instantiate(prefab);
    InstanceReference = Instance();
    ZULLocalization* self = InstanceReference.Get();
    // Tested before Change, which also fails on an empty list, so that the log says the service is
    // not set up instead of blaming one language.
    if (!self || self->m_languages.empty()) {
        Debugger::LogError(kNotSetupMessage, Context());
        return false;
    }
    const OrvaneEngine::Localization::Language language = self->DefaultLanguage();
    // Fails when the default language has no entry: with Japanese stored and tables for English
    // and French alone, the error below names Japanese.
    if (self->Change(language)) return true;
    Debugger::LogError(std::string(OrvaneEngine::Localization::LanguageName(language)) + kNotRegisteredSuffix,
                       Context());
    return false;
}

// The result of the load is ignored because a failed load can still leave a service in the
// reference, for example one with no languages. Callers must handle null and a service without a
// current language.
ZULLocalization* ZULLocalization::Loaded() {
    LoadIfNotInScene();
    return InstanceReference.Get();
}

// Reads the reference without loading, so LoadIfNotInScene can use it for its own error messages
// without calling itself again.
const Host::Object* ZULLocalization::Context() {
    const ZULLocalization* self = InstanceReference.Get();
    return self ? self->GetGameObject() : nullptr;
}

OrvaneEngine::Localization::Language ZULLocalization::DefaultLanguage() {
    if (!Host::Settings::HasKey(DefaultLanguagePreferenceKey)) {
        // First start: the system's language when it is one of ours, kept for the starts to come.
        const std::optional<OrvaneEngine::Localization::Language> system = SystemLanguage();
        const OrvaneEngine::Localization::Language picked =
            system.value_or(OrvaneEngine::Localization::Language::English);
        // The name written here is read back and parsed below, so LanguageName and ParseLanguage
        // must agree on the spelling. Otherwise the first start would already fall back to
        // English.
        Host::Settings::SetString(DefaultLanguagePreferenceKey,
                                  OrvaneEngine::Localization::LanguageName(picked));
        Debugger::Log(
            system ? "No language stored yet: starting in {0}, the system's language"
                   : "No language stored yet and the system's language is none of ours: starting in {0}",
            Context(), OrvaneEngine::Localization::LanguageName(picked));
    }
    const std::string stored = Host::Settings::GetString(DefaultLanguagePreferenceKey, "English");
    const std::optional<OrvaneEngine::Localization::Language> parsed = ParseLanguage(stored);
    if (!parsed) {
        Debugger::LogWarning("The stored default language \"{0}\" names no language; English is used",
                             Context(), stored);
    }
    // The setting is read again on every call; the member just records the latest result.
    m_defaultLanguage = parsed.value_or(OrvaneEngine::Localization::Language::English);
    return m_defaultLanguage;
}

// Writes the setting and nothing else: the current language stays, and m_defaultLanguage follows
// at the next DefaultLanguage call. A value without a name leaves the stored text untouched.
void ZULLocalization::SetDefaultLanguage(OrvaneEngine::Localization::Language language) {
    const std::string_view name = OrvaneEngine::Localization::LanguageName(language);
    if (name.empty()) return;
    Host::Settings::SetString(DefaultLanguagePreferenceKey, name);
}

// ---------------------------------------------------------------------------------------------
// Current language
// ---------------------------------------------------------------------------------------------

bool ZULLocalization::IsInitialized() {
    // Does not trigger a load. The flag is set by the first successful Change and stays set if a
    // later one fails, so true does not promise that a language is current.
    const ZULLocalization* self = InstanceReference.Get();
    return self && self->m_isInitialized;
}

OrvaneEngine::Localization::Language ZULLocalization::CurrentLanguage() {
    const ZULLocalization* self = Loaded();
    // English also stands in when the service exists but has no current entry.
    const LocalizedLanguage* current = self ? self->Current() : nullptr;
    return current ? current->Language() : OrvaneEngine::Localization::Language::English;
}

const LocalizedLanguage* ZULLocalization::Current() const noexcept {
    // The position is compared with the list's present size because the list can be replaced by a
    // shorter one after the language was chosen.
    if (!m_currentLanguage || *m_currentLanguage >= m_languages.size()) return nullptr;
    // Points into m_languages, so the result must be used before the list changes.
    return &m_languages[*m_currentLanguage];
}

bool ZULLocalization::ChangeLanguage(OrvaneEngine::Localization::Language language) {
    // Loading comes first, so on a fresh service the default language is made current, and
    // announced to listeners, before the requested one.
    ZULLocalization* self = Loaded();
    return self && self->Change(language);
}

bool ZULLocalization::Change(OrvaneEngine::Localization::Language language) {
    // An empty list returns before m_currentLanguage is touched, whereas a language missing from a
    // filled list clears it below.
    if (m_languages.empty()) return false;
    // The first match wins when a language is listed twice.
    const auto it = std::find_if(m_languages.begin(), m_languages.end(),
                                 [language](const LocalizedLanguage& l) { return l.Language() == language; });
    if (it == m_languages.end()) {
        m_currentLanguage.reset();
        return false;
    }
    // With entries English, French and Japanese, asking for Japanese stores 2.
    m_currentLanguage = static_cast<std::size_t>(it - m_languages.begin());
    m_isInitialized = true;
    Host::Settings::SetString(ApplicationLanguagePreferenceKey,
                              OrvaneEngine::Localization::LanguageName(language));
    // The position is already set here, so a component that looks up its key while redrawing gets
    // the new language. Choosing the language that is already current runs these notifications
    // again.
    LocalizedString::OnLanguageChanged();
    LocalizedSprite::OnLanguageChanged();
    onLanguageChanged.Invoke();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------------

const LocalizedLanguage* ZULLocalization::LoadedCurrent(const char* notInitializedMessage) {
    // The message is logged for a failed load; a service that loaded but has no current entry
    // gives null without it.
    if (!LoadIfNotInScene()) {
        Debugger::LogError(notInitializedMessage, Context());
        return nullptr;
    }
    const ZULLocalization* self = InstanceReference.Get();
    return self ? self->Current() : nullptr;
}

std::optional<std::string> ZULLocalization::GetValueOf(std::string_view name) {
    const LocalizedLanguage* current = LoadedCurrent(kTextNotInitializedMessage);
    return current ? current->GetString(name) : std::nullopt;
}

std::shared_ptr<Host::AudioClip> ZULLocalization::GetAudio(std::string_view name) {
    const LocalizedLanguage* current = LoadedCurrent(kNotInitializedMessage);
    return current ? current->GetAudio(name) : nullptr;
}

std::shared_ptr<Host::Sprite> ZULLocalization::GetSprite(std::string_view name) {
    const LocalizedLanguage* current = LoadedCurrent(kNotInitializedMessage);
    return current ? current->GetSprite(name) : nullptr;
}

void ZULLocalization::LoadNextLevel() {
    // The service already known is used as it is: loading it again would make the default language
    // current when a flag has just asked for a language missing from the tables.
    const ZULLocalization* self = InstanceReference.Get() ? InstanceReference.Get() : Loaded();
    if (!self || self->m_nextScene.empty()) {
        Debugger::Log(kNoSceneMessage, Context());
        return;
    }
    // Normal speed is restored before the delayed load is requested, so a game paused with a scale
    // of 0 runs again during the wait.
    Host::Time::SetTimeScale(1.0f);
    Orvane::LoadLevelAfterDelay(self->m_nextScene, static_cast<float>(self->m_loadSceneDelay));
}

// ---------------------------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------------------------

std::map<std::string, std::vector<std::string>> ZULLocalization::Keys() const {
    return {{"strings", m_stringKeys}, {"audios", m_audiosKeys}, {"sprites", m_spriteKeys}};
}

void ZULLocalization::ReplaceLocalizedLanguage(const LocalizedLanguage& language) {
    bool matched = false;
    for (LocalizedLanguage& entry : m_languages) {
        if (entry.Language() != language.Language()) continue;
        entry.SetLocalizedStrings(language.LocalizedStrings());
        matched = true;
    }
    // Appending keeps the current position valid, but it may move the list's storage, so pointers
    // obtained from Current() before this call must not be used after it.
    if (!matched) m_languages.push_back(language);
}

bool ZULLocalization::HasLanguage(OrvaneEngine::Localization::Language language) const noexcept {
    return std::any_of(m_languages.begin(), m_languages.end(),
                       [language](const LocalizedLanguage& l) { return l.Language() == language; });
}

namespace {
// Copies the entries whose key is declared, in their original order. Keys {a, b} with entries a
// and c keep a alone; nothing is created for b. The key list is searched once per entry, so the
// cost grows with both sizes.
template <class KV>
std::vector<KV> KeepDeclared(const std::vector<KV>& entries, const std::vector<std::string>& keys) {
    std::vector<KV> kept;
    for (const KV& entry : entries)
        if (std::find(keys.begin(), keys.end(), entry.Key()) != keys.end()) kept.push_back(entry);
    return kept;
}
}  // namespace

// An empty key list removes all entries of its kind from every language, so the three key lists
// must be filled before this runs.
void ZULLocalization::Validate() {
    for (LocalizedLanguage& language : m_languages) {
        language.SetLocalizedStrings(KeepDeclared(language.LocalizedStrings(), m_stringKeys));
        language.SetLocalizedAudio(KeepDeclared(language.LocalizedAudio(), m_audiosKeys));
        language.SetLocalizedSprites(KeepDeclared(language.LocalizedSprites(), m_spriteKeys));
    }
}

// Drops the reference and the listeners but does not destroy the service object or undo the stored
// settings.
void ZULLocalization::ResetClassState() {
    InstanceReference = nullptr;
    onLanguageChanged.Clear();
}

}  // namespace OrvaneEngine::Localization
