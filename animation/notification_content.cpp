/*
 * Builds two template objects in code, a notification label and a black cover with its fader, and
 * puts each in the host's template registry under its name constant. Both public functions go
 * through one lookup-or-build helper, so a repeated call hands back the registered object instead
 * of building another. The builders add the host components first and then link them to the script
 * component, which works through those links once an instance is in use.
 */
#include "animation/notification_content.h"

#include <string>

#include "animation/quick_notification.h"
#include "animation/screen_fader.h"
#include "host/platform/resources.h"
#include "host/render/font.h"
#include "host/render/text_alignment.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace OrvaneEngine::Interpolations {

namespace {

// The bold face of the font the host already draws with (Debian's fonts-dejavu-core); the regular
// default when the bold file is missing.
std::shared_ptr<Host::Font> BoldFont() {
    if (auto bold = Host::Font::Load(std::string(ORVANE_FONT_DIR) + "/DejaVuSans-Bold.ttf")) return bold;
    return Host::Font::Default();
}

Host::GameObject* BuildNotificationTemplate() {
    Host::GameObject* look = Host::GameObject::CreateTemplate(kNotificationTemplateName);
    auto* rect = look->AddComponent<Host::RectTransform>();
    rect->SetSizeDelta({480.0f, 96.0f});
    look->AddComponent<Host::CanvasGroup>()->SetBlocksRaycasts(false);

    auto* label = look->AddComponent<Host::Text>();
    label->SetFont(BoldFont());
    label->SetFontStyle(Host::FontStyle::Bold);
    label->SetFontSize(44);
    label->SetAlignment(Host::TextAnchor::MiddleCenter);
    // A message wider than the 480-unit rect runs past its sides on one line instead of wrapping.
    label->SetHorizontalOverflow(Host::HorizontalWrapMode::Overflow);
    label->SetColor(Host::Color::White());
    label->SetRaycastTarget(false);

    auto* outline = look->AddComponent<Host::Outline>();
    outline->SetEffectColor({0.10f, 0.06f, 0.03f, 1.0f});
    outline->SetEffectDistance({3.0f, -3.0f});

    auto* notification = look->AddComponent<QuickNotification>();
    // The label and outline have to be linked here: QuickNotification::Awake looks up only the
    // layout transform and the canvas group, and without a label ShowNotification would skip the
    // text silently.
    notification->SetRectTransform(rect);
    notification->SetLabel(label);
    notification->SetOutline(outline);
    notification->SetCanvasGroup(look->GetComponent<Host::CanvasGroup>());
    return look;
}

// With the anchors on the parent's corners, the size delta is added to the parent's size, so zero
// means an exact match: a 1920 x 1080 parent gives 1920 x 1080.
void StretchOverParent(Host::RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

Host::GameObject* BuildScreenFaderTemplate() {
    Host::GameObject* root = Host::GameObject::CreateTemplate(kScreenFaderTemplateName);
    StretchOverParent(root->AddComponent<Host::RectTransform>());
    Host::GameObject* coverObject = Host::GameObject::CreateTemplate("Cover");
    StretchOverParent(coverObject->AddComponent<Host::RectTransform>());
    // Passing false keeps the local layout values just set, rather than recomputing them to hold
    // the world placement.
    coverObject->GetTransform()->SetParent(root->GetTransform(), false);
    auto* cover = coverObject->AddComponent<Host::Image>();
    cover->SetColor(Host::Color::Black());
    // The fader sits on the root and the image on a child because the end of a fade-out
    // deactivates the image's object; on a shared object that would switch off the fader too.
    auto* fader = root->AddComponent<ScreenFader>();
    fader->fader = cover;
    fader->duration = 0.4f;
    fader->ease = EaseTypes::SineInOut;
    return root;
}

// Each engine builds its own the first time it asks.
template <class Build>
Host::GameObject* Registered(const char* name, Build build) {
    // Whatever is already registered under the name wins, and the builder then does not run.
    if (Host::GameObject* existing = Host::Resources::LoadTemplate(name)) return existing;
    Host::GameObject* made = build();
    Host::Resources::RegisterTemplate(name, made);
    return made;
}

}  // namespace

Host::GameObject* RegisterNotificationTemplate() {
    return Registered(kNotificationTemplateName, BuildNotificationTemplate);
}

Host::GameObject* RegisterScreenFaderTemplate() {
    return Registered(kScreenFaderTemplateName, BuildScreenFaderTemplate);
}

}  // namespace OrvaneEngine::Interpolations
