/*
 * Keeps one label showing a localized format filled with a number. Setup and SetValue store their
 * inputs and end in Redraw, as does enabling; while the component is enabled, a language change
 * reaches the same Redraw through a subscription. The listening flag keeps subscribing and
 * unsubscribing paired.
 */
#include "game/localized_number.h"

#include "host/core/game_object.h"
#include "host/ui/text.h"
#include "localization/zul_localization.h"
#include "utils/string_format.h"

namespace Tavrel {

using OrvaneEngine::Localization::ZULLocalization;

void LocalizedNumber::Setup(std::string key, int value, std::string fallback) {
    key_ = std::move(key);
    fallback_ = std::move(fallback);
    value_ = value;
    Redraw();
}

void LocalizedNumber::SetValue(int value) {
    value_ = value;
    Redraw();
}

void LocalizedNumber::Redraw() {
    if (key_.empty()) return;  // added, not set up yet
    Host::Text* label = GetComponent<Host::Text>();
    if (!label) return;
    // The argument of value_or is evaluated before the call, so the fallback is formatted on each
    // redraw, even when the key has a text.
    label->SetText(ZULLocalization::GetFormatedValueOf(key_, value_)
                       .value_or(OrvaneEngine::Utils::Format(fallback_, value_)));
}

// Subscribed only while enabled: a hidden label catches up when it shows again.
void LocalizedNumber::OnEnable() {
    if (!listening_) ZULLocalization::onLanguageChanged.Add(this, &LocalizedNumber::Redraw);
    listening_ = true;
    Redraw();
}

void LocalizedNumber::OnDisable() {
    if (listening_) ZULLocalization::onLanguageChanged.Remove(this, &LocalizedNumber::Redraw);
    listening_ = false;
}

LocalizedNumber* LocalizeNumber(Host::Text* label, std::string_view key, int value, std::string fallback) {
    if (!label) return nullptr;
    auto* number = label->GetGameObject()->AddComponent<LocalizedNumber>();
    number->Setup(std::string(key), value, std::move(fallback));
    return number;
}

}  // namespace Tavrel
