#pragma once
// Text formatting with numbered placeholders: Format("{0} of {1}", 3, 10) gives "3 of 10".
//
//   std::string line = OrvaneEngine::Utils::Format("{0},{1},{2}", v.x, v.y, v.z);
//   Debugger::Log("Loaded {0} sequences from {1}", count, path);
//
// Rules:
//   {n}        the n-th argument (0-based), as ToText gives it; an argument may be used many times
//   {{  }}     a literal brace
//   anything else that is not a well-formed placeholder for an existing argument (an index past the
//   last argument, "{x}", an unclosed "{") is copied as it stands, so a bad format never throws and
//   never loses the text around it.
//
// ToText writes a float in the general short form with at most 7 significant digits ("0.5", "1",
// "1.234568", "1E+07", "1E-05"), a double with at most 15, bools as "True"/"False", and anything else
// through its operator<<. Numbers use the classic "C" notation (a '.' decimal point).

#include <concepts>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace OrvaneEngine::Utils {

[[nodiscard]] std::string FormatFloat(float value);
[[nodiscard]] std::string FormatDouble(double value);

template <class T>
[[nodiscard]] std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, long double>) {
        return FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else {
        std::ostringstream out;
        out.imbue(std::locale::classic());  // new streams take the global locale, which may group digits
        out << value;
        return out.str();
    }
}

namespace detail {
// Replaces the placeholders of `format` by `args[0..count)`.
[[nodiscard]] std::string FormatWith(std::string_view format, const std::string* args, std::size_t count);
}  // namespace detail

template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatWith(format, nullptr, 0);
    } else {
        const std::string texts[] = {ToText(args)...};
        return detail::FormatWith(format, texts, sizeof...(Args));
    }
}

}  // namespace OrvaneEngine::Utils
