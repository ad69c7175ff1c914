#pragma once
// The fadable and the coloured components of an animation record, one dispatch each: the record's
// component kind picks the component, resolved on the target, and `use` receives it (a mesh renderer
// as its shared material). Used by the record's reads and writes and by the fade and colour creators,
// so that the set of kinds each supports is written once.

#include "animation/anim.h"
#include "animation/component_tweens_internal.h"
#include "host/render/camera.h"
#include "host/render/material.h"
#include "host/render/mesh_renderer.h"
#include "host/render/sprite_renderer.h"
#include "host/ui/canvas_group.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace OrvaneEngine::Interpolations {

namespace detail {
// `use` on the component when there is one; answers whether there was.
template <class C, class Use>
bool CallOn(C* component, Use& use) {
    if (!component) return false;
    use(*component);
    return true;
}
}  // namespace detail

template <class Use>
bool Anim::WithFadable(Use&& use) {
    const auto call = [&use](auto* component) { return detail::CallOn(component, use); };
    switch (m_animatableComponent) {
        case AnimatableComponents::CanvasGroup:
            return call(ResolvedCanvasGroup());
        case AnimatableComponents::Text:
            return call(ResolvedText());
        case AnimatableComponents::Image:
            return call(ResolvedImage());
        case AnimatableComponents::SpriteRenderer:
            return call(ResolvedSpriteRenderer());
        default:
            return false;
    }
}

template <class Use>
bool Anim::WithColored(Use&& use) {
    const auto call = [&use](auto* component) { return detail::CallOn(component, use); };
    switch (m_animatableComponent) {
        case AnimatableComponents::Camera:
            return call(ResolvedCamera());
        case AnimatableComponents::Text:
            return call(ResolvedText());
        case AnimatableComponents::Image:
            return call(ResolvedImage());
        case AnimatableComponents::SpriteRenderer:
            return call(ResolvedSpriteRenderer());
        case AnimatableComponents::MeshRenderer: {
            Host::MeshRenderer* renderer = ColoredMeshRenderer();
            if (!renderer) return false;
            const std::shared_ptr<Host::Material> material = renderer->SharedMaterial();
            use(material);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace OrvaneEngine::Interpolations
