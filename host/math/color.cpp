/*
 * Converts colours to hexadecimal text, to and from hue, saturation and value, and to stream
 * output. Hue is handled as six sectors of the colour circle, in both directions.
 */
#include "host/math/color.h"

#include <cstdio>
#include <ostream>

#include "host/math/format_internal.h"

namespace Host {

std::string Color::ToHex() const {
    const Color32 c(*this);
    // Eight digits and the terminating zero.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

Color Color::HSVToRGB(float hue, float saturation, float value) noexcept {
    if (saturation == 0.0f) return {value, value, value, 1.0f};
    // Repeat keeps the sector index in 0..5 for any hue, NaN and infinities included.
    const float h6 = Mathf::Repeat(hue, 1.0f) * 6.0f;
    const int sector = Mathf::Min(static_cast<int>(h6), 5);
    // Position within the sector: hue 0.25 gives h6 = 1.5, sector 1 and f = 0.5, so full
    // saturation and value yield (0.5, 1, 0).
    const float f = h6 - static_cast<float>(sector);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1.0f};
        case 1:
            return {q, value, p, 1.0f};
        case 2:
            return {p, value, t, 1.0f};
        case 3:
            return {p, q, value, 1.0f};
        case 4:
            return {t, p, value, 1.0f};
        default:
            return {value, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) noexcept {
    const float max = rgb.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    value = max;
    saturation = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, and leaving here avoids dividing by zero; the negated test catches a NaN
    // delta as well.
    if (!(delta > 0.0f)) {
        hue = 0.0f;
        return;
    }
    float h;
    if (max == rgb.r)
        h = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g)
        h = (rgb.b - rgb.r) / delta + 2.0f;
    else
        h = (rgb.r - rgb.g) / delta + 4.0f;
    h /= 6.0f;
    // Negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
    hue = h < 0.0f ? h + 1.0f : h;
}

std::ostream& operator<<(std::ostream& os, Color c) {
    detail::WriteFloats(os, "RGBA", {c.r, c.g, c.b, c.a});
    return os;
}

std::ostream& operator<<(std::ostream& os, Color32 c) {
    // Without the int conversion the bytes would print as characters.
    return os << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

}  // namespace Host
