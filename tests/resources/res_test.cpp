/*
 * Fixes the numbers, names and listing order of the resource kinds. Asset kinds have positive
 * values and value kinds negative ones, and both the order of AllRes and the split into the two
 * groups follow from that.
 */
#include "resources/res.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace OrvaneEngine::ResourceManagement;

// The values are stored with catalogues, so they are part of the file format.
TEST(Res, ValuesAndNamesAreFixed) {
    struct Case {
        Res res;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {Res::None, 0, "None"},
        {Res::String, -5, "String"},
        {Res::Boolean, -4, "Boolean"},
        {Res::Color, -3, "Color"},
        {Res::Int32, -2, "Int32"},
        {Res::XmlDocument, -1, "XmlDocument"},
        {Res::AnimationClip, 1, "AnimationClip"},
        {Res::AudioClip, 2, "AudioClip"},
        {Res::Font, 3, "Font"},
        {Res::GameObject, 4, "GameObject"},
        {Res::GUISkin, 5, "GUISkin"},
        {Res::Material, 6, "Material"},
        {Res::Mesh, 7, "Mesh"},
        {Res::PhysicMaterial, 8, "PhysicMaterial"},
        {Res::PhysicsMaterial2D, 9, "PhysicsMaterial2D"},
        {Res::Shader, 10, "Shader"},
        {Res::Sprite, 11, "Sprite"},
        {Res::TextAsset, 12, "TextAsset"},
        {Res::Texture2D, 13, "Texture2D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.res), c.value) << c.name;
        EXPECT_EQ(ResName(c.res), c.name);
    }
    // A number that belongs to no kind gives an empty name instead of failing.
    EXPECT_EQ(ResName(static_cast<Res>(99)), "");
}

TEST(Res, KindsAreListedByTheirUnsignedValue) {
    const std::span<const Res> all = AllRes();
    // None is left out of the list, so it has 18 entries for the 19 kinds in the table above.
    ASSERT_EQ(all.size(), 18u);
    EXPECT_TRUE(std::ranges::is_sorted(all, ResOrder{}));
    EXPECT_EQ(all.front(), Res::AnimationClip);
    EXPECT_EQ(all[12], Res::Texture2D);
    // Read as unsigned, a negative value is larger than any positive one: in 32 bits -5 becomes
    // 4294967291. String therefore follows Texture2D (13), and XmlDocument (-1) comes last.
    EXPECT_EQ(all[13], Res::String);
    EXPECT_EQ(all.back(), Res::XmlDocument);
    EXPECT_EQ(std::ranges::count_if(all, IsAssetRes), 13);
    EXPECT_EQ(std::ranges::count_if(all, IsValueRes), 5);
}

}  // namespace
