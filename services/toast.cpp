/*
 * Keeps one message on the single Toast instance and draws it as a GUI box for as long as show is
 * true. The static calls forward to that instance and, when Instance() gives null, do nothing or
 * answer false or an empty style. MakeText stores the text and the place and asks Orvane for a
 * delayed hide; OnGUI then reads both, makes the default style if none is set and turns the
 * Position into pixels.
 */
#include "services/toast.h"

#include "host/core/object.h"
#include "host/input/screen.h"
#include "host/ui/gui.h"
#include "services/orvane.h"

namespace OrvaneEngine {

void Toast::MakeText(const std::string& text, float duration, Position position) {
    if (Toast* self = Instance()) self->_makeText(text, duration, position);
}

void Toast::Dispose() {
    if (Toast* self = Instance()) self->Hide();
}

bool Toast::IsVisible() {
    Toast* self = Instance();
    return self && self->show;
}

const std::optional<Host::GUIStyle>& Toast::Style() {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no instance.
    static const std::optional<Host::GUIStyle> none;
    Toast* self = Instance();
    return self ? self->style : none;
}

void Toast::SetStyle(const Host::GUIStyle& style) {
    if (Toast* self = Instance()) self->style = style;
}

void Toast::Awake() {
    show = false;
    text.clear();
    // Held weakly by the list: a toast that goes with its scene drops out of it by itself.
    Orvane::onSceneChanged.Remove(this, &Toast::Hide);
    // Removing first keeps this to a single subscription even if Awake runs twice on the same
    // object.
    Orvane::onSceneChanged.Add(this, &Toast::Hide);
}

void Toast::_makeText(const std::string& message, float duration, Position where) {
    _Position = where;
    text = message;
    show = true;
    // The delayed action may run after the toast is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    Host::Ref<Toast> self(this);
    Orvane::After(duration, [self] {
        if (Toast* toast = self.Get()) {
            toast->show = false;
            toast->text.clear();
        }
    });
}

void Toast::Hide() {
    // The pending delay is not cancelled: if a 3 s toast is dismissed at 1 s and another is made
    // at 2 s, the first delay still fires at 3 s.
    show = false;
}

void Toast::OnGUI() {
    if (!show) return;
    if (!style) {
        Host::GUIStyle made = Host::GUI::Skin().Box();
        made.SetFontStyle(Host::FontStyle::Normal)
            .SetFontSize(18)
            .SetAlignment(Host::TextAnchor::MiddleCenter)
            .SetBorder({6, 6, 6, 6});
        made.Normal().SetTextColor(Host::Color::White());
        style = made;
    }
    const Host::Vector2 size = style->CalcSize(text);
    // A little air above the text: up 5 pixels and 5 taller.
    const Host::Rect measured(0.0f, -5.0f, size.x, size.y + 5.0f);
    // Worked out again on each draw, so the box follows a resized screen or a changed text.
    position = FindScreenPosition(_Position, measured, Host::Screen::Width(), Host::Screen::Height());
    Host::GUI::Box(position, text, *style);
}

Host::Rect Toast::FindScreenPosition(Position where, const Host::Rect& measured, int screenWidth,
                                     int screenHeight) {
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    // Half the screen in whole pixels (the remainder dropped), the box's half exactly.
    const float halfW = static_cast<float>(screenWidth / 2);
    const float halfH = static_cast<float>(screenHeight / 2);
    const float w = measured.width;
    const float h = measured.height;
    Host::Rect r = measured;
    // For a measured box of 100 x 25 on an 801 x 600 screen, BottomCenter gives x = 400 - 50 = 350
    // and y = 600 - 25 = 575. Each of the nine cases replaces both x and y, so the -5 in the
    // measured box matters only through the added height.
    switch (where) {
        case Position::TopLeft:
            r.x = 0, r.y = 0;
            break;
        case Position::TopRight:
            r.x = W - w, r.y = 0;
            break;
        case Position::TopCenter:
            r.x = halfW - w / 2, r.y = 0;
            break;
        case Position::BottomLeft:
            r.x = 0, r.y = H - h;
            break;
        case Position::BottomRight:
            r.x = W - w, r.y = H - h;
            break;
        case Position::BottomCenter:
            r.x = halfW - w / 2, r.y = H - h;
            break;
        case Position::Center:
            r.x = halfW - w / 2, r.y = halfH - h / 2;
            break;
        case Position::CenterLeft:
            r.x = 0, r.y = halfH - h / 2;
            break;
        case Position::CenterRight:
            r.x = W - w, r.y = halfH - h / 2;
            break;
    }
    return r;
}

}  // namespace OrvaneEngine
