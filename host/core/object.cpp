/*
 * Gives objects their identity and life record, and handles requests to destroy them or keep them
 * across loads. An object holds one count on its record and Refs hold the rest, so the record can
 * outlive the object and tell them it is gone. The clone hooks note copied Refs in a per-thread
 * set, but only while gClonedRefs points at one.
 */
#include "host/core/object.h"

#include <unordered_set>

#include "host/core/engine.h"
#include "host/core/log.h"

namespace Host {

namespace detail {
thread_local bool gCloning = false;
thread_local std::unordered_set<RefBase*>* gClonedRefs = nullptr;

void NoteRefCopied(RefBase* ref) {
    if (gClonedRefs) gClonedRefs->insert(ref);
}
// Drops Refs that die or are emptied during cloning, so the later patching does not touch a dead
// address.
void NoteRefGone(RefBase* ref) {
    if (gClonedRefs) gClonedRefs->erase(ref);
}
}  // namespace detail

namespace {
uint64_t gNextInstanceId = 1;
}

Object::Object() : life_(new detail::Life{this, 1}), instanceId_(gNextInstanceId++) {}

Object::Object(const Object& other)
    : life_(new detail::Life{this, 1}), instanceId_(gNextInstanceId++), name_(other.name_) {}

Object::~Object() {
    // Cleared before the release, since remaining Refs keep the record and read this pointer.
    life_->object = nullptr;
    detail::Release(life_);
}

void Object::Destroy(Object* object, float delay) {
    if (!object) {
        Log::Warning("Destroy: the object is null or already destroyed.");
        return;
    }
    Engine::Current().QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) {
        Log::Warning("DestroyImmediate: the object is null or already destroyed.");
        return;
    }
    Engine& engine = Engine::Current();
    if (engine.IsExecuting(object)) {
        // One of its hooks or routines is on the stack: freeing it now would pull `this` out from
        // under it. It goes at the end of the frame instead.
        if (!object->pendingDestroy_) {
            object->pendingDestroy_ = true;
            engine.destroyQueue_.emplace_back(object);
        }
        return;
    }
    object->pendingDestroy_ = true;
    engine.DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    // A null argument stays null through both casts and ends in the warning below.
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->GetGameObject();
    if (!go) {
        Log::Warning("DontDestroyOnLoad: the object is null or already destroyed.");
        return;
    }
    Transform* root = go->GetTransform() ? go->GetTransform()->Root() : nullptr;
    GameObject* rootObject = root ? root->GetGameObject() : go;
    rootObject->keepAcrossLoads_ = true;
}

}  // namespace Host
