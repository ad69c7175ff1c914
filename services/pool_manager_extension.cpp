/*
 * Free functions that reduce a transform or component to its game object and pass it to
 * PoolManager, with the FromPool overloads forwarding straight to Pop.
 */
#include "services/pool_manager_extension.h"

#include "host/core/log.h"

namespace OrvaneEngine::Extensions {

using ResourceManagement::PoolManager;

void ToPool(Host::GameObject* object) {
    // Checked here because PoolManager::Push drops a null without a word; this way the stray
    // return is reported.
    if (!object) return Host::Log::Error("null GameObject cannot be pushed to the pool manager");
    PoolManager::Push(object);
}

void ToPool(Host::Transform* transform) {
    if (!transform) return Host::Log::Error("null Transform cannot be pushed to the pool manager");
    ToPool(transform->GetGameObject());
}

void ToPool(Host::Component* component) {
    if (!component) return Host::Log::Error("null Component cannot be pushed to the pool manager");
    ToPool(component->GetGameObject());
}

// A null template needs no check here, since Pop logs it and answers null.
Host::GameObject* FromPool(Host::GameObject* prefab, const PoolManager::InitAction& onInit) {
    return PoolManager::Pop(prefab, onInit);
}

Host::GameObject* FromPool(Host::GameObject* prefab, const Host::Vector3& position, const Host::Quaternion& rotation,
                           Host::Space space) {
    return PoolManager::Pop(prefab, position, rotation, space);
}

Host::GameObject* FromPool(Host::GameObject* prefab) { return PoolManager::Pop(prefab); }

}  // namespace OrvaneEngine::Extensions
