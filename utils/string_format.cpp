#include "utils/string_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace OrvaneEngine::Utils {

namespace {

// The general short form: fixed notation for decimal exponents -5 < e < precision, exponent notation
// (upper-case E, sign, two digits at least) otherwise, trailing zeros dropped. std::to_chars writes it
// as printf's %G would in the "C" locale, whatever the process locale (printf itself would write a
// comma under a German one).
std::string General(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string text(buffer, error == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    if (text == "-0") text = "0";
    return text;
}

}  // namespace

std::string FormatFloat(float value) {
    return General(value, 7);
}
std::string FormatDouble(double value) {
    return General(value, 15);
}

namespace detail {

std::string FormatWith(std::string_view format, const std::string* args, std::size_t count) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // A placeholder is "{" digits "}"; anything else is copied as it stands.
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool overflow = false;
            while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
                if (index > count) overflow = true;  // already past every argument; stop growing
                if (!overflow) index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < format.size() && format[j] == '}' && !overflow && index < count) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace detail
}  // namespace OrvaneEngine::Utils
