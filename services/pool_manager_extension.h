#pragma once
// Pooling as calls on objects, templates and components.
//
//   using namespace OrvaneEngine::Extensions;
//   auto* bomb = FromPool<Bomb>(bombTemplate);
//   ToPool(bomb);

#include "services/pool_manager.h"

namespace OrvaneEngine::Extensions {

// An empty argument is a null reference: its message goes to the host log as an error and nothing
// else happens (an exception nobody catches would end the game over a stray return).
void ToPool(Host::GameObject* object);
void ToPool(Host::Transform* transform);
void ToPool(Host::Component* component);

Host::GameObject* FromPool(Host::GameObject* prefab, const ResourceManagement::PoolManager::InitAction& onInit);
Host::GameObject* FromPool(Host::GameObject* prefab, const Host::Vector3& position, const Host::Quaternion& rotation,
                           Host::Space space);
Host::GameObject* FromPool(Host::GameObject* prefab);

// The instance's component of type T (null when it has none).
template <class T>
T* FromPool(Host::GameObject* prefab) {
    Host::GameObject* go = FromPool(prefab);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace OrvaneEngine::Extensions
