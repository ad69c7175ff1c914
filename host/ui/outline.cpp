/*
 * Works out an outline's mirrored shifts and its colour; distance (1, -1) gives (1, -1), (1, 1),
 * (-1, -1) and (-1, 1).
 */
#include "host/ui/outline.h"

namespace Host {

std::array<Vector2, 4> Outline::Offsets() const noexcept {
    const Vector2 d = effectDistance_;
    return {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)};
}

Host::Color Outline::ColorOver(const Host::Color& graphicColor) const noexcept {
    Host::Color c = effectColor_;
    if (useGraphicAlpha_) c.a *= graphicColor.a;
    return c;
}

}  // namespace Host
