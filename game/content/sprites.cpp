// The game's pictures. Sections:
//   [wood]        the six wood pieces and their halves
//   [bomb]        bomb, flame and blast
//   [effects]     glows, trail, fragments, leaves, jelly
//   [interface]   hands, life markers, panels and buttons
//   [backgrounds] the five scenes, the gradient and the vignette
//   [table]       names, sizes and painters in catalogue order

#include "game/content/sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/content/painter.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"

namespace Tavrel::Content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// =============================================================================================
// [wood]
// =============================================================================================

struct WoodPalette {
    // Bark mixes the two bark colours, EndGrain and SideGrain mix `face` with `ring`, and
    // `outline` is the ink of the strokes round a piece. `face` is also the colour PaintWood lays
    // along a cut, so a halved piece shows the same wood inside as on its sawn surfaces.
    Rgba barkLight, barkDark, face, ring, outline;
};

constexpr WoodPalette kOak{Hex(0x9A6535), Hex(0x5A3519), Hex(0xEBC88E), Hex(0xB9874E), Hex(0x2E1A0B)};
constexpr WoodPalette kPine{Hex(0xC98E52), Hex(0x8A5A2C), Hex(0xF2D7A4), Hex(0xC89A62), Hex(0x3A230F)};
constexpr WoodPalette kGold{Hex(0xF4C838), Hex(0xB07A10), Hex(0xFFF3B0), Hex(0xE6B83A), Hex(0x6A4505)};

// Bark: a vertical light-to-dark ramp (light from above) broken by long dark fissures along the
// piece's axis. `along` turns picture coordinates into (along the grain, across it).
Shader Bark(const WoodPalette& w, float top, float bottom, std::uint32_t seed, float angle = 0) {
    // The palette is captured by value, so the shader does not depend on the caller's reference
    // staying alive. `bottom` must differ from `top`, because the ramp divides by their
    // difference.
    return [w, top, bottom, seed, angle](Vector2 p) {
        // Turning the point by minus `angle` lines u up with the grain of a piece that is itself
        // turned by `angle`. Pass the angle the shape was drawn with, or the fissures run askew to
        // its outline.
        const float c = std::cos(-angle), s = std::sin(-angle);
        const float u = c * p.x - s * p.y, v = s * p.x + c * p.y;
        const float shade = 1.0f - 0.55f * Clamp01((p.y - top) / (bottom - top));
        // The unequal factors stretch the noise: at 0.035 per pixel a feature is about 29 pixels
        // long along the grain, at 0.32 only about 3 pixels across it.
        const float fissure = Fbm(u * 0.035f, v * 0.32f, seed, 3);
        const float streak = SmoothStep(0.55f, 0.7f, fissure);
        Rgba col = Mix(w.barkLight, w.barkDark, streak * 0.85f);
        // `shade` runs from 1 at `top` to 0.45 at `bottom`, so the colour is multiplied by 1.15 at
        // the top and by 0.82 at the bottom. Points outside that span are clamped to the nearer
        // end.
        col = Scale(col, 0.55f + 0.6f * shade);
        return col;
    };
}

// A cut end: growth rings around `centre`, squashed into an ellipse of `radii`, with a warm core.
Shader EndGrain(const WoodPalette& w, Vector2 centre, Vector2 radii, std::uint32_t seed) {
    // Both radii must be non-zero, since the point is divided by them. After that division r is 0
    // at the centre and 1 on the ellipse, so the ring spacing adapts to any size of face.
    return [w, centre, radii, seed](Vector2 p) {
        const float dx = (p.x - centre.x) / radii.x, dy = (p.y - centre.y) / radii.y;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Shifts r by at most 0.06 either way, so the rings are not perfect ellipses. The offset
        // of 5 puts the noise coordinates between 2 and 8 inside the face.
        const float wobble = (Noise(dx * 3 + 5, dy * 3 + 5, seed) - 0.5f) * 0.12f;
        // One ring takes 2π / 38, about 0.165 of the radius, which gives roughly six rings from
        // the centre to the rim whatever the size of the face.
        const float rings = 0.5f + 0.5f * std::cos((r + wobble) * 38.0f);
        Rgba col = Mix(w.face, w.ring, SmoothStep(0.55f, 1.0f, rings) * 0.7f);
        // The dark core fades out at r = 1/6. At r = 1/12 the weight is 0.5 × 0.6 = 0.3.
        col = Mix(col, Scale(w.ring, 0.8f), Clamp01(1 - r * 6) * 0.6f);  // pith
        return Scale(col, 1.05f - 0.2f * r);
    };
}

// Side grain of sawn wood: fine lines along the axis, with slow waves and one knot.
Shader SideGrain(const WoodPalette& w, Vector2 knot, std::uint32_t seed, float angle = 0) {
    // `knot` is in picture coordinates, not in the turned grain coordinates, so it stays put when
    // only `angle` changes.
    return [w, knot, seed, angle](Vector2 p) {
        const float c = std::cos(-angle), s = std::sin(-angle);
        const float u = c * p.x - s * p.y, v = s * p.x + c * p.y;
        // Stretching y by 1.8 flattens the knot: it reaches 7 pixels sideways but only about 3.9
        // up and down.
        const float kx = p.x - knot.x, ky = (p.y - knot.y) * 1.8f;
        const float kd = std::sqrt(kx * kx + ky * ky);
        // The 12 keeps the division finite at the knot itself. The bend is 40 / 12 = 3.3 there and
        // 0.36 at a distance of 100; the sine below multiplies it by 6, so lines shift by 20
        // pixels at the knot and by about 2 far away.
        const float bend = 40.0f / (kd + 12.0f);  // lines swirl around the knot
        const float lines =
            0.5f + 0.5f * std::sin((v + bend * 6 + Fbm(u * 0.02f, v * 0.05f, seed, 2) * 14) * 0.9f);
        Rgba col = Mix(w.face, w.ring, SmoothStep(0.6f, 0.95f, lines) * 0.55f);
        // The edges are given in falling order, which turns the step round: 1 up to 3 pixels from
        // the knot, 0.5 at 5 pixels and 0 from 7 pixels on.
        col = Mix(col, Scale(w.ring, 0.6f), SmoothStep(7, 3, kd) * 0.9f);
        // A second noise with its own seed varies the brightness between 0.9 and 1.05 in broad
        // patches that do not follow the lines.
        return Scale(col, 0.9f + 0.15f * Fbm(u * 0.05f, v * 0.1f, seed + 7, 2));
    };
}

void Highlight(Canvas& c, Shape shape, float strength) {
    // Light is added rather than painted over, so the bark pattern stays visible through the
    // highlight. The edge of 6 pixels blurs it into a sheen.
    c.Add(shape, Rgba{1.0f, 0.95f, 0.85f, strength}, 6.0f);
}

// 0: a bark log lying on its side, its cut end towards the right.
void PaintLog(Canvas& c, const WoodPalette& w, std::uint32_t seed, float ox = 0, float oy = 0) {
    // `ox` and `oy` move the whole drawing. The defaults suit the 160 × 96 canvas; the golden log
    // passes 16, 16 to stay centred on its 192 × 128 canvas.
    const Vector2 centre{80 + ox, 48 + oy};
    Shape body = RoundBox(centre, {66, 27}, 26);
    c.Shadow(body, {3, 5}, 8, Rgba{0, 0, 0, 0.35f});
    // The ramp covers the body's exact height, centre ± 27, so the lightest bark lies on the top
    // edge and the darkest on the bottom edge.
    c.Fill(body, Bark(w, centre.y - 27, centre.y + 27, seed));
    Highlight(c, Capsule({centre.x - 48, centre.y - 15}, {centre.x + 36, centre.y - 15}, 4), 0.18f);
    // A little knot and a branch stub in the bark.
    c.Fill(Ellipse({centre.x - 22, centre.y + 6}, {7, 4}), Flat(Scale(w.barkDark, 0.7f)));
    c.Fill(Ellipse({centre.x - 22, centre.y + 5}, {4, 2}), Flat(w.ring));
    // The outline comes after the bark details and before the cut end, so the cap below covers the
    // part of the outline that would otherwise run across it.
    c.Stroke(body, 2.5f, w.outline);
    const Vector2 end{centre.x + 50, centre.y};
    Shape cap = Ellipse(end, {14, 25});
    c.Fill(cap, EndGrain(w, end, {14, 25}, seed));
    c.Stroke(Ellipse(end, {14, 25}), 3.5f, Scale(w.barkDark, 0.9f));
    // This ellipse is one pixel larger than the cap. Its thin dark band therefore sits at the
    // outer edge of the bark rim stroked just before and separates the cap from the log's body.
    c.Stroke(Ellipse(end, {15, 26}), 1.5f, w.outline);
}

// 1: a sawn plank with a knot and nail holes, slightly tilted.
void PaintPlank(Canvas& c, const WoodPalette& w, std::uint32_t seed) {
    // One angle turns the outline, the grain and the bevel strips together. With y down, a
    // negative angle raises the right end.
    const float angle = -0.08f;
    const Vector2 centre{80, 48};
    Shape body = RoundBox(centre, {70, 19}, 5, angle);
    c.Shadow(body, {3, 5}, 8, Rgba{0, 0, 0, 0.35f});
    c.Fill(body, SideGrain(w, {100, 50}, seed, angle));
    // Bevelled long edges: light on top, dark below.
    c.Fill(Intersect(RoundBox(centre, {70, 19}, 5, angle), RoundBox({80, 33}, {80, 5}, 0, angle)),
           Flat(Rgba{1, 1, 1, 0.22f}), 3);
    // The strip is wider than the plank and pokes out below it; intersecting it with the plank's
    // own outline trims it to the lower edge, so nothing is painted outside the wood.
    c.Fill(Intersect(RoundBox(centre, {70, 19}, 5, angle), RoundBox({80, 65}, {80, 5}, 0, angle)),
           Flat(Rgba{0.2f, 0.1f, 0, 0.3f}), 3);
    for (float x : {30.0f, 130.0f}) {
        // Follows the tilted centre line, as the two minus signs cancel: at x = 30 it gives about
        // 52 and at x = 130 about 44. The nail pairs, 7 pixels above and below, thus stay level
        // with the plank.
        const float y = 48 - (x - 80) * std::tan(angle) * -1.0f;
        c.Fill(Circle({x, y - 7}, 2.6f), Flat(Hex(0x4A4A52)));
        c.Fill(Circle({x, y + 7}, 2.6f), Flat(Hex(0x4A4A52)));
        c.Add(Circle({x - 0.8f, y - 7.8f}, 1.0f), Rgba{1, 1, 1, 0.6f});
    }
    c.Stroke(body, 2.5f, w.outline);
}

// 2: a round slice of a trunk: rings, bark rim and a drying crack.
void PaintSlice(Canvas& c, const WoodPalette& w, std::uint32_t seed) {
    const Vector2 centre{80, 48};
    Shape disc = Ellipse(centre, {44, 40});
    c.Shadow(disc, {3, 5}, 8, Rgba{0, 0, 0, 0.35f});
    // The bark fills the whole disc and the face is painted over it. The face's radii are 7 pixels
    // smaller, and that difference is what remains visible as the rim.
    c.Fill(disc, Bark(w, 8, 88, seed));
    Shape face = Ellipse({centre.x, centre.y - 1}, {37, 33});
    c.Fill(face, EndGrain(w, centre, {37, 33}, seed));
    c.Stroke(Ellipse({centre.x, centre.y - 1}, {37, 33}), 2.0f, Scale(w.barkDark, 1.1f));
    // The crack starts near the pith and thins from 2.2 to 0.4 pixels towards the upper right. It
    // has to follow the face fill, which would hide it.
    c.Fill(Taper({centre.x + 2, centre.y - 2}, {centre.x + 30, centre.y - 18}, 2.2f, 0.4f),
           Flat(Scale(w.barkDark, 0.8f)));
    Highlight(c, Ellipse({centre.x - 12, centre.y - 14}, {14, 7}, -0.4f), 0.2f);
    c.Stroke(disc, 2.5f, w.outline);
}

// 3: a branch: a tapering log with a twig and a leaf.
void PaintBranch(Canvas& c, const WoodPalette& w, std::uint32_t seed) {
    // The axis drops 16 pixels over 112, an angle of about -0.14. That is the angle given to the
    // bark and the end ellipses below, so moving these end points means changing it there too.
    Shape body = Taper({22, 58}, {134, 42}, 20, 16);
    Shape twig = Taper({92, 40}, {112, 14}, 6, 3);
    // The shadow is cast by the union of both parts. Two separate translucent shadows would darken
    // twice where the twig meets the branch.
    c.Shadow(Union(body, twig), {3, 5}, 8, Rgba{0, 0, 0, 0.35f});
    // The twig is finished, outline included, before the body, so that the body covers its base
    // and the twig appears to grow out from behind.
    c.Fill(twig, Bark(w, 10, 44, seed + 3));
    c.Stroke(Taper({92, 40}, {112, 14}, 6, 3), 2.0f, w.outline);
    Shape leaf = Ellipse({121, 10}, {11, 5}, -0.5f);
    c.Fill(leaf, Linear({114, 6}, Hex(0x8BD14A), {128, 14}, Hex(0x3F8A2A)));
    c.Fill(Capsule({112, 14}, {128, 7}, 0.8f), Flat(Hex(0x2F6A1E)));
    c.Stroke(Ellipse({121, 10}, {11, 5}, -0.5f), 1.5f, Hex(0x24501A));
    // The seed differs from the twig's, so the same fissures do not show up on both.
    c.Fill(body, Bark(w, 36, 78, seed, -0.14f));
    Highlight(c, Capsule({34, 47}, {120, 34}, 3.5f), 0.16f);
    c.Stroke(Taper({22, 58}, {134, 42}, 20, 16), 2.5f, w.outline);
    const Vector2 end{136, 42};
    // Painted after the body's outline, so the cut end covers the stroke that closes off the body
    // at this side.
    c.Fill(Ellipse(end, {9, 15}, -0.14f), EndGrain(w, end, {9, 15}, seed));
    c.Stroke(Ellipse(end, {9, 15}, -0.14f), 2.5f, Scale(w.barkDark, 0.9f));
    // The thin end is broken off raggedly.
    c.Fill(Ellipse({22, 58}, {6, 19}, -0.14f), Flat(Scale(w.face, 0.85f)));
    c.Stroke(Ellipse({22, 58}, {6, 19}, -0.14f), 1.5f, w.outline);
}

// 4: a split piece of firewood: bark along its top, the split face below.
void PaintFirewood(Canvas& c, const WoodPalette& w, std::uint32_t seed) {
    // The same six points are repeated for the bark, the seam and the outline below. Change them
    // together, or those layers no longer fit the piece.
    Shape piece = Polygon({{14, 60}, {46, 24}, {104, 14}, {148, 40}, {132, 74}, {60, 84}});
    c.Shadow(piece, {3, 5}, 8, Rgba{0, 0, 0, 0.35f});
    c.Fill(piece, SideGrain(w, {70, 58}, seed, -0.2f));
    // The circle's top lies at y = 118 - 86 = 32, so everything of the piece above that arc counts
    // as bark. At x = 84 the piece begins near y = 17, which leaves about 15 pixels of bark.
    Shape bark = Subtract(Polygon({{14, 60}, {46, 24}, {104, 14}, {148, 40}, {132, 74}, {60, 84}}),
                          Circle({84, 118}, 86));
    c.Fill(bark, Bark(w, 14, 40, seed + 1));
    // The ring follows the circle that cut the bark, so its shading falls exactly on the seam
    // between bark and split wood. The intersection keeps it inside the piece.
    c.Stroke(Intersect(Polygon({{14, 60}, {46, 24}, {104, 14}, {148, 40}, {132, 74}, {60, 84}}),
                       Ring({84, 118}, 86, 5)),
             3.0f, Rgba{0.25f, 0.14f, 0.05f, 0.6f});
    // Splinter lines along the split face.
    for (int i = 0; i < 3; ++i) {
        // Each line sits 9 pixels lower and is shorter than the one before: the first runs from
        // (34, 58) to (126, 44), the last from (54, 76) to (114, 62).
        const float y = 50 + static_cast<float>(i) * 9;
        c.Fill(Taper({34 + static_cast<float>(i) * 10, y + 8}, {126 - static_cast<float>(i) * 6, y - 6}, 0.9f,
                     0.3f),
               Flat(Rgba{0.35f, 0.2f, 0.08f, 0.45f}));
    }
    c.Stroke(Polygon({{14, 60}, {46, 24}, {104, 14}, {148, 40}, {132, 74}, {60, 84}}), 2.5f, w.outline);
}

// 5: the golden log: a gold log in a warm halo with a few sparkles.
void PaintGoldenLog(Canvas& c) {
    // The halo goes first so that the log covers its middle. Its colour fades to zero alpha at 90
    // pixels, and the edge of 30 softens the ellipse as well, so no outline shows.
    c.Fill(Ellipse({96, 64}, {86, 50}), Radial({96, 64}, 90, Hex(0xFFE27A, 0.75f), Hex(0xFFB000, 0.0f)), 30);
    // The shift of 16, 16 is half the difference between this 192 × 128 canvas and the 160 × 96
    // one the log is laid out for.
    PaintLog(c, kGold, 55, 16, 16);
    c.Add(Capsule({52, 54}, {124, 54}, 5), Rgba{1, 1, 0.8f, 0.35f}, 8);
    for (Vector2 s : {Vector2{40, 40}, Vector2{150, 36}, Vector2{120, 92}, Vector2{66, 94}}) {
        // Sparkles come last and add light, so they brighten the halo and the log alike instead of
        // covering them.
        c.Add(Star(s, 4, 9, 2.2f), Rgba{1, 1, 0.9f, 0.95f}, 1.5f);
    }
}

using WoodPainter = void (*)(Canvas&);
// Indexed by piece number, in step with kWoodPalettes below. The lambdas capture nothing, which is
// what lets them convert to plain function pointers in a constexpr array.
constexpr WoodPainter kWoodPainters[6] = {
    [](Canvas& c) { PaintLog(c, kOak, 11); },       [](Canvas& c) { PaintPlank(c, kPine, 23); },
    [](Canvas& c) { PaintSlice(c, kOak, 37); },     [](Canvas& c) { PaintBranch(c, kOak, 41); },
    [](Canvas& c) { PaintFirewood(c, kPine, 53); }, [](Canvas& c) { PaintGoldenLog(c); },
};
// Must name the palette the painter at the same index uses; PaintWood takes the colour of the cut
// face from here.
constexpr const WoodPalette* kWoodPalettes[6] = {&kOak, &kPine, &kOak, &kOak, &kPine, &kGold};

// Piece `piece` whole (half 0) or cut in two along a steep line through its centre (halves 1, 2).
void PaintWood(Canvas& c, int piece, int half) {
    // The piece is painted whole even when a half is wanted. Both halves then come from the same
    // picture and the same cut line, so they match along the cut. `piece` must be 0 to 5, as it
    // indexes the arrays unchecked.
    kWoodPainters[piece](c);
    if (half == 0) return;
    const float cx = static_cast<float>(c.Width()) * 0.5f, cy = static_cast<float>(c.Height()) * 0.5f;
    // On a 160 × 96 canvas the line runs from (68, -12) to (92, 108), leaning slightly to the
    // right on the way down. It is placed from the canvas centre, so a piece must be drawn centred
    // to be cut through its middle.
    const Vector2 a{cx - 12, cy - 60}, b{cx + 12, cy + 60};
    // Half 2 is the left one on screen: for the point (0, 48) the cross product is 24 × 60 + 120 ×
    // 68 = 9600, which is positive. Half 1 keeps the right side.
    c.CutAlong(a, b, half == 2, kWoodPalettes[piece]->face, 5);
}

// =============================================================================================
// [bomb]
// =============================================================================================

void PaintFlame(Canvas& c, Vector2 base, float size) {
    // Every length below is laid out for a size of 32 and scaled by `s`, soft edges included, so
    // the flame looks the same at any size. The bomb's flame uses 16, so s is 0.5 and its tip
    // stands 12 pixels above `base`.
    const float s = size / 32.0f;
    // The layers go from the outside in: glow, orange body, yellow heart, white core. Each later
    // one is smaller, so the earlier one remains visible around it.
    c.Fill(Circle(base, 22 * s), Radial(base, 22 * s, Hex(0xFFB347, 0.7f), Hex(0xFF5A00, 0)), 14 * s);
    Shape outer =
        Union(Circle({base.x, base.y + 4 * s}, 11 * s), Polygon({{base.x - 10 * s, base.y + 1 * s},
                                                                 {base.x + 2 * s, base.y - 24 * s},
                                                                 {base.x + 10 * s, base.y + 1 * s}}));
    c.Fill(outer, Linear({base.x, base.y - 22 * s}, Hex(0xFF3D00), {base.x, base.y + 14 * s}, Hex(0xFF9A1A)),
           2.5f * s);
    Shape inner =
        Union(Circle({base.x, base.y + 6 * s}, 6 * s), Polygon({{base.x - 5.5f * s, base.y + 4 * s},
                                                                {base.x + 1 * s, base.y - 12 * s},
                                                                {base.x + 5.5f * s, base.y + 4 * s}}));
    c.Fill(inner, Flat(Hex(0xFFE36B)), 2 * s);
    c.Add(Circle({base.x, base.y + 6 * s}, 3.5f * s), Rgba{1, 1, 1, 0.9f}, 3 * s);
}

void PaintBomb(Canvas& c) {
    // The ball spans 16 to 104 across and 30 to 118 down. Sitting low and left of the canvas
    // centre leaves room at the upper right for the cap, the fuse and the flame.
    const Vector2 centre{60, 74};
    Shape body = Circle(centre, 44);
    c.Shadow(body, {4, 6}, 10, Rgba{0, 0, 0, 0.4f});
    // The gradient is centred up and to the left of the ball, which puts the light side there. The
    // highlights added below lie on the same side.
    c.Fill(body, Radial({44, 56}, 70, Hex(0x55627E), Hex(0x0E1119)));
    c.Fill(Ring(centre, 40, 10), Flat(Rgba{0.7f, 0.05f, 0.05f, 0.0f}));
    // A red band around the middle marks the danger even at a glance.
    c.Fill(Intersect(Circle(centre, 44), Ellipse({60, 80}, {60, 7}, -0.25f)), Flat(Hex(0xC0262B)), 1.5f);
    c.Fill(Intersect(Circle(centre, 44), Ellipse({60, 78}, {60, 2}, -0.25f)),
           Flat(Rgba{1, 0.5f, 0.5f, 0.5f}));
    c.Add(Ellipse({42, 52}, {14, 9}, -0.7f), Rgba{0.85f, 0.9f, 1.0f, 0.55f}, 8);
    c.Add(Circle({38, 50}, 3.5f), Rgba{1, 1, 1, 0.9f}, 2);
    // Stroked after the band, whose ends reach the ball's edge and would otherwise cover the
    // outline.
    c.Stroke(Circle(centre, 44), 3.0f, Hex(0x07080C));
    // The metal cap and the fuse.
    Shape cap = RoundBox({86, 34}, {13, 8}, 3, -0.75f);
    c.Fill(cap, Linear({78, 26}, Hex(0xC9CED8), {94, 42}, Hex(0x4C525E)));
    c.Stroke(RoundBox({86, 34}, {13, 8}, 3, -0.75f), 2, Hex(0x1A1C22));
    // Four points make three segments, so the loop below stops one short of the point count to
    // keep `fuse[i + 1]` in range.
    const Vector2 fuse[] = {{90, 28}, {97, 18}, {106, 14}, {113, 9}};
    for (int i = 0; i < 3; ++i) {
        // The wider dark capsule of a segment also covers the light end of the segment before it.
        // That leaves a dark line at each joint, and with the alternating colours the fuse looks
        // like twisted cord.
        c.Fill(Capsule(fuse[i], fuse[i + 1], 3.2f), Flat(Hex(0x3A2A18)));
        c.Fill(Capsule(fuse[i], fuse[i + 1], 2.2f), Flat(i % 2 ? Hex(0xC9A36A) : Hex(0xB08A52)));
    }
    // Drawn last so that the glow and the flame cover the end of the fuse, whose final point is
    // one pixel away.
    PaintFlame(c, {114, 9}, 16);
}

void PaintBlastStar(Canvas& c) {
    const Vector2 centre{64, 64};
    c.Fill(Circle(centre, 62), Radial(centre, 62, Hex(0xFFD060, 0.6f), Hex(0xFF4000, 0)), 20);
    // The two stars differ in the number of tips and in their turn, so the inner tips do not
    // simply repeat the outer ones.
    c.Fill(Star(centre, 12, 60, 30, 0.1f), Radial(centre, 60, Hex(0xFFE08A), Hex(0xFF3A00)), 3);
    c.Fill(Star(centre, 9, 38, 20, 0.4f), Radial(centre, 38, Hex(0xFFFFFF), Hex(0xFFC040)), 2.5f);
    c.Add(Circle(centre, 14), Rgba{1, 1, 1, 0.9f}, 10);
}

void PaintBurstRing(Canvas& c) {
    const Vector2 centre{64, 64};
    // A wide soft band lies under a narrow bright one. The middle is left transparent, so whatever
    // is behind the ring shows through.
    c.Fill(Ring(centre, 50, 14), Flat(Hex(0xFFB040, 0.55f)), 10);
    c.Fill(Ring(centre, 52, 5), Flat(Hex(0xFFF2C0, 0.95f)), 3);
}

void PaintSmoke(Canvas& c) {
    // Puff i uses radius i of the array below, so both need the same number of entries, and the
    // loop count has to follow them.
    const Vector2 puffs[] = {{48, 56}, {34, 44}, {62, 38}, {40, 66}, {60, 60}};
    const float radii[] = {28, 18, 20, 16, 18};
    for (int i = 0; i < 5; ++i) {
        // The puffs are translucent, so the cloud gets denser where they overlap. Each gradient is
        // centred 10 pixels to the upper left of its puff, which lights them all from the same
        // side.
        c.Fill(Circle(puffs[i], radii[i]),
               Radial({puffs[i].x - 6, puffs[i].y - 8}, radii[i] * 1.6f, Hex(0xD8D4CC, 0.75f),
                      Hex(0x6E6A66, 0.55f)),
               10);
    }
}

// =============================================================================================
// [effects]
// =============================================================================================

void PaintGlowRing(Canvas& c) {
    // As in the burst ring, a broad faint band goes under a thin bright one; the edge as wide as
    // the band itself turns the lower one into pure glow.
    c.Fill(Ring({64, 64}, 44, 16), Flat(Hex(0xFFD54A, 0.6f)), 16);
    c.Fill(Ring({64, 64}, 44, 4), Flat(Hex(0xFFF6C8, 0.9f)), 3);
}

void PaintWideStarGlow(Canvas& c) {
    const Vector2 centre{128, 64};
    // The flares fade out by alpha: each gradient reaches zero at its ellipse's longer radius, so
    // the tips dissolve instead of ending in a visible edge.
    c.Fill(Ellipse(centre, {120, 18}), Radial(centre, 120, Hex(0xFFF4C0, 0.9f), Hex(0xFFB020, 0)), 16);
    c.Fill(Ellipse(centre, {14, 58}), Radial(centre, 58, Hex(0xFFF4C0, 0.8f), Hex(0xFFB020, 0)), 10);
    c.Fill(Circle(centre, 40), Radial(centre, 40, Hex(0xFFE890, 0.8f), Hex(0xFFA000, 0)), 20);
    c.Add(Star(centre, 4, 50, 7), Rgba{1, 1, 0.9f, 0.9f}, 4);
    c.Add(Circle(centre, 9), Rgba{1, 1, 1, 1}, 6);
}

void PaintTrace(Canvas& c) {
    const float h = static_cast<float>(c.Height());
    const float w = static_cast<float>(c.Width());
    c.Cover([h, w](Vector2 p) {
        // v is -1 at the top edge, 0 on the middle line and 1 at the bottom edge, whatever the
        // canvas height.
        const float v = (p.y - h * 0.5f) / (h * 0.5f);
        const float across = std::exp(-v * v * 3.0f);
        // Much narrower than `across`: at v = 0.3 it has dropped to about 0.07, while `across` is
        // still about 0.76. It makes a thin white line inside a wide bluish streak.
        const float core = std::exp(-v * v * 30.0f);
        // Fades the first and last 15 % of the length, about 19 of the 128 pixels, so the streak
        // has no hard ends.
        const float ends = SmoothStep(0, 0.15f, p.x / w) * SmoothStep(0, 0.15f, 1 - p.x / w);
        // On the middle line the sum is 1.7 and is clamped to 1, which makes the centre fully
        // opaque; at the top and bottom edges only about 0.035 remains.
        return Rgba{0.85f + 0.15f * core, 0.92f + 0.08f * core, 1.0f, Clamp01(across * 0.7f + core) * ends};
    });
}

void PaintChip(Canvas& c) {
    Shape chip = Polygon({{10, 30}, {24, 12}, {54, 18}, {50, 40}, {26, 52}});
    c.Fill(chip, SideGrain(kPine, {40, 26}, 71, 0.4f));
    // A slightly turned strip, clipped to the chip's outline, leaves bark along the top edge only.
    // The polygon must repeat the points of `chip`.
    c.Fill(Intersect(Polygon({{10, 30}, {24, 12}, {54, 18}, {50, 40}, {26, 52}}),
                     RoundBox({32, 12}, {40, 6}, 0, 0.15f)),
           Bark(kOak, 8, 22, 72));
    c.Stroke(Polygon({{10, 30}, {24, 12}, {54, 18}, {50, 40}, {26, 52}}), 2.0f, kOak.outline);
}

struct LeafLook {
    Rgba light, dark, vein;
};

// `angle` turns the leaf about the canvas centre, clockwise on screen for positive values because
// y points down. All geometry goes through `at`, so the leaf is described once, lying flat, with u
// along the midrib and v across it.
void PaintLeaf(Canvas& c, LeafLook look, float angle) {
    const Vector2 centre{32, 32};
    const float ca = std::cos(angle), sa = std::sin(angle);
    auto at = [&](float u, float v) {
        return Vector2{centre.x + ca * u - sa * v, centre.y + sa * u + ca * v};
    };
    // Two circles of radius 26, with centres 16 to either side of the midrib, overlap in a pointed
    // lens. It is 2 × (26 - 16) = 20 pixels wide and 2 × √(26² - 16²), about 41 pixels, long.
    Shape blade = Intersect(Circle(at(0, 16), 26), Circle(at(0, -16), 26));
    c.Shadow(blade, {1.5f, 2.5f}, 4, Rgba{0, 0, 0, 0.3f});
    c.Fill(blade, Linear(at(-10, -10), look.light, at(10, 10), look.dark));
    c.Fill(Taper(at(-24, 0), at(22, 0), 1.4f, 0.4f), Flat(look.vein));
    for (int i = -2; i <= 2; ++i) {
        const float u = static_cast<float>(i) * 8;
        c.Fill(Taper(at(u, 0), at(u + 7, 8), 0.9f, 0.2f), Flat(WithAlpha(look.vein, 0.8f)));
        c.Fill(Taper(at(u, 0), at(u + 7, -8), 0.9f, 0.2f), Flat(WithAlpha(look.vein, 0.8f)));
    }
    // The stalk continues the midrib from u = -24 outwards, beyond the blade's tip at about -20.5.
    c.Fill(Taper(at(-24, 0), at(-30, 0), 1.4f, 1.0f), Flat(look.vein));
    c.Stroke(Intersect(Circle(at(0, 16), 26), Circle(at(0, -16), 26)), 1.5f, Scale(look.dark, 0.55f));
}

void PaintShamrock(Canvas& c) {
    const Vector2 centre{32, 30};
    // The stem is painted first, so the leaves cover its upper end.
    c.Fill(Taper({32, 34}, {40, 60}, 2.2f, 1.2f), Flat(Hex(0x2F7A22)));
    for (int i = 0; i < 3; ++i) {
        // The leaves point straight up, to the lower right and to the lower left: -90°, 30° and
        // 150° with y down.
        const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 3;
        const Vector2 dir{std::cos(a), std::sin(a)};
        // `side` is `dir` turned by a quarter, so the heart below can be described once for all
        // three directions.
        const Vector2 side{-dir.y, dir.x};
        // A heart: two circles and the point between them towards the centre.
        const Vector2 m{centre.x + dir.x * 13, centre.y + dir.y * 13};
        // For the upper leaf m is (32, 17): the lobes are centred at (37, 17) and (27, 17), and
        // the triangle narrows down to (32, 29), one pixel from the centre where all three meet.
        Shape heart = Union(Union(Circle({m.x + side.x * 5, m.y + side.y * 5}, 8),
                                  Circle({m.x - side.x * 5, m.y - side.y * 5}, 8)),
                            Polygon({{m.x + side.x * 11, m.y + side.y * 11},
                                     {centre.x + dir.x * 1, centre.y + dir.y * 1},
                                     {m.x - side.x * 11, m.y - side.y * 11}}));
        c.Fill(heart, Radial(m, 16, Hex(0x7BD650), Hex(0x2E8A2A)));
        c.Add(Circle({m.x + dir.x * 2 - side.x * 4, m.y + dir.y * 2 - side.y * 4}, 3), Rgba{1, 1, 1, 0.25f},
              3);
    }
}

void PaintJelly(Canvas& c) {
    const Vector2 centre{32, 34};
    // The triangle's base lies inside the circle and its tip 8 pixels above it, so their union is
    // a drop without an inner seam.
    Shape drop = Union(Circle(centre, 22), Polygon({{14, 24}, {32, 4}, {50, 24}}));
    c.Fill(drop, Radial({26, 26}, 34, Hex(0xFF9AD5, 0.85f), Hex(0xB0206A, 0.9f)));
    c.Add(Ellipse({24, 24}, {7, 4}, -0.7f), Rgba{1, 1, 1, 0.8f}, 3);
    c.Add(Circle({42, 46}, 3), Rgba{1, 1, 1, 0.4f}, 3);
    c.Stroke(Union(Circle(centre, 22), Polygon({{14, 24}, {32, 4}, {50, 24}})), 1.5f, Hex(0x7A1046, 0.8f));
}

// =============================================================================================
// [interface]
// =============================================================================================

// A white cartoon glove pointing up with its index finger; `tilt` turns it about the wrist.
void PaintHand(Canvas& c, float tilt) {
    const Vector2 wrist{58, 118};
    const float ct = std::cos(tilt), st = std::sin(tilt);
    auto at = [&](float x, float y) {  // hand space: wrist at (0, 0), fingers towards −y
        return Vector2{wrist.x + ct * x - st * y, wrist.y + st * x + ct * y};
    };
    const Rgba glove = Hex(0xFFFFFF), line = Hex(0x30343E), shade = Hex(0xD6DCE8);
    // `at` turns only positions. The boxes for the palm and the cuff must therefore be given
    // `tilt` themselves, while a capsule turns through its two end points.
    Shape palm = RoundBox(at(0, -34), {22, 24}, 12, tilt);
    Shape index = Capsule(at(-12, -52), at(-12, -96), 8.5f);
    Shape curled = Union(Union(Capsule(at(-1, -54), at(2, -62), 8), Capsule(at(10, -51), at(13, -58), 7.5f)),
                         Capsule(at(19, -46), at(21, -52), 6.5f));
    Shape thumb = Capsule(at(-22, -30), at(-32, -48), 7.5f);
    Shape cuff = RoundBox(at(0, -6), {22, 9}, 4, tilt);
    // Shadow and outline use the union of all parts, so neither of them shows lines or darker
    // patches where the parts overlap.
    Shape all = Union(Union(Union(palm, index), Union(curled, thumb)), cuff);
    c.Shadow(all, {4, 6}, 8, Rgba{0, 0, 0, 0.3f});
    // The contour is the union grown by 3 pixels and filled in the line colour. The parts painted
    // on top leave just that margin visible, so this fill has to come before them.
    c.Fill(Grow(all, 3), Flat(line), 1.5f);
    c.Fill(cuff, Flat(shade));
    c.Fill(thumb, Linear(at(-32, -48), glove, at(-22, -30), shade));
    c.Fill(palm, Linear(at(-20, -50), glove, at(20, -12), shade));
    c.Fill(curled, Linear(at(0, -64), glove, at(20, -46), shade));
    // The index finger comes last of the parts, because it overlaps the palm and should look
    // closest to the viewer.
    c.Fill(index, Linear(at(-20, -96), glove, at(-4, -60), shade));
    // Knuckle lines.
    c.Fill(Capsule(at(4, -46), at(8, -46), 1.0f), Flat(line));
    c.Fill(Capsule(at(14, -43), at(17, -43), 1.0f), Flat(line));
    c.Fill(Capsule(at(-14, -8), at(14, -8), 1.2f), Flat(WithAlpha(line, 0.6f)));
}

void PaintHandTap(Canvas& c) {
    // The rings are centred on the finger tip: `at(-12, -96)` without tilt is (58 - 12, 118 - 96)
    // = (46, 22). If the hand is moved or tilted, they must follow.
    c.Fill(Ring({46, 22}, 16, 3), Flat(Hex(0xFFFFFF, 0.85f)), 1.5f);
    c.Fill(Ring({46, 22}, 24, 2), Flat(Hex(0xFFFFFF, 0.45f)), 1.5f);
    PaintHand(c, 0);
}

void PaintHandSwipe(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        const float y = 20 + static_cast<float>(i) * 12;
        // The streaks are thin at the left and thicken towards the hand. The tilt of 0.35 moves
        // the finger tip to about (80, 24), so they trail behind it.
        c.Fill(Taper({4, y + 6}, {34, y}, 0.6f, 2.6f), Flat(Hex(0xFFFFFF, 0.8f)));
    }
    PaintHand(c, 0.35f);
}

Shape Cross(Vector2 centre, float half, float thickness) {
    // Two bars of half length `half` and half width `thickness` are turned 45° either way. The
    // corner radius stays a little below the half width, so the ends are nearly round.
    return Union(RoundBox(centre, {half, thickness}, thickness * 0.9f, kPi / 4),
                 RoundBox(centre, {half, thickness}, thickness * 0.9f, -kPi / 4));
}

void PaintLifeHeld(Canvas& c) {
    const Vector2 centre{32, 32};
    // The grown cross in a dark tone goes first and leaves a 2 pixel rim around the cross painted
    // next. All the fills here are translucent, so the marker stays faint against the picture
    // behind it.
    c.Fill(Grow(Cross(centre, 26, 8), 2), Flat(Hex(0x1A2230, 0.55f)), 1.5f);
    c.Fill(Cross(centre, 26, 8), Flat(Hex(0x5A6E8A, 0.55f)));
    c.Stroke(Cross(centre, 26, 8), 2.5f, Hex(0xDDE6F2));
}

void PaintLifeLost(Canvas& c) {
    const Vector2 centre{32, 32};
    c.Shadow(Cross(centre, 26, 8), {2, 3}, 4, Rgba{0, 0, 0, 0.45f});
    c.Fill(Grow(Cross(centre, 26, 8), 2), Flat(Hex(0x5A0A0A)), 1.5f);
    // Nearly opaque layers and a bright red set this marker apart from the pale one above, while
    // the shared Cross dimensions let one replace the other without a jump.
    c.Fill(Cross(centre, 26, 8), Linear({10, 10}, Hex(0xFF6A5A), {54, 54}, Hex(0xC0141C)));
    c.Add(Capsule({16, 16}, {26, 26}, 2.5f), Rgba{1, 1, 1, 0.5f}, 3);
}

// Planks of a wooden board inside `frame`: a ramp of warm browns, grain, and dark seams.
Shader Planks(Vector2 origin, float plankHeight, std::uint32_t seed, const WoodPalette& w) {
    return [origin, plankHeight, seed, w](Vector2 p) {
        // Points above `origin` get negative rows, so `inRow` still runs from 0 to 1 inside every
        // plank.
        const float row = std::floor((p.y - origin.y) / plankHeight);
        const float inRow = (p.y - origin.y) / plankHeight - row;
        // Adding 100 keeps the value positive for rows just above the origin, where converting a
        // negative float to an unsigned integer would be undefined. The hash gives one tone to a
        // whole row.
        const float tone = Hash01(static_cast<std::uint32_t>(row + 100), seed);
        const float grain =
            0.5f + 0.5f * std::sin((p.y * 0.9f + Fbm(p.x * 0.01f, p.y * 0.06f, seed, 3) * 18) * 1.2f);
        Rgba col = Mix(w.barkLight, w.face, 0.25f + tone * 0.3f);
        col = Mix(col, w.barkDark, SmoothStep(0.65f, 1.0f, grain) * 0.35f);
        // Dark at both ends of a row, stronger at the top. With planks 36 pixels high each part is
        // about 2 pixels wide, and together they form one seam between neighbouring rows.
        const float seam = SmoothStep(0.06f, 0.0f, inRow) + SmoothStep(0.94f, 1.0f, inRow) * 0.6f;
        return Mix(col, w.outline, seam * 0.8f);
    };
}

void PaintPanel(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const Vector2 centre{w / 2, h / 2};
    // The outer box is inset by 6 pixels and the inner one by 26, so a frame 20 pixels wide stays
    // visible around the planks. The outer margin leaves room for the shadow.
    Shape outer = RoundBox(centre, {w / 2 - 6, h / 2 - 6}, 34);
    c.Shadow(outer, {0, 6}, 10, Rgba{0, 0, 0, 0.45f});
    c.Fill(outer, Linear({0, 0}, Hex(0x8A5A30), {0, h}, Hex(0x4E2E14)));
    Shape inner = RoundBox(centre, {w / 2 - 26, h / 2 - 26}, 20);
    c.Fill(inner, Planks({0, 20}, 36, 5, kPine));
    // The wide soft stroke darkens the planks along the frame, so the inner surface looks sunk in.
    c.Stroke(RoundBox(centre, {w / 2 - 26, h / 2 - 26}, 20), 4, Rgba{0.18f, 0.09f, 0.02f, 0.55f}, 3);
    c.Stroke(RoundBox(centre, {w / 2 - 6, h / 2 - 6}, 34), 3, Hex(0x2A1606));
    c.Add(RoundBox({w / 2, 14}, {w / 2 - 40, 3}, 3), Rgba{1, 0.9f, 0.7f, 0.25f}, 4);
    for (Vector2 n : {Vector2{20, 20}, Vector2{w - 20, 20}, Vector2{20, h - 20}, Vector2{w - 20, h - 20}}) {
        c.Fill(Circle(n, 6), Radial({n.x - 2, n.y - 2}, 7, Hex(0xE8E4DA), Hex(0x6A655C)));
        c.Stroke(Circle(n, 6), 1.2f, Hex(0x2A2620));
    }
}

void PaintPlankButton(Canvas& c, Rgba top, Rgba bottom, Rgba rim) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The body reaches from y = 8 to h - 12, and the gradient below uses the same two values. The
    // larger gap at the bottom leaves space for the shadow.
    Shape body = RoundBox({w / 2, h / 2 - 2}, {w / 2 - 6, h / 2 - 10}, 26);
    c.Shadow(body, {0, 6}, 6, Rgba{0, 0, 0, 0.45f});
    c.Fill(body, Linear({0, 8}, top, {0, h - 12}, bottom));
    // Grain over the paint, faint.
    c.Fill(RoundBox({w / 2, h / 2 - 2}, {w / 2 - 6, h / 2 - 10}, 26), [](Vector2 p) {
        // The noise only controls alpha: nothing below 0.5 and at most 0.22 of brown above 0.75,
        // so the button's own colour shows through.
        const float g = Fbm(p.x * 0.012f, p.y * 0.15f, 9, 3);
        return Rgba{0.2f, 0.1f, 0.0f, SmoothStep(0.5f, 0.75f, g) * 0.22f};
    });
    c.Add(RoundBox({w / 2, 18}, {w / 2 - 30, 5}, 5), Rgba{1, 1, 1, 0.35f}, 5);
    c.Stroke(RoundBox({w / 2, h / 2 - 2}, {w / 2 - 6, h / 2 - 10}, 26), 4, rim);
}

void PaintDisc(Canvas& c) {
    // Only the width is read, so the canvas must be square. At 112 pixels the centre is (56, 54)
    // and the radius 48; lifting the centre by 2 makes room for the shadow below.
    const float w = static_cast<float>(c.Width());
    const Vector2 centre{w / 2, w / 2 - 2};
    const float r = w / 2 - 8;
    c.Shadow(Circle(centre, r), {0, 5}, 6, Rgba{0, 0, 0, 0.45f});
    c.Fill(Circle(centre, r), Bark(kOak, centre.y - r, centre.y + r, 61));
    // The face is 8 pixels smaller than the disc, and the bark filled before it stays visible as
    // the rim.
    c.Fill(Circle({centre.x, centre.y - 1}, r - 8), EndGrain(kPine, centre, {r - 8, r - 8}, 62));
    c.Stroke(Circle({centre.x, centre.y - 1}, r - 8), 2, Hex(0x5A3519));
    c.Stroke(Circle(centre, r), 3, Hex(0x2A1606));
}

// Round buttons with an icon in cream on a dark medallion, so the icon reads on the wood.
void PaintIconDisc(Canvas& c, const std::function<void(Canvas&, Vector2, Rgba)>& icon) {
    PaintDisc(c);
    const float w = static_cast<float>(c.Width());
    const Vector2 centre{w / 2, w / 2 - 2};
    // Centre and size must match PaintDisc. At 112 pixels the medallion has a radius of 34, so an
    // icon should stay within about that distance of the point it is given.
    c.Fill(Circle(centre, w / 2 - 22), Flat(Hex(0x3A2210, 0.82f)));
    icon(c, centre, Hex(0xFFF1D0));
}

void IconPause(Canvas& c, Vector2 o, Rgba ink) {
    c.Fill(RoundBox({o.x - 9, o.y}, {5, 17}, 2.5f), Flat(ink));
    c.Fill(RoundBox({o.x + 9, o.y}, {5, 17}, 2.5f), Flat(ink));
}
void IconPlay(Canvas& c, Vector2 o, Rgba ink) {
    // The triangle runs from -9 to +15 instead of being centred by its width. Its centre of mass
    // is then at (-9 - 9 + 15) / 3 = -1, close to `o`, so it looks centred. Growing it rounds the
    // corners.
    c.Fill(Grow(Polygon({{o.x - 9, o.y - 16}, {o.x + 15, o.y}, {o.x - 9, o.y + 16}}), 1.5f), Flat(ink));
}
void IconNote(Canvas& c, Vector2 o, Rgba ink) {
    c.Fill(Ellipse({o.x - 8, o.y + 12}, {7, 5.5f}, -0.4f), Flat(ink));
    c.Fill(Ellipse({o.x + 10, o.y + 8}, {7, 5.5f}, -0.4f), Flat(ink));
    // The stems stand near the right edge of their heads, and their tops end inside the slanted
    // beam painted last, which hides the round ends.
    c.Fill(Capsule({o.x - 2, o.y + 12}, {o.x - 2, o.y - 16}, 2), Flat(ink));
    c.Fill(Capsule({o.x + 16, o.y + 8}, {o.x + 16, o.y - 20}, 2), Flat(ink));
    c.Fill(Polygon({{o.x - 4, o.y - 18}, {o.x + 18, o.y - 23}, {o.x + 18, o.y - 15}, {o.x - 4, o.y - 10}}),
           Flat(ink));
}
void IconSpeaker(Canvas& c, Vector2 o, Rgba ink) {
    c.Fill(Grow(Polygon({{o.x - 18, o.y - 6},
                         {o.x - 10, o.y - 6},
                         {o.x, o.y - 15},
                         {o.x, o.y + 15},
                         {o.x - 10, o.y + 6},
                         {o.x - 18, o.y + 6}}),
                1),
           Flat(ink));
}
void IconWaves(Canvas& c, Vector2 o, Rgba ink) {
    for (float r : {9.0f, 17.0f}) {
        // The box begins at the ring's centre and is limited to 0.8 of the radius up and down, so
        // only an arc to the right is left, reaching about 53° either way.
        c.Fill(Intersect(Ring({o.x + 2, o.y}, r, 3.5f), RoundBox({o.x + 2 + r, o.y}, {r, r * 0.8f}, 0)),
               Flat(ink));
    }
}
void IconSlash(Canvas& c, Vector2 o) {
    // The wider bar has the medallion's colour and cuts a gap into the icon beneath, so the red
    // bar stays distinct. Call this after the icon.
    c.Fill(Capsule({o.x - 20, o.y - 20}, {o.x + 20, o.y + 20}, 5), Flat(Hex(0x3A2210)));
    c.Fill(Capsule({o.x - 20, o.y - 20}, {o.x + 20, o.y + 20}, 3), Flat(Hex(0xE8402A)));
}
void IconHome(Canvas& c, Vector2 o, Rgba ink) {
    c.Fill(Grow(Polygon({{o.x - 20, o.y - 1}, {o.x, o.y - 19}, {o.x + 20, o.y - 1}}), 1.5f), Flat(ink));
    // The door ends at y + 20 exactly like the wall, so the opening reaches the ground instead of
    // being a hole.
    c.Fill(Subtract(RoundBox({o.x, o.y + 9}, {13, 11}, 1.5f), RoundBox({o.x, o.y + 13}, {4, 7}, 1)),
           Flat(ink));
}
void IconReplay(Canvas& c, Vector2 o, Rgba ink) {
    // The wedge from the centre removes the arc between about 10° and 45° above the right-hand
    // direction. The arrowhead below is placed at the upper end of that gap.
    c.Fill(Subtract(Ring(o, 14, 5.5f), Polygon({{o.x, o.y}, {o.x + 24, o.y - 24}, {o.x + 24, o.y - 4}})),
           Flat(ink));
    c.Fill(Polygon({{o.x + 6, o.y - 22}, {o.x + 20, o.y - 17}, {o.x + 9, o.y - 7}}), Flat(ink));
}
void IconCross(Canvas& c, Vector2 o, Rgba ink) {
    c.Fill(Cross(o, 17, 4.5f), Flat(ink));
}

void PaintSignBoard(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Ropes the board hangs from.
    c.Fill(Capsule({70, 0}, {90, 40}, 4), Flat(Hex(0xB89A62)));
    c.Fill(Capsule({w - 70, 0}, {w - 90, 40}, 4), Flat(Hex(0xB89A62)));
    // The board starts at y = 34 while the ropes end at y = 40, so painting it after them hides
    // their lower ends. The planks' origin of 34 makes the first row begin at the board's top
    // edge.
    Shape board = RoundBox({w / 2, h / 2 + 10}, {w / 2 - 10, h / 2 - 24}, 22);
    c.Shadow(board, {0, 7}, 10, Rgba{0, 0, 0, 0.45f});
    c.Fill(board, Planks({0, 34}, 40, 17, kOak));
    c.Add(RoundBox({w / 2, 44}, {w / 2 - 40, 4}, 4), Rgba{1, 0.9f, 0.7f, 0.25f}, 5);
    c.Stroke(RoundBox({w / 2, h / 2 + 10}, {w / 2 - 10, h / 2 - 24}, 22), 5, Hex(0x2A1606));
    // The nails sit just below the points where the ropes disappear, at x = 90 and w - 90; keep
    // them in line with the ropes.
    for (Vector2 n : {Vector2{90, 44}, Vector2{w - 90, 44}}) {
        c.Fill(Circle(n, 6), Radial({n.x - 2, n.y - 2}, 7, Hex(0xE8E4DA), Hex(0x6A655C)));
    }
}

// =============================================================================================
// [backgrounds]
// =============================================================================================

// Mountains: a ridge line from noise, filled below with a colour that fades into the haze.
void Ridge(Canvas& c, float baseY, float height, float frequency, std::uint32_t seed, Rgba colour) {
    const float w = static_cast<float>(c.Width()), hgt = static_cast<float>(c.Height());
    // The ridge's height depends on x alone: one noise per column (and per pixel of the soft edge
    // between columns) instead of one per pixel.
    std::vector<float> tops(static_cast<std::size_t>(c.Width()) + 1);
    for (std::size_t x = 0; x < tops.size(); ++x) {
        // Fbm stays within 0..1, so the ridge lies between baseY - height and baseY. The lower
        // limit of y is the top of the shape's bounds below; a larger amplitude here would be cut
        // off there.
        tops[x] = baseY - height * Fbm((static_cast<float>(x) + 0.5f) * frequency, 0.5f, seed, 4);
    }
    Shape ridge{[tops = std::move(tops)](Vector2 p) {
                    // The position is clamped at both ends before it becomes an index: a negative
                    // float must not be converted to an unsigned type, and anything past the right
                    // edge reads the last entry.
                    const std::size_t x =
                        std::min(static_cast<std::size_t>(std::max(p.x, 0.0f)), tops.size() - 1);
                    // The distance is measured straight down, not to the nearest point of the
                    // ridge. It is negative below the line, which therefore fills as solid ground.
                    return tops[x] - p.y;
                },
                0, baseY - height, w, hgt};
    c.Fill(ridge, Flat(colour), 1.5f);
}

void Sky(Canvas& c, Rgba top, Rgba middle, Rgba bottom) {
    const float h = static_cast<float>(c.Height());
    c.Cover([=](Vector2 p) {
        const float t = p.y / h;
        // Both halves give exactly `middle` at t = 0.55, so the sky has no visible step. On a
        // scene 512 pixels high that is at about y = 282.
        return t < 0.55f ? Mix(top, middle, t / 0.55f) : Mix(middle, bottom, (t - 0.55f) / 0.45f);
    });
}

// A tree silhouette: a trunk and a few round crowns.
void Tree(Canvas& c, Vector2 foot, float size, Rgba colour, std::uint32_t seed) {
    c.Fill(Taper(foot, {foot.x, foot.y - size * 1.1f}, size * 0.09f, size * 0.05f), Flat(colour));
    for (int i = 0; i < 4; ++i) {
        const float dx = (Hash01(seed, static_cast<std::uint32_t>(i)) - 0.5f) * size * 0.7f;
        // Crowns alternate between 0.9 and 1.25 sizes above the foot, and the hash lifts each by
        // up to 0.3 more. Using constants 9 and 5 in the hashes keeps height and radius
        // independent, while the same seed gives the same tree again.
        const float dy = -size * (0.9f + 0.35f * static_cast<float>(i % 2)) -
                         Hash01(seed, 9, static_cast<std::uint32_t>(i)) * size * 0.3f;
        c.Fill(Circle({foot.x + dx, foot.y + dy},
                      size * (0.32f + 0.12f * Hash01(seed, 5, static_cast<std::uint32_t>(i)))),
               Flat(colour));
    }
}

void Stars(Canvas& c, int count, float maxY, std::uint32_t seed) {
    const float w = static_cast<float>(c.Width());
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // The last hash argument, 0 to 3, yields four unrelated values per star: x, y, size and
        // brightness.
        const Vector2 p{Hash01(seed, k) * w, Hash01(seed, k, 1) * maxY};
        const float size = 0.6f + Hash01(seed, k, 2) * 1.4f;
        c.Add(Circle(p, size), Rgba{1, 1, 0.95f, 0.5f + 0.5f * Hash01(seed, k, 3)}, 1.2f);
    }
}

// background: a dojo wall of dark planks under a warm lamp light, a wooden floor edge at the bottom.
void PaintDojo(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Six vertical planks of w / 6 pixels, 48 in a scene. They work like Planks turned by a
    // quarter: one tone per column, and a dark seam at both of its sides.
    c.Cover([w](Vector2 p) {
        const float column = std::floor(p.x / (w / 6));
        const float inCol = p.x / (w / 6) - column;
        const float tone = Hash01(static_cast<std::uint32_t>(column + 7), 3);
        const float grain =
            0.5f + 0.5f * std::sin((p.x * 0.8f + Fbm(p.x * 0.05f, p.y * 0.006f, 4, 2) * 20) * 1.1f);
        Rgba col = Mix(Hex(0x5A3418), Hex(0x7A4A24), tone);
        col = Mix(col, Hex(0x3A200C), SmoothStep(0.6f, 1.0f, grain) * 0.45f);
        const float seam = SmoothStep(0.035f, 0.0f, inCol) + SmoothStep(0.965f, 1.0f, inCol);
        return Mix(col, Hex(0x1E0F04), seam * 0.85f);
    });
    // A beam across the top, and the lamp's warm pool of light.
    c.Fill(RoundBox({w / 2, h * 0.12f}, {w, 14}, 0),
           Linear({0, h * 0.1f}, Hex(0x8A5A30), {0, h * 0.14f}, Hex(0x3E2410)));
    // The light is a translucent layer over the wall and the beam. The floor is painted after it
    // and so keeps its own colours.
    c.Fill(Circle({w / 2, h * 0.38f}, w * 0.9f),
           Radial({w / 2, h * 0.38f}, w * 0.9f, Hex(0xFFC070, 0.35f), Hex(0xFF9030, 0)), 60);
    // The box is twice as wide as the canvas, which keeps its side edges out of the picture. It
    // covers the height from 0.86 to the bottom, matching the gradient.
    c.Fill(RoundBox({w / 2, h * 0.93f}, {w, h * 0.07f}, 0),
           Linear({0, h * 0.86f}, Hex(0x9A6535), {0, h}, Hex(0x4A2A12)));
    c.Fill(RoundBox({w / 2, h * 0.86f}, {w, 3}, 0), Flat(Hex(0x2A1606)));
}

// backgroundB: dusk over layered hills with a low sun.
void PaintDusk(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Sky(c, Hex(0x2B2A5A), Hex(0xE07A5F), Hex(0xF6C177));
    c.Fill(Circle({w * 0.66f, h * 0.56f}, 44),
           Radial({w * 0.66f, h * 0.56f}, 44, Hex(0xFFF2C0), Hex(0xFFC46A)));
    c.Fill(Circle({w * 0.66f, h * 0.56f}, 110),
           Radial({w * 0.66f, h * 0.56f}, 110, Hex(0xFFE0A0, 0.4f), Hex(0xFFA060, 0)), 40);
    // Ridges go from far to near, each lower, darker and with finer noise than the one before.
    // They come after the sun, so a hill that reaches it hides its lower part.
    Ridge(c, h * 0.66f, h * 0.16f, 0.006f, 1, Hex(0x9A5A6A));
    Ridge(c, h * 0.74f, h * 0.14f, 0.01f, 2, Hex(0x6A3A56));
    Ridge(c, h * 0.84f, h * 0.12f, 0.015f, 3, Hex(0x3A2040));
    for (int i = 0; i < 6; ++i) {
        Tree(c,
             {w * (0.05f + 0.18f * static_cast<float>(i)), h * (0.93f + 0.02f * static_cast<float>(i % 2))},
             h * 0.09f, Hex(0x1E1028), static_cast<std::uint32_t>(i + 20));
    }
    // The ground strip begins at 0.93 of the height, where the trees' feet are, and has their
    // colour, so trunks and ground merge into one silhouette.
    c.Fill(RoundBox({w / 2, h}, {w, h * 0.07f}, 0), Flat(Hex(0x1E1028)));
}

// BackgroundC: a bamboo grove in green light.
void PaintBamboo(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Sky(c, Hex(0xCFEFC4), Hex(0x8CCB7E), Hex(0x3E7A45));
    // Layers run from back to front: pale, thin and many first, dark, thick and few last. The
    // counts are 7, 6 and 5 stems.
    for (int layer = 0; layer < 3; ++layer) {
        const Rgba stem = layer == 0 ? Hex(0xA7D49A) : layer == 1 ? Hex(0x6FAF5E) : Hex(0x2F6A32);
        const float thick = 7.0f + 5.0f * static_cast<float>(layer);
        for (int i = 0; i < 7 - layer; ++i) {
            // A number per stem across all layers: with at most 7 stems in a layer the steps of 10
            // cannot overlap, so no two stems share their random values.
            const auto k = static_cast<std::uint32_t>(i + layer * 10);
            const float x = Hash01(k, 77) * w;
            const float lean = (Hash01(k, 78) - 0.5f) * 30;
            c.Fill(Taper({x, h + 10}, {x + lean, -10}, thick, thick * 0.8f),
                   Linear({x - thick, 0}, Scale(stem, 1.15f), {x + thick, 0}, Scale(stem, 0.75f)));
            for (float y = h - 40 - Hash01(k, 79) * 60; y > 0; y -= 70 + 10 * static_cast<float>(layer)) {
                // The stem's axis at height y: the factor is 0 at its foot, y = h + 10, and 1 at
                // its top, y = -10. Without it the joints would drift off a leaning stem.
                const float xn = x + lean * (1 - (y + 10) / (h + 20));
                c.Fill(Capsule({xn - thick, y}, {xn + thick, y}, 1.6f), Flat(Scale(stem, 0.6f)));
            }
            for (int leaf = 0; leaf < 3; ++leaf) {
                const float y = h * (0.15f + 0.25f * static_cast<float>(leaf)) +
                                Hash01(k, 80, static_cast<std::uint32_t>(leaf)) * 40;
                const float xn = x + lean * (1 - (y + 10) / (h + 20));
                const float dir = leaf % 2 ? 1.0f : -1.0f;
                // A leaf is 22 pixels long either way and its centre is 22 pixels from the axis,
                // so it starts about at the stem. `dir` mirrors both its side and its slant.
                c.Fill(Ellipse({xn + dir * 22, y - 6}, {22, 5}, dir * 0.35f), Flat(Scale(stem, 0.9f)));
            }
        }
    }
    c.Fill(Circle({w * 0.5f, h * 0.2f}, w),
           Radial({w * 0.5f, h * 0.1f}, w, Hex(0xFFFFE0, 0.3f), Hex(0xFFFFE0, 0)), 60);
}

// BackgroundD: a starry night with a full moon and a temple on a hill.
void PaintNight(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Sky(c, Hex(0x0B1030), Hex(0x23306A), Hex(0x3E4A8A));
    Stars(c, 90, h * 0.6f, 5);
    const Vector2 moon{w * 0.28f, h * 0.2f};
    // The halo is translucent and dims the stars behind it only partly; the opaque disc painted
    // next hides those it covers.
    c.Fill(Circle(moon, 80), Radial(moon, 80, Hex(0xE8ECFF, 0.35f), Hex(0x8090FF, 0)), 40);
    c.Fill(Circle(moon, 34), Radial({moon.x - 8, moon.y - 8}, 44, Hex(0xFFFDF0), Hex(0xD8D6C8)));
    c.Fill(Circle({moon.x + 10, moon.y + 6}, 7), Flat(Hex(0xC8C6B8, 0.5f)));
    c.Fill(Circle({moon.x - 12, moon.y + 12}, 4), Flat(Hex(0xC8C6B8, 0.5f)));
    Ridge(c, h * 0.8f, h * 0.2f, 0.007f, 8, Hex(0x1A2050));
    // The temple: stacked roofs with upturned eaves.
    const Rgba ink = Hex(0x0A0C20);
    const float tx = w * 0.7f, ty = h * 0.78f;
    for (int i = 0; i < 3; ++i) {
        // Each storey is 42 pixels higher and 12 narrower to each side. Its wall reaches down to y
        // + 26, which is 16 pixels above the `y` of the storey below and so inside that one's
        // roof, leaving no gap.
        const float y = ty - static_cast<float>(i) * 42, half = 58 - static_cast<float>(i) * 12;
        c.Fill(RoundBox({tx, y + 10}, {half * 0.6f, 16}, 0), Flat(ink));
        c.Fill(Polygon({{tx - half - 10, y - 10},
                        {tx - half * 0.4f, y - 26},
                        {tx + half * 0.4f, y - 26},
                        {tx + half + 10, y - 10},
                        {tx + half * 0.6f, y - 4},
                        {tx - half * 0.6f, y - 4}}),
               Flat(ink));
        c.Fill(RoundBox({tx - half * 0.25f, y + 10}, {5, 7}, 1), Flat(Hex(0xFFC860, 0.85f)));
        c.Fill(RoundBox({tx + half * 0.25f, y + 10}, {5, 7}, 1), Flat(Hex(0xFFC860, 0.85f)));
    }
    c.Fill(Capsule({tx, ty - 150}, {tx, ty - 126}, 2.5f), Flat(ink));
    // The near ridge and the ground come after the temple, so they pass in front of it wherever
    // they rise high enough.
    Ridge(c, h * 0.92f, h * 0.1f, 0.012f, 9, Hex(0x080A1A));
    c.Fill(RoundBox({w / 2, h}, {w, h * 0.05f}, 0), Flat(Hex(0x080A1A)));
}

// BackgroundE: a blossom tree against a soft pink sky.
void PaintBlossom(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Sky(c, Hex(0x7FB8E8), Hex(0xF8C8D8), Hex(0xFCE6D8));
    Ridge(c, h * 0.78f, h * 0.1f, 0.008f, 12, Hex(0xB8A0C8));
    Ridge(c, h * 0.86f, h * 0.08f, 0.012f, 13, Hex(0x8A9A70));
    const Rgba bark = Hex(0x4A2A24);
    c.Fill(Taper({w * 0.12f, h}, {w * 0.2f, h * 0.45f}, 26, 12), Flat(bark));
    c.Fill(Taper({w * 0.2f, h * 0.45f}, {w * 0.8f, h * 0.22f}, 11, 3), Flat(bark));
    c.Fill(Taper({w * 0.18f, h * 0.55f}, {w * 0.55f, h * 0.52f}, 8, 2), Flat(bark));
    c.Fill(Taper({w * 0.2f, h * 0.45f}, {w * 0.1f, h * 0.2f}, 8, 2), Flat(bark));
    for (int i = 0; i < 140; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        const float t = Hash01(k, 31);
        // Blossoms are dealt in turn to three lines that follow the limbs painted above; t picks a
        // place along the limb. If a limb moves, its line here has to move with it.
        Vector2 along = i % 3 == 0   ? Vector2{w * (0.18f + 0.4f * t), h * (0.55f - 0.03f * t)}
                        : i % 3 == 1 ? Vector2{w * (0.2f + 0.6f * t), h * (0.45f - 0.23f * t)}
                                     : Vector2{w * (0.2f - 0.1f * t), h * (0.45f - 0.25f * t)};
        // Scatters each blossom by up to 30 pixels sideways and, below, 25 up or down, so they
        // form clouds around the limbs instead of rows.
        along.x += (Hash01(k, 32) - 0.5f) * 60;
        along.y += (Hash01(k, 33) - 0.5f) * 50;
        const Rgba petal = Mix(Hex(0xFFB7CF), Hex(0xFFE4EE), Hash01(k, 34));
        c.Fill(Circle(along, 7 + Hash01(k, 35) * 9), Flat(WithAlpha(petal, 0.9f)), 1.5f);
    }
    for (int i = 0; i < 24; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Loose petals drift in the lower 60 % of the picture. They reuse the same k values as the
        // blossoms, and the different second hash arguments keep the two sets unrelated.
        c.Fill(Ellipse({Hash01(k, 41) * w, h * (0.4f + 0.6f * Hash01(k, 42))}, {3.5f, 2}, Hash01(k, 43) * 3),
               Flat(Hex(0xFFC0D8, 0.85f)));
    }
}

void PaintGradient(Canvas& c) {
    Sky(c, Hex(0x2A1A12), Hex(0x6A3A1E), Hex(0xC8803A));
}

void PaintVignette(Canvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Cover([w, h](Vector2 p) {
        const float dx = (p.x / w - 0.5f) * 2, dy = (p.y / h - 0.5f) * 2;
        // The 0.8 makes the sides darken less than the top and bottom. The middle of a side has r
        // = 0.89 and alpha 0.30, the middle of the top r = 1 and alpha 0.44, and a corner r = 1.34
        // and nearly the full 0.75.
        const float r = std::sqrt(dx * dx * 0.8f + dy * dy);
        return Rgba{0.02f, 0.01f, 0.0f, SmoothStep(0.55f, 1.35f, r) * 0.75f};
    });
}

// =============================================================================================
// [table]
// =============================================================================================

constexpr float kUiPixelsPerUnit = 100.0f;
constexpr float kBackgroundPixelsPerUnit = 256.0f;  // 288 × 512 pixels over 1.125 × 2 units

SpriteArt World(std::string name, int w, int h, std::function<void(Canvas&)> paint) {
    return {std::move(name), w, h, kWorldPixelsPerUnit, {0.5f, 0.5f}, {}, std::move(paint)};
}
// One border width serves all four sides. Left at 0, MakeSprite sets no border on the sprite.
SpriteArt Ui(std::string name, int w, int h, std::function<void(Canvas&)> paint, float border = 0) {
    return {std::move(name), w, h, kUiPixelsPerUnit, {0.5f, 0.5f}, {border, border, border, border},
            std::move(paint)};
}
SpriteArt Scene(std::string name, std::function<void(Canvas&)> paint) {
    return {std::move(name), 288, 512, kBackgroundPixelsPerUnit, {0.5f, 0.5f}, {}, std::move(paint)};
}

// Nothing is painted here; each entry only stores how to paint its picture. The order of the
// entries is the order callers of SpriteArts see.
std::vector<SpriteArt> BuildTable() {
    std::vector<SpriteArt> t;
    t.push_back(Scene("background", PaintDojo));
    t.push_back(Scene("backgroundB", PaintDusk));
    t.push_back(Scene("BackgroundC", PaintBamboo));
    t.push_back(Scene("BackgroundD", PaintNight));
    t.push_back(Scene("BackgroundE", PaintBlossom));
    // 256 / 32 is 8 pixels per unit, so this small picture measures 1 × 32 units. The colours
    // change only from top to bottom, which is why 8 columns are enough.
    t.push_back({"BGGradient", 8, 256, kBackgroundPixelsPerUnit / 32, {0.5f, 0.5f}, {}, PaintGradient});
    t.push_back(World("BlastStar", 128, 128, PaintBlastStar));
    t.push_back(World("Bomb", 136, 128, PaintBomb));
    t.push_back(World("BurstRing", 128, 128, PaintBurstRing));
    t.push_back(World("Fire", 64, 64, [](Canvas& c) { PaintFlame(c, {32, 38}, 24); }));
    t.push_back(World("GlowRing", 128, 128, PaintGlowRing));
    t.push_back(World("Smoke", 96, 96, PaintSmoke));
    t.push_back(World("Jelly", 64, 64, PaintJelly));
    t.push_back(World("leaf", 64, 64, [](Canvas& c) {
        PaintLeaf(c, {Hex(0x9BE05A), Hex(0x3A8A2A), Hex(0x2A6A1E)}, -0.6f);
    }));
    t.push_back(World("Leaves_0", 64, 64, [](Canvas& c) {
        PaintLeaf(c, {Hex(0x7ED957), Hex(0x2E7D32), Hex(0x1E5A22)}, 0.3f);
    }));
    t.push_back(World("Leaves_1", 64, 64, [](Canvas& c) {
        PaintLeaf(c, {Hex(0xD8E860), Hex(0x8AA52A), Hex(0x5A7018)}, -1.1f);
    }));
    t.push_back(World("Leaves_2", 64, 64, [](Canvas& c) {
        PaintLeaf(c, {Hex(0xFFB347), Hex(0xD2601A), Hex(0x8A3A10)}, 0.9f);
    }));
    t.push_back(World("shamrock", 64, 64, PaintShamrock));
    t.push_back(World("Hand01", 96, 128, [](Canvas& c) { PaintHand(c, 0); }));
    t.push_back(World("Hand02", 96, 128, PaintHandTap));
    t.push_back(World("Hand03", 96, 128, PaintHandSwipe));
    t.push_back(Ui("life_0", 64, 64, PaintLifeHeld));
    t.push_back(Ui("life_1", 64, 64, PaintLifeLost));
    // The border of 56 pixels is deeper than the panel's corners: the frame's rounding ends at 6 +
    // 34 = 40, the inner one at 26 + 20 = 46. Enlarging either means checking this value.
    t.push_back(Ui("WoodUI_0", 256, 256, PaintPanel, 56));
    t.push_back(Ui(
        "WoodUI_1", 256, 96,
        [](Canvas& c) { PaintPlankButton(c, Hex(0x8FD45A), Hex(0x3E8A2A), Hex(0x1E4A12)); }, 44));
    t.push_back(Ui(
        "WoodUI_2", 256, 96,
        [](Canvas& c) { PaintPlankButton(c, Hex(0xFFB84A), Hex(0xC8641A), Hex(0x5A2A08)); }, 44));
    t.push_back(Ui("WoodUI_3", 112, 112, PaintDisc));
    t.push_back(Ui("WoodUI_4", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconPause); }));
    t.push_back(Ui("WoodUI_5", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconPlay); }));
    t.push_back(Ui("WoodUI_6", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconNote); }));
    t.push_back(Ui("WoodUI_7", 112, 112, [](Canvas& c) {
        PaintIconDisc(c, [](Canvas& k, Vector2 o, Rgba ink) {
            IconNote(k, o, ink);
            IconSlash(k, o);
        });
    }));
    t.push_back(Ui("WoodUI_8", 112, 112, [](Canvas& c) {
        PaintIconDisc(c, [](Canvas& k, Vector2 o, Rgba ink) {
            // The speaker moves left to make room for the waves. Together they reach from about 23
            // pixels left of the centre to about 19 right of it.
            IconSpeaker(k, {o.x - 4, o.y}, ink);
            IconWaves(k, {o.x - 2, o.y}, ink);
        });
    }));
    t.push_back(Ui("WoodUI_9", 112, 112, [](Canvas& c) {
        PaintIconDisc(c, [](Canvas& k, Vector2 o, Rgba ink) {
            IconSpeaker(k, {o.x + 4, o.y}, ink);
            IconSlash(k, o);
        });
    }));
    t.push_back(Ui("WoodUI_10", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconHome); }));
    t.push_back(Ui("WoodUI_11", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconReplay); }));
    t.push_back(Ui("WoodUI_12", 512, 176, PaintSignBoard, 64));
    t.push_back(Ui("WoodUI_13", 112, 112, [](Canvas& c) { PaintIconDisc(c, IconCross); }));
    // Half the scenes' resolution at half their pixels per unit: 144 / 128 × 256 / 128 is 1.125 ×
    // 2 units, the same area as a background.
    t.push_back({"VignetteReg", 144, 256, kBackgroundPixelsPerUnit / 2, {0.5f, 0.5f}, {}, PaintVignette});
    t.push_back(World("WideStar_Glow", 256, 128, PaintWideStarGlow));
    t.push_back(World("Trace", 128, 32, PaintTrace));
    t.push_back(World("WoodFragments", 64, 64, PaintChip));
    for (int piece = 0; piece < 6; ++piece) {
        const bool golden = piece == 5;
        for (int half = 0; half < 3; ++half) {
            // Three entries per piece, whole first: piece 4, half 2 is "Woods_14" and the golden
            // log takes 15 to 17. Only the golden one needs the larger canvas, for its halo. The
            // lambda copies `piece` and `half`, because it runs after the loop has ended.
            t.push_back(World("Woods_" + std::to_string(piece * 3 + half), golden ? 192 : 160,
                              golden ? 128 : 96, [piece, half](Canvas& c) { PaintWood(c, piece, half); }));
        }
    }
    return t;
}

}  // namespace

const std::vector<SpriteArt>& SpriteArts() {
    // Built on the first call and kept until the program ends, so references to it stay valid. C++
    // guarantees that a local static is initialised once even if several threads arrive together.
    static const std::vector<SpriteArt> table = BuildTable();
    return table;
}

std::shared_ptr<Host::Sprite> MakeSprite(const SpriteArt& art) {
    // The picture is painted anew on every call and nothing is cached here, so a caller that needs
    // a sprite more than once should keep it.
    Canvas canvas(art.width, art.height);
    art.paint(canvas);
    auto sprite = Host::Sprite::Create(canvas.ToTexture(art.name), art.pixelsPerUnit);
    // The result can be null; callers have to check it before use.
    if (!sprite) return nullptr;
    sprite->SetName(art.name);
    // Testing one side is enough for the entries of this table, since Ui gives all four the same
    // width. An entry with a border on other sides only would be passed over.
    if (art.border.x > 0) sprite->SetBorder(art.border);
    return sprite;
}

}  // namespace Tavrel::Content
