#pragma once
// TranslationInfo: the outcome of one translation request.
//
//   TranslationInfo t("Bonjour", "en", "fr", true);
//   if (t.IsValid()) label->SetText(t.Text());

#include <string>

namespace OrvaneEngine::Utils {

class TranslationInfo {
public:
    TranslationInfo(std::string text, std::string sourceLang, std::string targetLang, bool isValid)
        : text_(std::move(text)),
          sourceLanguage_(std::move(sourceLang)),
          targetLanguage_(std::move(targetLang)),
          isValid_(isValid) {}

    // The translation; for an invalid result, the text that was sent.
    [[nodiscard]] const std::string& Text() const noexcept { return text_; }
    // The given source language, or the one the service detected.
    [[nodiscard]] const std::string& SourceLanguage() const noexcept { return sourceLanguage_; }
    [[nodiscard]] const std::string& TargetLanguage() const noexcept { return targetLanguage_; }
    [[nodiscard]] bool IsValid() const noexcept { return isValid_; }

private:
    std::string text_;
    std::string sourceLanguage_;
    std::string targetLanguage_;
    bool isValid_;
};

}  // namespace OrvaneEngine::Utils
