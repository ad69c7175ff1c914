/*
 * Pins down how materials answer for their properties and how renderers share them. A property
 * exists once the shader declares it or a value is set; reading one that does not exist logs an
 * error and gives a neutral value. Renderers start on a shared material and switch to a copy of
 * their own the first time Material() is called. The renderer tests start an Engine before they
 * create objects.
 */
#include "host/render/material.h"

#include <gtest/gtest.h>

#include "host/host.h"
#include "host/render/render_settings.h"
#include "host/render/shader.h"
#include "host/render/sprite_renderer.h"
#include "host/render/texture.h"

using namespace Host;

TEST(Material, HasWhatItsShaderDeclaresOrWhatWasSet) {
    auto plain = Material::Create();
    auto standard = Material::Create(Shader::Find("Standard"));
    struct Case {
        std::shared_ptr<Material> material;
        const char* property;
        bool has;
    };
    const Case cases[] = {
        {plain, "_Color", false},   {standard, "_Color", true}, {standard, "_MainTex", true},
        {standard, "_Tint", false}, {plain, "_Tint", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.material->HasProperty(c.property), c.has) << c.property;
    // Setting a value is enough to create the property, even on a material made without a shader.
    plain->SetColor("_Tint", Color::Red());
    EXPECT_TRUE(plain->HasProperty("_Tint"));
    EXPECT_EQ(plain->GetColor("_Tint"), Color::Red());
}

TEST(Material, ValuesStartFromTheShaderDefaults) {
    auto sky = RenderSettings::CreateSkyboxMaterial();
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1);
    sky->SetFloat("_Rotation", 42);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 42);
    auto standard = Material::Create(Shader::Find("Standard"));
    EXPECT_EQ(standard->Color(), Color::White());
}

TEST(Material, MissingPropertiesAreReportedAndReadNeutral) {
    auto m = Material::Create();
    m->SetName("Plain");
    LogCapture log;
    // Each of these three reads logs one error, which the count below relies on.
    EXPECT_EQ(m->Color(), Color::Clear());
    EXPECT_EQ(m->GetFloat("_Amount"), 0);
    EXPECT_EQ(m->GetTexture("_BlendTex"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Material 'Plain' has no colour property '_Color'"));
    // A different fallback from Color(): white leaves whatever it multiplies unchanged, where
    // clear would blank it.
    EXPECT_EQ(m->TintOrWhite(), Color::White());
}

TEST(Material, TextureOffsetsBelongToTheirSlot) {
    auto m = Material::Create(Shader::Find("Unlit/Texture"));
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0, 0));
    m->SetMainTextureOffset({0.5f, 0});
    m->SetTextureOffset("_BumpMap", {0, 0.25f});
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, 0));
    EXPECT_EQ(m->GetTextureOffset("_BumpMap"), Vector2(0, 0.25f));
    auto texture = Texture::Create(1, 1);
    // Replacing the texture must leave the offset alone, because the offset is stored with the
    // slot and not with the texture.
    m->SetMainTexture(texture);
    EXPECT_EQ(m->MainTexture(), texture);
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, 0));
}

TEST(Renderer, MaterialGivesTheRendererACopyOfItsOwn) {
    Engine engine;
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    // This call changes the renderer: the copy takes the place of the shared material, so
    // SharedMaterial() returns the copy afterwards. The comparison of `a` and `b` above therefore
    // has to come first.
    auto own = a->Material();
    EXPECT_NE(own, b->SharedMaterial());
    EXPECT_EQ(a->Material(), own);  // the same copy from then on
    EXPECT_EQ(a->SharedMaterial(), own);
    own->SetColor(Color::Red());
    EXPECT_EQ(b->SharedMaterial()->Color(), Color::White());
}

TEST(Renderer, CopiesOfAnObjectDoNotShareAnOwnMaterial) {
    Engine engine;
    auto* source = GameObject::CreateTemplate("item");
    auto* renderer = source->AddComponent<SpriteRenderer>();
    auto shared = Material::Create(Shader::Find("Sprites/Default"));
    renderer->SetSharedMaterial(shared);
    // Instantiated before the source has a material of its own, so both still point to the same
    // one.
    auto* copy = GameObject::Instantiate(source)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy->SharedMaterial(), shared);

    // Now the source owns a copy, and a later instance must get a separate one. It starts out
    // green like the source, and turning it blue leaves the source green.
    renderer->Material()->SetColor(Color::Green());
    auto* second = GameObject::Instantiate(source)->GetComponent<SpriteRenderer>();
    EXPECT_NE(second->SharedMaterial(), renderer->SharedMaterial());
    EXPECT_EQ(second->SharedMaterial()->Color(), Color::Green());
    second->Material()->SetColor(Color::Blue());
    EXPECT_EQ(renderer->SharedMaterial()->Color(), Color::Green());
}
