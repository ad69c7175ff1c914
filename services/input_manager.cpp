/*
 * Reads the pointer, touches and arrow keys once per frame and turns them into calls on the static
 * lists. Directions from all three sources go through RaiseDirection, which calls the touch-screen
 * list before the direction's own. One frame can therefore raise the touch-screen list more than
 * once, for example for a button press and then an arrow key. Swipes carry state between frames in
 * firstTouch, while a tap is judged from a single frame.
 */
#include "services/input_manager.h"

#include <cmath>

#include "host/input/input.h"
#include "host/input/screen.h"
#include "utils/debugger.h"

namespace OrvaneEngine {

namespace {
Host::Vector3 ScreenPoint(const Host::Touch& touch) {
    return {touch.position.x, touch.position.y, 0.0f};
}
}  // namespace

void InputManager::SetMobileInputType(MobileInput type) {
    if (InputManager* self = Instance()) self->mobileInput = type;
}

void InputManager::Awake() {
    // Whole-number arithmetic on purpose: 854 pixels give 170, not 170.8.
    dragDistance = static_cast<float>(Host::Screen::Height() * 20 / 100);
}

void InputManager::Update() {
    if (BLOCK_INPUT) return;
    if (Host::Input::GetMouseButtonDown(0)) _OnTouchScreen();

    if (mobileInput == MobileInput::SWIP)
        SwipDetection();
    else
        TapDetection();

    using Host::KeyCode;
    if (Host::Input::GetKeyDown(KeyCode::LeftArrow))
        _OnTouchLeft();
    else if (Host::Input::GetKeyDown(KeyCode::RightArrow))
        _OnTouchRight();
    else if (Host::Input::GetKeyDown(KeyCode::UpArrow))
        _OnTouchUp();
    else if (Host::Input::GetKeyDown(KeyCode::DownArrow))
        _OnTouchDown();
}

void InputManager::_OnTouchScreen() {
    OnTouchScreen.Invoke();
}

void InputManager::RaiseDirection(const Host::Delegate<>& list) const {
    _OnTouchScreen();
    // Read again after the touch-screen handlers, so that one of them can set it and hold back
    // this very direction.
    if (!BLOCK_INPUT) list.Invoke();
}

void InputManager::SwipDetection() {
    // The host rebuilds this list only at the start of a frame, so handlers cannot change it under us.
    for (const Host::Touch& touch : Host::Input::Touches()) {
        const Host::Vector3 p = ScreenPoint(touch);
        if (touch.phase == Host::TouchPhase::Began) {
            firstTouch = p;
            lastTouch = p;
        }
        if (touch.phase == Host::TouchPhase::Moved) touchPositions.push_back(p);
        if (touch.phase == Host::TouchPhase::Canceled) touchPositions.clear();
        if (touch.phase != Host::TouchPhase::Ended) continue;

        lastTouch = p;
        touchPositions.clear();
        const float dx = lastTouch.x - firstTouch.x;
        const float dy = lastTouch.y - firstTouch.y;
        // The distance must exceed the threshold: with dragDistance 170, dx 170 and dy -40 raise
        // nothing, while dx 171 and dy -40 give a right swipe. A shorter touch moves on to the
        // next one in the list.
        if (!(std::fabs(dx) > dragDistance || std::fabs(dy) > dragDistance)) continue;

        if (std::fabs(dx) > std::fabs(dy)) {
            if (lastTouch.x > firstTouch.x) {
                Utils::Debugger::Log("Right Swipe");
                _OnTouchRight();
            } else {
                Utils::Debugger::Log("Left Swipe");
                _OnTouchLeft();
            }
        } else if (lastTouch.y > firstTouch.y) {
            _OnTouchUp();
        } else {
            Utils::Debugger::Log("Down Swipe");
            _OnTouchDown();
        }
        return;
    }
}

void InputManager::TapDetection() {
    if (Host::Input::TouchCount() == 0) return;
    const Host::Touch touch = Host::Input::GetTouch(0);
    // Without this a resting finger would raise its direction in every frame.
    if (touch.phase != Host::TouchPhase::Began) return;

    const bool landscapeLeft = Host::Screen::Orientation() == Host::ScreenOrientation::LandscapeLeft;
    const float width = static_cast<float>(Host::Screen::Width());
    // On a screen 1080 wide, x 539 is the left half and x 540 the right.
    if (touch.position.x < width * 0.5f) {
        if (landscapeLeft)
            _OnTouchLeft();
        else
            _OnTouchDown();
    } else {
        if (landscapeLeft)
            _OnTouchRight();
        else
            _OnTouchUp();
    }
}

}  // namespace OrvaneEngine
