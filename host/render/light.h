#pragma once
// Light: a light source's settings. The host draws unlit, so lights change no pixel; the game and
// the tweens read and animate these values.

#include "host/core/component.h"
#include "host/math/color.h"

namespace Host {

enum class LightType : std::uint8_t { Spot, Directional, Point, Area };

class Light : public Behaviour {
public:
    Light() = default;

    [[nodiscard]] LightType Type() const noexcept { return type_; }
    void SetType(LightType type) noexcept { type_ = type; }
    [[nodiscard]] Host::Color Color() const noexcept { return color_; }
    void SetColor(Host::Color color) noexcept { color_ = color; }
    // Brightness multiplier, at least 0 (default 1).
    [[nodiscard]] float Intensity() const noexcept { return intensity_; }
    void SetIntensity(float intensity) noexcept { intensity_ = intensity < 0 ? 0 : intensity; }
    // Darkness of the shadows, 0..1 (default 1).
    [[nodiscard]] float ShadowStrength() const noexcept { return shadowStrength_; }
    void SetShadowStrength(float strength) noexcept {
        shadowStrength_ = strength < 0 ? 0 : (strength > 1 ? 1 : strength);
    }
    // Reach of point and spot lights in world units (default 10).
    [[nodiscard]] float Range() const noexcept { return range_; }
    void SetRange(float range) noexcept { range_ = range; }
    // Cone angle of spot lights in degrees (default 30).
    [[nodiscard]] float SpotAngle() const noexcept { return spotAngle_; }
    void SetSpotAngle(float degrees) noexcept { spotAngle_ = degrees; }

private:
    LightType type_ = LightType::Directional;
    Host::Color color_ = Host::Color::White();
    float intensity_ = 1;
    float shadowStrength_ = 1;
    float range_ = 10;
    float spotAngle_ = 30;
};

}  // namespace Host
