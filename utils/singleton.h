#pragma once
// Singleton<T>: the base of every single-instance scene component (the framework façade, the input,
// sound and pool managers, the toast).
//
//   class SoundManager : public OrvaneEngine::DesignPatterns::Singleton<SoundManager> { ... };
//   SoundManager::Instance()->PlayEffect(clip);
//
// Instance() finds the T of the scene, or creates an object for it (named after T's full type name,
// as Component::TypeName() gives it), and keeps that object's hierarchy across scene loads while the
// game is playing. The instance is held as a weak reference, so once it is destroyed (or a new engine
// replaced the scene) the next Instance() finds or creates one again.
//
// A derived class that overrides OnEnable must call Singleton<T>::OnEnable() from it: that is where the
// instance claims its place and its object's name gets the " (Singleton)" suffix.
//
// Instance() holds a re-entrant lock while it finds or creates the component, so the creation hooks
// of T (Awake, OnEnable) may ask for Instance() again; they get the new component.

#include <mutex>
#include <string>
#include <vector>

#include "host/core/game_object.h"
#include "host/core/object.h"
#include "host/core/transform.h"
#include "host/platform/application.h"
#include "utils/debugger.h"

namespace OrvaneEngine::DesignPatterns {

template <class T>
class Singleton : public Host::Behaviour {
public:
    static constexpr const char* kSuffix = " (Singleton)";
    static constexpr const char* kDuplicateMessage = "[Singleton]- There should never be more than 1 singleton! ";

    // The one T: the one in use, else the one found in the scene, else a new one. With two or more Ts in
    // the scene the first found is used and the duplicate is reported.
    [[nodiscard]] static T* Instance();
    // True when the scene holds no active T.
    [[nodiscard]] static bool IsMissingInScene();
    // Destroys the object of the current instance, if any (at the end of the frame inside a frame).
    static void DestroySingleton();

protected:
    void OnEnable() override;

private:
    static inline Host::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

// ---------------------------------------------------------------------------------------------
// Template definitions
// ---------------------------------------------------------------------------------------------

template <class T>
T* Singleton<T>::Instance() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (T* current = _instance.Get()) return current;

    const std::vector<T*> found = Host::GameObject::FindObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() >= 2) {
        Utils::Debugger::LogErrorFormat(kDuplicateMessage);
        return _instance.Get();
    }

    Host::GameObject* object = nullptr;
    if (found.empty()) {
        object = Host::GameObject::Create("Singleton");
        // Added while the object is inactive, so the name is right before T's creation hooks run: they
        // may rename the object (the façade does) and the enable hook appends the suffix to that name.
        object->SetActive(false);
        T* created = object->template AddComponent<T>();
        object->SetName(created->TypeName());
        _instance = created;
        object->SetActive(true);
    } else {
        object = found.front()->GetGameObject();
    }
    if (object && Host::Application::IsPlaying()) {
        Host::Transform* root = object->GetTransform() ? object->GetTransform()->Root() : nullptr;
        Host::Object::DontDestroyOnLoad(root ? static_cast<Host::Object*>(root->GetGameObject()) : object);
    }
    return _instance.Get();
}

template <class T>
bool Singleton<T>::IsMissingInScene() {
    return Host::GameObject::FindObjectOfType<T>() == nullptr;
}

template <class T>
void Singleton<T>::DestroySingleton() {
    std::lock_guard<std::recursive_mutex> guard(_lock);
    if (T* current = _instance.Get()) Host::Object::Destroy(current->GetGameObject());
}

template <class T>
void Singleton<T>::OnEnable() {
    T* instance = Instance();
    _instance = instance;
    if (!instance) return;
    Host::GameObject* object = instance->GetGameObject();
    if (!object) return;
    // Re-enabling must not stack the suffix ("X (Singleton) (Singleton)").
    const std::string& name = object->Name();
    const std::string suffix = kSuffix;
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        object->SetName(name + suffix);
}

}  // namespace OrvaneEngine::DesignPatterns
