#pragma once
// Internal: triangles drawn straight into the pixels of an ARGB8888 surface, the way SDL 2's
// software renderer draws SDL_RenderGeometry, without its per-pixel divisions and format unpacking.
//
//   RasterTarget target{pixels, pitchInPixels, width, height, clip};
//   RasterTriangles(target, &texture, RasterBlend::Blend, vertices, 4, kQuadIndices, 6);
//
// The pixels are SDL's: vertices are cut to whole pixels toward zero, a pixel is drawn when its
// centre lies inside (top-left rule on the edges, so two triangles sharing an edge draw each of
// its pixels once), texels are sampled nearest at SDL's integer texel positions, colours
// interpolate between vertices, and blending is SDL's integer (s * a + d * (255 - a)) / 255.
// Untextured triangles blend with that same equation (SDL's fill goes through a blit whose rounding
// may differ from it by a step or two).
//
// Safety: every write stays inside the target and the clip, positions are clamped to +-2^20
// pixels, triangles with a NaN coordinate are skipped, and the work is bounded by the clipped
// area, so absurd coordinates neither write out of bounds nor take long.
//
// The caller owns the ordering: pixels SDL still has queued for the same surface must be flushed
// (SDL_RenderFlush) before, and the surface locked if SDL_MUSTLOCK says so.

#include <SDL.h>

#include <cstdint>

namespace Host::detail {

// Pixels to draw into, not owned: ARGB8888, rows `pitch` pixels apart.
struct RasterTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    SDL_Rect clip{0, 0, 0, 0};  // device pixels; nothing outside it is written
};

// A picture to sample, not owned: ARGB8888, rows packed.
struct RasterTexture {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Blend: over what is there. Copy: the (tinted) texel replaces it, as SDL_BLENDMODE_NONE does.
enum class RasterBlend : std::uint8_t { Blend, Copy };

// The largest texture side sampled here; the texel arithmetic is sized for it.
inline constexpr int kRasterMaxTextureSide = 1 << 16;

// Draws the triangles `indices` names (three per triangle) over `vertices` (device pixels, y down;
// tex_coord 0..1). With a texture, a vertex whose tex_coord lies outside 0..1 (or is NaN) draws
// nothing at all, as SDL refuses the whole call then. False (and nothing drawn) when this cannot
// draw the call: a texture larger than kRasterMaxTextureSide; the caller lets SDL draw it.
bool RasterTriangles(const RasterTarget& target, const RasterTexture* texture, RasterBlend blend,
                     const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

}  // namespace Host::detail
