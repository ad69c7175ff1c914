/*
 * Pins the numbers and the names of the easing and rotation enums and checks that names convert
 * both ways. Values without a name give an empty string, and unknown names give no value.
 */
#include "tween/ease_types.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine::Interpolations;

TEST(EaseTypes, StoredValuesAndNamesAreFixed) {
    const struct {
        EaseTypes type;
        int value;
        const char* name;
    } cases[] = {
        {EaseTypes::Linear, 0, "Linear"},          {EaseTypes::Custom, 1, "Custom"},
        {EaseTypes::QuadIn, 2, "QuadIn"},          {EaseTypes::CubicOut, 7, "CubicOut"},
        {EaseTypes::QuartInOut, 12, "QuartInOut"}, {EaseTypes::QuintOutIn, 17, "QuintOutIn"},
        {EaseTypes::SineIn, 18, "SineIn"},         {EaseTypes::ExpoOut, 23, "ExpoOut"},
        {EaseTypes::CircInOut, 28, "CircInOut"},   {EaseTypes::ElasticOutIn, 33, "ElasticOutIn"},
        {EaseTypes::BackIn, 34, "BackIn"},         {EaseTypes::BounceOutIn, 41, "BounceOutIn"},
    };
    // From QuadIn at 2 the families follow in fours, as In, Out, InOut and OutIn: CubicOut is 2 +
    // 4 + 1 = 7 and BounceOutIn is 2 + 36 + 3 = 41.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.type), c.value);
        EXPECT_EQ(ToString(c.type), c.name);
        EXPECT_EQ(ParseEaseType(c.name), c.type);
    }
    EXPECT_EQ(static_cast<int>(RotationModes::Fast), 0);
    EXPECT_EQ(static_cast<int>(RotationModes::Around360), 1);
}

TEST(EaseTypes, EveryNameReadsBackAndStraysHaveNone) {
    for (int i = 0; i < kEaseTypeCount; ++i) {
        const auto type = static_cast<EaseTypes>(i);
        ASSERT_FALSE(ToString(type).empty()) << i;
        EXPECT_EQ(ParseEaseType(ToString(type)), type);
    }
    // These lie just outside the range: one below Linear and one past BounceOutIn.
    for (int stray : {-1, 42}) EXPECT_EQ(ToString(static_cast<EaseTypes>(stray)), "");
    // Parsing needs the exact name: other case, a trailing space, a bare family name or a rotation
    // mode's name all fail.
    for (const char* bad : {"", "quadin", "QuadIn ", "Quad", "Around360"})
        EXPECT_EQ(ParseEaseType(bad), std::nullopt);

    EXPECT_EQ(ParseRotationMode("Around360"), RotationModes::Around360);
    EXPECT_EQ(ToString(RotationModes::Fast), "Fast");
    EXPECT_EQ(ToString(static_cast<RotationModes>(2)), "");
    EXPECT_EQ(ParseRotationMode("fast"), std::nullopt);
}
