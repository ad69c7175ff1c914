#pragma once
// The 13 object templates of the catalogue (items, blades, effects), made by code from the catalogue's
// sprites and clips.
//
//   Items     WoodA..WoodE, GoldenWood, Bomb, WoodTemplate: a GameItem, a sprite renderer, a circular
//             2D trigger on the layer "GameItem" (8), a hidden hit effect and, for wood, the two halves
//             that part and spin once it is cut.
//   Blades    OriginalBlade, LeafBlade, GoldenBlade: a Blade with its swipe sounds and a trail of its
//             own look.
//   Effects   BombParticle, WoodFragments: particle bursts played when their pooled object shows.

namespace Tavrel::detail {

inline constexpr int kGameItemLayer = 8;

// Makes every template (outside the scene), registers each as a host template under its name and
// adds it to the live release catalogue. Needs the catalogue's sprites and clips in place.
void BuildTemplates();

}  // namespace Tavrel::detail
