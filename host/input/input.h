#pragma once
// Input: this frame's pointer, touch and key state, read by gameplay code.
//
//   if (Host::Input::GetMouseButtonDown(0)) Fire(Host::Input::MousePosition());
//   if (Host::Input::GetKeyDown(Host::KeyCode::Escape)) OnBack();
//
// Input answers from the current engine's InputSystem (see input_system.h), which turns the events
// fed since the previous frame into one stable state at the start of each frame: every Update,
// routine and OnGUI of a frame sees the same answers, and a "down" or "up" edge lasts exactly one
// frame. With no engine, or an engine without an InputSystem, every query answers the neutral value
// (nothing held, no touches, the pointer at the origin).
//
// Coordinates are screen pixels with the origin at the bottom-left corner and y growing upwards.
// Pointer buttons: 0 primary (left), 1 secondary (right), 2 middle.

#include <vector>

#include "host/input/input_script.h"
#include "host/input/input_system.h"
#include "host/input/key_code.h"
#include "host/input/touch.h"
#include "host/math/vector3.h"

namespace Host {

class Input {
public:
    // --- Pointer
    // Held during this frame.
    [[nodiscard]] static bool GetMouseButton(int button);
    // Went down / up this frame.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // Screen pixels, y up; z is always 0.
    [[nodiscard]] static Vector3 MousePosition();
    [[nodiscard]] static bool MousePresent();

    // --- Touches, in the order the fingers landed
    [[nodiscard]] static int TouchCount();
    // Out of range: an error is logged and a default Touch answered.
    [[nodiscard]] static Touch GetTouch(int index);
    // The touches of this frame; the list is rebuilt each frame, so do not keep the reference.
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static bool TouchSupported();
    // With multi-touch off only the first finger down is reported (default on).
    [[nodiscard]] static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // With simulation on (default) the first finger also acts as pointer button 0 and moves the
    // pointer, so code written for the mouse works on a touch screen.
    [[nodiscard]] static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    // --- Keys (Mouse0..Mouse2 answer the pointer buttons)
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    // Any key or pointer button held / went down this frame.
    [[nodiscard]] static bool AnyKey();
    [[nodiscard]] static bool AnyKeyDown();

    // The current engine's input system, or null.
    [[nodiscard]] static InputSystem* System();
};

}  // namespace Host
