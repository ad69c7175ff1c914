#pragma once
// IdentifierRules: whether a text may name a member of generated source code (the catalogue and
// preference accessors). The preference store checks new keys with it, the catalogue code generator
// checks and fixes resource names with it.
//
//   std::string_view error = IdentifierRules::CheckFieldName("launch wood");  // "SPACE_ERROR"
//   bool ok = IdentifierRules::CanBeUsedAsFieldName("@class");               // true
//
// Letters are the ASCII letters in either case and digits the ASCII digits; any other byte (including
// every byte of a UTF-8 sequence) is neither.

#include <string>
#include <string_view>
#include <unordered_set>

namespace OrvaneEngine::Utils {

class IdentifierRules {
public:
    // The error codes, each equal to its own name.
    static constexpr std::string_view CSHARP_RESERVED_WORD_ERROR = "CSHARP_RESERVED_WORD_ERROR";
    static constexpr std::string_view EMPTY_FIELD_NAME_ERROR = "EMPTY_FIELD_NAME_ERROR";
    static constexpr std::string_view SPACE_ERROR = "SPACE_ERROR";
    static constexpr std::string_view UNAUTHORIZED__START_CHAR_ERROR = "UNAUTHORIZED__START_CHAR_ERROR";
    static constexpr std::string_view UNAUTHORIZED_CHAR_ERROR = "UNAUTHORIZED_CHAR_ERROR";

    // The 90 words (case-sensitive) that may not be used as names.
    [[nodiscard]] static const std::unordered_set<std::string_view>& BuiltInWords();

    // The first rule the name breaks, or the empty text when it is a valid field name:
    //   1. empty                                              EMPTY_FIELD_NAME_ERROR
    //   2. holds a space                                      SPACE_ERROR
    //   3. starts with something else than a letter, '_', '@' UNAUTHORIZED__START_CHAR_ERROR
    //   4. later holds something else than a letter, digit, '_' UNAUTHORIZED_CHAR_ERROR
    //   5. is one of BuiltInWords                             CSHARP_RESERVED_WORD_ERROR
    [[nodiscard]] static std::string_view CheckFieldName(std::string_view name);
    [[nodiscard]] static bool CanBeUsedAsFieldName(std::string_view name) { return CheckFieldName(name).empty(); }
    // Not empty and not one of BuiltInWords (characters are not checked).
    [[nodiscard]] static bool IsValidIdentifier(std::string_view value);

    [[nodiscard]] static constexpr bool IsLetter(char c) noexcept {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    [[nodiscard]] static constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
};

}  // namespace OrvaneEngine::Utils
