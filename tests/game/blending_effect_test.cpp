// BlendingEffect: the clamped amount and the properties sent to the material, the missing-content
// path, the software blend (reveal order, edge width, distortion, see-through) and a screenshot of
// the effect on a rendered scene.

#include "game/blending_effect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/editor_session.h"
#include "host/core/log.h"
#include "host/host.h"
#include "host/input/screen.h"
#include "host/render/render.h"

using OrvaneEngine::BlendingEffect;

namespace {

// Calls f at pixel centres: with w = 64, x = 0 gives u = 0.0078 and x = 63 gives 0.9922, so f
// never sees exactly 0 or 1.
std::shared_ptr<Host::Texture> Paint(int w, int h, const std::function<Host::Color(float u, float v)>& f) {
    auto t = Host::Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, f((x + 0.5f) / static_cast<float>(w), (y + 0.5f) / static_cast<float>(h)));
    return t;
}

// A flat normal map: (0.5, 0.5) bends nothing; r = 1 bends every sample to the right.
std::shared_ptr<Host::Texture> FlatNormals(float r = 0.5f) {
    // A channel c stands for the slope c * 2 - 1: 0.5 gives 0 and 1.0 gives 1. Green stays at 0.5,
    // so there is no vertical bend.
    return Host::Texture::Solid(4, 4, {r, 0.5f, 1.0f, 1.0f});
}

class BlendingEffectTest : public ::testing::Test {
protected:
    // Sets both textures but no shader, so the tests count on the effect coming with one. Uniform
    // textures keep brightness and bending out of tests that do not replace them.
    BlendingEffect* Make() {
        auto* effect = Host::GameObject::Create("camera")->AddComponent<BlendingEffect>();
        effect->SetMainTexture(Host::Texture::Solid(4, 4, Host::Color::White()));
        effect->SetNormalTexture(FlatNormals());
        return effect;
    }
    // The effect over `source`, as the camera runs it (the output starts as a copy of the input).
    static Host::Texture Apply(BlendingEffect& effect, const Host::Texture& source) {
        // Because of this copy, an effect that returns without writing yields the source
        // unchanged, which is what the missing-content test compares.
        Host::Texture out(source);
        effect.OnRenderImage(source, out);
        return out;
    }

    // Declared before the engine, so the mode and private folder are set before the engine is
    // built and are reset only after it is gone.
    TestSupport::EditorSession editor;
    Host::Engine engine;
};

}  // namespace

TEST_F(BlendingEffectTest, AmountIsClampedIntoItsRange) {
    struct Case {
        float amount, min, max, sent;
    };
    // The expected values follow min + (max - min) * amount, with the amount first clamped to
    // 0..1. Row four: 0.8 + 1.2 * 0.5 = 1.4, sent as 1. Row five: 0.6 - 0.4 * 0.25 = 0.5.
    const Case cases[] = {
        {2.0f, 0.2f, 0.6f, 0.6f},  {-1.0f, 0.2f, 0.6f, 0.2f},
        {0.5f, 0.0f, 1.0f, 0.5f},  {0.5f, 0.8f, 2.0f, 1.0f},  // the result is clamped as well
        {0.25f, 0.6f, 0.2f, 0.5f},                            // a reversed range runs downwards
    };
    BlendingEffect* effect = Make();
    const Host::Texture image(8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " in " << c.min << ".." << c.max);
        effect->SetAmount(c.amount);
        effect->SetMinBlendingValue(c.min);
        effect->SetMaxBlendingValue(c.max);
        Apply(*effect, image);
        // Read only after Apply, since it is rendering that sends the values; the assertion guards
        // the dereference below.
        ASSERT_NE(effect->GetMaterial(), nullptr);
        EXPECT_FLOAT_EQ(effect->GetMaterial()->GetFloat(BlendingEffect::kBlendAmount), c.sent);
    }
}

TEST_F(BlendingEffectTest, SendsItsSettingsAndFollowsTextureChanges) {
    BlendingEffect* effect = Make();
    effect->SetEdgeSharpness(3.0f);
    effect->SetSeeThroughness(0.4f);
    effect->SetDistortion(0.05f);
    const Host::Texture image(8, 8);
    Apply(*effect, image);
    // This reference is used again after the second Apply, so the test also relies on the effect
    // updating the same material instead of replacing it.
    const auto& m = *effect->GetMaterial();
    EXPECT_FLOAT_EQ(m.GetFloat(BlendingEffect::kEdgeSharpness), 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat(BlendingEffect::kSeeThroughness), 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat(BlendingEffect::kDistortion), 0.05f);
    EXPECT_EQ(m.GetTexture(BlendingEffect::kBlendTex), effect->MainTexture());

    auto other = Host::Texture::Solid(2, 2, Host::Color::Red());
    auto bumps = FlatNormals(0.7f);
    effect->SetMainTexture(other);
    effect->SetNormalTexture(bumps);
    Apply(*effect, image);
    EXPECT_EQ(m.GetTexture(BlendingEffect::kBlendTex), other);
    EXPECT_EQ(m.GetTexture(BlendingEffect::kBumpMap), bumps);
}

TEST_F(BlendingEffectTest, MissingContentLeavesTheImageAndSaysSoOnce) {
    Host::LogCapture log;
    BlendingEffect* effect = Make();
    const Host::Texture image = *Paint(6, 6, [](float u, float) { return Host::Color(u, 0, 0, 1); });
    // The removals add up: nothing is put back between rounds, so the last one runs with both
    // textures and the shader gone. Three failed renders must still leave a single log entry.
    for (auto clear : std::vector<std::function<void()>>{[&] { effect->SetNormalTexture(nullptr); },
                                                         [&] { effect->SetMainTexture(nullptr); },
                                                         [&] { effect->shader = nullptr; }}) {
        clear();
        EXPECT_EQ(Apply(*effect, image).Pixels(), image.Pixels());
    }
    EXPECT_EQ(effect->GetMaterial(), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("a main texture, a normal texture and a shader are needed"));
}

TEST_F(BlendingEffectTest, EditingRaisesEdgeSharpnessToOne) {
    BlendingEffect* effect = Make();
    // Writes the field directly, as an edit in the inspector would, so that the correction has to
    // come from the validate call. Only low values change: 0.25 becomes 1 while 4 stays.
    effect->edgeSharpness = 0.25f;
    Host::Engine::NotifyValidate(effect);
    EXPECT_EQ(effect->EdgeSharpness(), 1.0f);
    effect->edgeSharpness = 4.0f;
    Host::Engine::NotifyValidate(effect);
    EXPECT_EQ(effect->EdgeSharpness(), 4.0f);
}

TEST_F(BlendingEffectTest, AmountZeroKeepsTheImageAndOneCoversIt) {
    BlendingEffect* effect = Make();
    effect->SetMainTexture(Host::Texture::Solid(4, 4, {0.2f, 0.4f, 1.0f, 1.0f}));
    effect->SetSeeThroughness(0.0f);
    const Host::Texture image = *Host::Texture::Solid(8, 8, Host::Color::Red());
    effect->SetAmount(0.0f);
    // Compared exactly, without a tolerance: at amount zero no pixel may change at all.
    EXPECT_EQ(Apply(*effect, image).Pixels(), image.Pixels());
    effect->SetAmount(1.0f);
    const Host::Color covered = Apply(*effect, image).GetPixel(3, 3);
    EXPECT_NEAR(covered.r, 0.2f, 0.01f);
    EXPECT_NEAR(covered.b, 1.0f, 0.01f);
    effect->SetSeeThroughness(0.5f);
    // Red is 1.0 in the image and 0.2 in the texture, so an even mix gives 0.5 * 1.0 + 0.5 * 0.2 =
    // 0.6.
    EXPECT_NEAR(Apply(*effect, image).GetPixel(3, 3).r, 0.6f, 0.01f) << "half the image shows through";
}

TEST_F(BlendingEffectTest, BrighterTexelsBlendFirstAndSharpnessNarrowsTheEdge) {
    BlendingEffect* effect = Make();
    // Brightness grows from left to right.
    effect->SetMainTexture(Paint(64, 1, [](float u, float) { return Host::Color(u, u, u, 1); }));
    effect->SetSeeThroughness(0.0f);
    effect->SetAmount(0.5f);
    // As wide as the texture, so each column lines up with one texel and can be checked against
    // that texel's own grey.
    const Host::Texture image = *Host::Texture::Solid(64, 4, Host::Color::Black());
    auto partly = [&](float sharpness) {
        effect->SetEdgeSharpness(sharpness);
        const Host::Texture out = Apply(*effect, image);
        // Covered pixels show the texture's grey, clear ones the black image.
        auto grey = [](int x) { return (x + 0.5f) / 64.0f; };
        EXPECT_NEAR(out.GetPixel(63, 1).r, grey(63), 0.01f) << "the brightest texels are covered";
        EXPECT_LT(out.GetPixel(0, 1).r, 0.01f) << "the darkest are still clear";
        int count = 0;
        for (int x = 0; x < 64; ++x) {
            const float r = out.GetPixel(x, 1).r;
            // Counts the columns inside the edge: neither black (still clear) nor equal to the
            // texture's grey (fully covered), with 0.02 of slack on both sides.
            if (r > 0.02f && std::fabs(r - grey(x)) > 0.02f) ++count;
        }
        return count;
    };
    const int soft = partly(1.0f);
    const int sharp = partly(10.0f);
    EXPECT_GT(soft, 40);
    EXPECT_LT(sharp, 10);
    // Even a sharp edge must keep at least one mixed column; zero would mean a hard cut.
    EXPECT_GT(sharp, 0);
}

TEST_F(BlendingEffectTest, NormalMapBendsTheImageWhereItIsBlended) {
    BlendingEffect* effect = Make();
    effect->SetSeeThroughness(1.0f);  // show only the (bent) image
    effect->SetAmount(1.0f);
    effect->SetNormalTexture(FlatNormals(1.0f));  // n = (1, 0)
    effect->SetDistortion(0.25f);
    // Left half black, right half white.
    const Host::Texture image =
        *Paint(40, 4, [](float u, float) { return u < 0.5f ? Host::Color::Black() : Host::Color::White(); });
    const Host::Texture bent = Apply(*effect, image);
    // Pixel 12 has its centre at 12.5 / 40 = 0.3125; a slope of 1 times the distortion 0.25 moves
    // the read to 0.5625, in the white half. Pixel 8 goes from 0.2125 to 0.4625 and stays in the
    // black half.
    EXPECT_GT(bent.GetPixel(12, 1).r, 0.99f) << "u 0.31 reads u 0.56";
    EXPECT_LT(bent.GetPixel(8, 1).r, 0.01f) << "u 0.21 reads u 0.46";
    effect->SetDistortion(0.0f);
    EXPECT_EQ(Apply(*effect, image).Pixels(), image.Pixels());
}

// The effect on a camera: a rendered scene goes through it before it reaches the frame. The picture is
// written beside the test's files (and into $ORVANE_SCREENSHOT_DIR when that is set, to look at it).
TEST_F(BlendingEffectTest, ScreenshotOfTheBlendOverARenderedScene) {
    Host::Screen::SetSize(320, 240);
    Host::RenderSettings::Reset();
    auto& render = engine.AddSystem<Host::RenderSystem>();
    auto* cameraObject = Host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Host::Camera>();
    camera->SetBackgroundColor({0.95f, 0.6f, 0.2f, 1.0f});
    // Stripes of wood-brown sprites, so the bending shows.
    for (int i = -4; i <= 4; ++i) {
        // Each stripe is 8 / (8 / 0.7) = 0.7 units wide and they stand 1.6 apart, leaving gaps of
        // 0.9 where the orange background shows. The one at i = 0 covers the middle of the
        // picture.
        auto* go = Host::GameObject::Create("stripe");
        go->GetTransform()->SetPosition({i * 1.6f, 0, 0});
        auto* r = go->AddComponent<Host::SpriteRenderer>();
        const auto tex = Host::Texture::Solid(8, 8, {0.35f, 0.2f, 0.1f, 1.0f});
        r->SetSprite(Host::Sprite::Create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 8.0f / 0.7f));
        go->GetTransform()->SetLocalScale({1, 20, 1});
    }
    // Rendered before the effect is added, to give the reference that the later frame is compared
    // with.
    engine.Step(1.0f / 60.0f);
    const auto plain = render.CaptureFrame();
    ASSERT_NE(plain, nullptr);

    auto* effect = cameraObject->AddComponent<BlendingEffect>();
    // A frost: bright in the corners, dark in the middle, so it creeps in from the edges.
    effect->SetMainTexture(Paint(128, 96, [](float u, float v) {
        // The centre is 0.7071 from a corner, so d runs from 0 in the middle to 1 in the corners.
        const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) / 0.7071f;
        const float grain = 0.08f * std::sin(u * 90.0f) * std::sin(v * 70.0f);
        // The grain adds up to 0.08 either way, which could push the sum past 0 or 1.
        const float b = std::clamp(d + grain, 0.0f, 1.0f);
        return Host::Color(0.75f * b + 0.2f, 0.85f * b + 0.15f, 1.0f, 1.0f);
    }));
    // Ripples: the slope of sin(r) around the centre as a tangent-space normal map.
    effect->SetNormalTexture(Paint(128, 96, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        // The small term keeps dx / r and dy / r finite for a point right on the centre.
        const float r = std::sqrt(dx * dx + dy * dy) + 1e-4f;
        const float slope = std::cos(r * 60.0f);
        // Packs a slope from -1..1 into a colour channel from 0..1, the reverse of how a normal
        // map is read.
        return Host::Color(0.5f + 0.5f * slope * dx / r, 0.5f + 0.5f * slope * dy / r, 1.0f, 1.0f);
    }));
    effect->SetAmount(0.55f);
    effect->SetEdgeSharpness(4.0f);
    effect->SetDistortion(0.03f);
    engine.Step(1.0f / 60.0f);
    const auto frame = render.CaptureFrame();
    ASSERT_NE(frame, nullptr);

    // An exact match also shows that the ripples do not bend the image where nothing is blended.
    EXPECT_EQ(frame->GetPixel32(160, 120), plain->GetPixel32(160, 120)) << "the dark middle is not reached";
    const Host::Color corner = frame->GetPixel(2, 2);
    // Over the background, four fifths frost gives a blue of about 0.8 * 1.0 + 0.2 * 0.2 = 0.84,
    // against 0.2 without the effect.
    EXPECT_GT(corner.b, 0.8f) << "the corners are frosted (a fifth of the image shows through)";
    EXPECT_GT(corner.g, plain->GetPixel(2, 2).g + 0.1f);

    // This folder is deleted with the fixture, so the copies made below are the ones that remain
    // to look at.
    EXPECT_TRUE(frame->SavePng(editor.Folder().Path() + "/blending_effect.png"));
    EXPECT_NE(Host::Texture::Load(editor.Folder().Path() + "/blending_effect.png"), nullptr);
    if (const char* dir = std::getenv("ORVANE_SCREENSHOT_DIR")) {
        plain->SavePng(std::string(dir) + "/blending_effect_before.png");
        frame->SavePng(std::string(dir) + "/blending_effect.png");
    }
    // Screen size and render settings are global and the fixture does not restore them, so they
    // are reset here for the tests that follow.
    Host::Screen::Reset();
    Host::RenderSettings::Reset();
}
