/*
 * Hands out scene objects from one ObjectPooler per tag and takes them back by the tag cut from
 * their name. The static Pop and Push calls find the manager, then pick a pool by template or by
 * tag; the pool they settle on stays in currentPool, so repeated calls for the same template or
 * tag can skip the map lookup. Popping by template makes an absent pool, popping by tag does not.
 * Pools are added but not erased here, which is what keeps the raw currentPool pointer valid
 * between calls.
 */
#include "services/pool_manager.h"

#include <string_view>

#include "services/orvane.h"
#include "utils/debugger.h"

namespace OrvaneEngine::ResourceManagement {

// Pools own scene objects of their own; a copy of the manager starts with none.
PoolManager::PoolManager(const PoolManager& other) : Singleton<PoolManager>(other) {}

void PoolManager::Awake() {
    // Subscribed once, however often managers are made.
    Orvane::onSceneChanged.Remove(&PoolManager::ClearAllPools);
    // The handler is a static function, so the subscription holds no pointer to this instance;
    // when it fires it works on whatever Instance() answers then.
    Orvane::onSceneChanged.Add(&PoolManager::ClearAllPools);
}

PoolManager* PoolManager::Self() {
    if (PoolManager* self = sSelf.Get()) return self;
    PoolManager* self = Instance();
    sSelf = self;
    return self;
}

namespace {
// The tag part of an instance name, without copying it.
std::string_view TagView(std::string_view name) {
    // "Big_Box_[12]" ends in a bracket and is cut at its last underscore, position 7, giving
    // "Big_Box"; plain "Big_Box" has no bracket and stays whole. The view points into the caller's
    // string and must not outlive it.
    if (!name.empty() && name.back() == ']') {
        size_t underscore = name.rfind('_');
        if (underscore != std::string_view::npos) return name.substr(0, underscore);
    }
    return name;
}
}  // namespace

std::string PoolManager::TagOf(const std::string& name) {
    return std::string(TagView(name));
}

void PoolManager::CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> pool) {
    // Callers come here only after a failed find. Assigning over a registered tag would destroy
    // the old pool while currentPool might still point to it.
    poolers[tag] = std::move(pool);
}

ObjectPooler* PoolManager::GetPool(const std::string& tag) {
    auto it = poolers.find(tag);
    // A miss also resets currentPool to null, so the next call goes through the map again.
    currentPool = it == poolers.end() ? nullptr : it->second.get();
    if (!currentPool) Utils::Debugger::LogError("There is no pool for the GameObject " + tag + " ", GetGameObject());
    return currentPool;
}

ObjectPooler* PoolManager::PoolFor(Host::GameObject* prefab) {
    const std::string& tag = prefab->Name();
    // The same template as last time: skip the lookup.
    if (currentPool && currentPool->Prefab() == prefab && currentPool->Name() == tag) return currentPool;
    // From here the name alone decides: a second template with the same name is served by the pool
    // made from the first.
    auto it = poolers.find(tag);
    if (it == poolers.end()) {
        CreatePool(tag, std::make_unique<ObjectPooler>(tag, prefab, kDefaultCapacity));
        it = poolers.find(tag);
    }
    currentPool = it->second.get();
    return currentPool;
}

void PoolManager::Place(Host::GameObject* go, const Host::Vector3& position, const Host::Quaternion& rotation,
                        Host::Space space) {
    Host::Transform* t = go->GetTransform();
    if (space == Host::Space::World) {
        t->SetPosition(position);
        t->SetRotation(rotation);
    } else {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
    }
}

Host::GameObject* PoolManager::Pop(Host::GameObject* prefab, const InitAction& onInit) {
    if (!prefab) {
        Utils::Debugger::LogError("A null template cannot be taken from the pool manager.");
        return nullptr;
    }
    // PoolFor makes the pool when it is absent, so its result needs no null check.
    return Self()->PoolFor(prefab)->Pop(onInit);
}

Host::GameObject* PoolManager::Pop(Host::GameObject* prefab, const Host::Vector3& position,
                                   const Host::Quaternion& rotation, Host::Space space) {
    if (!prefab) {
        Utils::Debugger::LogError("A null template cannot be taken from the pool manager.");
        return nullptr;
    }
    // Placed before activation, without going through an init callback (this is the hot path).
    Host::GameObject* go = Self()->PoolFor(prefab)->Take();
    if (!go) return nullptr;
    Place(go, position, rotation, space);
    go->SetActive(true);
    return go;
}

Host::GameObject* PoolManager::Pop(Host::GameObject* prefab) {
    // The instance is put at the world origin without rotation, whatever position the template
    // itself has.
    return Pop(prefab, Host::Vector3::Zero(), Host::Quaternion::Identity(), Host::Space::World);
}

Host::GameObject* PoolManager::Pop(const std::string& tag, const InitAction& onInit) {
    ObjectPooler* pool = Instance()->GetPool(tag);
    return pool ? pool->Pop(onInit) : nullptr;
}

Host::GameObject* PoolManager::Pop(const std::string& tag, const Host::Vector3& position,
                                   const Host::Quaternion& rotation, Host::Space space) {
    ObjectPooler* pool = Instance()->GetPool(tag);
    Host::GameObject* go = pool ? pool->Take() : nullptr;
    if (!go) return nullptr;
    Place(go, position, rotation, space);
    // Activation comes after placement, as in the template overload, so code that runs on
    // activation already sees the final position.
    go->SetActive(true);
    return go;
}

Host::GameObject* PoolManager::Pop(const std::string& tag) {
    return Pop(tag, Host::Vector3::Zero(), Host::Quaternion::Identity(), Host::Space::World);
}

void PoolManager::Push(Host::GameObject* target) {
    if (!target) return;
    PoolManager* self = Self();
    // The pool used last (pools are never removed, so it is still registered under its name): the
    // usual case, settled without making the tag.
    if (self->currentPool && self->currentPool->Name() == TagView(target->Name())) {
        self->currentPool->Push(target);
        return;
    }
    self->Push(TagOf(target->Name()), target);
}

void PoolManager::Push(const std::string& tag, Host::GameObject* target) {
    if (currentPool && currentPool->Name() == tag) {
        currentPool->Push(target);
        return;
    }
    auto it = poolers.find(tag);
    if (it == poolers.end()) {
        // An object from outside any pool becomes the template of a new one.
        CreatePool(tag, std::make_unique<ObjectPooler>(tag, target, kDefaultCapacity));
        it = poolers.find(tag);
    }
    currentPool = it->second.get();
    // When the pool was just made, target is both its template and the first object pushed to it.
    currentPool->Push(target);
}

void PoolManager::ResetPoolWithTag(const std::string& tag) {
    if (ObjectPooler* pool = Instance()->GetPool(tag)) pool->Reset();
}

void PoolManager::ResetAllPools() {
    for (auto& [tag, pool] : Instance()->poolers) pool->Reset();
}

void PoolManager::ClearAllPools() {
    // Only the contents go: the poolers themselves stay in the map, so currentPool remains usable
    // after a scene change.
    for (auto& [tag, pool] : Instance()->poolers) pool->Clear();
}

}  // namespace OrvaneEngine::ResourceManagement
