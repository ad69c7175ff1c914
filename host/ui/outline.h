#pragma once
// Outline: draws its graphic four more times beneath itself, shifted by the effect distance towards
// each corner in the effect colour, so text and shapes get a contour.
//
//   auto* outline = label->GetGameObject()->AddComponent<Host::Outline>();
//   outline->SetEffectColor(Host::Color::Black());
//   outline->SetEffectDistance({2, -2});

#include <array>

#include "host/core/component.h"
#include "host/math/math.h"

namespace Host {

class Outline : public Behaviour {
public:
    Outline() = default;
    Outline(const Outline& other) = default;

    [[nodiscard]] Host::Color EffectColor() const noexcept { return effectColor_; }
    void SetEffectColor(const Host::Color& c) noexcept { effectColor_ = c; }
    // Pixels; each axis is used with both signs.
    [[nodiscard]] Vector2 EffectDistance() const noexcept { return effectDistance_; }
    void SetEffectDistance(Vector2 d) noexcept { effectDistance_ = d; }
    // On: the effect fades with its graphic (the graphic's drawn alpha multiplies the effect's).
    [[nodiscard]] bool UseGraphicAlpha() const noexcept { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v) noexcept { useGraphicAlpha_ = v; }

    // The four shifts, in drawing order.
    [[nodiscard]] std::array<Vector2, 4> Offsets() const noexcept;
    // The effect colour for a part of the graphic drawn in `graphicColor`.
    [[nodiscard]] Host::Color ColorOver(const Host::Color& graphicColor) const noexcept;

private:
    Host::Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace Host
