/*
 * Keeps one process-wide record of the display behind the static calls: the setters write it, the
 * getters read it, and Reset puts the defaults back.
 */
#include "host/input/screen.h"

namespace Host {
namespace {
struct ScreenState {
    int width = 720;
    int height = 1280;
    float dpi = 160.0f;
    bool orientationSet = false;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
ScreenState& State() noexcept {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() noexcept { return State().width; }
int Screen::Height() noexcept { return State().height; }
float Screen::Dpi() noexcept { return State().dpi; }

ScreenOrientation Screen::Orientation() noexcept {
    const auto& s = State();
    if (s.orientationSet) return s.orientation;
    // A square screen counts as portrait.
    return s.height >= s.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) noexcept {
    State().orientation = orientation;
    State().orientationSet = true;
}

void Screen::SetSize(int width, int height) noexcept {
    // Both values are checked before either is stored, so a bad height cannot leave a new width
    // beside the old height.
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
}

void Screen::SetDpi(float dpi) noexcept {
    // NaN fails this comparison too and leaves the old value.
    if (dpi > 0) State().dpi = dpi;
}

void Screen::Reset() noexcept { State() = ScreenState{}; }

}  // namespace Host
