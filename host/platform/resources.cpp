/*
 * Keeps two kinds of registry behind one process-wide context: shared assets sorted by C++ type,
 * and weak references to template objects. The typed functions in the header turn each T into a
 * type index and a void pointer, and the functions here store or look up that pair. Both
 * registries use the same ordered list with an index, so replacing and listing follow the same
 * rules. Folder loading gathers the files first, sorts them, then sends each text asset through
 * the ordinary typed registration.
 */
#include "host/platform/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "host/core/game_object.h"
#include "host/core/log.h"
#include "host/platform/text_asset.h"

namespace Host {

namespace {

// Names in registration order with a lookup index beside them. Removal is rare (editor tools, tests),
// lookups are not, hence the index.
template <class V>
class NamedList {
public:
    // Replacing writes into the existing slot, so the entry keeps its place and the index needs no
    // change. Only a new name grows the list.
    void Put(const std::string& name, V value) {
        const auto it = index_.find(name);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        // The size before the append is the position the new entry is about to take, so this has
        // to run ahead of the emplace_back.
        index_.emplace(name, entries_.size());
        entries_.emplace_back(name, std::move(value));
    }

    // The pointer leads into the vector: a later Put or Remove may move or destroy what it points
    // at, so copy the value out before changing the list.
    [[nodiscard]] const V* Find(const std::string& name) const {
        const auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Closes the gap to keep registration order, at a cost linear in the entries behind it. With
    // a, b, c at 0, 1, 2, removing a shifts b and c to 0 and 1, and the loop rewrites just those
    // two index values.
    bool Remove(const std::string& name) {
        const auto it = index_.find(name);
        if (it == index_.end()) return false;
        // Copied out first, because erasing the index entry invalidates the iterator.
        const size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    [[nodiscard]] const std::vector<std::pair<std::string, V>>& Entries() const noexcept { return entries_; }

private:
    std::vector<std::pair<std::string, V>> entries_;
    // Invariant: each name in entries_ occurs once and maps here to its current position.
    std::unordered_map<std::string, size_t> index_;
};

struct ResourcesContext {
    // A shared_ptr<void> keeps the deleter it was created with, so an asset is still destroyed as
    // its real type.
    std::map<std::type_index, NamedList<std::shared_ptr<void>>> kinds;
    NamedList<Ref<GameObject>> templates;
};

ResourcesContext& Ctx() {
    static ResourcesContext context;
    return context;
}

// Looks up without operator[], so asking for an unknown kind does not leave an empty list behind.
const NamedList<std::shared_ptr<void>>* KindOrNull(std::type_index kind) {
    const auto& kinds = Ctx().kinds;
    const auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : &it->second;
}

// The comparison is exact, so "notes.TXT" is not picked up.
bool IsTextAssetFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".txt" || extension == ".json" || extension == ".xml" || extension == ".zulseq";
}

}  // namespace

void Resources::RegisterErased(std::type_index kind, const std::string& name, std::shared_ptr<void> asset) {
    if (name.empty() || !asset) {
        Log::Warning(std::string("Resources: refused to register ") +
                     (name.empty() ? "an asset without a name" : "nothing under \"" + name + "\"") + " (" +
                     kind.name() + ").");
        return;
    }
    Ctx().kinds[kind].Put(name, std::move(asset));
}

// Answers a copy of the shared pointer, so the caller's asset outlives a later Unregister or
// Clear.
std::shared_ptr<void> Resources::LoadErased(std::type_index kind, const std::string& name) {
    const auto* list = KindOrNull(kind);
    const auto* asset = list ? list->Find(name) : nullptr;
    return asset ? *asset : nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllErased(std::type_index kind) {
    std::vector<std::shared_ptr<void>> all;
    if (const auto* list = KindOrNull(kind)) {
        all.reserve(list->Entries().size());
        for (const auto& entry : list->Entries()) all.push_back(entry.second);
    }
    return all;
}

std::vector<std::string> Resources::NamesErased(std::type_index kind) {
    std::vector<std::string> names;
    if (const auto* list = KindOrNull(kind)) {
        names.reserve(list->Entries().size());
        for (const auto& entry : list->Entries()) names.push_back(entry.first);
    }
    return names;
}

bool Resources::UnregisterErased(std::type_index kind, const std::string& name) {
    auto& kinds = Ctx().kinds;
    const auto it = kinds.find(kind);
    return it != kinds.end() && it->second.Remove(name);
}

void Resources::RegisterTemplate(const std::string& name, GameObject* templateObject) {
    if (name.empty() || !templateObject) {
        Log::Warning(std::string("Resources: refused to register ") +
                     (name.empty() ? "a template without a name" : "a null template as \"" + name + "\"") +
                     ".");
        return;
    }
    Ctx().templates.Put(name, Ref<GameObject>(templateObject));
}

GameObject* Resources::LoadTemplate(const std::string& name) {
    const Ref<GameObject>* ref = Ctx().templates.Find(name);
    return ref ? ref->Get() : nullptr;
}

bool Resources::UnregisterTemplate(const std::string& name) {
    return Ctx().templates.Remove(name);
}

// A destroyed template is only skipped here; its entry stays in the list until it is unregistered,
// re-pointed or cleared.
std::vector<std::string> Resources::TemplateNames() {
    std::vector<std::string> names;
    for (const auto& [name, ref] : Ctx().templates.Entries()) {
        if (ref) names.push_back(name);
    }
    return names;
}

int Resources::LoadFromFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        Log::Error("Resources: cannot load text assets from " + folder + ": " +
                   (error ? error.message() : std::string("not a folder")));
        return 0;
    }
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Kept apart from the loop's own error, so one entry whose type cannot be read is passed
        // over without ending the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsTextAssetFile(it->path())) {
            files.push_back(it->path().lexically_relative(folder));
        }
    }
    // The files found before the failure are still registered below.
    if (error) {
        Log::Error("Resources: stopped reading " + folder + " part way: " + error.message());
    }
    // Directory order is whatever the file system gives; name order makes the result repeatable.
    std::sort(files.begin(), files.end());

    // Covers this call only: a name registered earlier is replaced through Put without a warning.
    std::map<std::string, std::string> taken;  // asset name -> the file it came from
    int registered = 0;
    for (const fs::path& relative : files) {
        // Only the last extension goes: "maps/a.b.json" becomes "maps/a.b".
        const std::string name = (relative.parent_path() / relative.stem()).generic_string();
        const auto [previous, fresh] = taken.emplace(name, relative.generic_string());
        if (!fresh) {
            Log::Warning("Resources: " + relative.generic_string() + " and " + previous->second +
                         " both give the text asset \"" + name + "\"; kept " + previous->second + ".");
            continue;
        }
        // Named by its place under the folder, not just its file name.
        std::shared_ptr<TextAsset> asset = TextAsset::FromFile((fs::path(folder) / relative).string(), name);
        if (!asset) continue;
        Register<TextAsset>(name, std::move(asset));
        ++registered;
    }
    return registered;
}

void Resources::Clear() {
    ResourcesContext& ctx = Ctx();
    ctx.kinds.clear();
    ctx.templates = {};
}

}  // namespace Host
