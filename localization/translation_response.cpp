/*
 * Turns the body of a translation answer into the joined text and source language, or into a
 * message saying why it was refused. The checks run in order: byte count, a nesting scan over the
 * raw characters, the JSON parse, then the shape of the elements. The first failure returns at
 * once, dropping the text gathered so far.
 */
#include "localization/translation_response.h"

#include <nlohmann/json.hpp>

namespace OrvaneEngine::Utils {

namespace {

// The deepest nesting of arrays and objects outside strings. Stops counting once past the limit.
int NestingDepth(std::string_view body) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : body) {
        // Brackets inside a string are text and must not count. The escaped flag keeps \" from
        // ending the string, so the bracket in "a\"[" stays uncounted.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For [[1],[2]] the depth runs 1, 2, 1, 2, 1, 0 and deepest stays 2.
            deepest = std::max(deepest, ++depth);
            if (deepest > kMaxTranslationResponseDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::variant<TranslationReading, std::string> ReadTranslationResponse(std::string_view body) {
    if (body.size() > kMaxTranslationResponseBytes)
        return "the answer is " + std::to_string(body.size()) + " bytes, more than the " +
               std::to_string(kMaxTranslationResponseBytes) + " a translation may take";
    if (NestingDepth(body) > kMaxTranslationResponseDepth)
        return "the answer is nested deeper than " + std::to_string(kMaxTranslationResponseDepth) + " levels";
    // No exceptions: a parse failure gives a discarded value.
    const nlohmann::json root = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (root.is_discarded()) return "the answer is not JSON";
    // The order of the tests matters: root[0] may be read only once root is known to be a
    // non-empty array.
    if (!root.is_array() || root.empty() || !root[0].is_array())
        return "the answer is not an array whose first element lists the segments";
    TranslationReading reading;
    for (const nlohmann::json& segment : root[0]) {
        if (!segment.is_array() || segment.empty()) return "a segment of the answer is not a non-empty array";
        if (segment[0].is_null()) continue;
        if (!segment[0].is_string()) return "a translated piece of the answer is not text";
        reading.text += segment[0].get_ref<const std::string&>();
    }
    // The size test comes first because indexing a const array past its end is undefined.
    if (root.size() < 3 || !root[2].is_string()) return "the answer names no source language";
    reading.sourceLanguage = root[2].get<std::string>();
    return reading;
}

}  // namespace OrvaneEngine::Utils
