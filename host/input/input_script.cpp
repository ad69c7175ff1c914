/*
 * Records input as closures grouped by frame number and replays them into an InputSystem. The
 * builder calls only append; the system's BeginFrame calls Run, whose feeding calls queue events
 * that the same BeginFrame then applies in order.
 */
#include "host/input/input_script.h"

#include "host/input/input_system.h"

namespace Host {

InputScript::Frame& InputScript::Frame::PointerDown(Vector2 px, int button) {
    // Captures by value because the closure runs long after this call returns. The move is queued
    // first, so the pointer is already at `px` when the press applies.
    actions_.push_back([px, button](InputSystem& s, uint64_t) {
        s.PointerMoved(px);
        s.PointerButton(button, true);
    });
    return *this;
}

InputScript::Frame& InputScript::Frame::MoveTo(Vector2 px) {
    actions_.push_back([px](InputSystem& s, uint64_t) { s.PointerMoved(px); });
    return *this;
}

InputScript::Frame& InputScript::Frame::PointerUp(int button) {
    actions_.push_back([button](InputSystem& s, uint64_t) { s.PointerButton(button, false); });
    return *this;
}

InputScript::Frame& InputScript::Frame::Click(Vector2 px, int button) {
    // Both events are queued on one frame; the system holds the release back, so a click at frame
    // 2 goes up on frame 3.
    return PointerDown(px, button).PointerUp(button);
}

InputScript::Frame& InputScript::Frame::Key(KeyCode key) {
    return KeyDown(key).KeyUp(key);
}

InputScript::Frame& InputScript::Frame::KeyDown(KeyCode key) {
    actions_.push_back([key](InputSystem& s, uint64_t) { s.KeyEvent(key, true); });
    return *this;
}

InputScript::Frame& InputScript::Frame::KeyUp(KeyCode key) {
    actions_.push_back([key](InputSystem& s, uint64_t) { s.KeyEvent(key, false); });
    return *this;
}

InputScript::Frame& InputScript::Frame::Touch(int fingerId, Vector2 px, TouchPhase phase) {
    actions_.push_back(
        [fingerId, px, phase](InputSystem& s, uint64_t) { s.TouchEvent(fingerId, px, phase); });
    return *this;
}

InputScript::Frame& InputScript::Frame::Do(FrameFunction fn) {
    // Calling an empty std::function would throw during Run, so it is never stored.
    if (fn) actions_.push_back(std::move(fn));
    return *this;
}

InputScript::Frame& InputScript::At(uint64_t frame) {
    // Map references survive later insertions, so a kept Frame stays usable while others are
    // added. Even an entry without actions counts for Empty and FinishedBefore.
    return frames_[frame];
}

InputScript& InputScript::Every(FrameFunction fn) {
    if (fn) every_.push_back(std::move(fn));
    return *this;
}

void InputScript::Run(InputSystem& system, uint64_t frame) const {
    if (auto it = frames_.find(frame); it != frames_.end()) {
        for (const auto& action : it->second.actions_) action(system, frame);
    }
    for (const auto& fn : every_) fn(system, frame);
}

bool InputScript::FinishedBefore(uint64_t frame) const {
    // The map is sorted, so its last key is the final frame: with frames 2 and 5, this is false
    // for 5 and true for 6.
    return frames_.empty() || frames_.rbegin()->first < frame;
}

}  // namespace Host
