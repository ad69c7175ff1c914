/*
 * Assembles the text of one generated member and reshapes resource names for use as member names.
 * The setters store one part each and return the same object for chaining, and Build only reads
 * them. The two name functions use none of that state: FixFieldName replaces what does not fit,
 * ToValidFieldName drops it, and with either one two different names can give the same result.
 */
#include "resources/code_generator.h"

#include <algorithm>
#include <stdexcept>

#include "resources/class_generator.h"

namespace OrvaneEngine::Utils {

namespace {

// The length of the character that starts at `text[i]`: a whole UTF-8 sequence counts as one.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    // Lead bytes from 0xC0 up take the continuation bytes (10xxxxxx) after them, four bytes at
    // most; a sequence cut short ends early. "é" is C3 A9, so it has length 2 and FixFieldName
    // writes one '_' for it. A stray continuation byte counts as one character.
    if (lead >= 0xC0) {
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80 &&
               length < 4)
            ++length;
    }
    return length;
}

bool IsWordChar(char c) {
    return IdentifierRules::IsLetter(c) || IdentifierRules::IsDigit(c) || c == '_';
}

char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

CodeGenerator& CodeGenerator::Summary(std::string summary) {
    m_summary = std::move(summary);
    return *this;
}

CodeGenerator& CodeGenerator::Attributes(std::vector<std::string> attributes) {
    m_attributes = std::move(attributes);
    return *this;
}

CodeGenerator& CodeGenerator::Body(std::string body) {
    m_body = std::move(body);
    return *this;
}

std::string CodeGenerator::Build(std::string_view tabulation) const {
    std::string text;
    // The comment tag already ends its last line, so the extra line break is what makes the empty
    // line.
    if (!m_summary.empty())
        text.append(ClassGenerator::CreateCommentaryTag(m_summary, "summary", tabulation)).append("\n");
    if (m_attributes) {
        for (const std::string& attribute : *m_attributes)
            text.append(tabulation).append("[").append(attribute).append("]\n");
    }
    if (!m_body.empty()) text.append(tabulation).append(m_body);
    return text;
}

std::string CodeGenerator::FixFieldName(std::string_view name) {
    std::string fixed;
    fixed.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = CharacterLength(name, i);
        fixed += (length == 1 && IsWordChar(name[i])) ? name[i] : '_';
        i += length;
    }
    if (!IsValidIdentifier(fixed)) fixed.insert(fixed.begin(), '_');
    return fixed;
}

std::string CodeGenerator::ToValidFieldName(std::string_view name, bool onlyLetter) {
    if (name.empty()) throw std::invalid_argument(std::string(kEmptyNameMessage));
    // Digits alone are refused even when they would be kept, so "42" throws. The one letter
    // required here also ensures that the result is not empty.
    if (std::ranges::none_of(name, IdentifierRules::IsLetter))
        throw std::invalid_argument(std::string(kNoLetterMessage));
    std::string result;
    result.reserve(name.size());
    bool upper = true;
    for (char c : name) {
        // A kept digit uses up the pending capital: "combo-2x" gives "Combo2x", but "ComboX" with
        // onlyLetter, where the digit is dropped and asks for a new capital.
        const bool stays = IdentifierRules::IsLetter(c) || (!onlyLetter && IdentifierRules::IsDigit(c));
        if (!stays) {
            upper = true;
            continue;
        }
        result += upper ? ToUpper(c) : c;
        upper = false;
    }
    return result;
}

}  // namespace OrvaneEngine::Utils
