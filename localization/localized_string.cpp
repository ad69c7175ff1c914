/*
 * Connects a text component to the current language: Start picks the UI or world text and
 * registers the object, and each language change fetches the value for the key again and writes it
 * there.
 */
#include "localization/localized_string.h"

#include "host/core/game_object.h"
#include "host/render/text_mesh.h"
#include "host/ui/text.h"
#include "localization/localized_registry_internal.h"
#include "localization/zul_localization.h"
#include "utils/debugger.h"

namespace OrvaneEngine::Localization {

namespace {
detail::LocalizedRegister<LocalizedString>& Register() {
    static detail::LocalizedRegister<LocalizedString> reg;
    return reg;
}
}  // namespace

void LocalizedString::Start() {
    const bool world = type == TextComponentType::TextMesh;
    if (world) {
        textMesh = GetComponent<Host::TextMesh>();
    } else {
        label = GetComponent<Host::Text>();
    }
    if (world ? !textMesh.Get() : !label.Get()) {
        Utils::Debugger::LogError(world ? kMissingTextMeshMessage : kMissingTextMessage, this);
        return;
    }
    // Registers even while the first redraw is waiting, so a language change in between already
    // reaches this object. The lambda is written here because _OnLanguageChanged is private to the
    // class.
    detail::StartLocalized(this, Register(), [](LocalizedString& s) { s._OnLanguageChanged(); });
}

void LocalizedString::_OnLanguageChanged() {
    std::string text = ZULLocalization::GetValueOf(key).value_or(std::string());
    ++redraws_;
    // Goes by the reference Start filled, not by type, so SetType after Start does not redirect
    // the text.
    if (Host::Text* l = label.Get()) {
        l->SetText(std::move(text));
    } else if (Host::TextMesh* m = textMesh.Get()) {
        m->SetText(std::move(text));
    }
}

void LocalizedString::OnLanguageChanged() {
    Register().ForEach([](LocalizedString& s) { s._OnLanguageChanged(); });
}

std::size_t LocalizedString::RegisteredCount() {
    return Register().LiveCount();
}

void LocalizedString::ResetClassState() {
    // A first redraw still waiting in the façade holds its own reference and is not cancelled by
    // this.
    Register().Clear();
}

}  // namespace OrvaneEngine::Localization
