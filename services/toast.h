#pragma once
// Toast: a short text message drawn over the screen for a few seconds at one of nine positions.
//
//   Toast::MakeText("Saved");                                     // 3 s, bottom centre
//   Toast::MakeText("Press again to Quit !", Toast::LENGHT_LONG, Toast::Position::TopCenter);
//   Toast::Dispose();                                              // gone at once
//
// The message is a box of the immediate-mode GUI pass, drawn every frame while it shows. Its hide
// delay runs on game time, so a toast stays up while the game is paused. A new toast replaces the one
// on screen at once, but the earlier toast's hide still fires at its own time and then hides the newer
// one too. Every scene change made through the façade hides the toast.
//
// The hide step is a timed routine of the façade, so the façade's Clear (before each delayed scene
// load) cancels it; the scene-changed notification that follows hides the toast anyway.

#include <optional>
#include <string>

#include "host/math/rect.h"
#include "host/ui/gui_style.h"
#include "utils/singleton.h"

namespace OrvaneEngine {

class Toast : public DesignPatterns::Singleton<Toast> {
public:
    // Seconds (the names are kept as callers know them).
    static constexpr float LENGHT_SHORT = 3.0f;
    static constexpr float LENGHT_LONG = 5.0f;

    enum class Position {
        TopLeft = 0,
        TopRight = 1,
        TopCenter = 2,
        BottomLeft = 3,
        BottomRight = 4,
        BottomCenter = 5,
        Center = 6,
        CenterLeft = 7,
        CenterRight = 8,
    };

    static void MakeText(const std::string& text) { MakeText(text, LENGHT_SHORT, Position::BottomCenter); }
    static void MakeText(const std::string& text, float duration) {
        MakeText(text, duration, Position::BottomCenter);
    }
    static void MakeText(const std::string& text, Position position) {
        MakeText(text, LENGHT_SHORT, position);
    }
    static void MakeText(const std::string& text, float duration, Position position);
    // Hides the toast at once.
    static void Dispose();
    [[nodiscard]] static bool IsVisible();
    // The box style: none until the first draw makes the default one, unless set here first.
    [[nodiscard]] static const std::optional<Host::GUIStyle>& Style();
    static void SetStyle(const Host::GUIStyle& style);

    // Where a w x h box goes on a W x H screen (GUI pixels: origin top-left, y down). `measured` is
    // answered unchanged for a value outside the nine.
    [[nodiscard]] static Host::Rect FindScreenPosition(Position position, const Host::Rect& measured,
                                                       int screenWidth, int screenHeight);

    // State, in declaration order.
    Position _Position = Position::BottomCenter;
    // Where the box was last drawn (GUI pixels).
    Host::Rect position{};
    std::string text;
    bool show = false;
    std::optional<Host::GUIStyle> style;

protected:
    void Awake() override;
    void OnGUI() override;

private:
    void _makeText(const std::string& message, float duration, Position where);
    void Hide();
};

}  // namespace OrvaneEngine
