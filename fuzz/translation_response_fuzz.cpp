// Fuzzes the reader of the translation service's answer with arbitrary bodies. It must never crash,
// hang or allocate without bound; a refusal always says why, and an accepted body is valid JSON.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>
#include <variant>

#include "localization/translation_response.h"

using namespace OrvaneEngine::Utils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto result = ReadTranslationResponse(body);
    if (const std::string* why = std::get_if<std::string>(&result)) {
        if (why->empty()) std::abort();
        return 0;
    }
    if (!nlohmann::json::accept(body.begin(), body.end())) std::abort();
    return 0;
}
