#pragma once
// Internal to localization/: the register of localized components of one kind (texts or sprites) and
// the start-up steps they share. Not for callers.

#include <algorithm>
#include <vector>

#include "host/core/object.h"
#include "localization/zul_localization.h"
#include "services/orvane.h"

namespace OrvaneEngine::Localization::detail {

// Components are held weakly: one destroyed by a scene change reads as null and is skipped, then
// dropped at the next registration so the register does not grow with every scene.
template <class T>
class LocalizedRegister {
public:
    void Add(T* component) {
        std::erase_if(entries_, [](const Host::Ref<T>& r) { return !r.Get(); });
        const bool known = std::any_of(entries_.begin(), entries_.end(),
                                       [component](const Host::Ref<T>& r) { return r.Get() == component; });
        if (!known) entries_.emplace_back(component);
    }
    // Redraws every living component, in registration order. A redraw that registers another
    // component does not disturb the walk (it runs over a copy).
    template <class Redraw>
    void ForEach(Redraw redraw) const {
        const std::vector<Host::Ref<T>> snapshot = entries_;
        for (const Host::Ref<T>& r : snapshot)
            if (T* component = r.Get()) redraw(*component);
    }
    [[nodiscard]] std::size_t LiveCount() const {
        return static_cast<std::size_t>(std::count_if(
            entries_.begin(), entries_.end(), [](const Host::Ref<T>& r) { return r.Get() != nullptr; }));
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<Host::Ref<T>> entries_;
};

// The last two start-up steps of a localized text or sprite: the first redraw once the service is
// initialized (tested by the façade once per frame), then the registration.
template <class T, class Redraw>
void StartLocalized(T* component, LocalizedRegister<T>& reg, Redraw redraw) {
    if (ZULLocalization::LoadIfNotInScene()) {
        Host::Ref<T> ref(component);
        Orvane::When([] { return ZULLocalization::IsInitialized(); },
                     [ref, redraw] {
                         if (T* alive = ref.Get()) redraw(*alive);
                     });
    }
    reg.Add(component);
}

}  // namespace OrvaneEngine::Localization::detail
