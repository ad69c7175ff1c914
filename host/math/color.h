#pragma once
// Color: linear RGBA in four floats, nominally 0..1 (values outside are kept; blending may need them).
// Color32: the same as four bytes, for pixels and hexadecimal text.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "host/math/component_index.h"
#include "host/math/mathf.h"
#include "host/math/vector4.h"

namespace Host {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // All zero, transparent black, like a zeroed value.
    constexpr Color() noexcept = default;
    // Opaque: a is 1.
    constexpr Color(float r_, float g_, float b_) noexcept : r(r_), g(g_), b(b_), a(1.0f) {}
    constexpr Color(float r_, float g_, float b_, float a_) noexcept : r(r_), g(g_), b(b_), a(a_) {}
    // (x, y, z, w) as (r, g, b, a).
    constexpr explicit Color(Vector4 v) noexcept : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const noexcept { return {r, g, b, a}; }
    // Each byte divided by 255.
    constexpr explicit Color(Color32 c) noexcept;

    [[nodiscard]] static constexpr Color White() noexcept { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Red() noexcept { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Green() noexcept { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Blue() noexcept { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow (1, 0.92, 0.016): pure (1, 1, 0) glares on screen.
    [[nodiscard]] static constexpr Color Yellow() noexcept {
        return {1.0f, 0.921568632f, 0.0156862754f, 1.0f};
    }
    [[nodiscard]] static constexpr Color Cyan() noexcept { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Magenta() noexcept { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Gray() noexcept { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color Grey() noexcept { return Gray(); }
    [[nodiscard]] static constexpr Color Clear() noexcept { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Componentwise, alpha included; t is clamped to 0..1.
    [[nodiscard]] static constexpr Color Lerp(Color from, Color to, float t) noexcept {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    [[nodiscard]] static constexpr Color LerpUnclamped(Color from, Color to, float t) noexcept {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Perceived brightness (Rec. 601 weights), alpha ignored.
    [[nodiscard]] constexpr float Grayscale() const noexcept { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr float MaxColorComponent() const noexcept {
        return Mathf::Max(Mathf::Max(r, g), b);
    }
    // Eight upper-case hexadecimal digits RRGGBBAA, each channel clamped to 0..1 and rounded to a byte.
    [[nodiscard]] std::string ToHex() const;

    // Hue, saturation and value in 0..1 to an opaque colour; hue wraps around.
    [[nodiscard]] static Color HSVToRGB(float hue, float saturation, float value) noexcept;
    // The inverse of HSVToRGB for r, g, b in 0..1 (alpha ignored).
    static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value) noexcept;

    // 0..3 are r, g, b, a; any other index logs an error and reads 0.
    [[nodiscard]] constexpr float& operator[](int i) noexcept {
        return i == 0 ? r : i == 1 ? g : i == 2 ? b : i == 3 ? a : detail::OutOfRangeComponent("Color", i, 4);
    }
    [[nodiscard]] constexpr float operator[](int i) const noexcept {
        return i == 0 ? r : i == 1 ? g : i == 2 ? b : i == 3 ? a : detail::OutOfRangeComponent("Color", i, 4);
    }

    friend constexpr bool operator==(Color, Color) noexcept = default;
};

[[nodiscard]] constexpr Color operator+(Color x, Color y) noexcept {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
[[nodiscard]] constexpr Color operator-(Color x, Color y) noexcept {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
[[nodiscard]] constexpr Color operator*(Color x, Color y) noexcept {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
[[nodiscard]] constexpr Color operator*(Color c, float s) noexcept {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
[[nodiscard]] constexpr Color operator*(float s, Color c) noexcept {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
[[nodiscard]] constexpr Color operator/(Color c, float s) noexcept {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() noexcept = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) noexcept
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1, times 255, rounded to the nearest byte (NaN gives 0).
    constexpr explicit Color32(Color c) noexcept
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // Componentwise, alpha included; t is clamped to 0..1.
    [[nodiscard]] static Color32 Lerp(Color32 from, Color32 to, float t) noexcept {
        return Color32(Color::Lerp(Color(from), Color(to), t));
    }

    friend constexpr bool operator==(Color32, Color32) noexcept = default;

private:
    [[nodiscard]] static constexpr std::uint8_t ToByte(float v) noexcept {
        // Written so that NaN fails the first test and lands on 0.
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

constexpr Color::Color(Color32 c) noexcept
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// Compound assignment, written once through the binary operators above.
constexpr Color& operator+=(Color& a, Color b) noexcept {
    return a = a + b;
}
constexpr Color& operator-=(Color& a, Color b) noexcept {
    return a = a - b;
}
constexpr Color& operator*=(Color& a, Color b) noexcept {
    return a = a * b;
}
constexpr Color& operator*=(Color& a, float b) noexcept {
    return a = a * b;
}
constexpr Color& operator/=(Color& a, float b) noexcept {
    return a = a / b;
}

std::ostream& operator<<(std::ostream& os, Color c);
std::ostream& operator<<(std::ostream& os, Color32 c);

}  // namespace Host
