#pragma once
// KeyIndex<Entry>: text key -> entry pointer, for the preference store's lists.
//
//   KeyIndex<IPref> index;
//   index.TryEmplace(entry->Key(), entry);
//   if (IPref* found = index.Find("ClassicModeBest")) ...
//
// Open addressing with linear probing in one flat array of (hash, entry) slots, kept at most half
// full. A lookup reads one slot (usually) and then the entry itself, which it needs anyway; a
// node-based hash map reads a bucket, a node and then the entry, so at a hundred thousand keys, where
// none of that is in the cache, this is one memory wait less per lookup. Removal shifts the following
// slots back instead of leaving tombstones, so lookups never slow down after many removals.
//
// The entry's own Key() is the key: it must not change while the entry is indexed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace OrvaneEngine::Serialization {

template <class Entry>
class KeyIndex {
public:
    [[nodiscard]] Entry* Find(std::string_view key) const noexcept {
        if (count_ == 0) return nullptr;
        const std::uint64_t hash = Hash(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.entry) return nullptr;
            if (slot.hash == hash && slot.entry->Key() == key) return slot.entry;
        }
    }
    [[nodiscard]] bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }

    // Adds `entry` under `key` (its own key); false, and nothing changes, when the key is taken.
    bool TryEmplace(std::string_view key, Entry* entry) {
        if (Find(key)) return false;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(Hash(key), entry);
        ++count_;
        return true;
    }

    bool Erase(std::string_view key) noexcept {
        if (count_ == 0) return false;
        const std::uint64_t hash = Hash(key);
        std::size_t i = hash & mask_;
        for (;; i = (i + 1) & mask_) {
            if (!slots_[i].entry) return false;
            if (slots_[i].hash == hash && slots_[i].entry->Key() == key) break;
        }
        // Backward shift: move later members of the probe run into the hole until the run ends.
        for (std::size_t hole = i, j = (i + 1) & mask_;; j = (j + 1) & mask_) {
            if (!slots_[j].entry) {
                slots_[hole] = Slot{};
                break;
            }
            const std::size_t home = slots_[j].hash & mask_;
            // Slot j may fill the hole when its home is not in (hole, j] (cyclically).
            const bool homeBetween = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
            if (!homeBetween) {
                slots_[hole] = slots_[j];
                hole = j;
            }
        }
        --count_;
        return true;
    }

    void Clear() noexcept {
        slots_.clear();
        mask_ = 0;
        count_ = 0;
    }
    [[nodiscard]] std::size_t Size() const noexcept { return count_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        Entry* entry = nullptr;  // null: empty
    };

    static std::uint64_t Hash(std::string_view key) noexcept { return std::hash<std::string_view>{}(key); }

    void Place(std::uint64_t hash, Entry* entry) noexcept {
        std::size_t i = hash & mask_;
        while (slots_[i].entry) i = (i + 1) & mask_;
        slots_[i] = Slot{hash, entry};
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        for (const Slot& slot : old)
            if (slot.entry) Place(slot.hash, slot.entry);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace OrvaneEngine::Serialization
