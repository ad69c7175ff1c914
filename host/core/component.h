#pragma once
// Component: a piece of behaviour or data attached to a game object, and Behaviour, a component that
// can be switched on and off and runs routines.
//
// Hooks. The engine calls these protected virtuals; override the ones you need. AddComponent<T> notes
// which hooks T overrides, and the engine calls only those: a component that overrides none of the
// lifecycle hooks is activated and deactivated without a single call (pooled objects are toggled in
// bulk). Do not call the empty base versions of Update, LateUpdate, FixedUpdate or OnGUI: a component
// whose hook is the base one is taken off that hook's list after its first call (the fallback for
// components made without AddComponent<T>), so components that do not override a per-frame hook cost
// nothing per frame.
//
//   Awake               once, when the component first exists on an active object (at AddComponent or
//                       Instantiate, or at the first activation of an inactive one)
//   OnEnable/OnDisable  whenever the component becomes active and enabled / stops being so
//   Start               once, before the first Update, at the start of the frame after it was enabled
//   FixedUpdate         every fixed step;  Update / LateUpdate every frame;  OnGUI in the GUI pass
//   OnApplicationPause  the application lost (true) or regained (false) the focus
//   OnApplicationQuit   the application is about to end
//   OnDestroy           the component is going away (only for components that had their Awake)
//   OnValidate          a designer edited the component's settings in the editor

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "host/core/object.h"

namespace Host {

class Routine;
class RoutineHandle;
namespace detail {
struct ComponentAccess;
}

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    [[nodiscard]] GameObject* GetGameObject() const noexcept { return gameObject_; }
    [[nodiscard]] Transform* GetTransform() const noexcept;
    // A component's name is its object's name.
    [[nodiscard]] const std::string& Name() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& Tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Behaviours answer their enabled flag; other components are always enabled.
    [[nodiscard]] virtual bool Enabled() const noexcept { return true; }
    // Enabled and on an object that is active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept;

    // The component type's name as the framework reports it (its full type name). Defaults to the
    // demangled C++ name with "::" written as ".".
    [[nodiscard]] virtual std::string TypeName() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() { hooks_ &= ~kHookUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kHookLateUpdate; }
    virtual void FixedUpdate() { hooks_ &= ~kHookFixedUpdate; }
    virtual void OnGUI() { hooks_ &= ~kHookGui; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    virtual void OnValidate() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class RoutineScheduler;
    friend struct detail::ComponentAccess;

    static constexpr uint8_t kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4, kHookGui = 8;
    static constexpr uint8_t kHookAwake = 16, kHookEnable = 32, kHookDisable = 64, kHookStart = 128;
    static constexpr uint8_t kPerFrameHooks = 15;
    static constexpr uint8_t kAllHooks = 255;

    // The hooks T overrides, as far as the compiler can tell. `&T::Hook` has the type
    // `void (Component::*)()` only when no class between Component and T declares the hook. A hook
    // declared anywhere on the way counts as overridden, and so does one this class cannot name (a
    // hook redeclared protected or private in a subclass): a doubt costs a call, never a missed one.
    template <class T>
    static constexpr uint8_t HooksOf() noexcept;

    GameObject* gameObject_ = nullptr;  // the owner; a component never outlives it
    using Cloner = Component* (*)(const Component&);
    Cloner cloner_ = nullptr;  // copies the most derived type; set by AddComponent<T>
    uint8_t hooks_ = kAllHooks;  // hooks worth calling; every one until AddComponent<T> knows better
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    int32_t executing_ = 0;  // > 0 while one of its hooks or routines runs
    bool isBehaviour_ = false;  // set by Behaviour: a cheap test on the activation path
    int32_t listIndex_[4] = {-1, -1, -1, -1};  // slots in the engine's per-hook lists
    // On any of them: -1 in every slot is the one way for all four sign bits to survive the AND.
    [[nodiscard]] bool Listed() const noexcept {
        return (listIndex_[0] & listIndex_[1] & listIndex_[2] & listIndex_[3]) >= 0;
    }
};

// A component with an enabled switch that can run routines.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    [[nodiscard]] bool Enabled() const noexcept override { return enabled_; }
    void SetEnabled(bool enabled);

    // Starts a routine owned by this behaviour; its first step runs before this returns. The routine
    // ends when it returns, when stopped, or when this behaviour's object is deactivated or destroyed.
    // On an inactive object nothing starts: the host logs an error and answers an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    [[nodiscard]] int RunningRoutineCount() const noexcept;

private:
    friend class RoutineScheduler;
    friend class Engine;
    bool enabled_ = true;
    int32_t firstRoutine_ = -1;  // head of this behaviour's routines in the scheduler
};

#define ORVANE_BASE_HOOK(hook, bit)       \
    if constexpr (requires { &T::hook; }) \
        if constexpr (std::is_same_v<decltype(&T::hook), void (Component::*)()>) hooks &= ~(bit);

template <class T>
constexpr uint8_t Component::HooksOf() noexcept {
    uint8_t hooks = kAllHooks;
    ORVANE_BASE_HOOK(Awake, kHookAwake)
    ORVANE_BASE_HOOK(OnEnable, kHookEnable)
    ORVANE_BASE_HOOK(OnDisable, kHookDisable)
    ORVANE_BASE_HOOK(Start, kHookStart)
    ORVANE_BASE_HOOK(Update, kHookUpdate)
    ORVANE_BASE_HOOK(LateUpdate, kHookLateUpdate)
    ORVANE_BASE_HOOK(FixedUpdate, kHookFixedUpdate)
    ORVANE_BASE_HOOK(OnGUI, kHookGui)
    return hooks;
}

#undef ORVANE_BASE_HOOK

}  // namespace Host
