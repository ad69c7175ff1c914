#include "services/object_pooler.h"

#include "host/core/log.h"
#include "host/core/transform.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

ObjectPooler::ObjectPooler(std::string name, Host::GameObject* prefabObject, int initialCapacity)
    : prefab(prefabObject), name_(std::move(name)) {
    Container();
    for (int i = 0; i < initialCapacity; ++i) {
        Host::GameObject* go = CreateGameObject();
        if (!go) break;
        allGameObjects.emplace_back(go);
        MarkAvailable(go);
    }
}

ObjectPooler::~ObjectPooler() = default;

Host::Transform* ObjectPooler::Container() {
    // A scene change may have destroyed the container; later instances get a new one of the same name.
    if (Host::Transform* t = parent.Get()) return t;
    Host::GameObject* container = Host::GameObject::Create(name_ + " Pool");
    parent = container->GetTransform();
    return parent.Get();
}

Host::GameObject* ObjectPooler::CreateGameObject() {
    Host::GameObject* source = prefab.Get();
    if (!source) {
        Utils::Debugger::LogError("The template of the pool " + name_ + " is gone; no instance can be made.");
        return nullptr;
    }
    Host::GameObject* go = Host::GameObject::Instantiate(source);
    if (!go) return nullptr;
    go->SetName(source->Name() + "_[" + std::to_string(allGameObjects.size() + 1) + "]");
    go->GetTransform()->SetParent(Container(), true);
    go->SetActive(false);
    return go;
}

void ObjectPooler::MarkAvailable(Host::GameObject* go) { availableGameObjects.emplace_back(go); }

// A linear scan: stacks hold a few dozen instances, and a flat walk over them is cheaper than keeping
// a hash set in step (and allocates nothing).
bool ObjectPooler::IsAvailable(const Host::GameObject* go) const {
    if (!go) return false;
    for (const auto& ref : availableGameObjects)
        if (ref.Get() == go) return true;
    return false;
}

Host::GameObject* ObjectPooler::Take() {
    // Instances destroyed behind the pool's back (a scene change, a stray Destroy) are skipped.
    while (!availableGameObjects.empty()) {
        Host::GameObject* go = availableGameObjects.back().Get();
        availableGameObjects.pop_back();
        if (go) return go;
    }
    Host::GameObject* go = CreateGameObject();
    if (go) allGameObjects.emplace_back(go);
    return go;
}

Host::GameObject* ObjectPooler::Pop(const InitAction& onInit) {
    Host::GameObject* go = Take();
    if (!go) return nullptr;
    if (onInit) onInit(go);
    go->SetActive(true);
    return go;
}

void ObjectPooler::Push(Host::GameObject* target) {
    if (!target || IsAvailable(target)) return;
    MarkAvailable(target);
    target->SetActive(false);
}

void ObjectPooler::Clear() {
    for (auto& ref : allGameObjects)
        if (Host::GameObject* go = ref.Get()) Host::Object::Destroy(go);
    for (auto& ref : availableGameObjects)
        if (Host::GameObject* go = ref.Get()) Host::Object::Destroy(go);
    allGameObjects.clear();
    availableGameObjects.clear();
}

void ObjectPooler::Reset() {
    availableGameObjects.clear();
    for (auto& ref : allGameObjects) {
        Host::GameObject* go = ref.Get();
        if (!go) continue;
        go->SetActive(false);
        MarkAvailable(go);
    }
}

}  // namespace OrvaneEngine
