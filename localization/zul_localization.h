#pragma once
// ZULLocalization: the localization service. It holds every supported language's tables, knows the
// current language, answers lookups by key in it and switches it at run time, after which every
// registered LocalizedString and LocalizedSprite redraws itself.
//
//   std::optional<std::string> title = ZULLocalization::GetValueOf("menu.title");
//   std::optional<std::string> score = ZULLocalization::GetFormatedValueOf("hud.score", 120);
//   ZULLocalization::ChangeLanguage(Language::Japanese);
//   ZULLocalization::onLanguageChanged.Add([] { ... });
//
// Where the service comes from. Every class-wide entry point calls LoadIfNotInScene: the service in
// the scene when there is one, else a copy of the object template "ZULLocalizationPrefab" registered
// among the host's resources (the game's content makes it at start-up). The first load makes the
// default language current.
//
// The default language is the text stored under "___DEFAULT_LANGUAGE_PREF___". On the very first start
// (nothing stored there) it is the system's language when the environment names one of the 32
// (LC_ALL, else LC_MESSAGES, else LANG: "pt_BR.UTF-8" gives Portuguese), else English, and that pick
// is stored so later starts keep it. A stored text that names no language gives English, with a
// warning; the stored text itself is left alone.
//
// Every language change stores the language's name under "___APPLICATION_LANGUAGE___". The service
// does not read that key back: a game that wants the choice to last across starts stores it as the
// default too (see SetDefaultLanguage).
//
// Errors go through the framework logger (silent outside the editor) with the service's object as
// context; a lookup that cannot be answered gives nothing.
//
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/delegate.h"
#include "localization/language.h"
#include "localization/localized_language.h"
#include "services/min_max.h"
#include "utils/singleton.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Localization {

class ZULLocalization : public DesignPatterns::Singleton<ZULLocalization> {
public:
    static constexpr const char* ApplicationLanguagePreferenceKey = "___APPLICATION_LANGUAGE___";
    static constexpr const char* DefaultLanguagePreferenceKey = "___DEFAULT_LANGUAGE_PREF___";
    static constexpr const char* PrefabName = "ZULLocalizationPrefab";
    // Where the editing tools export each language's texts; nothing at run time reads it.
    static constexpr const char* LanguagePaths = "OrvaneEngine/Gen/Xml/ZUL Localization/{0}/strings.xml";
    static constexpr const char* PrefabPath = "Assets/OrvaneEngine/Resources/ZULLocalizationPrefab.prefab";

    static constexpr const char* kNoPrefabMessage =
        "There is not ZULLocalization prefab in resources folders ! ";
    static constexpr const char* kNotSetupMessage = "ZULLocalization is not Setup ! ";
    static constexpr const char* kNotRegisteredSuffix = " language is not register in ZULLocalization !";
    static constexpr const char* kTextNotInitializedMessage = "ZUL Localization is not initialized !";
    static constexpr const char* kNotInitializedMessage = "ZULLocalization is not initialized !";
    static constexpr const char* kNoSceneMessage = "There is no specifed scene to load";

    // Fired after every successful language change, once the localized components have redrawn.
    static inline Host::Delegate<> onLanguageChanged;

    ZULLocalization() = default;
    ZULLocalization(const ZULLocalization& other) = default;

    // -----------------------------------------------------------------------------------------
    // Class-wide entry points
    // -----------------------------------------------------------------------------------------
    // True when the service is present and a language is current (see the file comment).
    static bool LoadIfNotInScene();
    [[nodiscard]] static bool IsInitialized();
    // English when the service cannot be loaded.
    [[nodiscard]] static OrvaneEngine::Localization::Language CurrentLanguage();
    // True when the language is in the tables and now current. A language absent from the tables
    // leaves no language current (the next lookup makes the default current again).
    static bool ChangeLanguage(OrvaneEngine::Localization::Language language);
    // The current language's text for the key, or nothing.
    [[nodiscard]] static std::optional<std::string> GetValueOf(std::string_view name);
    // That text with {0}, {1}, ... replaced by `data` (utils/string_format.h); nothing when the text
    // is missing or empty.
    template <class... Args>
    [[nodiscard]] static std::optional<std::string> GetFormatedValueOf(std::string_view key,
                                                                       const Args&... data);
    [[nodiscard]] static std::shared_ptr<Host::AudioClip> GetAudio(std::string_view name);
    [[nodiscard]] static std::shared_ptr<Host::Sprite> GetSprite(std::string_view name);
    // Opens the next scene after the load delay (real seconds), through the façade's delayed load.
    static void LoadNextLevel();
    // Stores `language` as the one to start in next time (the key read by DefaultLanguage).
    static void SetDefaultLanguage(OrvaneEngine::Localization::Language language);

    // -----------------------------------------------------------------------------------------
    // Instance operations (the content and the editing tools)
    // -----------------------------------------------------------------------------------------
    [[nodiscard]] OrvaneEngine::Localization::Language DefaultLanguage();
    [[nodiscard]] std::vector<LocalizedLanguage>& LocalizedLanguages() noexcept { return m_languages; }
    void SetLocalizedLanguages(std::vector<LocalizedLanguage> languages) {
        m_languages = std::move(languages);
    }
    [[nodiscard]] std::vector<std::string>& StringKeys() noexcept { return m_stringKeys; }
    void SetStringKeys(std::vector<std::string> keys) { m_stringKeys = std::move(keys); }
    [[nodiscard]] std::vector<std::string>& AudioKeys() noexcept { return m_audiosKeys; }
    void SetAudioKeys(std::vector<std::string> keys) { m_audiosKeys = std::move(keys); }
    [[nodiscard]] std::vector<std::string>& SpriteKeys() noexcept { return m_spriteKeys; }
    void SetSpriteKeys(std::vector<std::string> keys) { m_spriteKeys = std::move(keys); }
    [[nodiscard]] int LanguageCount() const noexcept { return static_cast<int>(m_languages.size()); }
    // "strings", "audios" and "sprites" to copies of the three key lists.
    [[nodiscard]] std::map<std::string, std::vector<std::string>> Keys() const;
    void AddLanguage(LocalizedLanguage language) { m_languages.push_back(std::move(language)); }
    // Gives every entry of that language the texts of `language` (sounds and sprites stay), or appends
    // `language` when there is none.
    void ReplaceLocalizedLanguage(const LocalizedLanguage& language);
    [[nodiscard]] bool HasLanguage(OrvaneEngine::Localization::Language language) const noexcept;
    // Drops, in every language, the entries whose key is not declared in the matching key list.
    void Validate();

    // The scene LoadNextLevel opens (by name) and its delay in seconds.
    [[nodiscard]] const std::string& NextScene() const noexcept { return m_nextScene; }
    void SetNextScene(std::string scene) { m_nextScene = std::move(scene); }
    [[nodiscard]] int LoadSceneDelay() const noexcept { return m_loadSceneDelay; }
    void SetLoadSceneDelay(int seconds) noexcept { m_loadSceneDelay = seconds; }
    // The current language's tables; null when none is current.
    [[nodiscard]] const LocalizedLanguage* Current() const noexcept;

    // Tests: forgets the class-wide state (the instance found, the listeners).
    static void ResetClassState();

private:
    static ZULLocalization* Loaded();
    // The current language's tables after loading; null when none is current, with the message
    // logged when the service cannot be loaded.
    static const LocalizedLanguage* LoadedCurrent(const char* notInitializedMessage);
    [[nodiscard]] static const Host::Object* Context();
    bool Change(OrvaneEngine::Localization::Language language);

    static inline Host::Ref<ZULLocalization> InstanceReference;

    // The current entry of m_languages, by position rather than by address, so that growing the list
    // (or copying the service) never leaves it pointing into freed storage.
    std::optional<std::size_t> m_currentLanguage;
    OrvaneEngine::Localization::Language m_defaultLanguage = OrvaneEngine::Localization::Language::English;
    bool m_isInitialized = false;
    std::string m_nextScene;
    int m_loadSceneDelay = 3;
    std::vector<LocalizedLanguage> m_languages;
    std::vector<std::string> m_stringKeys;
    std::vector<std::string> m_audiosKeys;
    std::vector<std::string> m_spriteKeys;
    MinMax m_stringKeysRange;
    MinMax m_spriteKeysRange;
    MinMax m_audioKeysRange;
};

template <class... Args>
std::optional<std::string> ZULLocalization::GetFormatedValueOf(std::string_view key, const Args&... data) {
    LoadIfNotInScene();
    const std::optional<std::string> text = GetValueOf(key);
    if (!text || text->empty()) return std::nullopt;
    return Utils::Format(*text, data...);
}

}  // namespace OrvaneEngine::Localization
