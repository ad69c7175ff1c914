#pragma once
// SerializableDict<TKey, TValue>: an ordered dictionary kept as two parallel lists (keys[i] belongs to
// values[i]), so that it serializes as plain lists and keeps its order. Lookups are linear: it holds a
// handful of entries set up by designers, not a table that grows.
//
//   StrStrDict names;
//   names.Add("en", "English");
//   names.Insert("tr", "Turkish");       // goes first
//   for (auto [key, value] : names) Show(key, value);
//
// Errors, as exceptions:
//   a key that is already present (Add, Insert, SetKeyAt)  ArgumentError "There's already a key `k` defined in the dictionary"
//   a missing key (operator[])                               std::out_of_range "The dictionary does not contain the key k"
//   an index not below Count() (..At, RemoveAt; Insert past the end)  std::out_of_range "i"
// Loading a serialized dictionary whose lists differ in length or repeat a key throws too.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/core/object.h"
#include "persistence/argument_error.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Serialization {

template <class TKey, class TValue>
class SerializableDict {
public:
    [[nodiscard]] std::vector<TKey> Keys() const { return keys; }
    [[nodiscard]] std::vector<TValue> Values() const { return values; }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(keys.size()); }

    // The value of `key`; throws std::out_of_range when there is none.
    [[nodiscard]] const TValue& operator[](const TKey& key) const {
        const std::optional<std::size_t> at = IndexOf(key);
        if (!at) throw std::out_of_range("The dictionary does not contain the key " + Utils::ToText(key));
        return values[*at];
    }
    // Replaces the value of an existing key, else adds the entry at the end.
    void Set(const TKey& key, TValue value) {
        if (const std::optional<std::size_t> at = IndexOf(key)) values[*at] = std::move(value);
        else Add(key, std::move(value));
    }

    [[nodiscard]] const TKey& GetKeyAt(int i) const { return keys[CheckIndex(i)]; }
    [[nodiscard]] const TValue& GetValueAt(int i) const { return values[CheckIndex(i)]; }
    [[nodiscard]] std::pair<TKey, TValue> GetPairAt(int i) const {
        const std::size_t at = CheckIndex(i);
        return {keys[at], values[at]};
    }
    void SetKeyAt(int i, const TKey& key) {
        const std::size_t at = CheckIndex(i);
        CheckUnique(key);
        keys[at] = key;
    }

    // Inserts at `i` (0 ... Count()).
    void Insert(int i, const TKey& key, TValue value) {
        CheckUnique(key);
        if (i < 0 || i > Count()) throw std::out_of_range("i");
        keys.insert(keys.begin() + i, key);
        values.insert(values.begin() + i, std::move(value));
    }
    // Inserts at the front.
    void Insert(const TKey& key, TValue value) { Insert(0, key, std::move(value)); }
    // Inserts at the end.
    void Add(const TKey& key, TValue value) { Insert(Count(), key, std::move(value)); }

    // A missing key is no error.
    void Remove(const TKey& key) {
        if (const std::optional<std::size_t> at = IndexOf(key)) RemoveIndex(*at);
    }
    void RemoveAt(int i) { RemoveIndex(CheckIndex(i)); }
    void Clear() noexcept {
        keys.clear();
        values.clear();
    }

    // Found: `value` gets it and the answer is true; else `value` becomes TValue{} and the answer false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::optional<std::size_t> at = IndexOf(key);
        value = at ? values[*at] : TValue{};
        return at.has_value();
    }
    [[nodiscard]] bool ContainsKey(const TKey& key) const { return IndexOf(key).has_value(); }
    [[nodiscard]] bool ContainsValue(const TValue& value) const {
        for (const TValue& v : values)
            if (v == value) return true;
        return false;
    }

    // Pairs in index order. The end is checked against Count() at every step, so entries added or
    // removed while iterating are seen (or missed) the way an index loop would.
    class Iterator {
    public:
        Iterator(const SerializableDict* dict, std::size_t at) : dict_(dict), at_(at) {}
        [[nodiscard]] std::pair<const TKey&, const TValue&> operator*() const {
            return {dict_->keys[at_], dict_->values[at_]};
        }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        [[nodiscard]] bool operator!=(const Iterator&) const { return at_ < dict_->keys.size(); }

    private:
        const SerializableDict* dict_;
        std::size_t at_;
    };
    [[nodiscard]] Iterator begin() const { return Iterator(this, 0); }
    [[nodiscard]] Iterator end() const { return Iterator(this, 0); }

    template <class Archive>
    void save(Archive& archive) const {
        archive(CEREAL_NVP(keys), CEREAL_NVP(values));
    }
    template <class Archive>
    void load(Archive& archive) {
        SerializableDict loaded;
        archive(cereal::make_nvp("keys", loaded.keys), cereal::make_nvp("values", loaded.values));
        if (loaded.keys.size() != loaded.values.size())
            throw std::length_error("a dictionary holds " + std::to_string(loaded.keys.size()) + " keys but " +
                                    std::to_string(loaded.values.size()) + " values");
        for (std::size_t i = 0; i < loaded.keys.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (loaded.keys[j] == loaded.keys[i])
                    throw ArgumentError("There's already a key `" + Utils::ToText(loaded.keys[i]) +
                                        "` defined in the dictionary");
        *this = std::move(loaded);
    }

private:
    [[nodiscard]] std::optional<std::size_t> IndexOf(const TKey& key) const {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return i;
        return std::nullopt;
    }
    [[nodiscard]] std::size_t CheckIndex(int i) const {
        if (i < 0 || i >= Count()) throw std::out_of_range("i");
        return static_cast<std::size_t>(i);
    }
    void CheckUnique(const TKey& key) const {
        if (ContainsKey(key))
            throw ArgumentError("There's already a key `" + Utils::ToText(key) + "` defined in the dictionary");
    }
    void RemoveIndex(std::size_t at) {
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(at));
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
};

// The three named forms. StrObjDict holds weak references to scene objects and has no file form.
class StrObjDict : public SerializableDict<std::string, Host::Ref<Host::Object>> {};
class StrByteArrayDict : public SerializableDict<std::string, std::vector<uint8_t>> {};
class StrStrDict : public SerializableDict<std::string, std::string> {};

}  // namespace OrvaneEngine::Serialization
