#pragma once
// Engine: the host's context. It owns the scene objects and templates, the clock, the routine
// scheduler and the device systems (input, physics, rendering, audio), and runs the frame.
//
// One engine is current at a time (the newest one alive); class-wide services (GameObject::Create,
// Time, SceneManager, ...) act on it. Tests make one per test:
//
//   Host::Engine engine;            // becomes current
//   auto* go = Host::GameObject::Create("Player");
//   engine.StepFrames(60, 1.0f / 60.0f);
//
// The frame (Engine::Step) is written once, in order, in engine.cpp.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "host/core/game_object.h"
#include "host/core/routine.h"

namespace Host {

// A device or service that takes part in the frame. Every hook is optional.
class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}               // first thing in a frame: poll devices, apply scripted input
    virtual void FixedStep(float /*dt*/) {}   // each fixed step, after the FixedUpdate hooks (physics)
    virtual void Render() {}                   // the world and UI canvases
    virtual void BeginGui() {}                 // before the OnGUI hooks
    virtual void EndGui() {}                   // after them: draw what the immediate-mode pass asked for
    virtual void EndFrame() {}                 // after end-of-frame waits, before deferred destroys
    virtual void SceneUnloaded() {}            // the objects of the previous scene are gone
};

struct TimeState {
    float deltaTime = 0;          // scaled; the fixed step length inside fixed steps
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // at most this much game time is fed to fixed steps per frame
    double gameTime = 0;          // scaled seconds since start-up
    double unscaledTime = 0;      // unscaled seconds since start-up (frame start)
    double fixedTime = 0;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine. When none was made, a process-wide default one is made on first use.
    static Engine& Current();
    [[nodiscard]] static Engine* TryCurrent() noexcept;

    // --- Running frames
    // One frame in which `realDeltaSeconds` of real time passed.
    void Step(float realDeltaSeconds);
    void StepFrames(int frames, float realDeltaSeconds);
    // Steps until `done` answers true or `maxFrames` ran; answers whether `done` was reached.
    bool StepUntil(const std::function<bool()>& done, float realDeltaSeconds, int maxFrames);
    [[nodiscard]] bool InFrame() const noexcept { return inFrame_; }
    // True while the OnGUI hooks run (the immediate-mode GUI pass).
    [[nodiscard]] bool InGuiPass() const noexcept { return inGuiPass_; }

    // --- Application events
    void RequestQuit() noexcept { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const noexcept { return quitRequested_; }
    // Calls OnApplicationQuit on every component, once, then saves the stored settings.
    void NotifyQuit();
    // Calls OnApplicationPause(paused) on every component; pausing also saves the stored settings.
    void NotifyPause(bool paused);
    // Calls OnValidate on a component: a designer edited it.
    static void NotifyValidate(Component* component);

    // --- Clock and routines
    [[nodiscard]] TimeState& TimeData() noexcept { return time_; }
    [[nodiscard]] RoutineScheduler& Routines() noexcept { return routines_; }

    // --- Systems: the engine owns them; they live until the engine is destroyed (after every object).
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemIndex_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    // The system of type T, made with its default constructor when missing.
    template <class T>
    T& GetOrAddSystem() {
        if (T* s = GetSystem<T>()) return *s;
        return AddSystem<T>();
    }

    // --- Scenes
    void RegisterScene(const std::string& name, std::function<void()> builder);
    [[nodiscard]] bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    // Outside a frame the scene loads at once; inside one, at the end of the frame.
    // An unknown name is reported and changes nothing.
    void LoadScene(const std::string& name);
    [[nodiscard]] const std::string& ActiveSceneName() const noexcept { return activeScene_; }
    [[nodiscard]] int SceneLoadCount() const noexcept { return sceneLoads_; }

    // --- Objects (used by GameObject and Object)
    [[nodiscard]] size_t ObjectCount() const noexcept;
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Objects() const noexcept { return objects_; }

private:
    friend class GameObject;
    friend class Object;
    friend class Component;
    friend class Behaviour;
    friend class Transform;

    class HookList {
    public:
        void Add(Component* c, int slot);
        void Remove(Component* c, int slot);
        void Compact(int slot);
        std::vector<Component*> items;
        int holes = 0;
        bool iterating = false;  // RunHook walks items by index: nothing may shrink it meanwhile
    };
    enum Slot { kUpdate = 0, kLateUpdate = 1, kFixedUpdate = 2, kGui = 3 };

    // Runs one hook of `c`; an exception out of it is logged and stops there (engine.cpp).
    template <class Hook>
    static void CallHook(Component* c, const char* name, Hook&& hook) noexcept;

    // Frame phases
    void RunFixedSteps();
    void RunStarts();
    void RunHook(HookList& list, int slot, uint8_t flag);
    void RunDeferredDestroys();
    void RunPendingSceneLoad();

    // Weak references to the objects a walk has still to visit, which hooks on the way may destroy. It
    // holds their life records directly, retained while held: a Ref without the part a Ref plays in
    // remapping clones, which a snapshot local to a walk never needs.
    class Snapshot {
    public:
        explicit Snapshot(std::vector<detail::Life*>&& lives) noexcept : lives_(std::move(lives)) {}
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() { Clear(); }
        void Hold(const Object* object) {
            detail::Life* life = detail::ObjectAccess::LifeOf(object);
            detail::Retain(life);
            lives_.push_back(life);
        }
        // The i-th object held, or null once it is gone.
        template <class T>
        [[nodiscard]] T* Get(size_t i) const noexcept {
            return static_cast<T*>(lives_[i]->object);
        }
        [[nodiscard]] size_t Size() const noexcept { return lives_.size(); }
        void Clear() noexcept;

    private:
        friend class Engine;
        std::vector<detail::Life*> lives_;
    };
    Snapshot TakeSnapshot();
    void GiveSnapshot(Snapshot& snapshot);

    // Object model
    GameObject* AdoptObject(std::unique_ptr<GameObject> go);
    void ActivateTree(GameObject* root);    // Awake/OnEnable/queue Start, parents first
    void DeactivateTree(GameObject* root);  // OnDisable children first, stop routines
    // The objects a (de)activation goes over, in pre-order (engine.cpp).
    using Walk = std::span<GameObject* const>;
    Walk CollectWalk(GameObject* const& root, bool includeInactive, std::vector<GameObject*>& buffer);
    void ReleaseWalk(std::vector<GameObject*>& buffer);
    // Whether `go` becomes active in the hierarchy now that its parent is.
    static bool Activates(const GameObject* go);
    // The components of an object over plain pointers, up to the first that may run code.
    bool ActivatePlain(GameObject* go);
    bool DeactivatePlain(GameObject* go);
    // After code ran in a walk over an object's components: go on, stop or start over (engine.cpp).
    enum class WalkStep;
    static WalkStep AfterCode(const GameObject* go, const Snapshot& objects, size_t index, uint32_t removals);
    // The components of an object that may run code on the way, `objects[index]` of the walk's snapshot.
    void ActivateComponents(GameObject* go, const Snapshot& objects, size_t index);
    void DeactivateComponents(GameObject* go, const Snapshot& objects, size_t index);
    void EnableComponent(Component* c);
    void Register(Component* c);    // on the lists of the per-frame hooks it overrides
    void QueueStart(Component* c);  // Start at the start of the next frame, or never when not overridden
    void DisableComponent(Component* c);
    void RefreshActive(GameObject* go);     // recompute activeInHierarchy under go, firing hooks
    void ComponentAttached(Component* c);
    void DestroyNow(Object* object);
    void DestroyObjectNow(GameObject* go);
    void CompactObjects();
    void DestroyComponentNow(Component* c);
    void QueueDestroy(Object* object, float delay);
    bool IsExecuting(const GameObject* go) const;
    bool IsExecuting(const Object* object) const;
    void UnloadScene();

    // Recycled buffers for snapshots taken during activation (which may nest through hooks).
    template <class T>
    class ScratchPool {
    public:
        std::vector<T> Take() {
            if (free_.empty()) return {};
            std::vector<T> v = std::move(free_.back());
            free_.pop_back();
            return v;
        }
        void Give(std::vector<T>&& v) {
            v.clear();
            free_.push_back(std::move(v));
        }

    private:
        std::vector<std::vector<T>> free_;
    };
    ScratchPool<detail::Life*> lifeScratch_;
    ScratchPool<GameObject*> pointerScratch_;

    std::vector<std::unique_ptr<GameObject>> objects_;    // scene objects, creation order, null holes
    size_t objectHoles_ = 0;
    std::vector<std::unique_ptr<GameObject>> templates_;
    HookList hooks_[4];
    std::vector<Ref<Component>> pendingStart_;
    std::vector<RefBase> destroyQueue_;
    struct TimedDestroy {
        RefBase target;
        double at;
    };
    std::vector<TimedDestroy> timedDestroys_;

    TimeState time_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Host::System>> systems_;
    std::map<std::type_index, Host::System*> systemIndex_;

    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    int sceneLoads_ = 0;

    Engine* previous_ = nullptr;
    bool inFrame_ = false;
    bool inGuiPass_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
};

}  // namespace Host
