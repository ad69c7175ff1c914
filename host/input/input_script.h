#pragma once
// InputScript: input for tests and headless runs, written down frame by frame.
//
//   Host::InputScript script;
//   script.At(2).PointerDown({360, 640}).PointerUp();   // pressed on frame 2, released on frame 3
//   script.At(5).Key(Host::KeyCode::Escape);             // tapped: down on 5, up on 6
//   engine.GetOrAddSystem<Host::InputSystem>().SetScript(script);
//
// Frames count from the first frame that begins after SetScript (frame 0). A frame's actions feed
// the InputSystem exactly as a window backend would, in the order written, at the start of that
// frame; so the usual rules apply: a press and a release of the same button or key written for one
// frame come out on two consecutive frames, and nothing is ever lost.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "host/input/key_code.h"
#include "host/input/touch.h"
#include "host/math/vector2.h"

namespace Host {

class InputSystem;

class InputScript {
public:
    using Action = std::function<void(InputSystem&)>;
    // A free-form step: called with the system and the script frame.
    using FrameFunction = std::function<void(InputSystem&, uint64_t frame)>;

    // The actions of one frame; every call returns the same object for chaining.
    class Frame {
    public:
        // Moves the pointer to `px`, then presses the button there.
        Frame& PointerDown(Vector2 px, int button = 0);
        Frame& MoveTo(Vector2 px);
        Frame& PointerUp(int button = 0);
        // A full click at `px`: down on this frame, up on the next.
        Frame& Click(Vector2 px, int button = 0);
        // A key tap: down on this frame, up on the next.
        Frame& Key(KeyCode key);
        Frame& KeyDown(KeyCode key);
        Frame& KeyUp(KeyCode key);
        Frame& Touch(int fingerId, Vector2 px, TouchPhase phase);
        Frame& Do(FrameFunction fn);

    private:
        friend class InputScript;
        std::vector<FrameFunction> actions_;
    };

    // The actions of script frame `frame` (made on first use).
    //
    //   script.At(0).Touch(0, {100, 100}, TouchPhase::Began);
    //   script.At(3).Touch(0, {100, 180}, TouchPhase::Moved);
    Frame& At(uint64_t frame);
    // Called on every frame, after that frame's At actions.
    InputScript& Every(FrameFunction fn);

    // Feeds the actions of `frame` into `system`.
    void Run(InputSystem& system, uint64_t frame) const;
    // True once no At frame lies at or after `frame` (Every functions do not count).
    [[nodiscard]] bool FinishedBefore(uint64_t frame) const;
    [[nodiscard]] bool Empty() const noexcept { return frames_.empty() && every_.empty(); }

private:
    std::map<uint64_t, Frame> frames_;
    std::vector<FrameFunction> every_;
};

}  // namespace Host
