// InterpolationManager: the type-independent side of the per-type pools.

#include "tween/interpolation_manager.h"

namespace OrvaneEngine::Interpolations {

void InterpolationManager::Push(Interpolable& interpolation) {
    const std::uint32_t slot = interpolation.Type().slot;
    if (slot < pools.size() && pools[slot]) pools[slot]->PushInterpolable(interpolation);
}

void InterpolationManager::Clear() {
    for (auto& pool : pools)
        if (pool) pool->Clear();
}

void InterpolationManager::Reset() {
    for (auto& pool : pools)
        if (pool) pool->Reset();
}

}  // namespace OrvaneEngine::Interpolations
