#pragma once
// ArgumentError: a caller passed a value the operation cannot take. Optionally names the parameter.
//
//   throw ArgumentError("The type must be serializable.", "source");
//   catch (const std::invalid_argument& e) { Report(e.what()); }  // what() is the message alone

#include <stdexcept>
#include <string>

namespace OrvaneEngine {

class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    // The parameter at fault, empty when none was named.
    [[nodiscard]] const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace OrvaneEngine
