#pragma once
// PoolManager: one ObjectPooler per tag (the template's name), created on demand.
//
//   GameObject* wood = PoolManager::Pop(woodTemplate, spawnPoint, Quaternion::Identity(), Host::Space::World);
//   ...
//   PoolManager::Push(wood);        // back to the pool "Wood", found from the name "Wood_[3]"
//   PoolManager::ResetAllPools();   // end of a run: every instance inactive and available
//
// The manager is a single scene component (Singleton): every class-wide operation acts on it,
// creating it on first use. A scene change announced through the façade clears every pool.

#include <map>
#include <memory>
#include <string>

#include "host/core/transform.h"
#include "host/math/math.h"
#include "services/object_pooler.h"
#include "utils/singleton.h"

namespace OrvaneEngine::ResourceManagement {

class PoolManager : public DesignPatterns::Singleton<PoolManager> {
public:
    using InitAction = ObjectPooler::InitAction;
    static constexpr int kDefaultCapacity = 10;

    PoolManager() = default;
    PoolManager(const PoolManager&);

    // Takes an instance of `prefab` from the pool of its name (made with 10 instances when absent).
    static Host::GameObject* Pop(Host::GameObject* prefab, const InitAction& onInit);
    // The same, placed before it is activated: world or local position and rotation by `space`.
    static Host::GameObject* Pop(Host::GameObject* prefab, const Host::Vector3& position,
                                 const Host::Quaternion& rotation, Host::Space space);
    static Host::GameObject* Pop(Host::GameObject* prefab);
    // By tag: the registered pool of that tag hands out an instance; without one the missing-pool
    // error is logged and nothing is answered (no template to make a pool from).
    static Host::GameObject* Pop(const std::string& tag, const InitAction& onInit);
    static Host::GameObject* Pop(const std::string& tag, const Host::Vector3& position,
                                 const Host::Quaternion& rotation, Host::Space space);
    static Host::GameObject* Pop(const std::string& tag);

    // Returns `target` to the pool its name names ("Golden_Wood_[4]" goes to "Golden_Wood"); an object
    // with no pool yet becomes the template of a new one. An empty target is ignored.
    static void Push(Host::GameObject* target);
    static void ResetPoolWithTag(const std::string& tag);
    static void ResetAllPools();
    // Destroys every instance; the pools stay registered, empty.
    static void ClearAllPools();

    // The tag an instance name belongs to.
    [[nodiscard]] static std::string TagOf(const std::string& instanceName);
    [[nodiscard]] ObjectPooler* GetPool(const std::string& tag);
    [[nodiscard]] ObjectPooler* CurrentPool() const noexcept { return currentPool; }
    [[nodiscard]] const std::map<std::string, std::unique_ptr<ObjectPooler>>& Poolers() const noexcept { return poolers; }

protected:
    void Awake() override;

private:
    // The instance, found or created, remembered so that the per-object Pop and Push skip the
    // singleton's lock (a destroyed manager reads null and is looked up again).
    [[nodiscard]] static PoolManager* Self();
    void CreatePool(const std::string& tag, std::unique_ptr<ObjectPooler> pool);
    void Push(const std::string& tag, Host::GameObject* target);
    ObjectPooler* PoolFor(Host::GameObject* prefab);
    static void Place(Host::GameObject* go, const Host::Vector3& position, const Host::Quaternion& rotation,
                      Host::Space space);

    static inline Host::Ref<PoolManager> sSelf;
    std::map<std::string, std::unique_ptr<ObjectPooler>> poolers;
    ObjectPooler* currentPool = nullptr;
};

}  // namespace OrvaneEngine::ResourceManagement
