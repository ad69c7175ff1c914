#pragma once
// LocalizedNumber: a label made of a localized format and a number ("Best {0}" with 42 gives
// "Best 42" in English, "Beste 42" in Dutch), redrawn at every language change.
//
//   Host::Text* label = detail::AddLabel(rect, "", 34, kGold);
//   Tavrel::LocalizeNumber(label, Tavrel::Texts::kBestScore, best, "Best {0}");
//
// The label is drawn at once and again after each ZULLocalization::onLanguageChanged for as long as
// the component lives. When the current language has no text for the key, `fallback` is formatted
// instead, so the number never disappears.

#include <string>
#include <string_view>

#include "host/core/component.h"
#include "host/core/object.h"

namespace Host {
class Text;
}  // namespace Host

namespace Tavrel {

class LocalizedNumber : public Host::Behaviour {
public:
    LocalizedNumber() = default;
    LocalizedNumber(const LocalizedNumber& other)
        : Host::Behaviour(other), key_(other.key_), fallback_(other.fallback_), value_(other.value_) {}

    void Setup(std::string key, int value, std::string fallback);
    void SetValue(int value);
    [[nodiscard]] int Value() const noexcept { return value_; }
    [[nodiscard]] const std::string& Key() const noexcept { return key_; }

    // Writes the current language's text on the label of this object.
    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    std::string fallback_;
    int value_ = 0;
    bool listening_ = false;
};

// Adds a LocalizedNumber to the label's object and draws it. Null for a null label.
LocalizedNumber* LocalizeNumber(Host::Text* label, std::string_view key, int value, std::string fallback);

}  // namespace Tavrel
