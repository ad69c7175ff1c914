/*
 * Pins down which names IdentifierRules accepts and which message it gives for the others.
 * CheckFieldName is the strict check and answers with an error text, or an empty one for a usable
 * name; IsValidIdentifier is much looser, and BuiltInWords is the word set tested directly.
 */
#include "utils/identifier_rules.h"

#include <gtest/gtest.h>

#include <string>

using OrvaneEngine::Utils::IdentifierRules;

// Several names break more than one rule, so the table also fixes the order: empty, space, first
// character, other characters, reserved word.
TEST(IdentifierRules, CheckFieldNameAnswersTheFirstBrokenRule) {
    struct Case {
        std::string name;
        // Empty means the name is accepted.
        std::string_view expected;
    };
    const Case cases[] = {
        {"", IdentifierRules::EMPTY_FIELD_NAME_ERROR},
        {"launch wood", IdentifierRules::SPACE_ERROR},
        {" ", IdentifierRules::SPACE_ERROR},
        {"2 x", IdentifierRules::SPACE_ERROR},  // the space rule comes before the first character
        {"2best", IdentifierRules::UNAUTHORIZED__START_CHAR_ERROR},
        {"-a", IdentifierRules::UNAUTHORIZED__START_CHAR_ERROR},
        {"\xC3\xA9t\xC3\xA9", IdentifierRules::UNAUTHORIZED__START_CHAR_ERROR},  // letters outside ASCII
        {"launch-wood", IdentifierRules::UNAUTHORIZED_CHAR_ERROR},
        {"a@b", IdentifierRules::UNAUTHORIZED_CHAR_ERROR},
        {"get;", IdentifierRules::UNAUTHORIZED_CHAR_ERROR},
        {"tab\tbed", IdentifierRules::UNAUTHORIZED_CHAR_ERROR},
        {"class", IdentifierRules::CSHARP_RESERVED_WORD_ERROR},
        {"Dictionary", IdentifierRules::CSHARP_RESERVED_WORD_ERROR},
        {"Class", ""},  // the words are case-sensitive
        {"@class", ""},
        {"_private1", ""},
        {"ClassicModeBest", ""},
        {"___HIDDEN_v_HIDDEN___", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdentifierRules::CheckFieldName(c.name), c.expected) << '"' << c.name << '"';
        // The yes-or-no answer must agree with the message for every row.
        EXPECT_EQ(IdentifierRules::CanBeUsedAsFieldName(c.name), c.expected.empty()) << '"' << c.name << '"';
    }
}

// "get;" is in the set, yet CheckFieldName reports its semicolon, because the character rule is
// applied before the word lookup.
TEST(IdentifierRules, BuiltInWordsHoldsTheNinetyWords) {
    const auto& words = IdentifierRules::BuiltInWords();
    EXPECT_EQ(words.size(), 90u);
    for (const char* word : {"public", "Single64", "IntPtr", "UInt64", "get;", "set;", "nameof", "global"})
        EXPECT_TRUE(words.contains(word)) << word;
    EXPECT_FALSE(words.contains("Int32"));
}

// "a b" passes here although CheckFieldName refuses it for the space, so the two checks are not
// interchangeable.
TEST(IdentifierRules, IsValidIdentifierOnlyRefusesEmptyTextAndBuiltInWords) {
    EXPECT_FALSE(IdentifierRules::IsValidIdentifier(""));
    EXPECT_FALSE(IdentifierRules::IsValidIdentifier("int"));
    EXPECT_TRUE(IdentifierRules::IsValidIdentifier("a b"));
    EXPECT_TRUE(IdentifierRules::IsValidIdentifier("_int"));
}
