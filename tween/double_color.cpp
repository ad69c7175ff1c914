#include "tween/double_color.h"

#include <ostream>
#include <string>

#include "host/core/log.h"

namespace OrvaneEngine::Interpolations {

namespace {

Host::Color& OutOfRange(int index) noexcept {
    Host::Log::Error("DoubleColor: index " + std::to_string(index) + " is out of range; use 0 or 1.");
    // Reset on every use: a bad read gives transparent black even after a bad write.
    thread_local Host::Color scratch;
    scratch = Host::Color();
    return scratch;
}

}  // namespace

Host::Color& DoubleColor::operator[](int index) noexcept {
    if (index == 0) return first;
    if (index == 1) return second;
    return OutOfRange(index);
}

Host::Color DoubleColor::operator[](int index) const noexcept {
    if (index == 0) return first;
    if (index == 1) return second;
    return OutOfRange(index);
}

std::ostream& operator<<(std::ostream& os, const DoubleColor& c) {
    return os << "DoubleColor(" << c.first << ", " << c.second << ")";
}

}  // namespace OrvaneEngine::Interpolations
