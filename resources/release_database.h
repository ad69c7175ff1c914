#pragma once
// ReleaseDatabase: the release resource catalogue, the store that answers lookups in the built game.
// It is a single-instance scene component made from the stored object template "ZULResourcePrefab";
// the first lookup brings it into the scene, and it stays there for the life of the game.
//
// How a build gets that template: at start-up the game's content registers its assets among the
// host's resources, then makes the template from them and registers it:
//
//   ReleaseDatabase* catalogue = ReleaseDatabase::CreateTemplate();
//   catalogue->AddFromHost<Host::AudioClip>(Res::AudioClip, {"launch-wood", "slice"});
//
// (or CreateTemplate(ZULResource::Resources()) copies an authoring catalogue). In the editor,
// CreatePrefab makes the same catalogue as a scene object from the authoring catalogue.
//
// Without any template every lookup answers nothing and reports "ReleaseDatabase prefab is not
// created !" in the host log (also in a built game, where the framework logger is silent), trying
// the template again on the next lookup.
//
// Main thread only.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/game_object.h"
#include "host/platform/resources.h"
#include "resources/res.h"
#include "resources/resource_lists.h"
#include "utils/singleton.h"

namespace OrvaneEngine::ResourceManagement {

class ReleaseDatabase : public DesignPatterns::Singleton<ReleaseDatabase> {
public:
    // The name of the stored template and of the object CreatePrefab makes.
    static constexpr std::string_view PrebaName = "ZULResourcePrefab";
    static constexpr std::string_view kNotCreatedMessage = "ReleaseDatabase prefab is not created !";

    [[nodiscard]] ResourceLists& Lists() noexcept { return mLists; }
    [[nodiscard]] const ResourceLists& Lists() const noexcept { return mLists; }

    // --- Class-wide operations

    // True when a release catalogue is in the scene, after bringing one in from the template
    // "ZULResourcePrefab" when needed. False, with the message above, when there is no such template
    // (or it holds no ReleaseDatabase).
    static bool FindPrefab();
    // Editor step: a new scene object "ZULResourcePrefab" with a ReleaseDatabase holding a copy of
    // the authoring catalogue. Answers the new component.
    static ReleaseDatabase* CreatePrefab();
    // Appends a record to the live release catalogue (the one in the scene, made if there is none),
    // without the editor or duplicate checks of the authoring catalogue. False for None or a value of
    // the wrong kind.
    static bool Add(Res res, const std::string& name, const std::any& value);
    // The lookup on the live release catalogue; nothing for None or without a catalogue.
    template <class T>
    [[nodiscard]] static FindResult<T> Find(Res res, std::string_view name);
    // Copies of the live catalogue's records of one kind (as ZULResource::GetResources).
    template <class T>
    [[nodiscard]] static auto GetResources(Res type);

    // Makes the template "ZULResourcePrefab" (an object outside the scene) with a ReleaseDatabase
    // holding `resources`, and registers it among the host's resources in place of any earlier one
    // (a catalogue that an earlier lookup already brought into the scene stays and keeps answering).
    // Answers its ReleaseDatabase, to be filled further before the first lookup.
    static ReleaseDatabase* CreateTemplate(const ResourceMap& resources = {});

    // Appends, for each of `names`, the asset of type A registered under that name among the host's
    // resources (object templates for Host::GameObject). A name the host lacks is reported and kept as
    // a record with a missing value. Answers how many were found.
    //
    //   catalogue->AddFromHost<Host::Sprite>(Res::Sprite, {"Bomb", "Fire"});
    //   catalogue->AddFromHost<Host::GameObject>(Res::GameObject, {"WoodA"});
    template <class A>
    int AddFromHost(Res res, const std::vector<std::string>& names);

private:
    [[nodiscard]] static ReleaseDatabase* Live();
    static void ReportMissingHostAsset(Res res, const std::string& name);

    ResourceLists mLists;

    // The catalogue FindPrefab last saw in the scene: spares a scene search on every lookup.
    static inline Host::Ref<ReleaseDatabase> sLive;
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
FindResult<T> ReleaseDatabase::Find(Res res, std::string_view name) {
    if (res == Res::None) return FindResult<T>{};
    ReleaseDatabase* live = Live();
    return live ? live->mLists.Find<T>(res, name) : FindResult<T>{};
}

template <class T>
auto ReleaseDatabase::GetResources(Res type) {
    ReleaseDatabase* live = type == Res::None ? nullptr : Live();
    if constexpr (std::is_same_v<T, IKeyValue>) {
        return live ? live->mLists.Records(type) : std::optional<RecordList>{};
    } else {
        return live ? live->mLists.RecordsAs<T>(type) : std::optional<std::vector<T>>{};
    }
}

template <class A>
int ReleaseDatabase::AddFromHost(Res res, const std::vector<std::string>& names) {
    int found = 0;
    for (const std::string& name : names) {
        std::any value;
        if constexpr (std::is_same_v<A, Host::GameObject>) {
            if (Host::GameObject* object = Host::Resources::LoadTemplate(name)) value = object;
        } else {
            if (auto asset = Host::Resources::Load<A>(name)) value = std::move(asset);
        }
        if (value.has_value()) {
            ++found;
        } else {
            ReportMissingHostAsset(res, name);
        }
        mLists.Append(res, name, value);
    }
    return found;
}

}  // namespace OrvaneEngine::ResourceManagement
