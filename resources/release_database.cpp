/*
 * Keeps one release catalogue within reach of the lookups. They go through Live, where FindPrefab
 * tries the remembered component, then the scene, then a copy of the stored template. Add skips
 * that search and goes straight to Instance. CreatePrefab and CreateTemplate each fill the lists
 * of the component they have just made, not those of the live one.
 */
#include "resources/release_database.h"

#include "host/core/log.h"
#include "resources/zul_resource.h"
#include "utils/string_format.h"

namespace OrvaneEngine::ResourceManagement {

bool ReleaseDatabase::FindPrefab() {
    // The remembered component counts only while it is active and enabled; otherwise the scene is
    // searched again.
    if (ReleaseDatabase* live = sLive.Get(); live && live->IsActiveAndEnabled()) return true;
    if (auto* inScene = Host::GameObject::FindObjectOfType<ReleaseDatabase>()) {
        sLive = inScene;
        return true;
    }
    const Host::GameObject* stored = Host::Resources::LoadTemplate(std::string(PrebaName));
    // The message is for the built game above all, where the framework logger writes nothing.
    if (!stored) {
        Host::Log::Error(kNotCreatedMessage);
        return false;
    }
    // Checked on the template before it is copied, so a template without the component leaves no
    // stray object in the scene.
    if (!stored->GetComponent<ReleaseDatabase>()) {
        Host::Log::Error(Utils::Format("{0} (the template '{1}' holds no ReleaseDatabase)",
                                       kNotCreatedMessage, PrebaName));
        return false;
    }
    Host::GameObject* copy = Host::GameObject::Instantiate(stored);
    sLive = copy ? copy->GetComponent<ReleaseDatabase>() : nullptr;
    return sLive.IsAlive();
}

ReleaseDatabase* ReleaseDatabase::Live() {
    // FindPrefab has to come first: Instance makes a catalogue when there is none, which would be
    // an empty one in place of the template's records.
    if (!FindPrefab()) return nullptr;
    return Instance();
}

ReleaseDatabase* ReleaseDatabase::CreatePrefab() {
    Host::GameObject* object = Host::GameObject::Create(std::string(PrebaName));
    auto* catalogue = object->AddComponent<ReleaseDatabase>();
    // Straight into the new component: an older catalogue already in the scene must not receive the copy.
    if (std::optional<ResourceMap> resources = ZULResource::Resources())
        catalogue->mLists.AppendAll(*resources);
    return catalogue;
}

bool ReleaseDatabase::Add(Res res, const std::string& name, const std::any& value) {
    // Refused before Instance is called, so a rejected record does not bring a catalogue into
    // being.
    if (res == Res::None) return false;
    ReleaseDatabase* live = Instance();
    return live && live->mLists.Append(res, name, value);
}

ReleaseDatabase* ReleaseDatabase::CreateTemplate(const ResourceMap& resources) {
    const std::string name(PrebaName);
    // The earlier template is destroyed at once, so pointers to it or to the component that an
    // earlier call returned must not be used after this.
    if (Host::GameObject* previous = Host::Resources::LoadTemplate(name))
        Host::Object::DestroyImmediate(previous);
    Host::GameObject* stored = Host::GameObject::CreateTemplate(name);
    auto* catalogue = stored->AddComponent<ReleaseDatabase>();
    catalogue->mLists.AppendAll(resources);
    Host::Resources::RegisterTemplate(name, stored);
    return catalogue;
}

void ReleaseDatabase::ReportMissingHostAsset(Res res, const std::string& name) {
    Host::Log::Warning(
        Utils::Format("ReleaseDatabase: the host's resources hold no {0} called '{1}'", ResName(res), name));
}

}  // namespace OrvaneEngine::ResourceManagement
