/*
 * Builds the default styles once, in the constructor: each setter returns the style or state it
 * changed, so calls chain, and whatever is not set keeps GUIStyle's own default.
 */
#include "host/ui/gui_skin.h"

#include "host/render/texture.h"

namespace Host {

GUISkin::GUISkin() {
    const Color light(0.9f, 0.9f, 0.9f, 1.0f);
    box_.SetAlignment(TextAnchor::UpperCenter)
        .SetBorder({6, 6, 6, 6})
        .SetPadding({4, 4, 4, 4})
        .SetMargin({4, 4, 4, 4})
        .SetWordWrap(false);
    box_.Normal().SetTextColor(light).SetBackground(Texture::Solid(1, 1, Color(0.1f, 0.1f, 0.1f, 0.75f)));
    label_.SetAlignment(TextAnchor::UpperLeft).SetPadding({2, 2, 3, 3}).SetWordWrap(true);
    label_.Normal().SetTextColor(light);
}

}  // namespace Host
