/*
 * Builds a small test scene in two steps, world objects first and then a canvas with a button, and
 * lets a script check that clicks arrive. The moving sprites are driven by their own per-frame
 * update, while the button works through a click handler that raises a file-wide counter,
 * recolours the image, rewrites the label and plays a beep. A scripted test registers the scene,
 * has it built, clicks at the button's centre and reads the counter back. The layout and the click
 * position share one offset, so they have to change together.
 */
#include "app/smoke_scene.h"

#include <cmath>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/render.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/rect_transform.h"
#include "host/ui/text.h"

namespace App {

namespace {

// Half the button's height is 55, so its lower edge lies 475 below the centre and a screen under
// 950 pixels high cuts it off.
constexpr float kButtonY = -420;  // from the canvas centre, pixels
const Host::Vector2 kButtonSize{320, 110};

int gClicks = 0;

// Circles around a centre while spinning about its own axis.
class Orbit : public Host::Behaviour {
public:
    Orbit() = default;
    Orbit(Host::Vector3 centre, float radius, float speed, float phase)
        : centre_(centre), radius_(radius), speed_(speed), phase_(phase) {}

protected:
    void Update() override {
        // The angle comes from the total game time, not from added steps, so the position on the
        // circle gathers no error over the frames.
        const float a = Host::Time::GameTime() * speed_ + phase_;
        GetTransform()->SetPosition(centre_ + Host::Vector3{std::cos(a), std::sin(a), 0} * radius_);
        // The spin does add up, scaled by the frame time: a frame of 1/60 s turns it by 1.5, which
        // keeps the rate at 90 a second at any frame rate.
        GetTransform()->Rotate(0, 0, 90 * Host::Time::DeltaTime());
    }

private:
    Host::Vector3 centre_{};
    float radius_ = 1;
    float speed_ = 1;
    float phase_ = 0;
};

// The last argument is pixels per world unit, so the 16 pixel texture comes out size units wide:
// for 0.8 it is 20, and 16 / 20 = 0.8.
std::shared_ptr<Host::Sprite> SolidSprite(Host::Color color, float size) {
    return Host::Sprite::Create(Host::Texture::Solid(16, 16, color), {0, 0, 16, 16}, {0.5f, 0.5f}, 16.0f / size);
}

std::shared_ptr<Host::AudioClip> Beep() {
    constexpr int kRate = 44100;
    // A fifth of a second: 8820 frames.
    constexpr int kFrames = kRate / 5;
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Falls in a line from 1 to almost 0, being 0.5 at frame 4410, so the tone does not end in
        // an audible click.
        const float fade = 1.0f - static_cast<float>(i) / kFrames;
        samples[static_cast<std::size_t>(i)] = 0.4f * fade * std::sin(2.0f * Host::Mathf::PI * 660.0f * t);
    }
    return Host::AudioClip::Create("beep", kFrames, 1, kRate, std::move(samples));
}

void BuildWorld() {
    auto* cameraObject = Host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Host::Camera>();
    camera->SetBackgroundColor({0.08f, 0.10f, 0.16f, 1});

    const Host::Color colours[] = {{0.95f, 0.3f, 0.25f}, {0.3f, 0.8f, 0.4f}, {0.3f, 0.5f, 0.95f},
                                   {0.95f, 0.8f, 0.2f},  {0.8f, 0.4f, 0.9f}, {0.2f, 0.85f, 0.85f}};
    // The bound must match the number of colours. Size, radius, speed and phase grow with i: mover
    // 0 has 0.6, 1.0, 0.6 and 0, mover 5 has 1.1, 3.0, 1.35 and 5, so the movers keep drifting
    // apart.
    for (int i = 0; i < 6; ++i) {
        auto* go = Host::GameObject::Create("Mover " + std::to_string(i));
        go->AddComponent<Host::SpriteRenderer>()->SetSprite(SolidSprite(colours[i], 0.6f + 0.1f * static_cast<float>(i)));
        go->AddComponent<Orbit>(Host::Vector3{0, 0.5f, 0}, 1.0f + 0.4f * static_cast<float>(i),
                                0.6f + 0.15f * static_cast<float>(i), static_cast<float>(i));
        if (i == 0) {
            auto* trail = go->AddComponent<Host::TrailRenderer>();
            trail->SetTime(1.5f);
            trail->SetStartWidth(0.25f);
            trail->SetEndWidth(0.02f);
            trail->SetStartColor({1, 0.6f, 0.3f, 0.9f});
            trail->SetEndColor({1, 0.6f, 0.3f, 0});
            trail->SetSortingOrder(-1);
        }
    }

    auto* sparks = Host::GameObject::Create("Sparks");
    sparks->GetTransform()->SetPosition({0, -2.2f, 0});
    sparks->AddComponent<Host::ParticleSystem>()
        ->SetStartColor({1, 0.85f, 0.3f, 1})
        .SetCount(24)
        .SetStartSpeed(2.5f)
        .SetStartLifetime(0.8f)
        .SetStartSize(0.12f)
        .SetGravityModifier(0.2f)
        .SetLoop(true);

    auto* line = Host::GameObject::Create("Horizon")->AddComponent<Host::LineRenderer>();
    line->SetPositions({{-2.8f, -3.2f, 0}, {-1, -2.9f, 0}, {1, -3.3f, 0}, {2.8f, -3.0f, 0}});
    line->SetWidth(0.06f, 0.02f);
    line->SetColors({0.5f, 0.8f, 1, 1}, {0.5f, 0.8f, 1, 0.2f});

    auto* title = Host::GameObject::Create("World Title");
    title->GetTransform()->SetPosition({0, 3.6f, 0});
    auto* text = title->AddComponent<Host::TextMesh>();
    text->SetText("Tavrel");
    text->SetFontSize(40);
    text->SetCharacterSize(0.15f);
    text->SetAnchor(Host::TextAnchor::MiddleCenter);
    text->SetColor({1, 0.92f, 0.7f, 1});
}

Host::RectTransform* AddUi(const std::string& name, Host::Transform* parent, Host::Vector2 anchored, Host::Vector2 size) {
    auto* go = Host::GameObject::Create(name);
    auto* rect = go->AddComponent<Host::RectTransform>();
    // The parent comes first, so that the anchored position set below is taken relative to it.
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchored);
    return rect;
}

void BuildUi() {
    auto* canvasObject = Host::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<Host::RectTransform>();
    canvasObject->AddComponent<Host::Canvas>();

    // Read once while building: a height of 1280 gives 560, 80 pixels below the top edge. A later
    // change of the screen size does not move the heading.
    const float top = static_cast<float>(Host::Screen::Height()) * 0.5f - 80;
    auto* heading = AddUi("Heading", canvasRect, {0, top}, {640, 80})->GetGameObject()->AddComponent<Host::Text>();
    heading->SetText("Smoke test: click the button");
    heading->SetFontSize(34);
    heading->SetAlignment(Host::TextAnchor::MiddleCenter);
    heading->SetColor(Host::Color::White());

    auto* buttonRect = AddUi("Button", canvasRect, {0, kButtonY}, kButtonSize);
    auto* image = buttonRect->GetGameObject()->AddComponent<Host::Image>();
    image->SetColor({0.2f, 0.45f, 0.9f, 1});
    auto* button = buttonRect->GetGameObject()->AddComponent<Host::Button>();
    auto* source = buttonRect->GetGameObject()->AddComponent<Host::AudioSource>();
    source->SetPlayOnAwake(false);

    auto* label = AddUi("Label", buttonRect, {0, 0}, kButtonSize)->GetGameObject()->AddComponent<Host::Text>();
    label->SetText("Clicks: 0");
    label->SetFontSize(36);
    label->SetAlignment(Host::TextAnchor::MiddleCenter);
    label->SetColor(Host::Color::White());
    // The label covers the whole button, so as a raycast target it would catch the clicks meant
    // for the button.
    label->SetRaycastTarget(false);

    // A rebuilt scene starts from zero again, in step with the label's first text.
    gClicks = 0;
    // The handler holds references it can test, so a component that is gone by the time of a click
    // is skipped. The beep is made once and kept alive by the handler's shared pointer.
    Host::Ref<Host::Image> imageRef(image);
    Host::Ref<Host::Text> labelRef(label);
    Host::Ref<Host::AudioSource> sourceRef(source);
    auto beep = Beep();
    button->OnClick().Add([imageRef, labelRef, sourceRef, beep] {
        ++gClicks;
        // Odd counts show orange and even ones the starting blue, so each click changes the
        // colour.
        if (auto* i = imageRef.Get())
            i->SetColor(gClicks % 2 == 1 ? Host::Color(0.95f, 0.55f, 0.15f, 1) : Host::Color(0.2f, 0.45f, 0.9f, 1));
        if (auto* l = labelRef.Get()) l->SetText("Clicks: " + std::to_string(gClicks));
        if (auto* s = sourceRef.Get()) s->PlayOneShot(beep);
    });
}

}  // namespace

void SmokeScene::Register() {
    Host::SceneManager::RegisterScene(kName, [] {
        BuildWorld();
        BuildUi();
    });
}

// Screen y is measured upwards from the bottom here: on a 720 by 1280 screen the centre is (360,
// 220), from 640 - 420.
Host::Vector2 SmokeScene::ButtonCentre() {
    return {static_cast<float>(Host::Screen::Width()) * 0.5f, static_cast<float>(Host::Screen::Height()) * 0.5f + kButtonY};
}

int SmokeScene::Clicks() {
    return gClicks;
}

}  // namespace App
