#pragma once
// Internal to host/math: the shared text form of the value types' stream operators.

#include <initializer_list>
#include <iosfwd>
#include <string_view>

namespace Host::detail {

// Writes prefix(a, b, c) with each float in its shortest form that reads back to the same value,
// so a test failure shows 0.99999994 rather than a rounded 1.
void WriteFloats(std::ostream& os, std::string_view prefix, std::initializer_list<float> values);

}  // namespace Host::detail
