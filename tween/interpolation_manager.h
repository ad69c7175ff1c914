#pragma once
// InterpolationManager: one pool of reusable interpolations per value type, so that a running game
// hands out tweens without allocating.
//
//   InterpolationManager manager;
//   auto tween = manager.Pop<float>(0.0f, 1.0f, 0.5f, setAlpha);   // reset to the defaults
//   manager.Push(*tween);                                           // available again
//
// A pool is made on the first Pop of its type with five interpolations and then grows one at a time,
// without bound. Its stack hands out the most recently returned interpolation first.
//
// Clear forgets everything a pool holds (interpolations handed out stay usable and can come back with
// Push); Reset makes every interpolation the pool ever created available again.
//
// A pool's interpolations are carved out of large slabs of its own rather than taken one by one from
// the heap, so the tweens it hands out lie side by side whatever the heap's history: the per-frame pass
// over thousands of running tweens then reads memory in long runs instead of scattered lines.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "tween/interpolation.h"

namespace OrvaneEngine::Interpolations {

namespace detail {
// Equal-size blocks carved out of slabs, with a free list. It lives as long as any block it gave out
// (every block's allocator holds it), so interpolations may outlive their pool.
//
// Blocks start on cache lines (kAlignment) and their size is rounded up to whole lines, so every
// tween's hot fields sit at the same place in their lines.
//
// Slabs double from kFirstSlabBlocks blocks up to kHugeSlabBytes and then stay at that size, aligned to
// it and (on Linux) offered to the kernel as one huge page: a pool of a few tweens stays small, and the
// frame pass over a pool of a million is not spent walking page tables (one 4 KiB page held only a
// dozen tweens; without huge pages the pass over a million took about 40% longer).
class SlabArena {
public:
    static constexpr std::size_t kAlignment = 64;

    SlabArena() = default;
    SlabArena(const SlabArena&) = delete;
    SlabArena& operator=(const SlabArena&) = delete;
    ~SlabArena();

    // The first request fixes the block size; other sizes go to the heap (aligned as blocks are).
    [[nodiscard]] void* Allocate(std::size_t size);
    void Deallocate(void* block, std::size_t size) noexcept;

private:
    static constexpr std::size_t kFirstSlabBlocks = 256;
    static constexpr std::size_t kHugeSlabBytes = std::size_t{2} << 20;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Slab {
        void* memory;
        std::size_t bytes;
        std::size_t alignment;
    };
    void NewSlab();

    std::size_t blockSize_ = 0;
    std::vector<Slab> slabs_;
    char* next_ = nullptr;  // the unused rest of the newest slab
    char* end_ = nullptr;
    FreeBlock* free_ = nullptr;
};

template <class U>
struct SlabAllocator {
    using value_type = U;

    explicit SlabAllocator(std::shared_ptr<SlabArena> a) noexcept : arena(std::move(a)) {}
    template <class V>
    SlabAllocator(const SlabAllocator<V>& other) noexcept : arena(other.arena) {}

    static_assert(alignof(U) <= SlabArena::kAlignment, "the arena's blocks are aligned to 64 bytes only");
    [[nodiscard]] U* allocate(std::size_t n) { return static_cast<U*>(arena->Allocate(n * sizeof(U))); }
    void deallocate(U* p, std::size_t n) noexcept { arena->Deallocate(p, n * sizeof(U)); }
    template <class V>
    friend bool operator==(const SlabAllocator& a, const SlabAllocator<V>& b) noexcept {
        return a.arena == b.arena;
    }

    std::shared_ptr<SlabArena> arena;
};
}  // namespace detail

class InterpolationManager {
public:
    static constexpr int kInitialCapacity = 5;

    class IInterpolationPool {
    public:
        virtual ~IInterpolationPool() = default;
        virtual void Clear() = 0;
        virtual void Reset() = 0;
        // Engine-internal: Push for a tween known by its interface (its type is this pool's).
        virtual void PushInterpolable(Interpolable& interpolation) = 0;
    };

    template <class T>
    class InterpolationPool final : public IInterpolationPool {
    public:
        using Setter = typename Interpolation<T>::Setter;

        // `initialCapacity` interpolations with default ends, duration 0 and no setter, all available.
        explicit InterpolationPool(int initialCapacity);

        // The top of the stack (a new interpolation first when the stack is empty), reset with these
        // ends, duration and setter.
        [[nodiscard]] std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration, Setter setter);
        // Available again; reset at its next Pop. An interpolation that is already available is not
        // stacked a second time (two callers would get the same tween).
        void Push(std::shared_ptr<Interpolation<T>> interpolation);
        void Clear() override;
        void Reset() override;
        void PushInterpolable(Interpolable& interpolation) override;

        // The stack, bottom first (the next Pop answers the last one).
        [[nodiscard]] const std::vector<std::shared_ptr<Interpolation<T>>>& Availables() const noexcept {
            return availables;
        }
        // Every interpolation this pool created (since the last Clear), in creation order.
        [[nodiscard]] const std::vector<std::shared_ptr<Interpolation<T>>>& All() const noexcept { return all; }

    private:
        std::shared_ptr<Interpolation<T>> Make(T starts, T ends, float duration, Setter setter);

        std::vector<std::shared_ptr<Interpolation<T>>> availables;  // a stack: the back is the top
        std::vector<std::shared_ptr<Interpolation<T>>> all;
        std::shared_ptr<detail::SlabArena> arena = std::make_shared<detail::SlabArena>();
    };

    InterpolationManager() = default;
    InterpolationManager(const InterpolationManager&) = delete;
    InterpolationManager& operator=(const InterpolationManager&) = delete;

    // A reset interpolation from the pool of T (made on first use).
    template <class T>
    [[nodiscard]] std::shared_ptr<Interpolation<T>> Pop(T starts, T ends, float duration,
                                                        typename Interpolation<T>::Setter setter);
    // Gives an interpolation back to the pool of its type; nothing when that pool does not exist.
    void Push(Interpolable& interpolation);
    void Clear();
    void Reset();

    // The pool of T, or null before its first Pop.
    template <class T>
    [[nodiscard]] InterpolationPool<T>* PoolOf() const noexcept;

private:
    static bool& InPool(Interpolable& interpolation) noexcept { return interpolation.mInPool; }

    std::vector<std::unique_ptr<IInterpolationPool>> pools;  // by ValueType::slot; null for unused types
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
InterpolationManager::InterpolationPool<T>::InterpolationPool(int initialCapacity) {
    const size_t count = initialCapacity > 0 ? static_cast<size_t>(initialCapacity) : 0;
    availables.reserve(count);
    all.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto made = Make(T{}, T{}, 0.0f, Setter{});
        InPool(*made) = true;
        availables.push_back(std::move(made));
    }
}

template <class T>
std::shared_ptr<Interpolation<T>> InterpolationManager::InterpolationPool<T>::Make(T starts, T ends, float duration,
                                                                                   Setter setter) {
    auto made = std::allocate_shared<Interpolation<T>>(detail::SlabAllocator<Interpolation<T>>(arena), std::move(starts),
                                                       std::move(ends), duration, std::move(setter));
    all.push_back(made);
    return made;
}

template <class T>
std::shared_ptr<Interpolation<T>> InterpolationManager::InterpolationPool<T>::Pop(T starts, T ends, float duration,
                                                                                  Setter setter) {
    std::shared_ptr<Interpolation<T>> top;
    if (availables.empty()) {
        top = Make(starts, ends, duration, {});
    } else {
        top = std::move(availables.back());
        availables.pop_back();
    }
    InPool(*top) = false;
    top->Reset(std::move(starts), std::move(ends), duration, std::move(setter));
    return top;
}

template <class T>
void InterpolationManager::InterpolationPool<T>::Push(std::shared_ptr<Interpolation<T>> interpolation) {
    if (!interpolation || InPool(*interpolation)) return;
    InPool(*interpolation) = true;
    availables.push_back(std::move(interpolation));
}

template <class T>
void InterpolationManager::InterpolationPool<T>::PushInterpolable(Interpolable& interpolation) {
    Push(std::static_pointer_cast<Interpolation<T>>(interpolation.weak_from_this().lock()));
}

template <class T>
void InterpolationManager::InterpolationPool<T>::Clear() {
    for (auto& available : availables) InPool(*available) = false;
    availables.clear();
    all.clear();
}

template <class T>
void InterpolationManager::InterpolationPool<T>::Reset() {
    for (auto& available : availables) InPool(*available) = false;
    availables.clear();
    for (auto& member : all) Push(member);
}

template <class T>
std::shared_ptr<Interpolation<T>> InterpolationManager::Pop(T starts, T ends, float duration,
                                                            typename Interpolation<T>::Setter setter) {
    const std::uint32_t slot = ValueTypeOf<T>().slot;
    if (slot >= pools.size()) pools.resize(slot + 1);
    if (!pools[slot]) pools[slot] = std::make_unique<InterpolationPool<T>>(kInitialCapacity);
    return static_cast<InterpolationPool<T>&>(*pools[slot]).Pop(std::move(starts), std::move(ends), duration,
                                                                 std::move(setter));
}

template <class T>
InterpolationManager::InterpolationPool<T>* InterpolationManager::PoolOf() const noexcept {
    const std::uint32_t slot = ValueTypeOf<T>().slot;
    return slot < pools.size() ? static_cast<InterpolationPool<T>*>(pools[slot].get()) : nullptr;
}

}  // namespace OrvaneEngine::Interpolations
