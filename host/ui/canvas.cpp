/*
 * Ties a canvas into the engine. Awake supplies the rectangle and the systems the canvas depends
 * on; enabling takes a serial and registers, and disabling unregisters. The two parent walks tell
 * roots from nested canvases.
 */
#include "host/ui/canvas.h"

#include "host/core/engine.h"
#include "host/core/game_object.h"
#include "host/input/input_system.h"
#include "host/ui/canvas_system.h"
#include "host/ui/event_system.h"
#include "host/ui/rect_transform.h"

namespace Host {

bool Canvas::IsRootCanvas() const {
    const Transform* t = GetTransform();
    // Starts at the parent, so the canvas does not count itself.
    for (const Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent()) {
        if (p->GetGameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const Transform* t = GetTransform();
    // There is no early exit: each canvas met replaces the last, leaving the outermost. With
    // canvases on A, its child B and grandchild C, a call on C finds B, then A.
    for (const Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent()) {
        if (auto* c = p->GetGameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void Canvas::Awake() {
    // A canvas lays out its children by rectangles, so it needs one itself.
    if (!GetRectTransform()) GetGameObject()->AddComponent<RectTransform>();
    Engine& engine = Engine::Current();
    engine.GetOrAddSystem<InputSystem>();
    engine.GetOrAddSystem<EventSystem>();
    engine.GetOrAddSystem<CanvasSystem>();
}

void Canvas::OnEnable() {
    if (auto* system = CanvasSystem::Current()) {
        // A fresh serial on each enable lifts a re-enabled canvas above others of equal order.
        enableSerial_ = system->NextSerial();
        system->Register(this);
    }
}

void Canvas::OnDisable() {
    if (auto* system = CanvasSystem::Current()) system->Unregister(this);
}

}  // namespace Host
