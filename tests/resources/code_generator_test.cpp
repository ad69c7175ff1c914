/*
 * Pins how CodeGenerator assembles the source of a C# member and how it judges, repairs and
 * derives names for it. The layout test chains New, Summary, Attributes and Body and compares the
 * text from Build character by character. The other tests call static functions over tables of
 * inputs and expected results, so a new rule is usually covered by one more row. The same name can
 * get different answers: CheckFieldName reports an error text, FixFieldName replaces characters,
 * and ToValidFieldName joins words or throws.
 */
#include "resources/code_generator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using OrvaneEngine::Utils::CodeGenerator;

TEST(CodeGenerator, BuildLaysOutCommentAttributesAndBody) {
    const CodeGenerator field = CodeGenerator::New("Combo")
                                    .Summary("The {0} clip", "combo")
                                    .Attributes({"A", "B"})
                                    .Body("int {0};", "Combo");
    // The indent passed to Build goes before each written line but not before the blank line
    // between summary and attributes, and {0} is filled from the argument after the format text.
    const std::string expected =
        "\t///<summary>\n"
        "\t///The combo clip\n"
        "\t///</summary>\n"
        "\n"
        "\t[A]\n"
        "\t[B]\n"
        "\tint Combo;";
    EXPECT_EQ(field.Build("\t"), expected);
    EXPECT_EQ(field.Build("\t"), expected);  // building again does not repeat the member
    EXPECT_EQ(field.Name(), "Combo");
    EXPECT_EQ(CodeGenerator::New("x").Body("int x;").Build(), "int x;");
    EXPECT_EQ(CodeGenerator::New().Build("\t"), "");
}

TEST(CodeGenerator, CheckFieldNameReportsTheFirstBrokenRule) {
    struct Case {
        const char* name;
        std::string_view error;
    };
    // Some rows break two rules and so fix the order of the checks: " 1up" reports the space
    // before the bad start, and "get;" reports its character although it is also a built-in word.
    // An '@' passes only at the start.
    const Case cases[] = {
        {"", CodeGenerator::EMPTY_FIELD_NAME_ERROR},
        {"launch wood", CodeGenerator::SPACE_ERROR},
        {"1up", CodeGenerator::UNAUTHORIZED__START_CHAR_ERROR},
        {" 1up", CodeGenerator::SPACE_ERROR},
        {"-wood", CodeGenerator::UNAUTHORIZED__START_CHAR_ERROR},
        {"launch-wood", CodeGenerator::UNAUTHORIZED_CHAR_ERROR},
        {"caf\xC3\xA9", CodeGenerator::UNAUTHORIZED_CHAR_ERROR},
        {"a@b", CodeGenerator::UNAUTHORIZED_CHAR_ERROR},
        {"class", CodeGenerator::CSHARP_RESERVED_WORD_ERROR},
        {"get;", CodeGenerator::UNAUTHORIZED_CHAR_ERROR},
        {"@class", ""},
        {"Class", ""},
        {"_Leaves0", ""},
        {"ENABLE_LOG", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeGenerator::CheckFieldName(c.name), c.error) << c.name;
        // An empty error text means that the name is accepted, so both functions must agree on
        // each row.
        EXPECT_EQ(CodeGenerator::CanBeUsedAsFieldName(c.name), c.error.empty()) << c.name;
    }
    EXPECT_EQ(CodeGenerator::UNAUTHORIZED__START_CHAR_ERROR, "UNAUTHORIZED__START_CHAR_ERROR");
}

TEST(CodeGenerator, BuiltInWordsAreTheNinetyCaseSensitiveWords) {
    const auto& words = CodeGenerator::BuiltInWords();
    EXPECT_EQ(words.size(), 90u);
    for (const char* word :
         {"public", "Single64", "IntPtr", "get;", "set;", "nameof", "global", "Dictionary"})
        EXPECT_TRUE(words.contains(word)) << word;
    for (const char* word : {"Public", "auto", "template", "Names"})
        EXPECT_FALSE(words.contains(word)) << word;
    EXPECT_TRUE(CodeGenerator::IsValidIdentifier("launch-wood"));  // characters are not checked
    EXPECT_FALSE(CodeGenerator::IsValidIdentifier("int"));
    EXPECT_FALSE(CodeGenerator::IsValidIdentifier(""));
}

TEST(CodeGenerator, FixFieldNameReplacesForbiddenCharacters) {
    struct Case {
        const char* name;
        const char* fixed;
    };
    // A reserved word or an empty name gains a leading underscore, while a leading digit stays, so
    // CheckFieldName can still refuse the result.
    const Case cases[] = {
        {"launch-wood", "launch_wood"},
        {"blade swipe-1", "blade_swipe_1"},
        {"int", "_int"},
        {"", "_"},
        {"Leaves_0", "Leaves_0"},
        {"caf\xC3\xA9", "caf_"},  // one character, one underscore
        {"1up", "1up"},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeGenerator::FixFieldName(c.name), c.fixed) << c.name;
}

TEST(CodeGenerator, ToValidFieldNameJoinsTheWordsInPascalCase) {
    struct Case {
        const char* name;
        bool onlyLetter;
        const char* expected;
    };
    // Separators end a word and the next letter is raised, but other letters keep their case, as
    // in "BGGradient". With onlyLetter, digits are dropped yet still split words: "a1b" gives
    // "AB".
    const Case cases[] = {
        {"launch-wood", false, "LaunchWood"},
        {"falldown", false, "Falldown"},
        {"combo-2", false, "Combo2"},
        {"combo-2", true, "Combo"},
        {"Leaves_0", false, "Leaves0"},
        {"WideStar_Glow", false, "WideStarGlow"},
        {"backgroundB", false, "BackgroundB"},
        {"BGGradient", false, "BGGradient"},
        {"blade-butterfly-swipe-4", false, "BladeButterflySwipe4"},
        {"Time-tick", false, "TimeTick"},
        {"a1b", true, "AB"},
        {"1up", false, "1up"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeGenerator::ToValidFieldName(c.name, c.onlyLetter), c.expected) << c.name;
}

TEST(CodeGenerator, ToValidFieldNameRefusesNamesWithoutLetters) {
    struct Case {
        const char* name;
        std::string_view message;
    };
    for (const Case& c :
         {Case{"", CodeGenerator::kEmptyNameMessage}, Case{"--", CodeGenerator::kNoLetterMessage},
          Case{"12", CodeGenerator::kNoLetterMessage}, Case{"\xC3\xA9", CodeGenerator::kNoLetterMessage}}) {
        try {
            (void)CodeGenerator::ToValidFieldName(c.name, false);
            // Reached only when nothing was thrown; without it an accepted name would pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(CodeGenerator::kNoLetterMessage, "The parameter name must contains at least one letter");
}

}  // namespace
