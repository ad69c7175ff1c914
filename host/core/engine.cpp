// Engine: the frame loop and the object model behind GameObject, Component and Object.
//
// [SECTION] Hook calls
// [SECTION] Current engine
// [SECTION] The frame
// [SECTION] Hook lists
// [SECTION] Activation
// [SECTION] Destruction
// [SECTION] Scenes
// [SECTION] Application events

#include "host/core/engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/platform/settings.h"

namespace Host {

// ---------------------------------------------------------------------------------------------
// [SECTION] Hook calls
// ---------------------------------------------------------------------------------------------

namespace {
void ReportHookException(const Component* c, const char* hook, const char* what) {
    const GameObject* go = c->GetGameObject();
    Log::Error(std::string(hook) + " of " + c->TypeName() + " on '" + (go ? go->Name() : std::string()) +
                   "' threw an exception (" + (what ? what : "not a std::exception") +
                   "); the frame goes on with the next component.",
               go);
}
}  // namespace

// Every hook the engine calls goes through here. The component counts as executing meanwhile, so that
// destroying it from inside waits until the hook is over. An exception stops at the hook it escaped
// from: logged with the object and component, it neither skips the components after this one nor
// leaves the frame half done (which would block every later frame). Kept out of line: the exception
// guard would otherwise weigh on every caller's fast path (enabling a plain component calls nothing).
template <class Hook>
[[gnu::noinline]] void Engine::CallHook(Component* c, const char* name, Hook&& hook) noexcept {
    struct Executing {
        Component* c;
        explicit Executing(Component* component) : c(component) { ++c->executing_; }
        ~Executing() { --c->executing_; }
    } executing(c);
    try {
        hook();
    } catch (const std::exception& e) {
        ReportHookException(c, name, e.what());
    } catch (...) {
        ReportHookException(c, name, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Current engine
// ---------------------------------------------------------------------------------------------

namespace {
Engine* gCurrent = nullptr;
std::unique_ptr<Engine> gDefault;
}  // namespace

Engine::Engine() : previous_(gCurrent) { gCurrent = this; }

Engine::~Engine() {
    // Objects first: their components may still talk to the systems while they go.
    for (size_t i = objects_.size(); i-- > 0;) {
        if (i < objects_.size() && objects_[i]) {
            GameObject* go = objects_[i].get();
            Transform* t = go->GetTransform();
            if (!t || !t->Parent()) DestroyObjectNow(go);
        }
    }
    objects_.clear();
    templates_.clear();
    routines_.StopAll();
    systems_.clear();
    systemIndex_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

Engine& Engine::Current() {
    if (gCurrent) return *gCurrent;
    gDefault = std::make_unique<Engine>();
    return *gDefault;
}

Engine* Engine::TryCurrent() noexcept { return gCurrent; }

// ---------------------------------------------------------------------------------------------
// [SECTION] The frame
// ---------------------------------------------------------------------------------------------

void Engine::Step(float realDeltaSeconds) {
    if (inFrame_) {
        Log::Error("Engine::Step called from inside a frame; ignored.");
        return;
    }
    if (!(realDeltaSeconds >= 0.0f) || !std::isfinite(realDeltaSeconds)) realDeltaSeconds = 0.0f;
    inFrame_ = true;
    // Hooks keep their exceptions to themselves (CallHook), but a system may still throw out of the
    // frame: whatever way the frame is left, it is over, so that the next Step runs.
    struct FrameScope {
        Engine& engine;
        ~FrameScope() {
            engine.inFrame_ = false;
            engine.inGuiPass_ = false;
            engine.time_.inFixedStep = false;
        }
    } frameScope{*this};

    // 1. Clock. Scaled time is what gameplay sees; unscaled time keeps running while paused.
    time_.frameCount++;
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.unscaledTime += realDeltaSeconds;
    time_.gameTime += time_.deltaTime;
    auto& clock = routines_.GetClock();
    clock.frame = time_.frameCount;
    clock.gameTime = time_.gameTime;
    clock.realTime = time_.unscaledTime;
    clock.SetDeltas(time_.deltaTime, time_.unscaledDeltaTime);

    // 2. Devices: input for this frame is known before any gameplay code asks for it.
    for (auto& s : systems_) s->BeginFrame();

    // 3. Fixed steps, as many as the scaled time since the last one covers: FixedUpdate hooks, then
    //    physics, then routines waiting for the fixed step (so they see the stepped world).
    RunFixedSteps();

    // 4. Start, once, for behaviours enabled since the last frame; before any of their Updates.
    RunStarts();

    // 5. Update.
    RunHook(hooks_[kUpdate], kUpdate, Component::kHookUpdate);

    // 6. Routines: next frame, game and real seconds, conditions. After Update so that a routine
    //    sees this frame's state, before LateUpdate so that cameras follow what routines moved.
    routines_.ResumeFrame();

    // 7. LateUpdate.
    RunHook(hooks_[kLateUpdate], kLateUpdate, Component::kHookLateUpdate);

    // 8. Rendering, then the immediate-mode GUI pass over it.
    for (auto& s : systems_) s->Render();
    inGuiPass_ = true;
    for (auto& s : systems_) s->BeginGui();
    RunHook(hooks_[kGui], kGui, Component::kHookGui);
    for (auto& s : systems_) s->EndGui();
    inGuiPass_ = false;

    // 9. End-of-frame waits: after everything of this frame has been drawn.
    routines_.ResumeEndOfFrame();
    for (auto& s : systems_) s->EndFrame();

    // 10. Deferred destroys last, so that every step above saw a stable set of objects; then a scene
    //     load asked for during the frame.
    RunDeferredDestroys();
    RunPendingSceneLoad();

    for (int slot = 0; slot < 4; ++slot) hooks_[slot].Compact(slot);
    inFrame_ = false;
    CompactObjects();

    if (quitRequested_ && !quitNotified_) NotifyQuit();
}

void Engine::StepFrames(int frames, float realDeltaSeconds) {
    for (int i = 0; i < frames; ++i) Step(realDeltaSeconds);
}

bool Engine::StepUntil(const std::function<bool()>& done, float realDeltaSeconds, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(realDeltaSeconds);
    }
    return done();
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += std::min(time_.deltaTime, time_.maximumDeltaTime);
    const float frameDelta = time_.deltaTime;
    // The small tolerance keeps 0.02 s frames from skipping a step to float rounding.
    while (time_.fixedDeltaTime > 0 && time_.fixedAccumulator + 1e-7 >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        RunHook(hooks_[kFixedUpdate], kFixedUpdate, Component::kHookFixedUpdate);
        for (auto& s : systems_) s->FixedStep(time_.fixedDeltaTime);
        routines_.GetClock().fixedStep++;
        routines_.ResumeFixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
}

void Engine::RunStarts() {
    // Starts may enable more behaviours; those start in this same pass, before the Update step.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            CallHook(c, "Start", [c] { c->Start(); });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Hook lists
// ---------------------------------------------------------------------------------------------

void Engine::HookList::Add(Component* c, int slot) {
    if (c->listIndex_[slot] >= 0) return;
    c->listIndex_[slot] = static_cast<int32_t>(items.size());
    items.push_back(c);
}

void Engine::HookList::Remove(Component* c, int slot) {
    int32_t i = c->listIndex_[slot];
    if (i < 0) return;
    items[static_cast<size_t>(i)] = nullptr;
    c->listIndex_[slot] = -1;
    ++holes;
    if (iterating) return;
    // Outside a walk, holes at the end go at once: enabling and disabling objects between frames
    // (pooling) then neither grows the list nor leaves it for the end-of-frame compaction. Disabling
    // runs over components in reverse, so a pooled object's entries come off the end one by one.
    while (!items.empty() && !items.back()) {
        items.pop_back();
        --holes;
    }
}

void Engine::HookList::Compact(int slot) {
    if (holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < items.size(); ++r) {
        if (Component* c = items[r]) {
            c->listIndex_[slot] = static_cast<int32_t>(w);
            items[w++] = c;
        }
    }
    items.resize(w);
    holes = 0;
}

void Engine::RunHook(HookList& list, int slot, uint8_t flag) {
    // Walk what was registered when the step began; components enabled during it wait for the next
    // frame, disabled ones leave a hole that is skipped (and compacted after the frame).
    const size_t count = list.items.size();
    struct Walk {
        HookList& list;
        bool was;
        explicit Walk(HookList& l) : list(l), was(l.iterating) { list.iterating = true; }
        ~Walk() { list.iterating = was; }
    } walk(list);
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        switch (slot) {
            case kUpdate: CallHook(c, "Update", [c] { c->Update(); }); break;
            case kLateUpdate: CallHook(c, "LateUpdate", [c] { c->LateUpdate(); }); break;
            case kFixedUpdate: CallHook(c, "FixedUpdate", [c] { c->FixedUpdate(); }); break;
            default: CallHook(c, "OnGUI", [c] { c->OnGUI(); }); break;
        }
        // The base hook clears its flag: this component does not need the list.
        if (!(c->hooks_ & flag)) list.Remove(c, slot);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Activation
// ---------------------------------------------------------------------------------------------

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    if (raw->isTemplate_) {
        templates_.push_back(std::move(go));
    } else {
        raw->sceneIndex_ = static_cast<int32_t>(objects_.size());
        objects_.push_back(std::move(go));
    }
    return raw;
}

void Engine::ComponentAttached(Component* c) {
    GameObject* go = c->gameObject_;
    if (go->isTemplate_ || !go->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        if (c->hooks_ & Component::kHookAwake) {
            Ref<Component> guard(c);
            CallHook(c, "Awake", [c] { c->Awake(); });
            if (!guard) return;
        }
    }
    if (c->gameObject_->activeInHierarchy_ && c->Enabled()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
    if (c->enabledNotified_) return;
    c->enabledNotified_ = true;
    const uint8_t hooks = c->hooks_;
    if (hooks & Component::kPerFrameHooks) Register(c);
    if (!c->started_ && !c->startQueued_) QueueStart(c);
    if (hooks & Component::kHookEnable) CallHook(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::Register(Component* c) {
    const uint8_t hooks = c->hooks_;
    if (hooks & Component::kHookUpdate) hooks_[kUpdate].Add(c, kUpdate);
    if (hooks & Component::kHookLateUpdate) hooks_[kLateUpdate].Add(c, kLateUpdate);
    if (hooks & Component::kHookFixedUpdate) hooks_[kFixedUpdate].Add(c, kFixedUpdate);
    if (hooks & Component::kHookGui) hooks_[kGui].Add(c, kGui);
}

void Engine::QueueStart(Component* c) {
    if (!(c->hooks_ & Component::kHookStart)) {
        c->started_ = true;  // nothing to run: no queue entry, no weak reference
        return;
    }
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

void Engine::DisableComponent(Component* c) {
    if (!c->enabledNotified_) return;
    c->enabledNotified_ = false;
    if (c->Listed())
        for (int slot = 0; slot < 4; ++slot) hooks_[slot].Remove(c, slot);
    if (c->hooks_ & Component::kHookDisable) CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

// Activation and deactivation walk over plain pointers for as long as no code can run: a hook the
// component's class overrides, or on deactivation a routine being stopped (its frame may hold objects
// with destructors of their own). That is the whole walk for a tree of plain parts, typically a pooled
// instance. Code that runs may add, remove, destroy, activate or deactivate anything, so from the first
// object with such code on, the objects left are held in a snapshot of weak references, and each
// object's components are walked by index over the live list, starting over whenever one was removed
// (ActivateComponents). Starting over, also after the plain part of the walk, repeats nothing: a
// component has its Awake once, and its OnEnable or OnDisable once per (de)activation, whenever the
// walk reaches it.

// A leaf, the usual pooled instance, is its own walk; a deeper tree is collected into a recycled
// buffer (handed back by ReleaseWalk), so that (de)activating a pooled object allocates nothing once warm.
Engine::Walk Engine::CollectWalk(GameObject* const& root, bool includeInactive,
                                 std::vector<GameObject*>& buffer) {
    if (root->transform_->children_.empty()) return Walk(&root, 1);
    buffer = pointerScratch_.Take();
    root->CollectHierarchy(buffer, includeInactive);
    return buffer;
}

void Engine::ReleaseWalk(std::vector<GameObject*>& buffer) {
    if (buffer.capacity()) pointerScratch_.Give(std::move(buffer));
}

void Engine::Snapshot::Clear() noexcept {
    for (detail::Life* life : lives_) detail::Release(life);
    lives_.clear();
}

Engine::Snapshot Engine::TakeSnapshot() {
    return Snapshot(lifeScratch_.Take());
}

void Engine::GiveSnapshot(Snapshot& snapshot) {
    snapshot.Clear();
    lifeScratch_.Give(std::move(snapshot.lives_));
}

// Whether the walk over `go`'s components must stop (its object is gone: a scene load from a hook) or
// start over (a component was removed, so the indices moved); components that hooks add on the way
// are handled as they attach.
enum class Engine::WalkStep { Go, Stop, Restart };

Engine::WalkStep Engine::AfterCode(const GameObject* go, const Snapshot& objects, size_t index,
                                   uint32_t removals) {
    if (!objects.Get<GameObject>(index)) return WalkStep::Stop;
    return go->componentRemovals_ == removals ? WalkStep::Go : WalkStep::Restart;
}

// Awake and OnEnable, in component order, for `go` (held as `objects[index]`), which has just become
// active in the hierarchy.
void Engine::ActivateComponents(GameObject* go, const Snapshot& objects, size_t index) {
    for (WalkStep step = WalkStep::Restart; step == WalkStep::Restart;) {
        const uint32_t removals = go->componentRemovals_;
        step = WalkStep::Go;
        for (size_t k = 0; step == WalkStep::Go && k < go->components_.size(); ++k) {
            if (!go->activeInHierarchy_) return;
            Component* c = go->components_[k].get();
            if (!c->awoken_) {
                c->awoken_ = true;
                if (c->hooks_ & Component::kHookAwake) {
                    CallHook(c, "Awake", [c] { c->Awake(); });
                    step = AfterCode(go, objects, index, removals);
                    if (step != WalkStep::Go || !go->activeInHierarchy_) continue;
                }
            }
            if (c->Enabled()) {
                EnableComponent(c);
                step = AfterCode(go, objects, index, removals);
            }
        }
        if (step == WalkStep::Stop) return;
    }
}

// OnDisable and the end of routines, components in reverse, for `go` (held as `objects[index]`), which
// has just stopped being active in the hierarchy: the mirror of ActivateComponents.
void Engine::DeactivateComponents(GameObject* go, const Snapshot& objects, size_t index) {
    for (WalkStep step = WalkStep::Restart; step == WalkStep::Restart;) {
        const uint32_t removals = go->componentRemovals_;
        step = WalkStep::Go;
        for (size_t k = go->components_.size(); step == WalkStep::Go && k-- > 0;) {
            // A hook brought the object back: its activation enabled what this walk had disabled, and
            // the rest never stopped being enabled.
            if (go->activeInHierarchy_) return;
            Component* c = go->components_[k].get();
            DisableComponent(c);
            step = AfterCode(go, objects, index, removals);
            if (step != WalkStep::Go || !c->isBehaviour_) continue;
            auto* b = static_cast<Behaviour*>(c);
            if (b->firstRoutine_ >= 0) {
                routines_.StopAllOf(b);
                step = AfterCode(go, objects, index, removals);
            }
        }
        if (step == WalkStep::Stop) return;
    }
}

// Awake and OnEnable of `go`'s components in order, up to the first whose activation may run code;
// answers whether it got through them all.
bool Engine::ActivatePlain(GameObject* go) {
    for (auto& c : go->components_) {
        const uint8_t hooks = c->hooks_;
        if ((hooks & Component::kHookEnable) || (!c->awoken_ && (hooks & Component::kHookAwake)))
            return false;
        c->awoken_ = true;
        if (c->Enabled()) EnableComponent(c.get());
    }
    return true;
}

// OnDisable of `go`'s components in reverse, up to the first whose deactivation may run code; answers
// whether it got through them all.
bool Engine::DeactivatePlain(GameObject* go) {
    for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it) {
        Component* c = it->get();
        if (c->enabledNotified_ && (c->hooks_ & Component::kHookDisable)) return false;
        if (c->isBehaviour_ && static_cast<Behaviour*>(c)->firstRoutine_ >= 0) return false;
        DisableComponent(c);
    }
    return true;
}

bool Engine::Activates(const GameObject* go) {
    if (go->activeInHierarchy_ || !go->activeSelf_) return false;
    Transform* parent = go->transform_->Parent();
    return !parent || parent->GetGameObject()->activeInHierarchy_;
}

void Engine::ActivateTree(GameObject* root) {
    // Parents first.
    std::vector<GameObject*> buffer;
    const Walk walk = CollectWalk(root, false, buffer);
    size_t first = 0;  // the first object whose activation may run code
    for (; first < walk.size(); ++first) {
        GameObject* go = walk[first];
        if (!Activates(go)) continue;
        go->activeInHierarchy_ = true;
        if (!ActivatePlain(go)) break;
    }
    if (first == walk.size()) {
        ReleaseWalk(buffer);
        return;
    }
    Snapshot objects = TakeSnapshot();
    for (size_t i = first; i < walk.size(); ++i) objects.Hold(walk[i]);
    ReleaseWalk(buffer);
    ActivateComponents(objects.Get<GameObject>(0), objects, 0);  // already active, partly enabled
    for (size_t i = 1; i < objects.Size(); ++i) {
        auto* go = objects.Get<GameObject>(i);
        if (!go || !Activates(go)) continue;
        go->activeInHierarchy_ = true;
        if (!ActivatePlain(go)) ActivateComponents(go, objects, i);
    }
    GiveSnapshot(objects);
}

void Engine::DeactivateTree(GameObject* root) {
    // Children first, in reverse: the mirror of activation.
    std::vector<GameObject*> buffer;
    const Walk walk = CollectWalk(root, true, buffer);
    size_t left = walk.size();  // walk[left - 1] is the first object whose deactivation may run code
    for (; left > 0; --left) {
        GameObject* go = walk[left - 1];
        if (!go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = false;
        if (!DeactivatePlain(go)) break;
    }
    if (left == 0) {
        ReleaseWalk(buffer);
        return;
    }
    Snapshot objects = TakeSnapshot();
    for (size_t i = left; i-- > 0;) objects.Hold(walk[i]);
    ReleaseWalk(buffer);
    DeactivateComponents(objects.Get<GameObject>(0), objects, 0);  // already inactive, partly disabled
    for (size_t i = 1; i < objects.Size(); ++i) {
        auto* go = objects.Get<GameObject>(i);
        if (!go || !go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = false;
        if (!DeactivatePlain(go)) DeactivateComponents(go, objects, i);
    }
    GiveSnapshot(objects);
}

void Engine::RefreshActive(GameObject* go) {
    if (go->isTemplate_) return;
    Transform* parent = go->transform_->Parent();
    bool parentActive = !parent || parent->GetGameObject()->activeInHierarchy_;
    bool shouldBeActive = go->activeSelf_ && parentActive;
    if (shouldBeActive && !go->activeInHierarchy_) ActivateTree(go);
    else if (!shouldBeActive && go->activeInHierarchy_) DeactivateTree(go);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Destruction
// ---------------------------------------------------------------------------------------------

bool Engine::IsExecuting(const Object* object) const {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return IsExecuting(go);
    if (auto* c = dynamic_cast<const Component*>(object)) return c->executing_ > 0;
    return false;
}

bool Engine::IsExecuting(const GameObject* root) const {
    for (GameObject* go : root->Hierarchy(true))
        for (auto& c : go->components_)
            if (c->executing_ > 0) return true;
    return false;
}

void Engine::QueueDestroy(Object* object, float delay) {
    if (delay > 0) {
        timedDestroys_.push_back({RefBase(object), time_.gameTime + delay});
        return;
    }
    if (object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    if (!inFrame_ && !IsExecuting(object)) {
        // Outside the frame there is no end of frame to wait for.
        DestroyNow(object);
        return;
    }
    destroyQueue_.emplace_back(object);
}

void Engine::RunDeferredDestroys() {
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (time_.gameTime + 1e-9 >= timedDestroys_[i].at) {
            if (Object* o = timedDestroys_[i].target.GetObject()) {
                if (!o->pendingDestroy_) {
                    o->pendingDestroy_ = true;
                    destroyQueue_.emplace_back(o);
                }
            }
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<RefBase> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch)
            if (Object* o = ref.GetObject()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(c);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go) return;
    if (c == go->transform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy the GameObject instead.", go);
        c->pendingDestroy_ = false;
        return;
    }
    Ref<Component> guard(c);
    DisableComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c); b && guard) routines_.StopAllOf(b);
    if (guard && c->awoken_) {
        c->awoken_ = false;
        CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    if (guard) go->RemoveComponent(c);
}

void Engine::DestroyObjectNow(GameObject* root) {
    Ref<GameObject> rootRef(root);
    if (!root->isTemplate_ && root->activeInHierarchy_) DeactivateTree(root);
    if (!rootRef) return;
    // OnDestroy children first, then the object itself.
    std::vector<GameObject*> pre = root->Hierarchy(true);
    std::vector<Ref<GameObject>> order(pre.rbegin(), pre.rend());
    for (auto& ref : order) {
        GameObject* go = ref.Get();
        if (!go) continue;
        go->pendingDestroy_ = true;
        std::vector<Ref<Component>> comps;
        for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it) comps.emplace_back(it->get());
        for (auto& cref : comps) {
            Component* c = cref.Get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.StopAllOf(b);
            if (c->awoken_) {
                c->awoken_ = false;
                CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    }
    if (!rootRef) return;
    // Free children before parents so each child unlinks from a parent that is still there.
    if (Transform* p = root->transform_->Parent()) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform_), siblings.end());
        root->transform_->parent_ = nullptr;
    }
    std::vector<GameObject*> all = root->Hierarchy(true);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* go = *it;
        if (go->isTemplate_) {
            auto found = std::find_if(templates_.begin(), templates_.end(), [go](auto& p) { return p.get() == go; });
            if (found != templates_.end()) {
                std::unique_ptr<GameObject> doomed = std::move(*found);
                templates_.erase(found);
                doomed.reset();
            }
        } else if (go->sceneIndex_ >= 0 && static_cast<size_t>(go->sceneIndex_) < objects_.size() &&
                   objects_[static_cast<size_t>(go->sceneIndex_)].get() == go) {
            std::unique_ptr<GameObject> doomed = std::move(objects_[static_cast<size_t>(go->sceneIndex_)]);
            ++objectHoles_;
            doomed.reset();
        }
    }
    if (!inFrame_) CompactObjects();
}

// Holes cost a little in searches, and the list would grow by one entry for every object ever made
// (a running game makes and destroys objects all the time), so it is compacted once holes are the
// majority: at the end of a frame or outside frames, never while hooks walk the list.
void Engine::CompactObjects() {
    if (objectHoles_ > 64 && objectHoles_ * 2 > objects_.size()) {
        size_t w = 0;
        for (size_t r = 0; r < objects_.size(); ++r) {
            if (objects_[r]) {
                objects_[r]->sceneIndex_ = static_cast<int32_t>(w);
                if (w != r) objects_[w] = std::move(objects_[r]);
                ++w;
            }
        }
        objects_.resize(w);
        objectHoles_ = 0;
    }
}

size_t Engine::ObjectCount() const noexcept { return objects_.size() - objectHoles_; }

// ---------------------------------------------------------------------------------------------
// [SECTION] Scenes
// ---------------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
    scenes_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    if (inFrame_) {
        pendingScene_ = name;
        return;
    }
    pendingScene_ = name;
    RunPendingSceneLoad();
}

void Engine::UnloadScene() {
    // Roots that are not kept, newest first.
    for (size_t i = objects_.size(); i-- > 0;) {
        if (i >= objects_.size()) continue;
        GameObject* go = objects_[i].get();
        if (!go || go->transform_->Parent() || go->keepAcrossLoads_) continue;
        DestroyObjectNow(go);
    }
    for (auto& s : systems_) s->SceneUnloaded();
}

void Engine::RunPendingSceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name;
    name.swap(pendingScene_);
    bool wasInFrame = inFrame_;
    inFrame_ = false;  // objects of the old scene go at once; the new scene's are made outside a frame
    UnloadScene();
    activeScene_ = name;
    ++sceneLoads_;
    auto it = scenes_.find(name);
    if (it != scenes_.end() && it->second) {
        auto builder = it->second;  // the builder may register scenes
        builder();
    }
    inFrame_ = wasInFrame;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Application events
// ---------------------------------------------------------------------------------------------

void Engine::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    std::vector<Ref<Component>> all;
    for (auto& go : objects_)
        if (go)
            for (auto& c : go->components_) all.emplace_back(c.get());
    for (auto& ref : all)
        if (Component* c = ref.Get()) CallHook(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    // Stored settings outlive the process: what the quit hooks wrote is kept.
    Settings::Save();
}

void Engine::NotifyPause(bool paused) {
    std::vector<Ref<Component>> all;
    for (auto& go : objects_)
        if (go && go->activeInHierarchy_)
            for (auto& c : go->components_) all.emplace_back(c.get());
    for (auto& ref : all)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            CallHook(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    // A paused application may never come back (a phone reclaims it): what it stored is kept now.
    if (paused) Settings::Save();
}

void Engine::NotifyValidate(Component* component) {
    if (component) CallHook(component, "OnValidate", [component] { component->OnValidate(); });
}

// ---------------------------------------------------------------------------------------------
// Time and SceneManager front ends
// ---------------------------------------------------------------------------------------------

float Time::DeltaTime() { return Engine::Current().TimeData().deltaTime; }
float Time::UnscaledDeltaTime() { return Engine::Current().TimeData().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Current().TimeData().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::Error("Time::SetFixedDeltaTime: the fixed step must be a positive number of seconds.");
        return;
    }
    Engine::Current().TimeData().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return Engine::Current().TimeData().timeScale; }
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time::SetTimeScale: the time scale must be a finite number of 0 or more.");
        return;
    }
    Engine::Current().TimeData().timeScale = scale;
}
float Time::MaximumDeltaTime() { return Engine::Current().TimeData().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) Engine::Current().TimeData().maximumDeltaTime = seconds;
}
float Time::GameTime() { return static_cast<float>(Engine::Current().TimeData().gameTime); }
double Time::GameTimeAsDouble() { return Engine::Current().TimeData().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(Engine::Current().TimeData().unscaledTime); }
float Time::FixedTime() { return static_cast<float>(Engine::Current().TimeData().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Engine::Current().TimeData().unscaledTime); }
double Time::RealtimeSinceStartupAsDouble() { return Engine::Current().TimeData().unscaledTime; }
uint64_t Time::FrameCount() { return Engine::Current().TimeData().frameCount; }
bool Time::InFixedStep() { return Engine::Current().TimeData().inFixedStep; }

}  // namespace Host
