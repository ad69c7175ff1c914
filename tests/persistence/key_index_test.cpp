// The preference store's flat key index against a plain map, through long runs of mixed operations
// (growth, probe runs that wrap around the table, removals in the middle of runs).

#include "persistence/key_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "host/math/random.h"

namespace {

struct Entry {
    std::string key;
    [[nodiscard]] const std::string& Key() const { return key; }
};

using OrvaneEngine::Serialization::KeyIndex;

TEST(KeyIndex, AgreesWithAMapThroughMixedOperations) {
    for (const int keySpace : {8, 60, 5000}) {
        KeyIndex<Entry> index;
        std::unordered_map<std::string, std::unique_ptr<Entry>> oracle;
        Host::Rng rng(static_cast<uint64_t>(keySpace));
        for (int step = 0; step < 40000; ++step) {
            const std::string key = "k" + std::to_string(rng.Range(0, keySpace));
            const int op = rng.Range(0, 3);
            if (op == 0) {
                auto entry = std::make_unique<Entry>(Entry{key});
                const bool added = index.TryEmplace(entry->Key(), entry.get());
                EXPECT_EQ(added, oracle.count(key) == 0) << key;
                if (added) oracle.emplace(key, std::move(entry));
            } else if (op == 1) {
                const bool erased = index.Erase(key);
                EXPECT_EQ(erased, oracle.erase(key) == 1) << key;
            } else {
                Entry* found = index.Find(key);
                auto it = oracle.find(key);
                EXPECT_EQ(found, it == oracle.end() ? nullptr : it->second.get()) << key;
            }
            ASSERT_EQ(index.Size(), oracle.size());
        }
        // Every key still held is found, every other one is not.
        for (int k = 0; k < keySpace; ++k) {
            const std::string key = "k" + std::to_string(k);
            EXPECT_EQ(index.Contains(key), oracle.count(key) == 1) << key;
        }
    }
}

TEST(KeyIndex, ClearEmptiesAndRefusesNothingAfterwards) {
    KeyIndex<Entry> index;
    Entry a{"a"}, b{"b"};
    EXPECT_TRUE(index.TryEmplace(a.Key(), &a));
    EXPECT_FALSE(index.TryEmplace(a.Key(), &b));
    index.Clear();
    EXPECT_EQ(index.Find("a"), nullptr);
    EXPECT_FALSE(index.Erase("a"));
    EXPECT_TRUE(index.TryEmplace(b.Key(), &b));
    EXPECT_EQ(index.Find("b"), &b);
}

}  // namespace
