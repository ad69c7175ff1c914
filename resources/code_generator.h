#pragma once
// CodeGenerator: the text of one member of a generated class (its documentation comment, attributes
// and body), and the name checks that turn resource names into member names.
//
//   std::string line = CodeGenerator::New("LaunchWood")
//                          .Body("inline constexpr int LaunchWood = {0};", 12)
//                          .Build("\t\t");
//
// Build lays the member out as: the summary comment (ClassGenerator::CreateCommentaryTag) and an
// empty line, one "[<attribute>]" line per attribute, then the body, all at the given tabulation; the
// body has no line end of its own (WriteFields ends each member's line).
//
// Names. CheckFieldName answers the first rule a name breaks (the error codes below) or the empty text
// for a valid name; the 90 BuiltInWords may not be used. Letters are the ASCII letters, digits the
// ASCII digits; a UTF-8 character counts as one character that is neither.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "utils/identifier_rules.h"
#include "utils/string_format.h"

namespace OrvaneEngine::Utils {

class CodeGenerator {
public:
    static constexpr std::string_view CSHARP_RESERVED_WORD_ERROR =
        IdentifierRules::CSHARP_RESERVED_WORD_ERROR;
    static constexpr std::string_view EMPTY_FIELD_NAME_ERROR = IdentifierRules::EMPTY_FIELD_NAME_ERROR;
    static constexpr std::string_view SPACE_ERROR = IdentifierRules::SPACE_ERROR;
    static constexpr std::string_view UNAUTHORIZED__START_CHAR_ERROR =
        IdentifierRules::UNAUTHORIZED__START_CHAR_ERROR;
    static constexpr std::string_view UNAUTHORIZED_CHAR_ERROR = IdentifierRules::UNAUTHORIZED_CHAR_ERROR;

    static constexpr std::string_view kEmptyNameMessage = "The parameter name is not a valid field name";
    static constexpr std::string_view kNoLetterMessage =
        "The parameter name must contains at least one letter";

    [[nodiscard]] static const std::unordered_set<std::string_view>& BuiltInWords() {
        return IdentifierRules::BuiltInWords();
    }

    CodeGenerator() = default;
    explicit CodeGenerator(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] static CodeGenerator New() { return CodeGenerator(); }
    [[nodiscard]] static CodeGenerator New(std::string name) { return CodeGenerator(std::move(name)); }

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }

    // The member's documentation comment.
    //   CodeGenerator::New("Names").Summary("Every {0} name", "AudioClip");
    //   field.Summary("The names joined by commas");
    CodeGenerator& Summary(std::string summary);
    template <class A0, class... Rest>
    CodeGenerator& Summary(std::string_view format, const A0& arg0, const Rest&... rest) {
        return Summary(Utils::Format(format, arg0, rest...));
    }
    // Attributes, one line each.
    //   CodeGenerator::New("Key").Attributes({"SerializeField"});
    //   field.Attributes({"SerializeField", "HideInInspector"});
    CodeGenerator& Attributes(std::vector<std::string> attributes);
    // The member's declaration text.
    //   CodeGenerator::New("Mask").Body("inline constexpr int Mask = {0};", 256);
    //   field.Body("inline constexpr int Mask = 256;");
    CodeGenerator& Body(std::string body);
    template <class A0, class... Rest>
    CodeGenerator& Body(std::string_view format, const A0& arg0, const Rest&... rest) {
        return Body(Utils::Format(format, arg0, rest...));
    }

    // The member's text (see the file comment). Building again gives the same text again.
    [[nodiscard]] std::string Build() const { return Build(""); }
    [[nodiscard]] std::string Build(std::string_view tabulation) const;

    // --- Name checks
    [[nodiscard]] static std::string_view CheckFieldName(std::string_view name) {
        return IdentifierRules::CheckFieldName(name);
    }
    [[nodiscard]] static bool CanBeUsedAsFieldName(std::string_view name) {
        return IdentifierRules::CanBeUsedAsFieldName(name);
    }
    [[nodiscard]] static bool IsValidIdentifier(std::string_view value) {
        return IdentifierRules::IsValidIdentifier(value);
    }
    // Every character other than a letter, digit or '_' becomes '_'; a result that is empty or a
    // built-in word gets a '_' in front ("launch-wood" -> "launch_wood", "int" -> "_int").
    [[nodiscard]] static std::string FixFieldName(std::string_view name);
    // Drops every character other than a letter (or digit, unless `onlyLetter`) and upper-cases the first
    // kept character and each one that follows a dropped one ("launch-wood" -> "LaunchWood"; with
    // onlyLetter, "combo-2" -> "Combo"). Throws std::invalid_argument with kEmptyNameMessage for an
    // empty name and kNoLetterMessage for a name without a letter.
    [[nodiscard]] static std::string ToValidFieldName(std::string_view name, bool onlyLetter);

private:
    std::string m_name;
    std::string m_summary;
    std::optional<std::vector<std::string>> m_attributes;
    std::string m_body;
};

}  // namespace OrvaneEngine::Utils
