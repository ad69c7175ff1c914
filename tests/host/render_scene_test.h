#pragma once
// A headless scene for render tests: an engine with a render system, a frame of a chosen size and a
// main camera, plus helpers that make solid sprites and read pixels of the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/render.h"

namespace RenderTest {

inline Host::Color Blue() {
    return {0, 0, 1, 1};
}

// The colour of the pixel whose square holds the screen point.
inline Host::Color PixelAt(const Host::Texture& frame, Host::Vector3 screen) {
    return frame.GetPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

class RenderScene : public ::testing::Test {
protected:
    explicit RenderScene(int width = 1280, int height = 720) {
        Host::Screen::SetSize(width, height);
        Host::RenderSettings::Reset();
        render = &engine.AddSystem<Host::RenderSystem>();
    }
    ~RenderScene() override {
        Host::Screen::Reset();
        Host::RenderSettings::Reset();
    }

    // An orthographic main camera at (0, 0, -10), size 5, clearing to `background`.
    Host::Camera* MakeCamera(Host::Color background = Blue()) {
        auto* go = Host::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Host::Camera>();
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A sprite of one colour, `size` world units square, centred on `position`.
    static std::shared_ptr<Host::Sprite> SolidSprite(Host::Color color, float size = 1.0f) {
        auto texture = Host::Texture::Solid(8, 8, color);
        return Host::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f / size);
    }
    Host::SpriteRenderer* MakeSprite(Host::Vector3 position, Host::Color color, float size = 1.0f) {
        auto* go = Host::GameObject::Create("Sprite");
        go->GetTransform()->SetPosition(position);
        auto* renderer = go->AddComponent<Host::SpriteRenderer>();
        renderer->SetSprite(SolidSprite(color, size));
        return renderer;
    }

    std::shared_ptr<Host::Texture> Frame() {
        engine.Step(1.0f / 60.0f);
        auto frame = render->CaptureFrame();
        EXPECT_NE(frame, nullptr);
        return frame ? frame : Host::Texture::Create(1, 1);
    }

    static Host::Color At(const Host::Texture& frame, Host::Vector3 screen) { return PixelAt(frame, screen); }

    Host::Engine engine;
    Host::RenderSystem* render = nullptr;
};

// Colours match when every channel is within two steps of 255.
inline ::testing::AssertionResult SameColor(Host::Color actual, Host::Color expected) {
    const float tolerance = 2.0f / 255.0f;
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") instead of (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

}  // namespace RenderTest
