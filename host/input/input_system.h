#pragma once
// InputSystem: the device side of input. A window backend (or an InputScript) feeds it events as they
// arrive; at the start of each frame it turns the events queued since the previous frame into the
// state Input answers for the whole frame.
//
//   auto& input = engine.GetOrAddSystem<Host::InputSystem>();
//   input.PointerMoved({100, 200});       // screen pixels, y up
//   input.PointerButton(0, true);
//   engine.Step(1.0f / 60);              // Input::GetMouseButtonDown(0) is true in this frame
//
// Rules of the frame state:
// - Down and up edges last exactly one frame.
// - Events are applied in the order they came. When an event would undo an edge made earlier in the
//   same frame (a button pressed and released between two frames, a finger that lands and lifts), it
//   and every later event wait for the next frame, so a quick click is seen as a press and then a
//   release, never as nothing.
// - A finger is Began on the frame it lands, Moved on frames where it moved, otherwise Stationary,
//   Ended or Canceled for one frame, and gone the frame after.
// - Touch simulation (Input::SimulateMouseWithTouches, on by default) lets the first finger act as
//   pointer button 0. A backend whose platform already makes mouse events out of touches should drop
//   those synthetic mouse events (SDL marks them with SDL_TOUCH_MOUSEID) to avoid double presses.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/engine.h"
#include "host/input/input_script.h"
#include "host/input/key_code.h"
#include "host/input/touch.h"
#include "host/math/vector2.h"

namespace Host {

class InputSystem : public System {
public:
    static constexpr int kPointerButtons = 3;

    InputSystem() = default;

    // --- Feeding (window backend, scripts)
    void PointerMoved(Vector2 px);
    // Buttons outside 0..2 are reported and ignored.
    void PointerButton(int button, bool down);
    void KeyEvent(KeyCode key, bool down);
    // Stationary events only move the finger; an Ended or Canceled event for a finger that is not
    // down is ignored; a Began for a finger that is already down moves it.
    void TouchEvent(int fingerId, Vector2 px, TouchPhase phase);
    // Lets go of everything held (focus lost): held keys and buttons go up, fingers are canceled.
    void ReleaseAll();
    void SetTouchSupported(bool supported) noexcept { touchSupported_ = supported; }
    void SetMousePresent(bool present) noexcept { mousePresent_ = present; }

    // Installs a script; its frame 0 is the next frame. An empty script removes the current one.
    void SetScript(InputScript script);
    void ClearScript();
    [[nodiscard]] bool HasScript() const noexcept { return script_.has_value(); }
    // True when the installed script has no more frames to run (or there is none).
    [[nodiscard]] bool ScriptFinished() const;

    // --- Frame state (what Input answers)
    [[nodiscard]] bool Button(int button) const noexcept;
    [[nodiscard]] bool ButtonDown(int button) const noexcept;
    [[nodiscard]] bool ButtonUp(int button) const noexcept;
    [[nodiscard]] Vector2 PointerPosition() const noexcept { return pointer_; }
    [[nodiscard]] bool Key(KeyCode key) const noexcept;
    [[nodiscard]] bool KeyDown(KeyCode key) const noexcept;
    [[nodiscard]] bool KeyUp(KeyCode key) const noexcept;
    [[nodiscard]] bool AnyHeld() const noexcept;
    [[nodiscard]] bool AnyDown() const noexcept;
    [[nodiscard]] const std::vector<Touch>& Touches() const noexcept { return touches_; }
    [[nodiscard]] bool TouchSupported() const noexcept { return touchSupported_; }
    [[nodiscard]] bool MousePresent() const noexcept { return mousePresent_; }

    [[nodiscard]] bool MultiTouchEnabled() const noexcept { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) noexcept { multiTouch_ = enabled; }
    [[nodiscard]] bool SimulateMouseWithTouches() const noexcept { return simulateMouse_; }
    void SetSimulateMouseWithTouches(bool enabled) noexcept { simulateMouse_ = enabled; }

    // --- Frame hooks
    // Runs once per engine frame; later calls in the same frame do nothing, so a system that needs
    // this frame's input (the UI's event system) may call it first, whatever the systems' order.
    void BeginFrame() override;
    [[nodiscard]] uint64_t AppliedFrame() const noexcept { return appliedFrame_; }

private:
    enum class EventKind : uint8_t { Move, Button, Key, Touch };
    struct Event {
        EventKind kind = EventKind::Move;
        bool down = false;
        int code = 0;  // button, key code or finger id
        Vector2 position{};
        TouchPhase phase = TouchPhase::Began;
    };
    struct Finger {
        Touch touch;
        Vector2 framePosition{};  // where the finger was at the start of this frame
        double lastChange = 0;    // real time of the last change
        bool changed = false;     // moved during this frame's events
        bool began = false;       // landed during this frame's events
        bool finished = false;    // ended or canceled during this frame's events
    };
    struct LastTap {
        Vector2 position{};
        double time = -1e9;
        int count = 0;
    };

    // Applies one queued event; false when it must wait for the next frame.
    bool Apply(const Event& e, double now);
    bool ApplyButton(int button, bool down);
    bool ApplyTouch(const Event& e, double now);
    [[nodiscard]] Finger* FindFinger(int fingerId);
    void RebuildTouches();

    std::vector<Event> queue_;

    std::array<bool, kPointerButtons> buttons_{};
    std::array<bool, kPointerButtons> buttonsDown_{};
    std::array<bool, kPointerButtons> buttonsUp_{};
    Vector2 pointer_{};
    std::array<bool, kKeyCodeCount> keys_{};
    std::array<bool, kKeyCodeCount> keysDown_{};
    std::array<bool, kKeyCodeCount> keysUp_{};
    int keysHeld_ = 0;
    bool anyKeyDown_ = false;

    std::vector<Finger> fingers_;  // landing order
    std::vector<Touch> touches_;   // this frame's reported touches
    int primaryFinger_ = -1;       // the finger that simulates the pointer, -1 when none
    LastTap lastTap_;

    uint64_t appliedFrame_ = 0;
    std::optional<InputScript> script_;
    uint64_t scriptFrame_ = 0;

    bool touchSupported_ = false;
    bool mousePresent_ = true;
    bool multiTouch_ = true;
    bool simulateMouse_ = true;
};

}  // namespace Host
