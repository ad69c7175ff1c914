#pragma once
// Walking an object's components of one type without building a list: the UI does it for every
// object of every canvas each frame, so it must not allocate. Internal to the UI.

#include <memory>

#include "host/core/game_object.h"

namespace Host::detail {

// Calls `visit(T&)` for each component of `go` that is a T, in order; stops when `visit` answers
// false (a visitor returning void visits all).
template <class T, class Visit>
void ForEachComponent(const GameObject* go, Visit&& visit) {
    if (!go) return;
    for (const std::unique_ptr<Component>& c : go->Components()) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            if constexpr (std::is_same_v<decltype(visit(*t)), bool>) {
                if (!visit(*t)) return;
            } else {
                visit(*t);
            }
        }
    }
}

}  // namespace Host::detail
