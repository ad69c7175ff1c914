#pragma once
// KeyCode: the keys and pointer buttons the host reports.
//
// Printable keys carry their ASCII code (lower-case letters), so a backend can map text keys by
// character; the rest follow in fixed blocks. Escape doubles as the Android back button.

#include <cstdint>
#include <string_view>

namespace Host {

enum class KeyCode : uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,  // also the device back button
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
    KeypadEquals,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numlock = 300,
    CapsLock,
    ScrollLock,
    RightShift,
    LeftShift,
    RightControl,
    LeftControl,
    RightAlt,
    LeftAlt,
    LeftCommand = 310,
    RightCommand,
    Menu = 319,
    // Pointer buttons as keys: GetKey(Mouse0) answers the same as GetMouseButton(0).
    Mouse0 = 323,
    Mouse1,
    Mouse2,
};

// One past the largest code: the size of a table indexed by key code.
inline constexpr int kKeyCodeCount = 326;

[[nodiscard]] constexpr bool IsValidKeyCode(KeyCode key) noexcept {
    return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount;
}

// The key's name as written in the enumeration ("LeftArrow", "A", "Alpha1"); "None" for unknown codes.
[[nodiscard]] std::string_view KeyName(KeyCode key) noexcept;

}  // namespace Host
