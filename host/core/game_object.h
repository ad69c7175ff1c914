#pragma once
// GameObject: a named node of the scene with a transform and a list of components.
//
//   GameObject* ship = GameObject::Create("Ship");
//   auto* body = ship->AddComponent<Rigidbody2D>();
//
// Scene objects belong to the engine and take part in the frame. Templates (CreateTemplate) live
// outside every scene: none of their hooks run, searches do not see them, and Instantiate copies
// them into the scene.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/component.h"

namespace Host {

class Engine;

class GameObject final : public Object {
public:
    // A new active root object in the current scene, with a Transform.
    static GameObject* Create(std::string name = "GameObject");
    // A new template object: outside the scene, never updated, the source of Instantiate.
    static GameObject* CreateTemplate(std::string name = "GameObject");

    // Copies `original` (a template or a scene object) and its children into the scene, under `parent`
    // when given. The copies' components are copies of the originals; Refs inside the original that
    // point at its own objects and components point at the copy's; other Refs stay as they are.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* originalComponent, Transform* parent = nullptr);

    // Searches over the scene objects (not templates), in creation order.
    [[nodiscard]] static GameObject* Find(const std::string& name);
    [[nodiscard]] static GameObject* FindWithTag(const std::string& tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~GameObject() override;

    [[nodiscard]] const std::string& Tag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const noexcept { return tag_ == tag; }
    // 0..31; values outside are refused with a message.
    [[nodiscard]] int Layer() const noexcept { return layer_; }
    void SetLayer(int layer);
    // Counts layer changes of any object, process-wide (for systems that index objects by layer).
    [[nodiscard]] static uint64_t LayerChangeCount() noexcept { return layerChangeCount_; }

    [[nodiscard]] bool ActiveSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const noexcept { return activeInHierarchy_; }
    // Activating runs Awake (first time), OnEnable and queues Start down the hierarchy, parents first;
    // deactivating runs OnDisable children first, in reverse, and stops their routines.
    void SetActive(bool active);

    [[nodiscard]] Transform* GetTransform() const noexcept { return transform_; }
    [[nodiscard]] bool IsTemplate() const noexcept { return isTemplate_; }
    [[nodiscard]] bool IsKeptAcrossLoads() const noexcept { return keepAcrossLoads_; }

    // Adds a component constructed from `args`. A Transform-derived type replaces the current
    // transform (placement and children move over). On an active scene object the component's
    // Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const noexcept { return components_; }
    // Pre-order walk of this object and its descendants.
    [[nodiscard]] std::vector<GameObject*> Hierarchy(bool includeInactive = true) const;
    // The same walk into `out` (cleared first), without allocating once `out` has grown.
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive = true) const;

private:
    friend class Engine;
    friend class Transform;
    friend class Object;
    friend struct detail::ComponentAccess;
    friend class Behaviour;
    friend class Component;

    GameObject(std::string name, bool isTemplate);
    Component* Attach(std::unique_ptr<Component> component, bool replacesTransform);
    void CollectInto(std::vector<GameObject*>& out, bool includeInactive) const;
    void RemoveComponent(Component* component);  // frees it
    // Installs a Transform-derived component in place of the current transform, moving the hierarchy
    // links over (the placement is the caller's to set).
    void ReplaceTransform(std::unique_ptr<Component> transform);

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;  // components_[0]
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool keepAcrossLoads_ = false;
    int32_t sceneIndex_ = -1;  // slot in the engine's object list
    uint32_t componentRemovals_ = 0;  // counts removals from components_ (walks by index start over)
    Engine* engine_ = nullptr;  // the engine that owns this object
    static inline uint64_t layerChangeCount_ = 0;
};

namespace detail {
// Engine-side helpers used by the templates below.
struct ComponentAccess {
    template <class T>
    static Component* Clone(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return new T(static_cast<const T&>(c));
        } else {
            return nullptr;
        }
    }
    // What the engine knows of a component from its most derived type T: how to copy it and which
    // hooks it overrides.
    template <class T>
    static void Describe(Component* c) {
        c->cloner_ = &Clone<T>;
        c->hooks_ = Component::HooksOf<T>();
    }
    static std::vector<Component*> AllComponents(bool includeInactive);
};
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Host::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    detail::ComponentAccess::Describe<T>(raw);
    Attach(std::move(component), std::is_base_of_v<Transform, T>);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    for (GameObject* go : Hierarchy(includeInactive))
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : Hierarchy(includeInactive))
        for (const auto& c : go->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (Component* c : detail::ComponentAccess::AllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : detail::ComponentAccess::AllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::Instantiate(const T* originalComponent, Transform* parent) {
    if (!originalComponent) {
        Instantiate(static_cast<const GameObject*>(nullptr), parent);
        return nullptr;
    }
    const GameObject* source = originalComponent->GetGameObject();
    // The copy's component sits at the same position in the copied object.
    size_t index = 0;
    for (; index < source->components_.size(); ++index)
        if (source->components_[index].get() == originalComponent) break;
    GameObject* copy = Instantiate(source, parent);
    if (!copy || index >= copy->components_.size()) return nullptr;
    return dynamic_cast<T*>(copy->components_[index].get());
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace Host

#include "host/core/transform.h"

namespace Host {
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go;) {
        if (auto* t = go->GetComponent<T>()) return t;
        Transform* p = go->transform_ ? go->transform_->Parent() : nullptr;
        go = p ? p->GetGameObject() : nullptr;
    }
    return nullptr;
}
}  // namespace Host
