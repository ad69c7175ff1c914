#pragma once
// InputManager: turns pointer, key and touch input into five notifications without arguments.
//
//   InputManager::OnTouchLeft.Add(view, &LaneView::MoveLeft);      // class-wide: no instance needed
//   InputManager::SetMobileInputType(InputManager::MobileInput::SWIP);
//   onGameStartCallback.Add(InputManager::Instance(), &InputManager::OnGameStarted);
//
// The lists belong to the class and outlive every instance; subscribers remove themselves (a handler
// bound to a scene object is skipped once that object is gone). Changing a list while it is being
// called is safe: the call in progress runs the handlers that were there when it began.
//
// Every directional notification is preceded by a touch-screen one; a direction is delivered only while
// BLOCK_INPUT is false (the touch-screen notification that precedes it goes out regardless).
//
// The frame step, once per frame while BLOCK_INPUT is false:
//   1. pointer button 0 went down: touch-screen
//   2. the recogniser of the selected mode runs over this frame's touches (SwipDetection for SWIP,
//      TapDetection for TAP), so choosing a mode is what makes touches steer
//   3. the first of the left, right, up and down arrows that went down raises its direction (at most one)
//
// Screen points are pixels with y growing upwards (the host's convention); z is always 0.

#include <functional>
#include <vector>

#include "host/core/delegate.h"
#include "host/math/vector3.h"
#include "utils/singleton.h"

namespace OrvaneEngine {

class InputManager : public DesignPatterns::Singleton<InputManager> {
public:
    // Handler types of the five lists: each takes nothing and returns nothing.
    using TouchLeft = std::function<void()>;
    using TouchRight = std::function<void()>;
    using TouchUp = std::function<void()>;
    using TouchDown = std::function<void()>;
    using TouchScreen = std::function<void()>;

    enum class MobileInput { SWIP = 0, TAP = 1 };

    // Left arrow, left swipe, tap on the left half in landscape-left.
    static inline Host::Delegate<> OnTouchLeft;
    // Right arrow, right swipe, tap on the right half in landscape-left.
    static inline Host::Delegate<> OnTouchRight;
    // Up arrow, up swipe, tap on the right half in any other orientation.
    static inline Host::Delegate<> OnTouchUp;
    // Down arrow, down swipe, tap on the left half in any other orientation.
    static inline Host::Delegate<> OnTouchDown;
    // Primary pointer button pressed, and before every directional notification.
    static inline Host::Delegate<> OnTouchScreen;

    // Stores the mode on the instance, creating it when there is none.
    static void SetMobileInputType(MobileInput type);

    // Directions flow again (a run started).
    void OnGameStarted() { BLOCK_INPUT = false; }
    // Directions are held back (the run ended).
    void OnGameEnded() { BLOCK_INPUT = true; }

    // The recognisers, each one pass over the host's current touches. The frame step runs the one of
    // the selected mode; they may also be called directly.
    //
    // Swipe: a touch that began sets firstTouch and lastTouch; a moving one is recorded in
    // touchPositions; one that ended sets lastTouch and, when it travelled more than dragDistance along
    // either axis, raises the dominant direction (vertical on a tie) and ends the pass. One shared
    // firstTouch serves all fingers, so the latest finger to land wins.
    void SwipDetection();
    // Tap: the first touch, on the frame it began, raises left / down on the left half of the screen and
    // right / up on the right half (the centre line counts as right): left and right in landscape-left,
    // down and up in every other orientation.
    void TapDetection();

    // Editor-set content and state, in declaration order.
    bool BLOCK_INPUT = false;
    MobileInput mobileInput = MobileInput::TAP;
    Host::Vector3 firstTouch{};
    Host::Vector3 lastTouch{};
    // The swipe threshold in pixels: a fifth of the screen height when the manager was created.
    float dragDistance = 0.0f;
    // Positions of moving touches since the current touch began; emptied when a touch ends or is
    // cancelled, so a long session does not grow it without bound.
    std::vector<Host::Vector3> touchPositions;

protected:
    void Awake() override;
    void Update() override;

private:
    static void _OnTouchScreen();
    void _OnTouchLeft() const { RaiseDirection(OnTouchLeft); }
    void _OnTouchRight() const { RaiseDirection(OnTouchRight); }
    void _OnTouchUp() const { RaiseDirection(OnTouchUp); }
    void _OnTouchDown() const { RaiseDirection(OnTouchDown); }
    void RaiseDirection(const Host::Delegate<>& list) const;
};

}  // namespace OrvaneEngine
