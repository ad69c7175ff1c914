/*
 * Checks how cameras are chosen and ordered, how they map between world, viewport and pixels, and
 * how their post-render steps change an image. The fixture fixes the screen at 720 by 1280, and
 * its cameras stand at z -10 looking along +z unless a test moves them, so a point at world z 0
 * has screen depth 10. The expected pixels follow from those numbers. Mapping tests go forward and
 * then back again, while post-render tests pass one image through ApplyPostRender, which changes
 * it in place.
 */
#include "host/render/camera.h"

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/material.h"
#include "host/render/shader.h"
#include "host/render/texture.h"

using namespace Host;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The screen size is static state shared by all tests, so the destructor puts it back.
    CameraTest() { Screen::SetSize(720, 1280); }
    ~CameraTest() override { Screen::Reset(); }

    // The camera goes when its game object is destroyed, so the returned pointer must not be used
    // after that.
    Camera* Make(const char* tag = "MainCamera", Vector3 position = {0, 0, -10}) {
        auto* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }

    Engine engine;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // This camera stays enabled to the end and is still not chosen, since its tag does not match.
    Camera* other = Make("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = Make();
    Camera* second = Make();
    EXPECT_EQ(Camera::Main(), first);
    // Either a disabled component or an inactive object rules a camera out. Enabling the first
    // again brings it back to the front, so the order does not depend on when a camera was last
    // enabled.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // The second camera's object is still inactive, so no candidate is left.
    Object::DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)other;
}

TEST_F(CameraTest, AllCamerasComeByDepth) {
    Camera* a = Make();
    Camera* b = Make();
    Camera* c = Make();
    a->SetDepth(2);
    b->SetDepth(-1);
    c->SetDepth(2);
    // Lower depth comes first. The two cameras at depth 2 keep the order they were made in.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST_F(CameraTest, DefaultsAreThoseOfAUsualCamera) {
    Camera* camera = Make();
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1000);
    EXPECT_EQ(camera->PixelWidth(), 720);
    EXPECT_EQ(camera->PixelHeight(), 1280);
    EXPECT_FLOAT_EQ(camera->Aspect(), 720.0f / 1280.0f);
}

TEST_F(CameraTest, OrthographicMappingHitsKnownPixels) {
    Camera* camera = Make();
    // Screen y runs upwards from the bottom left, and z is the distance in front of the camera.
    // For {1, -2, 3}: x = 360 + 128 = 488, y = 640 - 256 = 384, z = 3 + 10 = 13. At the left edge,
    // -2.8125 x 128 = -360 gives x = 0.
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Size 5 on 1280 rows: 128 pixels per unit; the camera's centre is the screen's.
    const Case cases[] = {
        {{0, 0, 0}, {360, 640, 10}},
        {{0, 5, 0}, {360, 1280, 10}},
        {{-2.8125f, -5, 0}, {0, 0, 10}},
        {{1, -2, 3}, {488, 384, 13}},
    };
    for (const auto& c : cases) ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 128);
}

TEST_F(CameraTest, ScreenAndWorldMappingsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    const Case cases[] = {
        {"orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"orthographic, moved and rolled", true, {3, -2, -5}, {0, 0, 30}, {0, 0, 1, 1}},
        {"orthographic, half viewport", true, {0, 0, -10}, {0, 0, 0}, {0.5f, 0, 0.5f, 1}},
        {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {"perspective, turned", false, {1, 2, -8}, {10, 20, 5}, {0, 0.25f, 1, 0.5f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2.25f, 0}, {-3, 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* camera = Make();
        camera->SetOrthographic(c.orthographic);
        camera->GetTransform()->SetPosition(c.position);
        camera->GetTransform()->SetEulerAngles(c.euler);
        camera->SetViewportRect(c.viewport);
        for (Vector3 p : points) {
            // The z of this result must go back in unchanged: it is the distance that picks one
            // point out of all those behind the same pixel.
            const Vector3 screen = camera->WorldToScreenPoint(p);
            ExpectNear(camera->ScreenToWorldPoint(screen), p);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p)), p);
        }
        Object::DestroyImmediate(camera->GetGameObject());
    }
}

TEST_F(CameraTest, ScreenPointOfThePointerMapsToTheDistanceGiven) {
    Camera* camera = Make();
    // The play controller's use: the pointer at the screen's centre, z the distance in front.
    ExpectNear(camera->ScreenToWorldPoint({360, 640, 0}), {0, 0, -10});
    // 128 pixels to the right is one world unit, and 10 in front of a camera at z -10 is the plane
    // z = 0. With z 0, as above, the result is the camera's own position.
    ExpectNear(camera->ScreenToWorldPoint({360 + 128, 640, 10}), {1, 0, 0});
}

TEST_F(CameraTest, PerspectiveShrinksWithDistance) {
    Camera* camera = Make();
    camera->SetOrthographic(false);
    // Taking off the centre column leaves the offset from the axis. The points are 10 and 20 in
    // front of the camera, so the farther one has half the offset.
    const float nearX = camera->WorldToScreenPoint({1, 0, 0}).x - 360;
    const float farX = camera->WorldToScreenPoint({1, 0, 10}).x - 360;
    EXPECT_NEAR(nearX, 2 * farX, 1e-2f);
    EXPECT_NEAR(camera->PixelsPerUnit(10), 2 * camera->PixelsPerUnit(20), 1e-3f);
}

TEST_F(CameraTest, BadSettingsAreRefused) {
    Camera* camera = Make();
    LogCapture log;
    // Zero and negative sizes are refused with one error each, and the 5 stays. The field of view
    // below is clamped instead.
    camera->SetOrthographicSize(0);
    camera->SetOrthographicSize(-3);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    camera->SetFieldOfView(500);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 179);
}

TEST_F(CameraTest, ViewportPointsAreFractionsOfThePixelRect) {
    Camera* camera = Make();
    // The rectangle is in fractions of the screen: 0.5 x 720 = 360 and 0.5 x 1280 = 640. Pixel 540
    // is then (540 - 360) / 360 = 0.5 across, and 960 is (960 - 640) / 640 = 0.5 up. The depth
    // passes through unscaled.
    camera->SetViewportRect({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(camera->PixelRect(), Rect(360, 640, 360, 640));
    ExpectNear(camera->ScreenToViewportPoint({540, 960, 2}), {0.5f, 0.5f, 2});
    ExpectNear(camera->ViewportToScreenPoint({1, 1, 0}), {720, 1280, 0});
}

TEST_F(CameraTest, PostRenderStepsRunInOrderAndAnEmptyStepKeepsTheImage) {
    Camera* camera = Make();
    Texture image = *Texture::Solid(2, 2, Color::Red());
    EXPECT_FALSE(camera->HasPostRender());

    // Inverts the colour, so red (1, 0, 0) becomes (0, 1, 1), or 0, 255, 255 in bytes. A wrong or
    // repeated run would give another colour.
    camera->SetPostRender([](const Texture& in, Texture& out) {
        for (int y = 0; y < in.Height(); ++y)
            for (int x = 0; x < in.Width(); ++x) {
                const Color c = in.GetPixel(x, y);
                out.SetPixel(x, y, {1 - c.r, 1 - c.g, 1 - c.b, 1});
            }
    });
    EXPECT_TRUE(camera->HasPostRender());
    camera->ApplyPostRender(image);
    EXPECT_EQ(image.GetPixel32(1, 1), Color32(0, 255, 255, 255));

    // A material whose shader draws nothing (an effect that is missing its textures) leaves the image.
    auto idle = Shader::Create("Test/Idle", {}, [](const Texture&, Texture&, const Material&) {});
    // This replaces the callback rather than adding to it: had the inversion run again, the image
    // would be red.
    camera->SetPostRender(Material::Create(idle));
    camera->ApplyPostRender(image);
    EXPECT_EQ(image.GetPixel32(1, 1), Color32(0, 255, 255, 255));

    camera->ClearPostRender();
    EXPECT_FALSE(camera->HasPostRender());
}

namespace {
// Halves the image and counts its runs, so a test can tell a skipped effect from one that ran.
class HalfBrightness : public ImageEffect {
public:
    int calls = 0;
    void OnRenderImage(const Texture& source, Texture& destination) override {
        ++calls;
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x) destination.SetPixel(x, y, source.GetPixel(x, y) * 0.5f);
    }
};
}  // namespace

TEST_F(CameraTest, ImageEffectsOnTheCameraObjectRunWhileEnabled) {
    Camera* camera = Make();
    // No SetPostRender is needed: an enabled effect on the camera's own object is enough for
    // HasPostRender.
    auto* effect = camera->GetGameObject()->AddComponent<HalfBrightness>();
    EXPECT_TRUE(camera->HasPostRender());
    Texture image = *Texture::Solid(1, 1, Color::White());
    camera->ApplyPostRender(image);
    EXPECT_EQ(effect->calls, 1);
    // 1.0 x 0.5 is 127.5 in byte terms, which rounds up to 128.
    EXPECT_EQ(image.GetPixel32(0, 0).r, 128);
    effect->SetEnabled(false);
    EXPECT_FALSE(camera->HasPostRender());
    camera->ApplyPostRender(image);
    EXPECT_EQ(effect->calls, 1);
}
