/*
 * Keeps texts, sounds and sprites in three lists of keyed entries, searched from the front, so a
 * lookup takes longer as its list grows. The three kinds share one search and one
 * replace-or-append step. Setting the language loads the flag at once, while name and code are
 * worked out on first request and then kept.
 */
#include "localization/localized_language.h"

#include <algorithm>
#include <cctype>

#include "host/platform/resources.h"
#include "host/render/texture.h"
#include "utils/debugger.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Localization {

namespace {

// List is deduced as const for the getters and as mutable for SetKey, so one search serves both.
template <class List>
auto FindKey(List& list, std::string_view key) {
    return std::find_if(list.begin(), list.end(), [key](const auto& entry) { return entry.Key() == key; });
}

template <class List, class Value>
void SetKey(List& list, std::string_view key, Value value) {
    auto it = FindKey(list, key);
    if (it != list.end()) {
        it->SetValue(std::move(value));
    } else {
        list.emplace_back(std::string(key), std::move(value));
    }
}

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the unsigned parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void LocalizedLanguage::SetLanguage(OrvaneEngine::Localization::Language language) {
    m_language = language;
    const std::string path =
        Lower(Utils::Format(kFlagPathFormat, OrvaneEngine::Localization::LanguageName(language)));
    // French gives "Flags/French_FLAG", lower-cased to "flags/french_flag". The previous flag is
    // replaced even when nothing is found.
    m_flag = Host::Resources::Load<Host::Texture2D>(path);
    if (!m_flag)
        Utils::Debugger::LogWarning("There is no flag picture at {0}; the language has no flag", path);
}

const std::string& LocalizedLanguage::LanguageName() {
    if (m_languageName.empty())
        m_languageName = std::string(OrvaneEngine::Localization::LanguageName(m_language));
    return m_languageName;
}

const std::string& LocalizedLanguage::LanguageCode() {
    // Tests for a value, not for emptiness as the name does: a code set to "" counts as set and is
    // returned.
    if (!m_languageCode) m_languageCode = LanguageExtensions::Code(m_language);
    return *m_languageCode;
}

std::optional<std::string> LocalizedLanguage::GetString(std::string_view key) const {
    auto it = FindKey(m_localizedStrings, key);
    // The search stops at the first match, so an entry without text hides a later one with the
    // same key.
    if (it == m_localizedStrings.end() || it->IsMissing()) return std::nullopt;
    return it->Value();
}

std::shared_ptr<Host::AudioClip> LocalizedLanguage::GetAudio(std::string_view key) const {
    auto it = FindKey(m_localizedAudio, key);
    // Null means either no entry or an entry whose clip is null.
    return it == m_localizedAudio.end() ? nullptr : it->Value();
}

std::shared_ptr<Host::Sprite> LocalizedLanguage::GetSprite(std::string_view key) const {
    auto it = FindKey(m_localizedSprites, key);
    return it == m_localizedSprites.end() ? nullptr : it->Value();
}

void LocalizedLanguage::SetString(std::string_view key, std::string value) {
    SetKey(m_localizedStrings, key, std::move(value));
}
void LocalizedLanguage::SetAudio(std::string_view key, std::shared_ptr<Host::AudioClip> value) {
    SetKey(m_localizedAudio, key, std::move(value));
}
void LocalizedLanguage::SetSprite(std::string_view key, std::shared_ptr<Host::Sprite> value) {
    SetKey(m_localizedSprites, key, std::move(value));
}

void LocalizedLanguage::UpdateTranslationProgress(int totalSteps) {
    translationStep += 1;
    // A total of 0 or less counts as done at once (a division by it would give no useful progress).
    translationProgress =
        totalSteps > 0 ? static_cast<float>(translationStep) / static_cast<float>(totalSteps) : 1.0f;
    // With 4 steps the first three calls leave 0.25, 0.5 and 0.75; the fourth computes 1 and
    // resets it to 0 here, so callers don't see 1 after it.
    if (translationStep >= totalSteps) {
        isBeingAutoTranslated = false;
        translationProgress = 0.0f;
    }
}

}  // namespace OrvaneEngine::Localization
