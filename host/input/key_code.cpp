/*
 * Turns a key code into text without allocating: the views returned by KeyName point at string
 * literals, which last as long as the program. Letters, both sets of digits and F1 to F12 are
 * treated as runs of consecutive codes, so subtracting the first code of the run gives the index
 * into a table. The other codes are looked up by a linear search through pairs.
 */
#include "host/input/key_code.h"

#include <utility>

namespace Host {
namespace {

// Names of the codes that are not a letter, a digit, a keypad digit or a function key (those are
// composed below).
constexpr std::pair<KeyCode, std::string_view> kNamed[] = {
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::RightCommand, "RightCommand"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
};

// Indexed by distance from KeyCode::A, so the entries must stand in the order of the enum's
// values.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
// The digits start at 0, so the index equals the digit: a code 7 above Alpha0 reads "Alpha7".
constexpr std::string_view kAlpha[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                       "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
constexpr std::string_view kKeypad[] = {"Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
                                        "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9"};
// Starts at F1, so the index is one less than the number: a code 9 above F1 reads "F10".
constexpr std::string_view kFunction[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                          "F7", "F8", "F9", "F10", "F11", "F12"};

// Half-open test: with a count of 26, offsets 0 to 25 pass and 26 fails. KeyName relies on this to
// keep its table indexes in bounds.
constexpr bool InBlock(int code, KeyCode first, int count) noexcept {
    return code >= static_cast<int>(first) && code < static_cast<int>(first) + count;
}

}  // namespace

std::string_view KeyName(KeyCode key) noexcept {
    const int code = static_cast<int>(key);
    // Each count here must equal the length of its table; a larger one would let the index run
    // past the end.
    if (InBlock(code, KeyCode::A, 26)) return kLetters[code - static_cast<int>(KeyCode::A)];
    if (InBlock(code, KeyCode::Alpha0, 10)) return kAlpha[code - static_cast<int>(KeyCode::Alpha0)];
    if (InBlock(code, KeyCode::Keypad0, 10)) return kKeypad[code - static_cast<int>(KeyCode::Keypad0)];
    if (InBlock(code, KeyCode::F1, 12)) return kFunction[code - static_cast<int>(KeyCode::F1)];
    for (const auto& [k, name] : kNamed) {
        if (k == key) return name;
    }
    // Also reached by an integer cast to KeyCode that matches no entry, so the result is never
    // empty.
    return "None";
}

}  // namespace Host
