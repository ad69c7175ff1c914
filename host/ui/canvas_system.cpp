/*
 * Keeps the registered canvases and walks their trees in the order that drawing and hit tests
 * share. Each walk filters and sorts the roots anew, so a changed order or parent needs no notice.
 * BuildDrawList uses that walk from an overlay pass; Register and BeginFrame both try to add the
 * pass, so the RenderSystem may arrive before or after the canvases.
 */
#include "host/ui/canvas_system.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/render/draw_list.h"
#include "host/render/render_system.h"
#include "host/ui/canvas.h"
#include "host/ui/components_internal.h"
#include "host/ui/graphic.h"

namespace Host {

CanvasSystem* CanvasSystem::Current() noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<CanvasSystem>() : nullptr;
}

void CanvasSystem::Register(Canvas* canvas) {
    if (!canvas) return;
    // A canvas registered twice keeps one entry; a second would have its tree walked and drawn
    // twice.
    const bool known = std::any_of(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& c) { return c.Get() == canvas; });
    if (!known) canvases_.emplace_back(canvas);
    JoinRenderSystem();
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> CanvasSystem::SortedRootCanvases() const {
    std::vector<Canvas*> roots;
    CollectSortedRoots(roots);
    return roots;
}

void CanvasSystem::CollectSortedRoots(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (const auto& ref : canvases_) {
        Canvas* c = ref.Get();
        // Nested canvases stay registered too, and are left out here because the walk of their
        // root already reaches them.
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    // Ascending, so the last root is on top: order 0 with serial 3, order 1 with serial 1 and
    // order 0 with serial 2 come out as serials 2, 3, 1.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSerial() < b->EnableSerial();
    });
}

namespace {
void VisitTree(Transform* t, Canvas* canvas, const std::function<void(GameObject*, Canvas*)>& visit) {
    GameObject* go = t->GetGameObject();
    // An inactive object ends the descent here, so nothing below it is visited.
    if (!go->ActiveInHierarchy()) return;
    visit(go, canvas);
    // Visitors only look (drawing, hit tests); nothing changes the hierarchy during the walk.
    const std::vector<Transform*>& children = t->Children();
    for (size_t i = 0; i < children.size(); ++i) VisitTree(children[i], canvas, visit);
}
}  // namespace

void CanvasSystem::ForEachInDrawOrder(const std::function<void(GameObject*, Canvas*)>& visit) const {
    // The scratch list is taken for the walk, so a nested walk (a visitor that asks again) gets its own.
    std::vector<Canvas*> roots = std::move(scratch_);
    CollectSortedRoots(roots);
    for (Canvas* canvas : roots) {
        if (Transform* t = canvas->GetTransform()) VisitTree(t, canvas, visit);
    }
    // Gives the buffer back, so the next walk can reuse its capacity.
    scratch_ = std::move(roots);
}

void CanvasSystem::BuildDrawList(DrawList& list) const {
    ForEachInDrawOrder([&](GameObject* go, Canvas*) {
        detail::ForEachComponent<const Graphic>(go, [&](const Graphic& g) {
            // The walk checks only that the object is active, so the graphic's own switch is
            // checked here.
            if (g.Enabled()) g.Draw(list);
        });
    });
}

void CanvasSystem::JoinRenderSystem() {
    if (joined_) return;
    Engine* engine = Engine::TryCurrent();
    RenderSystem* render = engine ? engine->GetSystem<RenderSystem>() : nullptr;
    // joined_ stays false, so the next Register or frame tries again.
    if (!render) return;
    // Both systems belong to the same engine and go away together, so the pass may hold `this`.
    render->AddOverlayPass(RenderSystem::kUiOverlayOrder, [this](DrawList& list) { BuildDrawList(list); });
    joined_ = true;
}

void CanvasSystem::BeginFrame() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    JoinRenderSystem();
}

}  // namespace Host
