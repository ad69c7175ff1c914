#pragma once
// Internal: the components of one kind that are currently enabled on active objects, in order of
// enabling. Components add themselves in OnEnable and leave in OnDisable; the list holds weak
// references, so an entry whose component went away without OnDisable reads as absent and is dropped.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/core/object.h"

namespace Host::detail {

template <class T>
class EnabledList {
public:
    // Answers the enabling order of the item (increasing over the process).
    std::uint64_t Add(T* item) {
        Remove(item);
        items_.push_back(Ref<T>(item));
        return ++counter_;
    }
    void Remove(const T* item) {
        std::erase_if(items_, [item](const Ref<T>& r) { return !r || r.Get() == item; });
    }
    // The living items, in order of enabling.
    [[nodiscard]] std::vector<T*> Alive() {
        std::vector<T*> out;
        out.reserve(items_.size());
        bool dead = false;
        for (const auto& r : items_) {
            if (T* t = r.Get())
                out.push_back(t);
            else
                dead = true;
        }
        if (dead) std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        return out;
    }
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (const auto& r : items_)
            if (T* t = r.Get()) fn(t);
    }

private:
    std::vector<Ref<T>> items_;
    std::uint64_t counter_ = 0;
};

}  // namespace Host::detail
