/*
 * Draws boxes and labels immediately: a call adds its quad and text to the GUI list and leaves a
 * record, but creates no object. Both kinds go through DrawElement, which turns away calls outside
 * the GUI pass and combines the shared tints with the style. Skin and tints live in one static
 * state, so a setting holds for later calls until it is changed or ResetState runs. Recording
 * needs no render system, so headless runs can still inspect the draws.
 */
#include "host/ui/gui.h"

#include <memory>

#include "host/input/screen.h"
#include "host/render/draw_list.h"
#include "host/render/font.h"
#include "host/render/render_system.h"
#include "host/render/texture.h"
#include "host/ui/gui_system.h"

namespace Host {
namespace {

// Settings shared by all GUI calls and tied to no engine, so they outlast a change of the current
// one.
struct GuiState {
    std::unique_ptr<GUISkin> skin;  // made on first use: the default box background is a texture
    Color color = Color::White();
    Color contentColor = Color::White();
    Color backgroundColor = Color::White();
};

GuiState& State() {
    static GuiState state;
    return state;
}

Color Mul(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void DrawElement(GuiElement element, const char* what, const Rect& rect, std::string_view text,
                 const GUIStyle& style) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    GuiSystem& gui = engine->GetOrAddSystem<GuiSystem>();
    // Checked before anything is drawn or recorded, so a misplaced call leaves only the report,
    // which `what` names.
    if (!gui.InGuiPass()) {
        gui.ReportOutsidePass(what);
        return;
    }
    const GuiState& s = State();
    GuiDraw draw;
    draw.element = element;
    draw.rect = rect;
    // The record outlives this call, so it owns its text instead of keeping the caller's view.
    draw.text = std::string(text);
    draw.style = style;
    // `color` tints text and background alike, the other two only their own part. With alphas of
    // 0.5 for color, 0.5 for contentColor and 1 for the rest, text gets 0.25 and the background
    // 0.5.
    draw.textColor = Mul(Mul(s.color, s.contentColor), style.Normal().TextColor());
    draw.backgroundColor = Mul(s.color, s.backgroundColor);

    if (RenderSystem* render = engine->GetSystem<RenderSystem>()) {
        DrawList& list = render->GuiList();
        const Rect screen = GUI::ToScreenRect(rect);
        if (const auto& bg = style.Normal().Background()) {
            const Vector2 corners[4] = {{screen.XMin(), screen.YMin()},
                                        {screen.XMax(), screen.YMin()},
                                        {screen.XMax(), screen.YMax()},
                                        {screen.XMin(), screen.YMax()}};
            list.AddQuad(bg.get(), corners, {0, 0, 1, 1}, draw.backgroundColor);
        }
        if (!text.empty()) {
            const auto font = style.Font();
            // Padding comes off in GUI coordinates, before the flip to screen coordinates.
            const Rect content = GUI::ToScreenRect(style.Padding().Remove(rect));
            list.AddText(font.get(), text, style.EffectiveFontSize(), content, style.Alignment(),
                         draw.textColor, style.WordWrap());
        }
    }
    // Last, because the move empties `draw`, whose colours are used above.
    gui.Record(std::move(draw));
}

}  // namespace

void GUI::Box(const Rect& rect, std::string_view text) {
    // The skin is read at each call, so a new skin shows from the next box on.
    Box(rect, text, Skin().Box());
}
void GUI::Box(const Rect& rect, std::string_view text, const GUIStyle& style) {
    DrawElement(GuiElement::Box, "GUI.Box", rect, text, style);
}
void GUI::Label(const Rect& rect, std::string_view text) {
    Label(rect, text, Skin().Label());
}
void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
    DrawElement(GuiElement::Label, "GUI.Label", rect, text, style);
}

GUISkin& GUI::Skin() {
    auto& s = State();
    if (!s.skin) s.skin = std::make_unique<GUISkin>();
    return *s.skin;
}
void GUI::SetSkin(const GUISkin& skin) {
    // Stores a copy, so later edits to the caller's skin have no effect. The old skin is
    // destroyed, which ends any reference taken from Skin() before.
    State().skin = std::make_unique<GUISkin>(skin);
}

Color GUI::Color() {
    return State().color;
}
void GUI::SetColor(const Host::Color& c) {
    State().color = c;
}
Color GUI::ContentColor() {
    return State().contentColor;
}
void GUI::SetContentColor(const Host::Color& c) {
    State().contentColor = c;
}
Color GUI::BackgroundColor() {
    return State().backgroundColor;
}
void GUI::SetBackgroundColor(const Host::Color& c) {
    State().backgroundColor = c;
}

void GUI::ResetState() {
    // Drops the skin as well; the next Skin() call makes a default one.
    State() = GuiState{};
}

Rect GUI::ToScreenRect(const Rect& r) {
    // GUI y runs down from the top, screen y up from the bottom. On a screen 600 high, y 10 with
    // height 30 becomes 560: the rectangle reaches up to 590, still 10 below the top.
    return {r.x, static_cast<float>(Screen::Height()) - r.y - r.height, r.width, r.height};
}

const std::vector<GuiDraw>& GUI::RecordedDraws() {
    // Static, so the returned reference stays valid when there is no GuiSystem.
    static const std::vector<GuiDraw> none;
    const GuiSystem* gui = GuiSystem::Current();
    return gui ? gui->LastPass() : none;
}

std::vector<GuiDraw> GUI::RecordedBoxes() {
    std::vector<GuiDraw> boxes;
    for (const GuiDraw& d : RecordedDraws()) {
        if (d.element == GuiElement::Box) boxes.push_back(d);
    }
    return boxes;
}

}  // namespace Host
