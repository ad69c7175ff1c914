#include "host/ui/canvas_group.h"

#include <cmath>

#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "host/math/mathf.h"

namespace Host {

void CanvasGroup::SetAlpha(float alpha) noexcept { alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 0.0f; }

namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents; `visit` answers false to
// stop early.
template <class Visit>
void WalkGroups(const GameObject* go, Visit visit) {
    for (const Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!visit(*g)) return;
            if (g->IgnoreParentGroups()) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
    float alpha = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        ok = g.Interactable();
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        ok = g.BlocksRaycasts();
        return ok;
    });
    return ok;
}

}  // namespace Host
