#pragma once
// LocalizedString: shows the current language's text for its key on the text component of its object,
// and redraws whenever the language changes.
//
//   auto* label = go->AddComponent<Host::Text>();
//   auto* localized = go->AddComponent<LocalizedString>();
//   localized->SetKey(Tavrel::LocalizedTexts::MenuTitle);   // drawn from the next frame on
//
// At start it takes the UI text (type Text) or the world text (type TextMesh) of the same object; when
// that is missing it reports which kind it expected and stays inert. Its first redraw waits until the
// localization service is initialized; every later language change redraws it again. A key missing
// in the current language shows as the empty text.

#include <cstddef>
#include <string>

#include "host/core/component.h"
#include "host/core/object.h"

namespace Host {
class Text;
class TextMesh;
}  // namespace Host

namespace OrvaneEngine::Localization {

enum class TextComponentType { Text = 0, TextMesh = 1 };

class LocalizedString : public Host::Behaviour {
public:
    LocalizedString() = default;
    LocalizedString(const LocalizedString& other)
        : Host::Behaviour(other), type(other.type), key(other.key) {}

    [[nodiscard]] const std::string& Key() const noexcept { return key; }
    void SetKey(std::string k) { key = std::move(k); }
    [[nodiscard]] TextComponentType Type() const noexcept { return type; }
    void SetType(TextComponentType t) noexcept { type = t; }
    // Redraws since start (tools and tests see that a change redrew each label once).
    [[nodiscard]] int RedrawCount() const noexcept { return redraws_; }

    // Redraws every registered LocalizedString, in registration order (the service calls it after each
    // language change).
    static void OnLanguageChanged();
    // How many registered components are still alive.
    [[nodiscard]] static std::size_t RegisteredCount();
    // Tests: forgets the register.
    static void ResetClassState();

    static constexpr const char* kMissingTextMessage =
        "LocalizedString: no UI text (Host::Text) is attached to this object; add one or set the type to "
        "TextMesh";
    static constexpr const char* kMissingTextMeshMessage =
        "LocalizedString: no world text (Host::TextMesh) is attached to this object; add one or set the type "
        "to Text";

protected:
    void Start() override;

private:
    void _OnLanguageChanged();

    TextComponentType type = TextComponentType::Text;
    std::string key;
    Host::Ref<Host::Text> label;
    Host::Ref<Host::TextMesh> textMesh;
    int redraws_ = 0;
};

}  // namespace OrvaneEngine::Localization
