#pragma once
// ZULResource: the authoring resource catalogue, and the single entry of every resource lookup.
//
//   auto clip = ZULResource::Find<Host::AudioClip>(Res::AudioClip, "launch-wood");
//   if (clip) source->PlayOneShot(clip);
//
// Which store answers. Inside the editor the authoring catalogue answers (a data asset registered
// among the host's resources as "ZULResource", or an empty one made in memory), unless its
// useReleaseDatabase is set. In the built game, and in the editor with that flag, the release
// catalogue answers (ReleaseDatabase, made from the stored template "ZULResourcePrefab").
//
// Editing. Add changes the authoring catalogue only while the editor previews (the game is not
// running); the queries answer nothing, 0 or false outside the editor, where there is no authoring
// catalogue. A content build fills a catalogue asset through Lists() before registering it.
//
// Main thread only.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/release_database.h"
#include "resources/res.h"
#include "resources/resource_lists.h"

namespace OrvaneEngine::ResourceManagement {

class ZULResource {
public:
    // The name under which the catalogue asset is registered among the host's resources.
    static constexpr std::string_view ScriptableObjectName = "ZULResource";

    // Names and values of the asset kinds (above 0), the value kinds (below 0) and of every kind but
    // None, in ResOrder.
    [[nodiscard]] static const std::vector<std::string>& AssetResNames();
    [[nodiscard]] static const std::vector<Res>& AssetResTypes();
    [[nodiscard]] static const std::vector<std::string>& XmlResNames();
    [[nodiscard]] static const std::vector<Res>& XmlResTypes();
    [[nodiscard]] static const std::vector<std::string>& ResNames();
    [[nodiscard]] static const std::vector<Res>& ResTypes();

    // A fresh catalogue: empty lists, every kind excluded, none included.
    ZULResource();

    // Inside the editor, answer lookups from the release catalogue instead.
    bool useReleaseDatabase = false;

    [[nodiscard]] ResourceLists& Lists() noexcept { return mLists; }
    [[nodiscard]] const ResourceLists& Lists() const noexcept { return mLists; }
    [[nodiscard]] bool IsInitialised() const noexcept { return mInitialised; }

    // --- Class-wide operations

    // The catalogue: inside the editor the loaded one (loaded on first use), else nullptr.
    [[nodiscard]] static ZULResource* Instance();
    // Forgets the loaded catalogue, so that the next Instance() loads it again (a test or tool that
    // switches catalogues). The asset itself stays with whoever registered it.
    static void Unload();

    // The lookup: the record of kind `res` called exactly `name`, as T (see ResourceType), or nothing.
    template <class T>
    [[nodiscard]] static FindResult<T> Find(Res res, std::string_view name);

    // Copies of the records of one kind, in order. T is the kind's record type (AudioClipKV, ...),
    // giving a std::vector<T>, or IKeyValue, giving a RecordList. Nothing for None or outside the editor.
    template <class T>
    [[nodiscard]] static auto GetResources(Res type);

    // Adds a record (value as ResourceLists::Append takes it). Only while the editor previews; refuses
    // (false) None, a name the kind already holds, and a value of the wrong kind.
    static bool Add(Res res, const std::string& name, const std::any& value);
    [[nodiscard]] static bool Contains(Res res, std::string_view name);
    [[nodiscard]] static int Count(Res res);
    [[nodiscard]] static bool TrueForAny(Res res, const std::function<bool(const IKeyValue&)>& predicate);
    // Records of every kind.
    [[nodiscard]] static int TotalResource();
    // Records of the asset kinds whose asset is missing.
    [[nodiscard]] static int MissingResource();
    // Every kind of ResTypes with a fresh copy of its records; nothing outside the editor.
    [[nodiscard]] static std::optional<ResourceMap> Resources();
    // Empties all 18 lists (editor only).
    static void Clear();

    // The filters the editor tools apply when they fill the catalogue; empty outside the editor, where
    // the setters do nothing.
    [[nodiscard]] static std::vector<std::string> PathsToInclude();
    static void SetPathsToInclude(std::vector<std::string> paths);
    [[nodiscard]] static std::vector<std::string> PathsToExclude();
    static void SetPathsToExclude(std::vector<std::string> paths);
    [[nodiscard]] static std::vector<Res> ResToInclude();
    static void SetResToInclude(std::vector<Res> kinds);
    [[nodiscard]] static std::vector<Res> ResToExclude();
    static void SetResToExclude(std::vector<Res> kinds);

    // Developer aid: logs (host log) the declaration of each kind's list field, one line per kind.
    static void FieldDeclarationCode();

private:
    // What a catalogue asset does when it is loaded for the first time: sets the default filters,
    // clears useReleaseDatabase and marks itself initialised. Records already present are kept.
    void Initialise();
    [[nodiscard]] static bool UsesReleaseDatabase();

    bool mInitialised = false;
    ResourceLists mLists;
    std::vector<Res> mResToInclude;
    std::vector<Res> mResToExclude;
    std::vector<std::string> mPathsToInclude;
    std::vector<std::string> mPathsToExclude;
    std::optional<ResourceMap> mResources;

    // Held for the life of the program once loaded, so the asset is never unloaded under the catalogue.
    static inline std::shared_ptr<ZULResource> mInstance;
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
FindResult<T> ZULResource::Find(Res res, std::string_view name) {
    if (res == Res::None) return FindResult<T>{};
    if (UsesReleaseDatabase()) return ReleaseDatabase::Find<T>(res, name);
    return Instance()->mLists.Find<T>(res, name);
}

template <class T>
auto ZULResource::GetResources(Res type) {
    ZULResource* catalogue = Instance();
    if constexpr (std::is_same_v<T, IKeyValue>) {
        return catalogue ? catalogue->mLists.Records(type) : std::optional<RecordList>{};
    } else {
        return catalogue ? catalogue->mLists.RecordsAs<T>(type) : std::optional<std::vector<T>>{};
    }
}

}  // namespace OrvaneEngine::ResourceManagement
