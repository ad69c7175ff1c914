/*
 * Checks a text as a name for generated code against character rules and a fixed word list.
 * CheckFieldName applies both and returns the code of the first broken rule, while
 * IsValidIdentifier tests only for emptiness and the list. Both share one word set, which callers
 * can read but not change.
 */
#include "utils/identifier_rules.h"

namespace OrvaneEngine::Utils {

// Built on the first call, which C++ makes thread-safe, and kept until exit. The views point at
// string literals, so they can't dangle.
const std::unordered_set<std::string_view>& IdentifierRules::BuiltInWords() {
    static const std::unordered_set<std::string_view> words = {
        "public",   "protected", "private",   "internal", "virtual",  "abstract", "static",  "void",
        "class",    "enum",      "struct",    "interface", "var",     "new",      "this",    "const",
        "readonly", "lock",      "object",    "int",      "float",    "Single",   "Single64", "Single32",
        "bool",     "string",    "byte",      "double",   "short",    "long",     "IntPtr",  "int16",
        "int32",    "int64",     "uint",      "UInt16",   "UInt32",   "UInt64",   "char",    "Exception",
        "out",      "in",        "ref",       "try",      "catch",    "final",    "finally", "goto",
        "List",     "Dictionary", "using",    "namespace", "params",  "get;",     "set;",    "typeof",
        "for",      "foreach",   "if",        "else",     "switch",   "case",     "return",  "break",
        "continue", "while",     "do",        "throw",    "base",     "where",    "from",    "select",
        "as",       "nameof",    "is",        "delegate", "event",    "null",     "true",    "false",
        "sealed",   "async",     "extern",    "volatile", "await",    "dynamic",  "partial", "decimal",
        "default",  "global",
    };
    return words;
}

std::string_view IdentifierRules::CheckFieldName(std::string_view name) {
    if (name.empty()) return EMPTY_FIELD_NAME_ERROR;
    if (name.find(' ') != std::string_view::npos) return SPACE_ERROR;
    // front() needs the emptiness test above.
    const char first = name.front();
    if (!IsLetter(first) && first != '_' && first != '@') return UNAUTHORIZED__START_CHAR_ERROR;
    // Starts at 1 because '@' is allowed only in first place: "a@b" fails here.
    for (std::size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!IsLetter(c) && !IsDigit(c) && c != '_') return UNAUTHORIZED_CHAR_ERROR;
    }
    // The whole name is compared, case included, so "class" fails while "Class" and "@class" pass.
    if (BuiltInWords().contains(name)) return CSHARP_RESERVED_WORD_ERROR;
    return {};
}

bool IdentifierRules::IsValidIdentifier(std::string_view value) {
    return !value.empty() && !BuiltInWords().contains(value);
}

}  // namespace OrvaneEngine::Utils
