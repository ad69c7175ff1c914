/*
 * Builds the full path of a serialized file from a Location, asking the host application for the
 * folder on every call.
 */
#include "persistence/location.h"

#include "host/platform/application.h"

namespace OrvaneEngine::Serialization {

std::string FolderOf(Location location) {
    return location == Location::PersistentDataPath ? Host::Application::PersistentDataPath()
                                                    : Host::Application::DataPath();
}

std::string PathIn(Location location, const std::string& path) {
    std::string folder = FolderOf(location);
    // With no folder, adding '/' would turn a relative path into an absolute one.
    if (folder.empty()) return path;
    if (folder.back() != '/') folder.push_back('/');
    return folder + path;
}

}  // namespace OrvaneEngine::Serialization
