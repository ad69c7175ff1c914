/*
 * Creates, changes, searches and copies game objects. The factories hand each new object to the
 * current engine, which owns it from then on; an object owns its components, with the transform in
 * slot 0 and mirrored in transform_. Activity changes and attached components are reported to the
 * engine unless the object is a template. Instantiate depends on the order of its stages: bare
 * copies, then links and components, then Refs, and only then adoption and activation.
 */
#include "host/core/game_object.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/core/engine.h"
#include "host/core/log.h"

namespace Host {

namespace detail {
extern thread_local std::unordered_set<RefBase*>* gClonedRefs;
}

// The transform is added by hand rather than through AddComponent, so it has to be described here
// to get its cloner and hooks. engine_ is still null at this point; the factories and Instantiate
// set it before the object is adopted.
GameObject::GameObject(std::string name, bool isTemplate) : isTemplate_(isTemplate) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    detail::ComponentAccess::Describe<Transform>(t.get());
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go newest first, the transform last, while this object is still whole.
    while (!components_.empty()) components_.pop_back();
    transform_ = nullptr;
}

GameObject* GameObject::Create(std::string name) {
    Engine& engine = Engine::Current();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), false));
    go->engine_ = &engine;
    // A new object has no parent and activeSelf_ starts as true, so it is active at once.
    // CreateTemplate leaves this flag false, which hides templates from Find and the tag searches.
    go->activeInHierarchy_ = true;
    return engine.AdoptObject(std::move(go));
}

GameObject* GameObject::CreateTemplate(std::string name) {
    Engine& engine = Engine::Current();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
    go->engine_ = &engine;
    return engine.AdoptObject(std::move(go));
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31; " + std::to_string(layer) + " was refused.", this);
        return;
    }
    // Only a real change counts: going from 0 to 5 adds one, setting 5 again adds nothing.
    if (layer_ != layer) ++layerChangeCount_;
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!isTemplate_) engine_->RefreshActive(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool replacesTransform) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    if (replacesTransform) {
        // The new transform takes over the placement and the place in the hierarchy.
        auto* fresh = static_cast<Transform*>(raw);
        fresh->localPosition_ = transform_->localPosition_;
        fresh->localRotation_ = transform_->localRotation_;
        fresh->localScale_ = transform_->localScale_;
        ReplaceTransform(std::move(component));
    } else {
        components_.push_back(std::move(component));
    }
    if (!isTemplate_) engine_->ComponentAttached(raw);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> component) {
    auto* fresh = static_cast<Transform*>(component.get());
    Transform* old = transform_;
    fresh->parent_ = old->parent_;
    fresh->children_ = std::move(old->children_);
    old->children_.clear();
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    // Swaps the pointer in place so the sibling order holds: [a, old, b] becomes [a, fresh, b].
    if (fresh->parent_) std::replace(fresh->parent_->children_.begin(), fresh->parent_->children_.end(), old, fresh);
    old->parent_ = nullptr;
    // Switched before the old transform is freed below, so transform_ never points at freed
    // memory.
    transform_ = fresh;
    fresh->MarkDirtyForced();
    components_[0] = std::move(component);  // frees the old transform
    ++componentRemovals_;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [component](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Taken out of the list before it is freed, so its destructor already finds the object without
    // it. The raised count tells walks by index that positions have shifted.
    std::unique_ptr<Component> doomed = std::move(*it);
    components_.erase(it);
    ++componentRemovals_;
    doomed.reset();
}

std::vector<GameObject*> GameObject::Hierarchy(bool includeInactive) const {
    std::vector<GameObject*> out;
    CollectHierarchy(out, includeInactive);
    return out;
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    out.clear();
    CollectInto(out, includeInactive);
}

void GameObject::CollectInto(std::vector<GameObject*>& out, bool includeInactive) const {
    // Tests the object's own flag, not activeInHierarchy_: an inactive object cuts off its whole
    // subtree, while a starting object below an inactive parent is still walked.
    if (!includeInactive && !activeSelf_) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* child : transform_->Children()) child->GetGameObject()->CollectInto(out, includeInactive);
}

// --- Searches

GameObject* GameObject::Find(const std::string& name) {
    for (auto& go : Engine::Current().Objects())
        if (go && go->activeInHierarchy_ && go->Name() == name) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (auto& go : Engine::Current().Objects())
        if (go && go->activeInHierarchy_ && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& go : Engine::Current().Objects())
        if (go && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
    return out;
}

std::vector<Component*> detail::ComponentAccess::AllComponents(bool includeInactive) {
    std::vector<Component*> out;
    for (auto& go : Engine::Current().Objects()) {
        if (!go || (!includeInactive && !go->activeInHierarchy_)) continue;
        for (auto& c : go->components_) out.push_back(c.get());
    }
    return out;
}

// --- Instantiate

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = *original->engine_;
    std::vector<GameObject*> sources = original->Hierarchy(true);

    // Map every part of the original (objects and components) to its copy, then patch the Refs that
    // the copied components carry.
    std::unordered_map<const detail::Life*, Object*> map;
    // Filled by the RefBase copy and move operations while gClonedRefs points here; Refs that die
    // during the copying take themselves out again.
    std::unordered_set<RefBase*> copiedRefs;
    std::vector<GameObject*> copies;
    copies.reserve(sources.size());
    std::unordered_map<const GameObject*, GameObject*> objectMap;

    // The previous values are kept and put back afterwards, so an Instantiate that runs inside
    // another copy on this thread collects into its own set and leaves the outer one intact.
    bool wasCloning = detail::gCloning;
    auto* previousRefs = detail::gClonedRefs;
    detail::gCloning = true;
    detail::gClonedRefs = &copiedRefs;

    for (GameObject* src : sources) {
        auto copy = std::unique_ptr<GameObject>(new GameObject(src->Name(), false));
        copy->engine_ = &engine;
        copy->tag_ = src->tag_;
        copy->layer_ = src->layer_;
        copy->activeSelf_ = src->activeSelf_;
        Transform* t = copy->transform_;
        t->localPosition_ = src->transform_->localPosition_;
        t->localRotation_ = src->transform_->localRotation_;
        t->localScale_ = src->transform_->localScale_;
        // Keyed by life record, because that is what a Ref's Identity returns.
        map[detail::ObjectAccess::LifeOf(src)] = copy.get();
        objectMap[src] = copy.get();
        copies.push_back(copy.get());
        copy.release();  // adopted below, once complete
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        GameObject* src = sources[i];
        GameObject* copy = copies[i];
        if (i > 0) {
            GameObject* srcParent = src->transform_->Parent()->GetGameObject();
            // The walk is pre-order, so the parent's copy already has its final transform here.
            // The root is skipped because its parent, if any, lies outside the copied set.
            copy->transform_->LinkParent(objectMap[srcParent]->transform_);
        }
        for (size_t k = 0; k < src->components_.size(); ++k) {
            Component* sc = src->components_[k].get();
            if (k == 0) {
                // A plain Transform needs no clone: the new object already has one with the
                // placement copied, so only the mapping is recorded.
                if (!dynamic_cast<Transform*>(sc) || typeid(*sc) == typeid(Transform)) {
                    map[detail::ObjectAccess::LifeOf(sc)] = copy->transform_;
                    continue;
                }
            }
            // The cloner runs the copy constructor of the most derived type, and the Refs copied
            // by it are noted in copiedRefs. It yields null for types that cannot be
            // copy-constructed.
            Component* cc = sc->cloner_ ? sc->cloner_(*sc) : nullptr;
            if (!cc) {
                Log::Error("Instantiate: a component of type " + sc->TypeName() + " cannot be copied; it was left out.", src);
                continue;
            }
            cc->cloner_ = sc->cloner_;
            cc->gameObject_ = copy;
            map[detail::ObjectAccess::LifeOf(sc)] = cc;
            if (k == 0) {
                // A derived transform (a layout transform, say) replaces the plain one; the copy
                // already carries the original's placement.
                copy->ReplaceTransform(std::unique_ptr<Component>(cc));
            } else {
                copy->components_.push_back(std::unique_ptr<Component>(cc));
            }
        }
    }

    detail::gCloning = wasCloning;
    detail::gClonedRefs = previousRefs;
    for (RefBase* ref : copiedRefs) {
        // A Ref to a part of the original, say a child's transform, is found here and moved to the
        // matching copy; one to an outside object is not in the map and stays.
        auto it = map.find(static_cast<const detail::Life*>(ref->Identity()));
        if (it != map.end()) RetargetRef(*ref, it->second);
    }

    for (GameObject* copy : copies) engine.AdoptObject(std::unique_ptr<GameObject>(copy));
    GameObject* root = copies.front();
    if (parent) {
        if (parent->GetGameObject()->IsTemplate()) {
            Log::Error("Instantiate: a template cannot be the parent of a scene object; the copy stays at the root.", root);
        } else {
            root->transform_->LinkParent(parent);
        }
    }
    root->transform_->MarkDirty();
    // Copies begin inactive in the hierarchy; activation runs Awake and OnEnable parents first.
    engine.RefreshActive(root);
    return root;
}

}  // namespace Host
