#include "host/math/component_index.h"

#include <string>

#include "host/core/log.h"

namespace Host::detail {

float& OutOfRangeComponent(const char* typeName, int index, int count) noexcept {
    try {
        Log::Error(std::string(typeName) + ": component index " + std::to_string(index) +
                   " is out of range 0.." + std::to_string(count - 1) + "; reading 0 instead.");
    } catch (...) {
        // Out of memory while composing the message: the neutral answer below still stands.
    }
    // Reset on every use, so an earlier bad write never shows up in a later bad read.
    thread_local float scratch = 0.0f;
    scratch = 0.0f;
    return scratch;
}

}  // namespace Host::detail
