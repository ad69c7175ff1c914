#pragma once
// LocalizedLanguage: one language's tables of texts, sounds and sprites under shared keys, with its
// flag picture. The localization service holds one per supported language.
//
//   LocalizedLanguage french;
//   french.SetLanguage(Language::French);          // also loads the flag "flags/french_flag"
//   french.SetString("menu.play", "Jouer");
//   std::optional<std::string> play = french.GetString("menu.play");
//
// Lookups answer the first entry with an equal key (byte-wise comparison), so a table holding a key
// twice answers the first and never sees the second; Set replaces the first entry too.
//
// The flag comes from the host's resources: a Texture2D registered under "Flags/<Name>_FLAG" lower-cased
// as a whole ("flags/english_flag"). A missing picture is reported through the framework logger and
// leaves no flag.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localization/language.h"
#include "services/key_value.h"

namespace OrvaneEngine::Localization {

class LocalizedLanguage {
public:
    static constexpr const char* kFlagPathFormat = "Flags/{0}_FLAG";

    LocalizedLanguage() = default;
    explicit LocalizedLanguage(std::vector<StringKV> strings) : m_localizedStrings(std::move(strings)) {}

    [[nodiscard]] OrvaneEngine::Localization::Language Language() const noexcept { return m_language; }
    // Sets the language and loads its flag picture (see the file comment).
    void SetLanguage(OrvaneEngine::Localization::Language language);
    // The display name; when none was set, the enumeration name (which is then kept).
    [[nodiscard]] const std::string& LanguageName();
    void SetLanguageName(std::string name) { m_languageName = std::move(name); }
    // The code; when none was set, the locale's code (which is then kept).
    [[nodiscard]] const std::string& LanguageCode();
    void SetLanguageCode(std::string code) { m_languageCode = std::move(code); }

    [[nodiscard]] const std::shared_ptr<Host::Texture2D>& Flag() const noexcept { return m_flag; }
    void SetFlag(std::shared_ptr<Host::Texture2D> flag) { m_flag = std::move(flag); }

    [[nodiscard]] const std::vector<StringKV>& LocalizedStrings() const noexcept {
        return m_localizedStrings;
    }
    void SetLocalizedStrings(std::vector<StringKV> list) { m_localizedStrings = std::move(list); }
    [[nodiscard]] const std::vector<AudioClipKV>& LocalizedAudio() const noexcept { return m_localizedAudio; }
    void SetLocalizedAudio(std::vector<AudioClipKV> list) { m_localizedAudio = std::move(list); }
    [[nodiscard]] const std::vector<SpriteKV>& LocalizedSprites() const noexcept {
        return m_localizedSprites;
    }
    void SetLocalizedSprites(std::vector<SpriteKV> list) { m_localizedSprites = std::move(list); }

    // The value of the first entry with that key, or nothing. An entry that holds no text answers
    // nothing too.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<Host::AudioClip> GetAudio(std::string_view key) const;
    [[nodiscard]] std::shared_ptr<Host::Sprite> GetSprite(std::string_view key) const;
    // Replaces the value of the first entry with that key, or appends an entry.
    void SetString(std::string_view key, std::string value);
    void SetAudio(std::string_view key, std::shared_ptr<Host::AudioClip> value);
    void SetSprite(std::string_view key, std::shared_ptr<Host::Sprite> value);

    [[nodiscard]] std::string ToString() const {
        return std::string(OrvaneEngine::Localization::LanguageName(m_language));
    }

    // One more step of the translation tool's work out of `totalSteps`; the progress goes back to 0
    // (and the language is no longer being translated) once every step is done.
    void UpdateTranslationProgress(int totalSteps);

    bool isExpanded = false;
    bool isBeingAutoTranslated = false;
    float translationProgress = 0.0f;  // 0..1 while the translation tool works

private:
    int translationStep = 0;
    std::shared_ptr<Host::Texture2D> m_flag;
    OrvaneEngine::Localization::Language m_language = OrvaneEngine::Localization::Language::English;
    std::vector<StringKV> m_localizedStrings;
    std::vector<AudioClipKV> m_localizedAudio;
    std::vector<SpriteKV> m_localizedSprites;
    std::string m_languageName;
    std::optional<std::string> m_languageCode;
};

}  // namespace OrvaneEngine::Localization
