/*
 * Writes floats as comma-separated text in parentheses after a prefix; an empty list gives just
 * the prefix and "()".
 */
#include "host/math/format_internal.h"

#include <charconv>
#include <ostream>

namespace Host::detail {

void WriteFloats(std::ostream& os, std::string_view prefix, std::initializer_list<float> values) {
    os << prefix << '(';
    bool first = true;
    for (const float v : values) {
        if (!first) os << ", ";
        first = false;
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        // to_chars adds no terminating zero, so the length comes from its end pointer.
        os << std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }
    os << ')';
}

}  // namespace Host::detail
