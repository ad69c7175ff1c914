#include "host/math/rect.h"

#include <ostream>

#include "host/math/format_internal.h"

namespace Host {

std::ostream& operator<<(std::ostream& os, Rect r) {
    // (x, y, width, height)
    detail::WriteFloats(os, "Rect", {r.x, r.y, r.width, r.height});
    return os;
}

}  // namespace Host
