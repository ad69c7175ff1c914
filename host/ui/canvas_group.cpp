/*
 * Works out, on demand, what the groups over an object add up to. One upward walk serves three
 * queries, which multiply alphas or look for the first switch that is off. Nothing is cached, so a
 * changed setting counts at the next query.
 */
#include "host/ui/canvas_group.h"

#include <cmath>

#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "host/math/mathf.h"
#include "host/ui/components_internal.h"

namespace Host {

void CanvasGroup::SetAlpha(float alpha) noexcept {
    // Infinity is not clamped to 1: like NaN, it gives 0.
    alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 0.0f;
}

namespace {
// Visits the enabled groups from `go` upwards until one ignores its parents; `visit` answers false to
// stop early.
template <class Visit>
void WalkGroups(const GameObject* go, Visit visit) {
    bool keepGoing = true;
    for (const Transform* t = go ? go->GetTransform() : nullptr; t && keepGoing; t = t->Parent()) {
        detail::ForEachComponent<const CanvasGroup>(t->GetGameObject(), [&](const CanvasGroup& g) {
            // True means carry on: a disabled group is passed over, its IgnoreParentGroups
            // included.
            if (!g.Enabled()) return true;
            keepGoing = visit(g) && !g.IgnoreParentGroups();
            return keepGoing;
        });
    }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
    float alpha = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Groups of 0.5 on the object and 0.8 on its parent give 0.4, or 0.5 if the first ignores
        // its parents.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Plain assignment is enough, because the walk ends at the first false.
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
