// Material shortcuts: property, start value; missing properties; colour cycles; a material let go.

#include <gtest/gtest.h>

#include <vector>

#include "host/core/log.h"
#include "tween/shortcut_test_scene.h"
#include "tween/shortcuts/material_extensions.h"

using namespace OrvaneEngine::Extensions;
using namespace ShortcutTest;
using Host::Color;

namespace {

// Makes material tweens through the shortcuts and checks colours and texture offsets, both on the
// default property and on one given by name. A colour shortcut without a name works on _Color, and
// an offset shortcut without one on the main texture. The other tests cover what happens when the
// property or the material is absent, how colour cycles run on a named property, and how a tween
// ends when its material goes away. None of the tweens in the table is bound.
TEST(MaterialExtensions, EachShortcutWritesItsPropertyFromItsStart) {
    const Color red{1, 0, 0, 1};
    const ShortcutRow rows[] = {
        {"Material DOFade",
         [](ShortcutScene& s) { return DOFade(s.material, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 1},
         {0.1f, 0.2f, 0.3f, 0},
         Bound::No},
        {"Material DOFade from",
         [](ShortcutScene& s) { return DOFade(s.material, 0.5f, 0.0f, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 0.5f},
         {0.1f, 0.2f, 0.3f, 0},
         Bound::No},
        {"Material DOColor named",
         [](ShortcutScene& s) { return DOColor(s.material, "_Tint", Color(0, 0, 1, 1), 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->GetColor("_Tint")); },
         {1, 0, 0, 1},
         {0, 0, 1, 1},
         Bound::No},
        {"Material DOColor named from",
         [red](ShortcutScene& s) { return DOColor(s.material, "_Tint", Color(0, 1, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->GetColor("_Tint")); },
         {0, 1, 0, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOColor",
         [red](ShortcutScene& s) { return DOColor(s.material, red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0.1f, 0.2f, 0.3f, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOColor from",
         [red](ShortcutScene& s) { return DOColor(s.material, Color(0, 0, 0, 1), red, 1.0f); },
         [](ShortcutScene& s) { return Of(s.material->Color()); },
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         Bound::No},
        {"Material DOOffset",
         [](ShortcutScene& s) {
             // No name is given, so the main texture's offset is the one that must move.
             return DOOffset(s.material, {1, 0}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.material->MainTextureOffset()); },
         {0, 0},
         {1, 0},
         Bound::No},
        {"Material DOOffset named",
         [](ShortcutScene& s) {
             // The offset moves along y here and along x in the row above, so the two rows
             // together cover both components.
             return DOOffset(s.material, "_Detail", {0, 2}, 1.0f);
         },
         [](ShortcutScene& s) { return Of(s.material->GetTextureOffset("_Detail")); },
         {0, 0},
         {0, 2},
         Bound::No},
    };
    for (const ShortcutRow& row : rows) RunShortcutRow(row);
}

// Colour shortcuts check the material first: each refused call returns null and logs one error,
// naming the property or the null argument.
TEST(MaterialExtensions, AMissingMaterialPropertyIsNamedAndMakesNothing) {
    ShortcutScene scene;
    EditorLogging editor;
    Host::LogCapture capture;
    auto bare = Host::Material::Create();
    // The fade takes no property name, so the one reported as absent is _Color.
    EXPECT_EQ(DOFade(bare, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(DOColor(scene.material, "_Glow", Color(1, 1, 1, 1), 1.0f), nullptr);
    // The list holds a colour, so the absent property is the only ground for refusing this call.
    EXPECT_EQ(DOPickColor(scene.material, "_Glow", std::vector<Color>{{1, 1, 1, 1}}, 0.1f, 1.0f), nullptr);
    EXPECT_EQ(DORandomColor(scene.material, "_Glow", 0.1f, 1.0f), nullptr);
    EXPECT_EQ(DOColor(MaterialPtr{}, Color(1, 1, 1, 1), 1.0f), nullptr);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "This material has no _Color property"));
    // One error for _Color, three for _Glow and one for the null material make five, so no call
    // logs twice or stays silent.
    EXPECT_EQ(capture.Messages(Host::LogLevel::Error).size(), 5u);
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "This material has no _Glow property"));
    EXPECT_TRUE(capture.Contains(Host::LogLevel::Error, "DOColor: the Material is null"));
    // Offsets skip the property check, so the same bare material still gives a tween.
    EXPECT_NE(DOOffset(bare, {1, 0}, 1.0f), nullptr);  // no check
}

TEST(MaterialExtensions, MaterialColourCyclesRunOnTheNamedProperty) {
    ShortcutScene scene;
    // With green as the only colour in the list, the target is known whatever order the cycle
    // picks.
    auto tween = DOPickColor(scene.material, "_Tint", std::vector<Color>{{0, 1, 0, 1}}, 0.0f, 0.2f);
    ASSERT_TRUE(tween);
    // The cycle on _Tint starts from that property's own red, not from _Color.
    EXPECT_EQ(tween->StartValue(), Color(1, 0, 0, 1));
    tween->Start();
    // With no interval and legs of 0.2 s, forty frames run through several legs; after the first
    // they go from green to green.
    scene.Frames(40);
    EXPECT_EQ(scene.material->GetColor("_Tint"), Color(0, 1, 0, 1));
    EXPECT_EQ(tween->RepeatCount(), -1);
    // Without a name the cycle starts from _Color. This tween is never started, so only its start
    // value is checked.
    auto random = DORandomColor(scene.material, 0.1f, 0.2f);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->StartValue(), Color(0.1f, 0.2f, 0.3f, 1));
}

// The tween must not keep the material alive by itself, or dropping the scene's pointer would
// change nothing and the tween would go on.
TEST(MaterialExtensions, AMaterialTweenEndsOnceTheMaterialIsGone) {
    ShortcutScene scene;
    auto tween = DOOffset(scene.material, {1, 1}, 1.0f);
    tween->Start();
    scene.Frames(2);
    scene.material.reset();
    scene.Frames(2);
    // Four frames are far less than the tween's one second, so it cannot have ended by running
    // out.
    EXPECT_TRUE(tween->IsTerminated());
}

}  // namespace
