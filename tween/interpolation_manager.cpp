// InterpolationManager: the type-independent side of the per-type pools.

#include "tween/interpolation_manager.h"

#include <algorithm>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace OrvaneEngine::Interpolations {

namespace {
// Carves equal blocks from growing slabs for the per-type pools, reusing freed blocks before
// untouched ones, and routes untyped push, clear and reset calls to those pools by value-type
// slot.
constexpr std::align_val_t kBlockAlignment{detail::SlabArena::kAlignment};
}

detail::SlabArena::~SlabArena() {
    // Blocks on the free list lie inside these slabs, so they need no release of their own.
    for (const Slab& slab : slabs_) ::operator delete (slab.memory, std::align_val_t{slab.alignment});
}

void detail::SlabArena::NewSlab() {
    // With 320-byte blocks the slabs run 80, 160, 320, 640 and 1280 KiB, then stay at 2 MiB.
    std::size_t bytes =
        slabs_.empty() ? blockSize_ * kFirstSlabBlocks : std::min(slabs_.back().bytes * 2, kHugeSlabBytes);
    bytes = std::max(bytes, blockSize_);
    const bool huge = bytes == kHugeSlabBytes;
    const std::size_t alignment = huge ? kHugeSlabBytes : kAlignment;
    void* memory = ::operator new (bytes, std::align_val_t{alignment});
#if defined(__linux__)
    // Only a hint: without huge pages the slab works the same, just slower to walk.
    if (huge) (void)madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    slabs_.push_back({memory, bytes, alignment});
    next_ = static_cast<char*>(memory);
    // Rounded down to whole blocks, so that next_ meets end_ exactly: 2 MiB holds 6553 blocks of
    // 320 bytes, leaving 192 unused.
    end_ = next_ + bytes / blockSize_ * blockSize_;
}

void* detail::SlabArena::Allocate(std::size_t size) {
    // A first request of 300 bytes fixes blocks of 320.
    if (blockSize_ == 0)
        blockSize_ = (std::max(size, sizeof(FreeBlock)) + kAlignment - 1) / kAlignment * kAlignment;
    if (size > blockSize_) return ::operator new(size, kBlockAlignment);
    if (free_) {
        FreeBlock* block = free_;
        free_ = block->next;
        return block;
    }
    if (next_ == end_) NewSlab();
    void* block = next_;
    next_ += blockSize_;
    return block;
}

void detail::SlabArena::Deallocate(void* block, std::size_t size) noexcept {
    // Must mirror the test in Allocate, as size alone tells heap memory from slab blocks.
    if (size > blockSize_) {
        ::operator delete(block, kBlockAlignment);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
}

void InterpolationManager::Push(Interpolable& interpolation) {
    const std::uint32_t slot = interpolation.Type().slot;
    // The matching slot is what makes the pool's unchecked downcast valid.
    if (slot < pools.size() && pools[slot]) pools[slot]->PushInterpolable(interpolation);
}

// The pools themselves stay, empty, so later Pops create tweens singly.
void InterpolationManager::Clear() {
    for (auto& pool : pools)
        if (pool) pool->Clear();
}

void InterpolationManager::Reset() {
    for (auto& pool : pools)
        if (pool) pool->Reset();
}

}  // namespace OrvaneEngine::Interpolations
