#pragma once
// Location: which of the application's folders a serialized file lives in.
//
//   std::string file = OrvaneEngine::Serialization::PathIn(Location::PersistentDataPath, "visualprefs.vp");
//
// DataPath is the game's content, which may be read-only on a device; PersistentDataPath is the folder
// the game may write and that survives updates (Host::Application decides where both are).

#include <cstdint>
#include <string>

namespace OrvaneEngine::Serialization {

enum class Location : int32_t {
    DataPath = 0,
    PersistentDataPath = 1,
};

// The folder of `location` (without a trailing '/').
[[nodiscard]] std::string FolderOf(Location location);
// `path` joined to the folder of `location`.
[[nodiscard]] std::string PathIn(Location location, const std::string& path);

}  // namespace OrvaneEngine::Serialization
