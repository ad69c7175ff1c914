/*
 * Answers gameplay queries by forwarding each one to the current engine's InputSystem, which is
 * looked up again on every call, so no input state is kept here. Queries never create the system
 * and fall back to a fixed answer when it is missing; only the two setters add it.
 */
#include "host/input/input.h"

#include <string>

#include "host/core/log.h"

namespace Host {
namespace {
// A function-local static outlives every caller, so Touches() can return a reference even when
// there is no system to own a list.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}
}  // namespace

InputSystem* Input::System() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

// The system checks the range itself, so a button such as 3 or -1 reads as not held.
bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return s && s->Button(button);
}
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return s && s->ButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return s && s->ButtonUp(button);
}
Vector3 Input::MousePosition() {
    const InputSystem* s = System();
    if (!s) return Vector3::Zero();
    const Vector2 p = s->PointerPosition();
    return {p.x, p.y, 0.0f};
}
// Without a system this is false, although a new InputSystem starts out reporting a mouse.
bool Input::MousePresent() {
    const InputSystem* s = System();
    return s && s->MousePresent();
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Touches();
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index. With no touches, even index 0 takes the error path.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(touches.size()) + " touches this frame).");
        return Touch{};
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    const InputSystem* s = System();
    return s ? s->Touches() : NoTouches();
}

bool Input::TouchSupported() {
    const InputSystem* s = System();
    return s && s->TouchSupported();
}

// The switches live in the engine's input system, so setting one adds the system when it is missing.
bool Input::MultiTouchEnabled() {
    // A missing system answers true, the value a new InputSystem starts with, so the answer does
    // not change when the system is added later.
    const InputSystem* s = System();
    return !s || s->MultiTouchEnabled();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    // With no current engine the value is dropped, not remembered for an engine made later.
    if (Engine* engine = Engine::TryCurrent())
        engine->GetOrAddSystem<InputSystem>().SetMultiTouchEnabled(enabled);
}
bool Input::SimulateMouseWithTouches() {
    const InputSystem* s = System();
    return !s || s->SimulateMouseWithTouches();
}
void Input::SetSimulateMouseWithTouches(bool enabled) {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->GetOrAddSystem<InputSystem>().SetSimulateMouseWithTouches(enabled);
    }
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = System();
    return s && s->Key(key);
}
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = System();
    return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = System();
    return s && s->KeyUp(key);
}
bool Input::AnyKey() {
    const InputSystem* s = System();
    return s && s->AnyHeld();
}
bool Input::AnyKeyDown() {
    const InputSystem* s = System();
    return s && s->AnyDown();
}

}  // namespace Host
