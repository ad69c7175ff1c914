/*
 * Writes the four borders as labelled text, such as "RectOffset(left 1, right 2, top 3, bottom
 * 4)".
 */
#include "host/math/rect_offset.h"

#include <ostream>

namespace Host {

std::ostream& operator<<(std::ostream& os, const RectOffset& o) {
    return os << "RectOffset(left " << o.left << ", right " << o.right << ", top " << o.top << ", bottom "
              << o.bottom << ')';
}

}  // namespace Host
