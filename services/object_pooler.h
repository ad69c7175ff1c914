#pragma once
// ObjectPooler: the reusable instances made from one template object.
//
//   OrvaneEngine::ObjectPooler pool("Wood", woodTemplate, 10);   // "Wood Pool" with Wood_[1..10]
//   GameObject* piece = pool.Pop([](GameObject* go) { go->GetTransform()->SetPosition(start); });
//   pool.Push(piece);                                           // inactive and available again
//
// Instances are children of the pool's container object "{name} Pool" and are named "{0}_[{1}]"
// (template name, 1-based creation number), which is how an instance finds its way back to its pool.
// Available instances sit on a stack: the most recently pushed one is popped first.
//
// A pool never holds one instance twice: pushing an instance that is already available is ignored,
// so a late return after a reset cannot hand the same object to two users.

#include <functional>
#include <string>
#include <vector>

#include "host/core/game_object.h"

namespace OrvaneEngine {

class ObjectPooler {
public:
    using InitAction = std::function<void(Host::GameObject*)>;

    ObjectPooler(std::string name, Host::GameObject* prefab, int initialCapacity);
    ~ObjectPooler();
    ObjectPooler(const ObjectPooler&) = delete;
    ObjectPooler& operator=(const ObjectPooler&) = delete;

    // Takes an instance (a new one when none is available), hands it to `onInit` while still inactive,
    // then activates it. Null when the template is gone and nothing is left to hand out.
    Host::GameObject* Pop(const InitAction& onInit = nullptr);
    // The instance Pop would hand out, still inactive: the caller sets it up and activates it.
    Host::GameObject* Take();
    // Deactivates `target` and makes it available. Ignored for an empty target or one already available.
    void Push(Host::GameObject* target);
    // Destroys every instance the pool created or holds; the container object stays.
    void Clear();
    // Deactivates every instance the pool created and makes all of them available again, the last
    // created on top. Instances pushed in from outside are dropped from the stack (and stay inactive).
    void Reset();

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] Host::GameObject* Prefab() const noexcept { return prefab.Get(); }
    [[nodiscard]] Host::Transform* Parent() const noexcept { return parent.Get(); }
    [[nodiscard]] int AvailableCount() const noexcept { return static_cast<int>(availableGameObjects.size()); }
    [[nodiscard]] int CreatedCount() const noexcept { return static_cast<int>(allGameObjects.size()); }
    [[nodiscard]] const std::vector<Host::Ref<Host::GameObject>>& AllGameObjects() const noexcept { return allGameObjects; }
    [[nodiscard]] bool IsAvailable(const Host::GameObject* go) const;

    Host::Ref<Host::GameObject> prefab;
    Host::Ref<Host::Transform> parent;
    std::vector<Host::Ref<Host::GameObject>> availableGameObjects;  // the stack: back is the top
    std::vector<Host::Ref<Host::GameObject>> allGameObjects;        // creation order

private:
    Host::GameObject* CreateGameObject();
    Host::Transform* Container();
    void MarkAvailable(Host::GameObject* go);

    std::string name_;
};

}  // namespace OrvaneEngine
