// InterpolationManager: the type-independent side of the per-type pools.

#include "tween/interpolation_manager.h"

#include <algorithm>

namespace OrvaneEngine::Interpolations {

detail::SlabArena::~SlabArena() {
    for (void* slab : slabs_) ::operator delete(slab);
}

void* detail::SlabArena::Allocate(std::size_t size) {
    if (blockSize_ == 0) blockSize_ = (std::max(size, sizeof(FreeBlock)) + 15) / 16 * 16;
    if (size > blockSize_) return ::operator new(size);
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    if (next_ == end_) {
        next_ = static_cast<char*>(::operator new(blockSize_ * kBlocksPerSlab));
        end_ = next_ + blockSize_ * kBlocksPerSlab;
        slabs_.push_back(next_);
    }
    void* block = next_;
    next_ += blockSize_;
    return block;
}

void detail::SlabArena::Deallocate(void* block, std::size_t size) noexcept {
    if (size > blockSize_) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
}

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
