/*
 * Connects a sprite component to the current language. Start finds the component to draw on and,
 * if it exists, passes the object to the shared start-up steps; each language change then walks
 * the register common to all instances and redraws the living ones.
 */
#include "localization/localized_sprite.h"

#include "host/core/game_object.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/image.h"
#include "localization/localized_registry_internal.h"
#include "localization/zul_localization.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Localization {

namespace {
detail::LocalizedRegister<LocalizedSprite>& Register() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static detail::LocalizedRegister<LocalizedSprite> reg;
    return reg;
}
}  // namespace

void LocalizedSprite::Start() {
    const bool world = type == SpriteComponentType::SpriteRenderer;
    if (world) {
        spriteRenderer = GetComponent<Host::SpriteRenderer>();
    } else {
        image = GetComponent<Host::Image>();
    }
    if (world ? !spriteRenderer.Get() : !image.Get()) {
        Utils::Debugger::LogError(world ? kMissingRendererMessage : kMissingImageMessage, GetGameObject());
        // Leaves before registration, so language changes pass this object by.
        return;
    }
    detail::StartLocalized(this, Register(), [](LocalizedSprite& s) { s._OnLanguageChanged(); });
}

void LocalizedSprite::_OnLanguageChanged() {
    auto sprite = ZULLocalization::GetSprite(key);
    ++redraws_;
    // Start filled only the reference for the type it saw. After a later SetType the other one is
    // empty: nothing is drawn, though the redraw is counted.
    if (type == SpriteComponentType::SpriteRenderer) {
        if (Host::SpriteRenderer* r = spriteRenderer.Get()) r->SetSprite(std::move(sprite));
    } else if (Host::Image* i = image.Get()) {
        i->SetSprite(std::move(sprite));
    }
}

void LocalizedSprite::OnLanguageChanged() {
    Register().ForEach([](LocalizedSprite& s) { s._OnLanguageChanged(); });
}

std::size_t LocalizedSprite::RegisteredCount() {
    return Register().LiveCount();
}

void LocalizedSprite::ResetClassState() {
    Register().Clear();
}

}  // namespace OrvaneEngine::Localization
