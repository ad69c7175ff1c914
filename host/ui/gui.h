#pragma once
// GUI: the immediate-mode interface. Components draw with it from their OnGUI hook, every frame
// anew; nothing is kept between frames.
//
//   void OnGUI() override {
//       Host::GUI::Box({Screen::Width() / 2.0f - 100, Screen::Height() - 100.0f, 200, 30}, "Paused");
//   }
//
// Coordinates: GUI rectangles are in screen pixels with the origin at the TOP-LEFT corner and y
// growing DOWNWARDS, unlike the rest of the host (bottom-left, y up); ToScreenRect converts.
//
// Drawing only works inside the OnGUI pass (a call elsewhere is reported and draws nothing). Each
// element goes to the render system's GUI list, when there is a render system, and is always recorded
// so that tests can read what the last pass drew (RecordedDraws, RecordedBoxes).
//
// Colours: an element's background is tinted by Color() x BackgroundColor(), its text by Color() x
// ContentColor() x the style's text colour.

#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"
#include "host/ui/gui_skin.h"
#include "host/ui/gui_style.h"

namespace Host {

enum class GuiElement { Box, Label };

// One element as drawn by the immediate-mode GUI.
struct GuiDraw {
    GuiElement element = GuiElement::Box;
    Rect rect;  // top-left origin, y down, as given
    std::string text;
    GUIStyle style;
    Color textColor;  // as drawn (all tints applied)
    Color backgroundColor;
};

class GUI {
public:
    static void Box(const Rect& rect, std::string_view text);
    static void Box(const Rect& rect, std::string_view text, const GUIStyle& style);
    static void Label(const Rect& rect, std::string_view text);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);

    // The skin used when no style is given. SetSkin replaces the whole skin.
    [[nodiscard]] static GUISkin& Skin();
    static void SetSkin(const GUISkin& skin);

    [[nodiscard]] static Host::Color Color();
    static void SetColor(const Host::Color& c);
    [[nodiscard]] static Host::Color ContentColor();
    static void SetContentColor(const Host::Color& c);
    [[nodiscard]] static Host::Color BackgroundColor();
    static void SetBackgroundColor(const Host::Color& c);
    // The skin and the three colours back to the defaults.
    static void ResetState();

    // A GUI rectangle (top-left origin, y down) in screen pixels with the origin bottom-left, y up.
    [[nodiscard]] static Rect ToScreenRect(const Rect& guiRect);

    // --- What the last OnGUI pass drew (empty before the first one)
    [[nodiscard]] static const std::vector<GuiDraw>& RecordedDraws();
    [[nodiscard]] static std::vector<GuiDraw> RecordedBoxes();
};

}  // namespace Host
