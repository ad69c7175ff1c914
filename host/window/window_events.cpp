// SDL events into the engine. Everything the window tells the input system goes through FeedEvent.

#include "host/core/engine.h"
#include "host/input/input_system.h"
#include "host/input/key_code.h"
#include "host/window/window_internal.h"

namespace Host::detail {

namespace {

// Each range check adds the key's offset to the first enumerator of its group, so the KeyCode
// values must stay consecutive and in SDL's order within a group: SDLK_c is SDLK_a + 2 and becomes
// KeyCode::A + 2. A key with no counterpart gives None, which FeedEvent drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // Keypad 0 cannot join this range, because SDL numbers it after keypad 9; the switch handles
    // it.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_AC_BACK: return KeyCode::Escape;  // the device back button
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_QUOTE: return KeyCode::Quote;
        case SDLK_COMMA: return KeyCode::Comma;
        case SDLK_MINUS: return KeyCode::Minus;
        case SDLK_PERIOD: return KeyCode::Period;
        case SDLK_SLASH: return KeyCode::Slash;
        case SDLK_SEMICOLON: return KeyCode::Semicolon;
        case SDLK_EQUALS: return KeyCode::Equals;
        case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDLK_BACKSLASH: return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDLK_BACKQUOTE: return KeyCode::BackQuote;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_KP_0: return KeyCode::Keypad0;
        case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDLK_CAPSLOCK: return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_PAUSE: return KeyCode::Pause;
        case SDLK_CLEAR: return KeyCode::Clear;
        default: return KeyCode::None;
    }
}

// SDL counts left, middle, right, while the input system here takes right as 1 and middle as 2, so
// subtracting one would swap those two. Extra buttons give -1, which FeedEvent ignores.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// SDL's window coordinates have y down; the host's screen has y up from the bottom-left corner.
// `x`, `y` are drawable pixels. With a kept aspect they are mapped from the letterboxed view into the
// logical frame (a point on a bar lands just outside the frame, as a pointer off a window would).
Vector2 ToScreen(const WindowContext& context, float x, float y) {
    // An empty view, its initial value, would mean dividing by zero below, so such a context takes
    // the unscaled path.
    if (context.logicalWidth > 0 && context.view.w > 0 && context.view.h > 0) {
        const float sx = static_cast<float>(context.logicalWidth) / static_cast<float>(context.view.w);
        const float sy = static_cast<float>(context.logicalHeight) / static_cast<float>(context.view.h);
        // The bar offset comes off before scaling. With a 720 x 1280 frame shown at x 656, 607
        // wide and 1080 high, pixel (656, 540) gives lx 0 and ly 540 * 1280 / 1080 = 640, and the
        // flip then gives y 1280 - 640 = 640.
        const float lx = (x - static_cast<float>(context.view.x)) * sx;
        const float ly = (y - static_cast<float>(context.view.y)) * sy;
        return {lx, static_cast<float>(context.logicalHeight) - ly};
    }
    return {x, static_cast<float>(context.drawableHeight) - y};
}


}  // namespace

void ToggleFullscreen(SDL_Window* window) {
    if (!window) return;
    // SDL's desktop fullscreen value contains the plain fullscreen bit as well, so a window in
    // either fullscreen mode counts as full and goes back to being a window.
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Rect FitRect(int logicalWidth, int logicalHeight, int drawableWidth, int drawableHeight) {
    // Keeps the divisions below away from zero; ToScreen treats the empty rect as no view.
    if (logicalWidth < 1 || logicalHeight < 1 || drawableWidth < 1 || drawableHeight < 1) return {0, 0, 0, 0};
    // Integer arithmetic: the same rect on every machine, and no gap of a pixel from rounding.
    const long long wide = static_cast<long long>(drawableWidth) * logicalHeight;
    // Comparing these cross products compares the two width to height ratios without dividing.
    // They are 64-bit because a product of two large pixel sizes may not fit an int.
    const long long tall = static_cast<long long>(drawableHeight) * logicalWidth;
    SDL_Rect r{};
    // For 720 x 1280 in 1920 x 1080, wide is 2457600 and tall is 777600, so the full height is
    // kept and the width is 777600 / 1280 = 607, rounded down.
    if (wide > tall) {  // the window is wider than the frame: bars left and right
        r.h = drawableHeight;
        r.w = static_cast<int>(tall / logicalHeight);
    } else {
        // Equal shapes come here too: the division is then exact and the rect fills the whole
        // area.
        r.w = drawableWidth;
        r.h = static_cast<int>(wide / logicalWidth);
    }
    // An odd remainder leaves the extra pixel on the right or bottom: 1920 - 607 = 1313 gives 656
    // on the left and 657 on the right.
    r.x = (drawableWidth - r.w) / 2;
    r.y = (drawableHeight - r.h) / 2;
    return r;
}

void FeedEvent(const SDL_Event& event, Engine& engine, WindowContext& context) {
    InputSystem& input = engine.GetOrAddSystem<InputSystem>();
    switch (event.type) {
        case SDL_QUIT: context.quit = true; break;
        case SDL_MOUSEMOTION:
            // Touches already come as finger events; SDL's mouse copies of them would press twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Mouse events arrive in window points, while ToScreen wants drawable pixels: at
            // pixelsPerPoint 2, point 100 is pixel 200.
            input.PointerMoved(ToScreen(context, static_cast<float>(event.motion.x) * context.pixelsPerPoint,
                                        static_cast<float>(event.motion.y) * context.pixelsPerPoint));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = ToButton(event.button.button);
            if (button < 0) break;
            // The position goes in before the button, so a press or release lands where it
            // happened even if no motion event came first.
            input.PointerMoved(ToScreen(context, static_cast<float>(event.button.x) * context.pixelsPerPoint,
                                        static_cast<float>(event.button.y) * context.pixelsPerPoint));
            input.PointerButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        // Finger positions are multiplied by the drawable size, which gives pixels directly, so
        // pixelsPerPoint must not be applied to them as it is for the mouse.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            input.SetTouchSupported(true);
            // Finger positions are 0..1 of the window.
            const Vector2 px = ToScreen(context, event.tfinger.x * static_cast<float>(context.drawableWidth),
                                        event.tfinger.y * static_cast<float>(context.drawableHeight));
            const TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::Began
                                     : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                      : TouchPhase::Ended;
            // SDL's finger id is 64 bits wide; the mask keeps the low 31, so the int is never
            // negative and stays the same for one finger from down to up.
            input.TouchEvent(static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF), px, phase);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped before anything else, so a held key reports one press and a
            // held F11 toggles once.
            if (event.key.repeat) break;
            if (context.fullscreenKey && event.key.keysym.sym == SDLK_F11 && event.type == SDL_KEYDOWN)
                ToggleFullscreen(context.window);
            // F11 is not swallowed by the toggle: the game still receives it as an ordinary key.
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key != KeyCode::None) input.KeyEvent(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            // The focused flag makes the pause calls alternate: a second focus loss in a row, or a
            // gain without a loss before it, does nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && context.focused) {
                context.focused = false;
                // Key and button releases made while another window has the focus may not arrive
                // here, so what is held is let go now, before the pause is announced; otherwise it
                // could stay pressed after the return.
                input.ReleaseAll();
                engine.NotifyPause(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !context.focused) {
                context.focused = true;
                engine.NotifyPause(false);
            }
            break;
        default: break;
    }
}

}  // namespace Host::detail
