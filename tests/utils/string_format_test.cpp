/*
 * Fixes the text produced by Format and FormatFloat: placeholder replacement, brace escaping, the
 * short float notation, and independence from the process locale. Malformed or unmatched
 * placeholders are expected to come back unchanged rather than to fail.
 */
#include "utils/string_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/comma_locale.h"

using OrvaneEngine::Utils::Format;
using OrvaneEngine::Utils::FormatFloat;

// Doubled braces are resolved before placeholders: "{{0}} is {0}" with 7 gives "{0} is 7". The
// very long index checks that a number too large for an integer is treated like any other missing
// argument.
TEST(StringFormat, ReplacesNumberedPlaceholders) {
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {Format("{0} of {1}", 3, 10), "3 of 10"},
        {Format("{1}{0}{1}", "a", "b"), "bab"},
        {Format("no placeholders", 1), "no placeholders"},
        {Format("{{0}} is {0}", 7), "{0} is 7"},
        {Format("}} and {{", 7), "} and {"},
        // Not a placeholder for an argument that exists: copied as it stands.
        {Format("{2}", 1, 2), "{2}"},
        {Format("{x} {} { 0}", 1), "{x} {} { 0}"},
        {Format("open {0", 1), "open {0"},
        {Format("lone } and {", 1), "lone } and {"},
        {Format("{99999999999999999999999}", 1), "{99999999999999999999999}"},
        {Format("{0}"), "{0}"},
        {Format("{0}/{1}", true, false), "True/False"},
        {Format("{0}{1}", 'x', std::string("yz")), "xyz"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Floats keep at most seven significant digits: 1.2345678 rounds to 1.234568, and 1234567 still
// fits, while 1e7 switches to an exponent of at least two digits. On the small side 0.0001 stays
// plain and 1e-5 does not. Negative zero loses its sign.
TEST(StringFormat, FloatsInTheGeneralShortForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5f, "0.5"},
        {1.0f, "1"},
        {-2.25f, "-2.25"},
        {1.2345678f, "1.234568"},
        {0.1f, "0.1"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {-0.0f, "0"},
        {3e38f, "3E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text);
        // Format must give the same text as the direct call.
        EXPECT_EQ(Format("{0}", c.value), c.text);
    }
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
}

TEST(StringFormat, NumbersKeepTheClassicNotationUnderACommaLocale) {
    TestSupport::CommaLocale comma;
    // Skips with the reason when the comma locale could not be activated, as the checks would then
    // prove nothing.
    if (!comma.Active()) GTEST_SKIP() << comma.Why();
    EXPECT_EQ(FormatFloat(0.25f), "0.25");
    EXPECT_EQ(FormatFloat(1.5e-7f), "1.5E-07");
    EXPECT_EQ(Format("{0} {1} {2}", 1234567, 2.5, -0.5f), "1234567 2.5 -0.5");
}
