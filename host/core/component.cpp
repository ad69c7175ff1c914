/*
 * Answers a component's questions by forwarding them to its game object, with a fallback for a
 * component that has none. Behaviour adds the enabled switch and routines, and leaves the hooks
 * and scheduling to the engine. Both destructors take the object out of engine lists that hold
 * plain pointers or links to it.
 */
#include "host/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "host/core/engine.h"
#include "host/core/log.h"

namespace Host {

namespace {
// Tag returns a reference, so the detached case needs a string that outlives the call.
const std::string kEmpty;
}

// A copy starts life detached: no object, no lifecycle history, same settings.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), hooks_(other.hooks_) {}

// Remove ignores a slot whose index is -1, so unlisted components pass through; during a hook walk
// it leaves a null hole and no entry moves.
Component::~Component() {
    if (Engine* engine = gameObject_ ? gameObject_->engine_ : nullptr)
        for (int slot = 0; slot < 4; ++slot) engine->hooks_[slot].Remove(this, slot);
}

Transform* Component::GetTransform() const noexcept { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
    else Object::SetName(std::move(name));
}

const std::string& Component::Tag() const { return gameObject_ ? gameObject_->Tag() : kEmpty; }

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const noexcept {
    return gameObject_ && gameObject_->ActiveInHierarchy() && Enabled();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Searching resumes at the dot just written: A::B::C becomes A.B::C, then A.B.C.
    for (size_t pos = 0; (pos = name.find("::", pos)) != std::string::npos;) name.replace(pos, 2, ".");
    return name;
}

// --- Behaviour

Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) { isBehaviour_ = true; }

Behaviour::~Behaviour() {
    if (firstRoutine_ >= 0)
        if (Engine* engine = GetGameObject() ? GetGameObject()->engine_ : Engine::TryCurrent())
            engine->Routines().StopAllOf(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* go = GetGameObject();
    // Here only the flag changes; a later activation reads it through Enabled.
    if (!go || go->IsTemplate() || !go->ActiveInHierarchy() || !awoken_) return;
    Engine& engine = Engine::Current();
    if (enabled) engine.EnableComponent(this);
    else engine.DisableComponent(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    GameObject* go = GetGameObject();
    if (!routine.Valid()) {
        Log::Error("StartRoutine: the routine is empty.", go);
        return {};
    }
    // The enabled flag is not tested: a disabled behaviour on an active object can still start
    // routines, and disabling stops none.
    if (!go || go->IsTemplate() || !go->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + Name() + "' is inactive!", go);
        return {};
    }
    return Engine::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Engine::Current().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() {
    // Without routines this returns before Current, which would create an engine if none existed.
    if (firstRoutine_ >= 0) Engine::Current().Routines().StopAllOf(this);
}

int Behaviour::RunningRoutineCount() const noexcept {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Routines().CountOf(this) : 0;
}

}  // namespace Host
