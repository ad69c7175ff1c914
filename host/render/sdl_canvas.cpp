// The drawing code every backend shares: DrawList commands executed on an SDL_Renderer.
//
// Sections:
//   [SECTION] Conversions       screen pixels (y up) to device pixels (y down), colours
//   [SECTION] Device textures   uploads of Texture pixels, cached by texture id and version
//   [SECTION] Commands          quads, geometry, lines, texts, clips
//   [SECTION] Frame upkeep      clear, read back, cache eviction
//   [SECTION] Software target   an off-screen surface with SDL's software renderer

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_ttf.h>

#include "host/core/log.h"
#include "host/render/draw_list.h"
#include "host/render/font.h"
#include "host/render/render_backend_internal.h"
#include "host/render/software_raster_internal.h"
#include "host/render/texture.h"

namespace Host::detail {

namespace {

// Device textures and targets are ARGB8888: SDL's software blitters have their fast paths for it.
constexpr Uint32 kDeviceFormat = SDL_PIXELFORMAT_ARGB8888;
// Cached device copies unused for this many frames are freed.
constexpr std::uint64_t kEvictAfterFrames = 120;

// ---------------------------------------------------------------------------------------------
// [SECTION] Conversions
// ---------------------------------------------------------------------------------------------

struct Mapper {
    float originX, originY, height;
    [[nodiscard]] SDL_FPoint Point(Vector2 p) const noexcept { return {p.x - originX, height - (p.y - originY)}; }
    // Pixel rows and columns whose centres lie inside [x0, x1) x [y0, y1) (y up).
    [[nodiscard]] SDL_Rect Cover(float x0, float y0, float x1, float y1) const noexcept {
        const int left = static_cast<int>(std::lround(x0 - originX));
        const int right = static_cast<int>(std::lround(x1 - originX));
        const int bottom = static_cast<int>(std::lround(y0 - originY));
        const int top = static_cast<int>(std::lround(y1 - originY));
        const int h = static_cast<int>(height);
        return {left, h - top, right - left, top - bottom};
    }
};

SDL_Color ToSdl(Color c) noexcept {
    const Color32 b(c);
    return {b.r, b.g, b.b, b.a};
}

void SetMods(SDL_Texture* texture, Color tint) {
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// How `texture` meets the pixels under it. At alpha 255 SDL's blend equation gives the source colour
// exactly, so an opaque texture whose draw keeps full alpha (`drawAlpha`, the lowest alpha its tint
// and vertex colours reach) is copied instead: the same pixels, much sooner.
bool Copies(const SdlCanvas::CachedTexture& texture, Color tint, Uint8 drawAlpha) noexcept {
    return texture.opaque && drawAlpha == SDL_ALPHA_OPAQUE && ToSdl(tint).a == SDL_ALPHA_OPAQUE;
}

// Tints `texture` and sets its blend mode for SDL's drawing.
void Prepare(const SdlCanvas::CachedTexture& texture, Color tint, Uint8 drawAlpha) {
    SetMods(texture.texture, tint);
    const bool copy = Copies(texture, tint, drawAlpha);
    SDL_SetTextureBlendMode(texture.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Commands
// ---------------------------------------------------------------------------------------------

// Device-pixel bounds of what a draw can touch, grown vertex by vertex.
struct Extent {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(SDL_FPoint p) noexcept {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
};

// False when nothing inside `e` can reach the pixels the canvas draws to (its clip, else the whole
// target). SDL's software triangles pay their setup and row walk even when every pixel is clipped
// away, and items waiting below the screen are common, so those draws are dropped here. The margin
// of a pixel keeps edge pixels whose centres SDL may still count.
bool Reaches(const SdlCanvas& canvas, const Extent& e) noexcept {
    float ax0 = 0, ay0 = 0, ax1 = static_cast<float>(canvas.width), ay1 = static_cast<float>(canvas.height);
    if (!canvas.clips.empty()) {
        const SDL_Rect& clip = canvas.clips.back();
        ax0 = static_cast<float>(clip.x);
        ay0 = static_cast<float>(clip.y);
        ax1 = static_cast<float>(clip.x + clip.w);
        ay1 = static_cast<float>(clip.y + clip.h);
    }
    constexpr float kMargin = 1.0f;
    return e.x1 >= ax0 - kMargin && e.x0 <= ax1 + kMargin && e.y1 >= ay0 - kMargin && e.y0 <= ay1 + kMargin &&
           ax1 > ax0 && ay1 > ay0;
}

// Draws the triangles into the canvas's surface with our own rasterizer; false when the canvas has
// no surface (a window) or the rasterizer declines, and SDL must draw them.
bool RasterIntoSurface(SdlCanvas& canvas, const SdlCanvas::CachedTexture* cached, Uint8 lowestAlpha,
                       const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    SDL_Surface* surface = canvas.surface;
    if (!surface || (cached && cached->pixels.empty())) return false;
    // Whatever SDL still holds for this surface goes in first, so it stays under these pixels.
    if (canvas.sdlQueued) {
        SDL_RenderFlush(canvas.renderer);
        canvas.sdlQueued = false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return true;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const RasterTarget target{static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                              surface->h, canvas.clips.empty() ? whole : canvas.clips.back()};
    RasterTexture texture;
    if (cached) texture = {cached->pixels.data(), cached->width, cached->height};
    const RasterBlend blend =
        cached && Copies(*cached, Color::White(), lowestAlpha) ? RasterBlend::Copy : RasterBlend::Blend;
    const bool drawn =
        RasterTriangles(target, cached ? &texture : nullptr, blend, v, count, indices, indexCount);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return drawn;
}

// Triangles over `v` (device pixels) with `cached` (null: solid colour); `lowestAlpha` is the lowest
// vertex alpha, which decides whether an opaque texture is copied. Nothing is drawn when no vertex
// comes near the pixels the canvas draws to.
void DrawTriangles(SdlCanvas& canvas, const SdlCanvas::CachedTexture* cached, Uint8 lowestAlpha,
                   const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    Extent extent;
    for (int i = 0; i < count; ++i) extent.Add(v[i].position);
    if (!Reaches(canvas, extent)) return;
    if (RasterIntoSurface(canvas, cached, lowestAlpha, v, count, indices, indexCount)) return;
    if (cached) Prepare(*cached, Color::White(), lowestAlpha);
    SDL_RenderGeometry(canvas.renderer, cached ? cached->texture : nullptr, v, count, indices, indexCount);
    canvas.sdlQueued = true;
}

void DrawQuad(SdlCanvas& canvas, const DrawCommand& c, const Mapper& m) {
    const SdlCanvas::CachedTexture* cached = c.texture ? DeviceTexture(canvas, *c.texture) : nullptr;
    if (c.texture && !cached) return;
    // Every draw here blends, and at alpha 0 the blend leaves each pixel as it was (fading particles).
    if (ToSdl(c.color).a == 0) return;
    SDL_Texture* texture = cached ? cached->texture : nullptr;
    if (c.axisAligned) {
        // The fast path: a blit (or fill) of the pixels whose centres lie inside the rectangle.
        const SDL_Rect dst = m.Cover(c.corners[0].x, c.corners[0].y, c.corners[2].x, c.corners[2].y);
        if (dst.w <= 0 || dst.h <= 0) return;
        if (!texture) {
            const SDL_Color col = ToSdl(c.color);
            SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(canvas.renderer, col.r, col.g, col.b, col.a);
            SDL_RenderFillRect(canvas.renderer, &dst);
            canvas.sdlQueued = true;
            return;
        }
        const float tw = static_cast<float>(c.texture->Width()), th = static_cast<float>(c.texture->Height());
        const float u0 = std::min(c.uv.x, c.uv.x + c.uv.width), u1 = std::max(c.uv.x, c.uv.x + c.uv.width);
        const float v0 = std::min(c.uv.y, c.uv.y + c.uv.height), v1 = std::max(c.uv.y, c.uv.y + c.uv.height);
        const int sx0 = static_cast<int>(std::lround(u0 * tw)), sx1 = static_cast<int>(std::lround(u1 * tw));
        const int sy0 = static_cast<int>(std::lround((1.0f - v1) * th)), sy1 = static_cast<int>(std::lround((1.0f - v0) * th));
        const SDL_Rect src{sx0, sy0, std::max(sx1 - sx0, 1), std::max(sy1 - sy0, 1)};
        int flip = SDL_FLIP_NONE;
        if (c.uv.width < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (c.uv.height < 0) flip |= SDL_FLIP_VERTICAL;
        Prepare(*cached, c.color, SDL_ALPHA_OPAQUE);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(canvas.renderer, texture, &src, &dst);
        else
            SDL_RenderCopyEx(canvas.renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        canvas.sdlQueued = true;
        return;
    }
    const SDL_Color col = ToSdl(c.color);
    const float u0 = c.uv.x, u1 = c.uv.x + c.uv.width, v0 = c.uv.y, v1 = c.uv.y + c.uv.height;
    const SDL_FPoint uv[4] = {{u0, 1 - v0}, {u1, 1 - v0}, {u1, 1 - v1}, {u0, 1 - v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {m.Point(c.corners[i]), col, uv[i]};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(canvas, cached, col.a, v, 4, kIndices, 6);
}

// Two triangles that tile an unrotated rectangle with an unrotated part of the texture and one
// colour (the usual UI image) are, as `quad`, the rectangle blit of DrawQuad: SDL's software
// triangles cost several times a blit, and the blit honours the texture's filter.
bool AsRectangle(const DrawList& list, const DrawCommand& c, DrawCommand& quad) {
    if (c.vertexCount != 4 || c.indexCount != 6) return false;
    const DrawVertex* v = list.Vertices().data() + c.firstVertex;
    const int* index = list.Indices().data() + c.firstIndex;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (!(x1 > x0 && y1 > y0)) return false;
    // Each vertex sits on a corner, all four corners are used, and u follows x and v follows y.
    int at[4] = {-1, -1, -1, -1};  // vertex of corner bl, br, tr, tl
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = v[i].position;
        const bool left = p.x == x0, right = p.x == x1, bottom = p.y == y0, top = p.y == y1;
        if (!(left || right) || !(bottom || top)) return false;
        const int corner = bottom ? (left ? 0 : 1) : (right ? 2 : 3);
        if (at[corner] >= 0 || !(v[i].color == v[0].color)) return false;
        at[corner] = i;
    }
    const Vector2 bl = v[at[0]].uv, br = v[at[1]].uv, tr = v[at[2]].uv, tl = v[at[3]].uv;
    if (bl.x != tl.x || br.x != tr.x || bl.y != br.y || tl.y != tr.y) return false;
    // The two triangles share a diagonal, so together they cover the rectangle once.
    for (int t = 0; t < 2; ++t) {
        const int a = index[3 * t], b = index[3 * t + 1], d = index[3 * t + 2];
        if (a == b || b == d || a == d) return false;
    }
    int shared = 0, sharedCorners = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 3; j < 6; ++j)
            if (index[i] == index[j]) {
                ++shared;
                for (int k = 0; k < 4; ++k)
                    if (at[k] == index[i]) sharedCorners |= 1 << k;
            }
    if (shared != 2 || (sharedCorners != 0b0101 && sharedCorners != 0b1010)) return false;
    quad = {};
    quad.kind = DrawKind::Quad;
    quad.texture = c.texture;
    quad.corners[0] = {x0, y0};
    quad.corners[1] = {x1, y0};
    quad.corners[2] = {x1, y1};
    quad.corners[3] = {x0, y1};
    quad.uv = Rect(bl.x, bl.y, br.x - bl.x, tl.y - bl.y);
    quad.color = v[0].color * c.color;
    quad.axisAligned = true;
    return true;
}

void DrawGeometry(SdlCanvas& canvas, const DrawList& list, const DrawCommand& c, const Mapper& m) {
    if (DrawCommand quad; c.texture && AsRectangle(list, c, quad)) {
        DrawQuad(canvas, quad, m);
        return;
    }
    const SdlCanvas::CachedTexture* cached = c.texture ? DeviceTexture(canvas, *c.texture) : nullptr;
    if (c.texture && !cached) return;
    auto& out = canvas.vertexScratch;
    out.resize(c.vertexCount);
    const DrawVertex* in = list.Vertices().data() + c.firstVertex;
    Uint8 lowestAlpha = SDL_ALPHA_OPAQUE;
    for (std::uint32_t i = 0; i < c.vertexCount; ++i) {
        out[i] = {m.Point(in[i].position), ToSdl(in[i].color * c.color), {in[i].uv.x, 1.0f - in[i].uv.y}};
        lowestAlpha = std::min(lowestAlpha, out[i].color.a);
    }
    DrawTriangles(canvas, cached, lowestAlpha, out.data(), static_cast<int>(out.size()),
                  list.Indices().data() + c.firstIndex, static_cast<int>(c.indexCount));
}

void DrawLine(SdlCanvas& canvas, const DrawCommand& c, const Mapper& m) {
    const Vector2 a = c.corners[0], b = c.corners[1];
    const Vector2 d = (b - a).Normalized();
    if (d.SqrMagnitude() == 0) return;
    const float half = std::max(c.width, 1.0f) * 0.5f;
    const Vector2 n{-d.y * half, d.x * half};
    const SDL_Color col = ToSdl(c.color);
    SDL_Vertex v[4] = {{m.Point(a + n), col, {0, 0}}, {m.Point(b + n), col, {0, 0}}, {m.Point(b - n), col, {0, 0}},
                       {m.Point(a - n), col, {0, 0}}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(canvas, nullptr, col.a, v, 4, kIndices, 6);
}

// The device texture of one line of text in white (tinted at draw time, so colours share it).
const SdlCanvas::CachedText* TextLine(SdlCanvas& canvas, const Font& font, int size, const std::string& line) {
    std::string& key = canvas.keyScratch;
    key.clear();
    const std::uint64_t id = font.Id();
    key.append(reinterpret_cast<const char*>(&id), sizeof id);
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    key.append(line);
    auto it = canvas.texts.find(key);
    if (it == canvas.texts.end()) {
        SDL_Surface* surface = font.RenderLine(line, size);
        if (!surface) return nullptr;
        SdlCanvas::CachedText entry;
        entry.texture = SDL_CreateTextureFromSurface(canvas.renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        it = canvas.texts.emplace(key, entry).first;
    }
    it->second.lastUsed = canvas.frame;
    return &it->second;
}

void DrawText(SdlCanvas& canvas, const DrawList& list, const DrawCommand& c, const Mapper& m) {
    const Font& font = *c.font;
    const int size = std::clamp(c.fontSize, Font::kMinSize, Font::kMaxSize);
    const std::vector<std::string> lines = font.SplitLines(list.TextOf(c), size, c.wrap ? c.rect.width : 0.0f);
    const float lineHeight = font.LineHeight(size);
    const float block = lineHeight * static_cast<float>(lines.size());
    float top = c.rect.YMax();
    if (VerticalPart(c.alignment) == 1) top = c.rect.y + (c.rect.height + block) * 0.5f;
    if (VerticalPart(c.alignment) == 2) top = c.rect.y + block;
    const int horizontal = HorizontalPart(c.alignment);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const SdlCanvas::CachedText* text = TextLine(canvas, font, size, lines[i]);
        if (!text) continue;
        const float w = static_cast<float>(text->width);
        float x = c.rect.x;
        if (horizontal == 1) x = c.rect.x + (c.rect.width - w) * 0.5f;
        if (horizontal == 2) x = c.rect.XMax() - w;
        const float lineTop = top - lineHeight * static_cast<float>(i);
        const SDL_FPoint p = m.Point({x, lineTop});
        const SDL_Rect dst{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), text->width,
                           text->height};
        SetMods(text->texture, c.color);
        SDL_RenderCopy(canvas.renderer, text->texture, nullptr, &dst);
        canvas.sdlQueued = true;
    }
}

void SetClip(SdlCanvas& canvas) {
    if (canvas.clips.empty())
        SDL_RenderSetClipRect(canvas.renderer, nullptr);
    else
        SDL_RenderSetClipRect(canvas.renderer, &canvas.clips.back());
}

void PushClip(SdlCanvas& canvas, const DrawCommand& c, const Mapper& m) {
    const Rect& r = c.rect;
    const int x0 = static_cast<int>(std::floor(r.XMin() - m.originX)), x1 = static_cast<int>(std::ceil(r.XMax() - m.originX));
    const int y0 = static_cast<int>(std::floor(r.YMin() - m.originY)), y1 = static_cast<int>(std::ceil(r.YMax() - m.originY));
    const int h = static_cast<int>(m.height);
    SDL_Rect clip{x0, h - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (!canvas.clips.empty()) {
        SDL_Rect both{0, 0, 0, 0};
        if (!SDL_IntersectRect(&canvas.clips.back(), &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    canvas.clips.push_back(clip);
    SetClip(canvas);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Device textures
// ---------------------------------------------------------------------------------------------

const SdlCanvas::CachedTexture* DeviceTexture(SdlCanvas& canvas, const Texture& texture) {
    auto& entry = canvas.textures[texture.Id()];
    entry.lastUsed = canvas.frame;
    if (entry.texture && entry.version == texture.Version()) return &entry;
    if (entry.texture && (entry.width != texture.Width() || entry.height != texture.Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(canvas.renderer, kDeviceFormat, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                          texture.Height());
        if (!entry.texture) {
            Log::Error(std::string("Renderer: cannot make a device texture: ") + SDL_GetError());
            canvas.textures.erase(texture.Id());
            return nullptr;
        }
        entry.width = texture.Width();
        entry.height = texture.Height();
    }
    SDL_SetTextureScaleMode(entry.texture,
                            texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    std::vector<Uint32> converted(static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()));
    SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, texture.Pixels().data(),
                      texture.Width() * 4, kDeviceFormat, converted.data(), texture.Width() * 4);
    SDL_UpdateTexture(entry.texture, nullptr, converted.data(), texture.Width() * 4);
    entry.opaque = std::all_of(texture.Pixels().begin(), texture.Pixels().end(),
                               [](Color32 p) { return p.a == SDL_ALPHA_OPAQUE; });
    if (canvas.surface)
        entry.pixels = std::move(converted);
    else
        entry.pixels.clear();
    entry.version = texture.Version();
    return &entry;
}

void DrawCommands(SdlCanvas& canvas, const DrawList& list, Vector2 origin) {
    if (!canvas.renderer) return;
    const Mapper m{origin.x, origin.y, static_cast<float>(canvas.height)};
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
    const std::size_t clipBase = canvas.clips.size();
    for (const DrawCommand& c : list.Commands()) {
        switch (c.kind) {
            case DrawKind::Quad: DrawQuad(canvas, c, m); break;
            case DrawKind::Geometry: DrawGeometry(canvas, list, c, m); break;
            case DrawKind::Line: DrawLine(canvas, c, m); break;
            case DrawKind::Text:
                if (c.font) DrawText(canvas, list, c, m);
                break;
            case DrawKind::PushClip: PushClip(canvas, c, m); break;
            case DrawKind::PopClip:
                if (canvas.clips.size() > clipBase) {
                    canvas.clips.pop_back();
                    SetClip(canvas);
                }
                break;
        }
    }
    // A list that left clips open does not clip whatever is drawn after it.
    if (canvas.clips.size() > clipBase) {
        canvas.clips.resize(clipBase);
        SetClip(canvas);
    }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Frame upkeep
// ---------------------------------------------------------------------------------------------

void ClearCanvas(SdlCanvas& canvas, Color color, const Rect* area) {
    if (!canvas.renderer) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(canvas.renderer, c.r, c.g, c.b, c.a);
    if (!area) {
        SDL_RenderSetClipRect(canvas.renderer, nullptr);
        SDL_RenderClear(canvas.renderer);
        canvas.sdlQueued = true;
        SetClip(canvas);
        return;
    }
    const Mapper m{0, 0, static_cast<float>(canvas.height)};
    const SDL_Rect dst = m.Cover(area->XMin(), area->YMin(), area->XMax(), area->YMax());
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(canvas.renderer, &dst);
    canvas.sdlQueued = true;
    SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_BLEND);
}

void EndCanvasFrame(SdlCanvas& canvas) {
    const std::uint64_t now = canvas.frame;
    auto stale = [now](std::uint64_t lastUsed) { return now > lastUsed + kEvictAfterFrames; };
    for (auto it = canvas.textures.begin(); it != canvas.textures.end();) {
        if (stale(it->second.lastUsed)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = canvas.textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = canvas.texts.begin(); it != canvas.texts.end();) {
        if (stale(it->second.lastUsed)) {
            SDL_DestroyTexture(it->second.texture);
            it = canvas.texts.erase(it);
        } else {
            ++it;
        }
    }
    ++canvas.frame;
}

void ReleaseCanvas(SdlCanvas& canvas) {
    for (auto& [id, entry] : canvas.textures)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : canvas.texts) SDL_DestroyTexture(entry.texture);
    canvas.textures.clear();
    canvas.texts.clear();
    canvas.clips.clear();
}

bool ReadCanvas(SdlCanvas& canvas, Texture& out) {
    if (!canvas.renderer || canvas.width < 1 || canvas.height < 1) return false;
    std::vector<Color32> pixels(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height));
    if (SDL_RenderReadPixels(canvas.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), canvas.width * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    if (out.Width() != canvas.width || out.Height() != canvas.height) out.Resize(canvas.width, canvas.height);
    return out.SetPixels(std::move(pixels));
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Software target
// ---------------------------------------------------------------------------------------------

SoftwareTarget::~SoftwareTarget() {
    Release();
}

void SoftwareTarget::Release() {
    ReleaseCanvas(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    canvas_.renderer = nullptr;
    canvas_.surface = nullptr;
    canvas_.sdlQueued = false;
    canvas_.width = canvas_.height = 0;
}

bool SoftwareTarget::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (surface_ && canvas_.width == width && canvas_.height == height) return true;
    Release();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kDeviceFormat);
    if (!surface_) {
        Log::Error(std::string("Renderer: cannot make an off-screen surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Renderer: cannot start the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    canvas_.renderer = renderer_;
    canvas_.surface = surface_;
    canvas_.width = width;
    canvas_.height = height;
    return true;
}

bool SoftwareTarget::Read(Texture& out) {
    return ReadCanvas(canvas_, out);
}

}  // namespace Host::detail
