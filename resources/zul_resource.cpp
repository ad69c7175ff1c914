/*
 * Keeps one authoring catalogue for the whole program and answers the static calls from it.
 * Instance() loads it on first use inside the editor and gives nullptr elsewhere, so the queries
 * and filter accessors test that pointer and fall back to an empty answer. The kind tables do not
 * need the catalogue: they are derived from AllRes() once and then shared.
 */
#include "resources/zul_resource.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/platform/application.h"
#include "host/platform/resources.h"
#include "utils/string_format.h"

namespace OrvaneEngine::ResourceManagement {

namespace {

// The two vectors run in parallel: names[i] is the name of types[i].
struct KindLists {
    std::vector<std::string> names;
    std::vector<Res> types;
};

// Keeps the order of AllRes(): IsAssetRes yields 13 entries, AnimationClip to Texture2D, and
// IsValueRes 5, String to XmlDocument.
template <class Keep>
KindLists MakeKindLists(Keep keep) {
    KindLists lists;
    for (Res res : AllRes()) {
        if (!keep(res)) continue;
        lists.names.emplace_back(ResName(res));
        lists.types.push_back(res);
    }
    return lists;
}

const KindLists& AssetKinds() {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const KindLists kinds = MakeKindLists(IsAssetRes);
    return kinds;
}
const KindLists& ValueKinds() {
    static const KindLists kinds = MakeKindLists(IsValueRes);
    return kinds;
}
const KindLists& EveryKind() {
    static const KindLists kinds = MakeKindLists([](Res) { return true; });
    return kinds;
}

// Editing is for the editor's preview: a running game must not change the catalogue it plays from.
bool CanEdit() {
    return Host::Application::IsEditor() && !Host::Application::IsPlaying();
}

}  // namespace

const std::vector<std::string>& ZULResource::AssetResNames() {
    return AssetKinds().names;
}
const std::vector<Res>& ZULResource::AssetResTypes() {
    return AssetKinds().types;
}
// Covers all five value kinds, String and Int32 included, not XmlDocument alone.
const std::vector<std::string>& ZULResource::XmlResNames() {
    return ValueKinds().names;
}
const std::vector<Res>& ZULResource::XmlResTypes() {
    return ValueKinds().types;
}
const std::vector<std::string>& ZULResource::ResNames() {
    return EveryKind().names;
}
const std::vector<Res>& ZULResource::ResTypes() {
    return EveryKind().types;
}

ZULResource::ZULResource() : mResToExclude(ResTypes()) {}

void ZULResource::Initialise() {
    mPathsToInclude.clear();
    mPathsToExclude.clear();
    mResToExclude = ResTypes();
    mResToInclude.clear();
    // A flag set on an asset that is not yet initialised is lost here, as are its filters, when
    // Instance() first loads it.
    useReleaseDatabase = false;
    mInitialised = true;
}

ZULResource* ZULResource::Instance() {
    if (!Host::Application::IsEditor()) return nullptr;
    if (!mInstance) {
        mInstance = Host::Resources::Load<ZULResource>(std::string(ScriptableObjectName));
        // With nothing registered under the name, a catalogue in memory takes its place. It is not
        // registered here, so its records last only until Unload().
        if (!mInstance) mInstance = std::make_shared<ZULResource>();
        if (!mInstance->mInitialised) mInstance->Initialise();
    }
    return mInstance.get();
}

void ZULResource::Unload() {
    // Gives up only this owner. Pointers from an earlier Instance() must not be used afterwards
    // unless the asset has another owner.
    mInstance.reset();
}

bool ZULResource::UsesReleaseDatabase() {
    ZULResource* catalogue = Instance();
    // A false answer implies that a catalogue exists; Find relies on this when it dereferences
    // Instance() without a test.
    return !catalogue || catalogue->useReleaseDatabase;
}

bool ZULResource::Add(Res res, const std::string& name, const std::any& value) {
    // CanEdit() comes first and is true only in the editor, so Instance() below is not null. The
    // name check is per kind: a second AudioClip "launch-wood" is refused, a Font of that name is
    // not.
    if (!CanEdit() || res == Res::None || Contains(res, name)) return false;
    return Instance()->mLists.Append(res, name, value);
}

bool ZULResource::Contains(Res res, std::string_view name) {
    ZULResource* catalogue = Instance();
    return catalogue && catalogue->mLists.Contains(res, name);
}

int ZULResource::Count(Res res) {
    ZULResource* catalogue = Instance();
    return catalogue ? catalogue->mLists.Count(res) : 0;
}

bool ZULResource::TrueForAny(Res res, const std::function<bool(const IKeyValue&)>& predicate) {
    ZULResource* catalogue = Instance();
    return catalogue && catalogue->mLists.TrueForAny(res, predicate);
}

int ZULResource::TotalResource() {
    int total = 0;
    for (Res res : ResTypes()) total += Count(res);
    return total;
}

int ZULResource::MissingResource() {
    ZULResource* catalogue = Instance();
    return catalogue ? catalogue->mLists.MissingAssets() : 0;
}

std::optional<ResourceMap> ZULResource::Resources() {
    ZULResource* catalogue = Instance();
    if (!catalogue) return std::nullopt;
    if (!catalogue->mResources) catalogue->mResources.emplace();
    for (Res res : ResTypes()) (*catalogue->mResources)[res] = *catalogue->mLists.Records(res);
    // The map is copied but the records behind its pointers are not: the caller shares them with
    // mResources until the next call replaces them there.
    return catalogue->mResources;
}

void ZULResource::Clear() {
    if (ZULResource* catalogue = Instance()) catalogue->mLists.Clear();
}

std::vector<std::string> ZULResource::PathsToInclude() {
    ZULResource* catalogue = Instance();
    // A copy: changing it has no effect until it is passed to SetPathsToInclude.
    return catalogue ? catalogue->mPathsToInclude : std::vector<std::string>{};
}
void ZULResource::SetPathsToInclude(std::vector<std::string> paths) {
    if (ZULResource* catalogue = Instance()) catalogue->mPathsToInclude = std::move(paths);
}
std::vector<std::string> ZULResource::PathsToExclude() {
    ZULResource* catalogue = Instance();
    return catalogue ? catalogue->mPathsToExclude : std::vector<std::string>{};
}
void ZULResource::SetPathsToExclude(std::vector<std::string> paths) {
    if (ZULResource* catalogue = Instance()) catalogue->mPathsToExclude = std::move(paths);
}
std::vector<Res> ZULResource::ResToInclude() {
    ZULResource* catalogue = Instance();
    return catalogue ? catalogue->mResToInclude : std::vector<Res>{};
}
void ZULResource::SetResToInclude(std::vector<Res> kinds) {
    // Replaces the whole list and leaves mResToExclude alone, so a kind can stand in both.
    if (ZULResource* catalogue = Instance()) catalogue->mResToInclude = std::move(kinds);
}
std::vector<Res> ZULResource::ResToExclude() {
    ZULResource* catalogue = Instance();
    return catalogue ? catalogue->mResToExclude : std::vector<Res>{};
}
void ZULResource::SetResToExclude(std::vector<Res> kinds) {
    if (ZULResource* catalogue = Instance()) catalogue->mResToExclude = std::move(kinds);
}

void ZULResource::FieldDeclarationCode() {
    for (const std::string& kind : ResNames()) {
        Host::Log::Info(Utils::Format(
            "std::vector<{0}Resource> m{0};  // saved with the asset, hidden from the inspector", kind));
    }
}

}  // namespace OrvaneEngine::ResourceManagement
