// Index:
//   Feeding       the backend's and the scripts' events, queued
//   Frame state   the answers Input gives during a frame
//   The frame step  the queue applied at the start of a frame: edges, held state, fingers
#include "host/input/input_system.h"

#include <algorithm>
#include <string>

#include "host/core/log.h"
#include "host/input/screen.h"

namespace Host {
namespace {

// A second tap counts towards the same tap count when it lands this soon after the previous one
// lifted, and this close to it (a quarter of an inch).
constexpr double kMultiTapSeconds = 0.5;
float MultiTapRadius() {
    return Screen::Dpi() * 0.25f;
}

double Now() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->TimeData().unscaledTime : 0.0;
}

bool IsEnd(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Feeding: everything is queued and applied at the start of the next frame.

void InputSystem::PointerMoved(Vector2 px) {
    Event e;
    e.kind = EventKind::Move;
    e.position = px;
    queue_.push_back(e);
}

void InputSystem::PointerButton(int button, bool down) {
    if (button < 0 || button >= kPointerButtons) {
        Log::Error("InputSystem: pointer button " + std::to_string(button) +
                   " is not one of 0, 1, 2; ignored.");
        return;
    }
    Event e;
    e.kind = EventKind::Button;
    e.code = button;
    e.down = down;
    queue_.push_back(e);
}

void InputSystem::KeyEvent(KeyCode key, bool down) {
    if (!IsValidKeyCode(key)) {
        Log::Error("InputSystem: key code " + std::to_string(static_cast<int>(key)) +
                   " is not a key; ignored.");
        return;
    }
    // Pointer buttons fed as keys are the pointer buttons.
    if (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2) {
        PointerButton(static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0), down);
        return;
    }
    Event e;
    e.kind = EventKind::Key;
    e.code = static_cast<int>(key);
    e.down = down;
    queue_.push_back(e);
}

void InputSystem::TouchEvent(int fingerId, Vector2 px, TouchPhase phase) {
    touchSupported_ = true;
    Event e;
    e.kind = EventKind::Touch;
    e.code = fingerId;
    e.position = px;
    e.phase = phase;
    queue_.push_back(e);
}

void InputSystem::ReleaseAll() {
    for (int b = 0; b < kPointerButtons; ++b) {
        if (buttons_[b]) PointerButton(b, false);
    }
    for (int k = 0; k < kKeyCodeCount; ++k) {
        if (keys_[k]) KeyEvent(static_cast<KeyCode>(k), false);
    }
    for (const Finger& f : fingers_) {
        if (!IsEnd(f.touch.phase)) TouchEvent(f.touch.fingerId, f.touch.position, TouchPhase::Canceled);
    }
}

void InputSystem::SetScript(InputScript script) {
    if (script.Empty()) {
        ClearScript();
        return;
    }
    script_ = std::move(script);
    scriptFrame_ = 0;
}

void InputSystem::ClearScript() {
    script_.reset();
    scriptFrame_ = 0;
}

bool InputSystem::ScriptFinished() const {
    return !script_ || (script_->FinishedBefore(scriptFrame_) && queue_.empty());
}

// ---------------------------------------------------------------------------------------------
// Frame state

bool InputSystem::Button(int button) const noexcept {
    return button >= 0 && button < kPointerButtons && buttons_[button];
}
bool InputSystem::ButtonDown(int button) const noexcept {
    return button >= 0 && button < kPointerButtons && buttonsDown_[button];
}
bool InputSystem::ButtonUp(int button) const noexcept {
    return button >= 0 && button < kPointerButtons && buttonsUp_[button];
}

namespace {
int MouseButtonOf(KeyCode key) noexcept {
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2
               ? static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0)
               : -1;
}
}  // namespace

bool InputSystem::Key(KeyCode key) const noexcept {
    if (const int b = MouseButtonOf(key); b >= 0) return Button(b);
    return IsValidKeyCode(key) && keys_[static_cast<int>(key)];
}
bool InputSystem::KeyDown(KeyCode key) const noexcept {
    if (const int b = MouseButtonOf(key); b >= 0) return ButtonDown(b);
    return IsValidKeyCode(key) && keysDown_[static_cast<int>(key)];
}
bool InputSystem::KeyUp(KeyCode key) const noexcept {
    if (const int b = MouseButtonOf(key); b >= 0) return ButtonUp(b);
    return IsValidKeyCode(key) && keysUp_[static_cast<int>(key)];
}

bool InputSystem::AnyHeld() const noexcept {
    return keysHeld_ > 0 || std::find(buttons_.begin(), buttons_.end(), true) != buttons_.end();
}
bool InputSystem::AnyDown() const noexcept {
    return anyKeyDown_ || std::find(buttonsDown_.begin(), buttonsDown_.end(), true) != buttonsDown_.end();
}

// ---------------------------------------------------------------------------------------------
// The frame step

void InputSystem::BeginFrame() {
    Engine* engine = Engine::TryCurrent();
    const uint64_t frame = engine ? engine->TimeData().frameCount : 0;
    if (frame != 0 && frame == appliedFrame_) return;
    appliedFrame_ = frame;
    const double now = Now();

    // 1. Last frame's edges are over; fingers that were reported lifted are gone.
    buttonsDown_.fill(false);
    buttonsUp_.fill(false);
    keysDown_.fill(false);
    keysUp_.fill(false);
    anyKeyDown_ = false;
    std::erase_if(fingers_, [](const Finger& f) { return IsEnd(f.touch.phase); });
    for (Finger& f : fingers_) {
        f.framePosition = f.touch.position;
        f.changed = f.began = f.finished = false;
    }

    // 2. The script feeds this frame's events behind whatever is still queued.
    if (script_) {
        script_->Run(*this, scriptFrame_);
        ++scriptFrame_;
    }

    // 3. Apply the queue in order; the first event that would undo an edge of this frame holds it
    //    and everything after it back for the next frame.
    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied], now)) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));

    RebuildTouches();
}

bool InputSystem::Apply(const Event& e, double now) {
    switch (e.kind) {
        case EventKind::Move:
            pointer_ = e.position;
            return true;
        case EventKind::Button:
            return ApplyButton(e.code, e.down);
        case EventKind::Key: {
            const int k = e.code;
            if (e.down) {
                if (keys_[k]) return true;  // key repeat: still held, no new edge
                if (keysUp_[k]) return false;
                keys_[k] = true;
                keysDown_[k] = true;
                anyKeyDown_ = true;
                ++keysHeld_;
            } else {
                if (!keys_[k]) return true;
                if (keysDown_[k]) return false;
                keys_[k] = false;
                keysUp_[k] = true;
                --keysHeld_;
            }
            return true;
        }
        case EventKind::Touch:
            return ApplyTouch(e, now);
    }
    return true;
}

bool InputSystem::ApplyButton(int button, bool down) {
    if (down) {
        if (buttons_[button]) return true;
        if (buttonsUp_[button]) return false;
        buttons_[button] = true;
        buttonsDown_[button] = true;
    } else {
        if (!buttons_[button]) return true;
        if (buttonsDown_[button]) return false;
        buttons_[button] = false;
        buttonsUp_[button] = true;
    }
    return true;
}

InputSystem::Finger* InputSystem::FindFinger(int fingerId) {
    for (Finger& f : fingers_) {
        if (f.touch.fingerId == fingerId && !IsEnd(f.touch.phase)) return &f;
    }
    return nullptr;
}

bool InputSystem::ApplyTouch(const Event& e, double now) {
    Finger* finger = FindFinger(e.code);
    const bool isPrimary = finger && e.code == primaryFinger_;

    if (e.phase == TouchPhase::Began && !finger) {
        // The same finger lifted earlier in this frame: land it again on the next one.
        for (const Finger& f : fingers_) {
            if (f.touch.fingerId == e.code && f.finished) return false;
        }
        if (!multiTouch_ && !fingers_.empty()) return true;  // only the first finger counts
        const bool simulate = simulateMouse_ && primaryFinger_ < 0;
        if (simulate && !buttons_[0] && buttonsUp_[0]) return false;
        Finger f;
        f.touch.fingerId = e.code;
        f.touch.position = e.position;
        f.touch.phase = TouchPhase::Began;
        f.framePosition = e.position;
        f.lastChange = now;
        f.began = f.changed = true;
        const bool quickRepeat = now - lastTap_.time <= kMultiTapSeconds &&
                                 Vector2::Distance(e.position, lastTap_.position) <= MultiTapRadius();
        f.touch.tapCount = quickRepeat ? lastTap_.count + 1 : 1;
        fingers_.push_back(f);
        if (simulate) {
            primaryFinger_ = e.code;
            pointer_ = e.position;
            (void)ApplyButton(0, true);
        }
        return true;
    }
    if (!finger) return true;  // a finger we never saw land, or one ignored without multi-touch

    if (IsEnd(e.phase)) {
        if (finger->began) return false;  // landed in this frame: lift it on the next
        if (isPrimary && buttonsDown_[0]) return false;
        finger->touch.position = e.position;
        finger->touch.phase = e.phase;
        finger->finished = finger->changed = true;
        if (e.phase == TouchPhase::Ended) lastTap_ = {e.position, now, finger->touch.tapCount};
        if (isPrimary) {
            pointer_ = e.position;
            (void)ApplyButton(0, false);
            primaryFinger_ = -1;
        }
        return true;
    }

    // Began for a finger already down, Moved, Stationary: the finger is where the event says.
    if (finger->touch.position.x != e.position.x || finger->touch.position.y != e.position.y) {
        finger->touch.position = e.position;
        finger->changed = true;
    }
    if (isPrimary) pointer_ = e.position;
    return true;
}

void InputSystem::RebuildTouches() {
    const double now = Now();
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        const Vector2 delta(t.position.x - f.framePosition.x, t.position.y - f.framePosition.y);
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = Vector2::Zero();
            t.deltaTime = 0;
        } else {
            if (!f.finished)
                t.phase = (delta.x != 0 || delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
            t.deltaPosition = delta;
            t.deltaTime = static_cast<float>(now - f.lastChange);
            if (f.changed) f.lastChange = now;
        }
        touches_.push_back(t);
    }
}

}  // namespace Host
