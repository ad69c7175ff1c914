#pragma once
// PrefGetSet<T>: a preference key with typed access to its value in the preference store, the field
// type of the generated R2.
//
//   int32_t best = R2::integers::ClassicModeBest.Value();   // the store's Get<int32_t>("ClassicModeBest")
//   R2::integers::ClassicModeBest.SetValue(best + 10);      // in memory; VP::Save() writes the file
//
// T is one of the store's eleven types. Reading a key that was never stored answers the store's
// default for T (and records it, as the store does). Writing never saves the file.

#include <string>
#include <utility>

#include "persistence/vp.h"

namespace OrvaneEngine::Serialization {

template <class T>
struct PrefGetSet {
    explicit PrefGetSet(std::string key) : mKey(std::move(key)) {}

    [[nodiscard]] const std::string& Key() const noexcept { return mKey; }
    [[nodiscard]] T Value() const { return VP::Get<T>(mKey); }
    void SetValue(const T& value) const { VP::Set<T>(mKey, value); }

    std::string mKey;
};

}  // namespace OrvaneEngine::Serialization
