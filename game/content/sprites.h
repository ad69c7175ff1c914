#pragma once
// The game's pictures, drawn by code at start-up (see painter.h), one per sprite name of the catalogue.
//
// Sizes and pixels per unit:
// - World pictures (woods, bomb, effects, blade looks, hands) are drawn at kWorldPixelsPerUnit:
//   a whole wood is about 0.3 units long, the bomb about 0.2 across, which suits a camera of
//   orthographic size 1 (a view 2 units tall).
// - Backgrounds (background, backgroundB, BackgroundC..E) and VignetteReg fill a 9:16 view of
//   orthographic size 1 exactly (1.125 × 2 units); BGGradient is a vertical strip meant to be
//   stretched over the whole screen.
// - Interface pictures (life_0/1, WoodUI_*) are meant for UI images, which size them by their rect;
//   the panels and buttons carry nine-slice borders so they stretch without blurring the frame.
//
// What each name shows:
//   Woods_0..17   six wood pieces, each as whole, left half and right half (Woods_3k, 3k+1, 3k+2):
//                 0 bark log, 1 plank, 2 log slice, 3 branch with a leaf, 4 split firewood,
//                 5 golden log with its glow (the golden wood). The halves keep the whole's canvas
//                 and pivot, so placed at the whole's position they line up with it before parting.
//   Bomb          a round bomb with its fuse burning; Fire the fuse's flame; BlastStar, BurstRing,
//                 Smoke the blast; GlowRing and WideStar_Glow golden glows; Jelly a glossy drop.
//   WoodFragments one wood chip (a particle of the fragment burst).
//   Trace         the blade trail's stroke (white core across the texture's height, fades at both
//                 ends), tinted per blade; leaf, Leaves_0..2, shamrock the leaf blade's pieces.
//   Hand01..03    the tutorial hand: pointing, tapping (ripple) and swiping (motion lines).
//   life_0        a life still held (an empty cross); life_1 a lost life (a red cross).
//   WoodUI_0      wooden panel (border 56)         WoodUI_1  green wooden button (border 44)
//   WoodUI_2      orange wooden button (border 44) WoodUI_3  round wooden button, blank
//   WoodUI_4..11  round buttons with icons: pause, play, music on, music off, sound on, sound off,
//                 home, replay
//   WoodUI_12     title sign board (border 64)     WoodUI_13 round button with a cross (quit, close)

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/math/vector2.h"
#include "host/math/vector4.h"

namespace Host {
class Sprite;
}

namespace Tavrel::Content {

class Canvas;

inline constexpr float kWorldPixelsPerUnit = 512.0f;

struct SpriteArt {
    std::string name;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = kWorldPixelsPerUnit;
    Host::Vector2 pivot{0.5f, 0.5f};
    Host::Vector4 border{};  // nine-slice border in pixels (left, bottom, right, top)
    std::function<void(Canvas&)> paint;
};

// One entry per sprite the game names, in catalogue order.
[[nodiscard]] const std::vector<SpriteArt>& SpriteArts();

// Draws one picture into a new sprite named after it.
[[nodiscard]] std::shared_ptr<Host::Sprite> MakeSprite(const SpriteArt& art);

}  // namespace Tavrel::Content
