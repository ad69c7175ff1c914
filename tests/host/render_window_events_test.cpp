// The window's SDL events as the input system sees them (synthetic events; no window is opened).

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/input/input.h"
#include "host/input/input_system.h"
#include "host/window/window_app.h"
#include "host/window/window_internal.h"

using namespace Host;

namespace {

// Feeds hand-made SDL events to the window's event handler, which passes pointer, touch and key
// input to the engine and keeps the window's own state, such as quit and focus, in the context.
// The base size is 720 x 1280 with no bars.
class WindowEvents : public ::testing::Test {
protected:
    WindowEvents() {
        context.drawableWidth = 720;
        context.drawableHeight = 1280;
    }
    void Feed(const SDL_Event& e) { detail::FeedEvent(e, engine, context); }
    // Zeroing the event first leaves the unset fields defined. A `which` of 0 is an ordinary
    // mouse; the touch test passes SDL's touch id instead.
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }

    Engine engine;
    detail::WindowContext context;
};

}  // namespace

TEST_F(WindowEvents, ClicksArriveWithTheScreenYGoingUp) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1000));
    // Fed input is read through Input after a step, so each press and each release gets a step of
    // its own.
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y downwards from the top: 1280 - 1000 = 280.
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 280, 0));
    Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 1000));
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowEvents, ButtonsMapAndTouchCopiesOfTheMouseAreDropped) {
    struct Case {
        Uint8 sdlButton;
        Uint32 which;
        int button;  // -1: nothing pressed
    };
    // SDL numbers the middle button before the right one, while Input has right as 1 and middle as
    // 2, so the mapping is more than a subtraction. SDL_TOUCH_MOUSEID marks mouse events that SDL
    // makes up from a finger; without dropping them, one touch would also count as a click.
    const Case cases[] = {{SDL_BUTTON_LEFT, 0, 0},
                          {SDL_BUTTON_RIGHT, 0, 1},
                          {SDL_BUTTON_MIDDLE, 0, 2},
                          {SDL_BUTTON_X1, 0, -1},
                          {SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, -1}};
    for (const auto& c : cases) {
        Feed(Button(SDL_MOUSEBUTTONDOWN, c.sdlButton, 10, 10, c.which));
        engine.Step(1.0f / 60);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.button) << int(c.sdlButton) << " " << b;
        // Releasing before the next case lets its press count as a new one.
        Feed(Button(SDL_MOUSEBUTTONUP, c.sdlButton, 10, 10, c.which));
        engine.Step(1.0f / 60);
    }
}

TEST_F(WindowEvents, FingersBecomeTouchesInPixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window with y down: 0.5 * 720 = 360 and (1 -
    // 0.25) * 1280 = 960.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    Feed(e);
    engine.Step(1.0f / 60);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(360, 960));
}

TEST_F(WindowEvents, KeysCloseAndFocus) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The back key of Android devices arrives as Escape.
    key.key.keysym.sym = SDLK_AC_BACK;
    Feed(key);
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed(quit);
    // Quit and focus are set while the event is being fed, so no step is needed before reading
    // them.
    EXPECT_TRUE(context.quit);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // No key-up was fed for the back key, so losing the focus is what must release it.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Feed(focus);
    EXPECT_FALSE(context.focused);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // held keys let go when the focus goes
}

// A kept aspect: the 720 x 1280 frame shown in windows of other shapes, with bars. Pointer positions
// in the window land where the frame shows them; the window size that fits a display keeps the shape.
TEST_F(WindowEvents, LetterboxedFramesMapThePointerIntoTheFrame) {
    struct Case {
        int drawableW, drawableH;
        SDL_Rect view;
        int clickX, clickY;  // window pixels, y down
        Vector3 inFrame;     // screen pixels of the frame, y up
    };
    // The view is the frame scaled by the smaller of the two ratios and centred. For 1000 x 1000
    // that is 1000 / 1280 = 0.78125: 562.5 wide, cut to 562, with (1000 - 562) / 2 = 219 on the
    // left. A click maps back by taking off the bar and dividing by the scale, then turning y
    // over.
    const Case cases[] = {
        {720, 1280, {0, 0, 720, 1280}, 100, 1000, {100, 280, 0}},
        {1440, 1280, {360, 0, 720, 1280}, 360, 0, {0, 1280, 0}},     // bars left and right
        {720, 1600, {0, 160, 720, 1280}, 720, 1440, {720, 0, 0}},    // bars above and below
        {360, 640, {0, 0, 360, 640}, 180, 320, {360, 640, 0}},       // half size
        {1000, 1000, {219, 0, 562, 1000}, 500, 500, {360, 640, 0}},  // centre to centre
    };
    // The frame keeps its logical size while the drawable changes from case to case.
    context.logicalWidth = 720;
    context.logicalHeight = 1280;
    for (const Case& c : cases) {
        context.drawableWidth = c.drawableW;
        context.drawableHeight = c.drawableH;
        // The view has to be in the context before the click is fed, since the pointer is mapped
        // through it.
        context.view = detail::FitRect(720, 1280, c.drawableW, c.drawableH);
        EXPECT_EQ(context.view.x, c.view.x) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(context.view.y, c.view.y) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(context.view.w, c.view.w) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(context.view.h, c.view.h) << c.drawableW << "x" << c.drawableH;
        Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.clickX, c.clickY));
        engine.Step(1.0f / 60);
        const Vector3 p = Input::MousePosition();
        // The tolerance allows for whole window pixels: in the square window one of them covers
        // about 1.28 frame pixels.
        EXPECT_NEAR(p.x, c.inFrame.x, 1.5f) << c.drawableW << "x" << c.drawableH;
        EXPECT_NEAR(p.y, c.inFrame.y, 1.5f) << c.drawableW << "x" << c.drawableH;
        Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.clickX, c.clickY));
        engine.Step(1.0f / 60);
    }
}

TEST(WindowApp, FitSizeKeepsTheShapeInsideTheDisplay) {
    struct Case {
        int areaW, areaH, w, h;
    };
    // The size shrinks to fit and rounds down: 720 * 1080 / 1280 = 607.5 gives 607, and 1280 * 600
    // / 720 = 1066.7 gives 1066. An area with room to spare leaves 720 x 1280 as it is, never
    // enlarged.
    const Case cases[] = {{1920, 1080, 607, 1080},
                          {3840, 2160, 720, 1280},
                          {800, 2000, 720, 1280},
                          {600, 2000, 600, 1066},
                          {1366, 740, 416, 740}};
    for (const Case& c : cases) {
        // FitSize changes w and h in place, so each case starts again from the full size.
        int w = 720, h = 1280;
        WindowApp::FitSize(w, h, c.areaW, c.areaH);
        EXPECT_EQ(w, c.w) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(h, c.h) << c.areaW << "x" << c.areaH;
    }
}
