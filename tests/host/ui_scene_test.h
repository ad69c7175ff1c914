#pragma once
// A small screen-canvas scene for the UI tests: an engine with input, a root canvas on a known
// screen, and a helper that places widgets on it.

#include <string>

#include "host/host.h"
#include "host/input/input.h"
#include "host/input/screen.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/event_system.h"
#include "host/ui/image.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/ui/toggle.h"

namespace UiTest {

constexpr float kDt = 1.0f / 60.0f;

class UiScene {
public:
    explicit UiScene(int width = 720, int height = 1280) {
        Host::Screen::SetSize(width, height);
        auto* go = Host::GameObject::Create("Canvas");
        canvasRect = go->AddComponent<Host::RectTransform>();
        canvas = go->AddComponent<Host::Canvas>();
    }
    ~UiScene() { Host::Screen::Reset(); }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // A new object under `parent` (the canvas by default) with a RectTransform of `size` whose centre
    // is `anchored` from the parent's centre, carrying a T.
    template <class T>
    T* Add(const std::string& name, Host::Vector2 anchored, Host::Vector2 size,
           Host::Transform* parent = nullptr) {
        auto* go = Host::GameObject::Create(name);
        auto* rt = go->AddComponent<Host::RectTransform>();
        rt->SetParent(parent ? parent : canvasRect, false);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchored);
        return go->AddComponent<T>();
    }

    // Screen point of an anchored position on the root canvas (its centre is the screen centre).
    [[nodiscard]] static Host::Vector2 ScreenPoint(Host::Vector2 anchored) {
        return {Host::Screen::Width() * 0.5f + anchored.x, Host::Screen::Height() * 0.5f + anchored.y};
    }

    // Presses and releases the primary button at `px`, then lets the frames run out.
    void Click(Host::Vector2 px) {
        Host::InputScript script;
        script.At(0).Click(px);
        input.SetScript(script);
        engine.StepFrames(3, kDt);
    }

    Host::Engine engine;
    Host::InputSystem& input = engine.GetOrAddSystem<Host::InputSystem>();
    Host::RectTransform* canvasRect = nullptr;
    Host::Canvas* canvas = nullptr;
};

}  // namespace UiTest
