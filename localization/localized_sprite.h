#pragma once
// LocalizedSprite: shows the current language's sprite for its key on the UI image or the world
// sprite renderer of its object, and redraws whenever the language changes.
//
//   go->AddComponent<Host::Image>();
//   go->AddComponent<LocalizedSprite>()->SetKey("banner");
//
// The same life as LocalizedString: the missing component is reported by kind and leaves it inert,
// the first redraw waits for the service, a missing key shows no sprite. After a language change every
// registered text redraws before any sprite.

#include <cstddef>
#include <string>

#include "host/core/component.h"
#include "host/core/object.h"

namespace Host {
class Image;
class SpriteRenderer;
}  // namespace Host

namespace OrvaneEngine::Localization {

enum class SpriteComponentType { Image = 0, SpriteRenderer = 1 };

class LocalizedSprite : public Host::Behaviour {
public:
    LocalizedSprite() = default;
    LocalizedSprite(const LocalizedSprite& other)
        : Host::Behaviour(other), type(other.type), key(other.key) {}

    [[nodiscard]] const std::string& Key() const noexcept { return key; }
    void SetKey(std::string k) { key = std::move(k); }
    [[nodiscard]] SpriteComponentType Type() const noexcept { return type; }
    void SetType(SpriteComponentType t) noexcept { type = t; }
    [[nodiscard]] int RedrawCount() const noexcept { return redraws_; }

    static void OnLanguageChanged();
    [[nodiscard]] static std::size_t RegisteredCount();
    static void ResetClassState();

    static constexpr const char* kMissingImageMessage =
        "LocalizedSprite: no UI image (Host::Image) is attached to this object; add one or set the type to "
        "SpriteRenderer";
    static constexpr const char* kMissingRendererMessage =
        "LocalizedSprite: no sprite renderer (Host::SpriteRenderer) is attached to this object; add one or "
        "set the "
        "type to Image";

protected:
    void Start() override;

private:
    void _OnLanguageChanged();

    SpriteComponentType type = SpriteComponentType::Image;
    std::string key;
    Host::Ref<Host::Image> image;
    Host::Ref<Host::SpriteRenderer> spriteRenderer;
    int redraws_ = 0;
};

}  // namespace OrvaneEngine::Localization
