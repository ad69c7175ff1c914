#pragma once
// ZULString: a text key that turns into the current language's text wherever text is expected.
//
//   const ZULString title("menu.title");
//   label->SetText(title);                          // the text, or "" when the key is missing
//   std::optional<std::string> s = title.Format(3); // "{0}" replaced; nothing for a missing text

#include <optional>
#include <string>

#include "localization/zul_localization.h"

namespace OrvaneEngine::Localization {

class ZULString {
public:
    explicit ZULString(std::string key) : key_(std::move(key)) {}

    [[nodiscard]] const std::string& key() const noexcept { return key_; }
    // The text, or nothing when the key is missing.
    [[nodiscard]] std::optional<std::string> Value() const { return ZULLocalization::GetValueOf(key_); }
    template <class... Args>
    [[nodiscard]] std::optional<std::string> Format(const Args&... arg) const {
        return ZULLocalization::GetFormatedValueOf(key_, arg...);
    }
    // The text; the empty text when the key is missing.
    operator std::string() const {
        return Value().value_or(std::string());
    }  // NOLINT(google-explicit-constructor)

private:
    std::string key_;
};

}  // namespace OrvaneEngine::Localization
