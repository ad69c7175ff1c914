/*
 * Records 2D drawing calls as a flat sequence of commands for a backend to read later. Vertices,
 * indices and text go into shared pools, and a command holds only offsets and lengths into them,
 * so it stays valid while the pools grow. Retain holds shared references to the textures and fonts
 * that commands name by raw pointer. Append joins two lists by shifting the offsets, and Clear has
 * to empty commands, pools and references together.
 */
#include "host/render/draw_list.h"

#include <cmath>

#include "host/core/log.h"
#include "host/render/font.h"
#include "host/render/texture.h"

namespace Host {

namespace {
constexpr float kAxisEpsilon = 1e-3f;

// Expects bl, br, tr, tl. The last two tests demand positive width and height, so a quad turned by
// 180 degrees, whose edges are level too, answers false, as does a mirrored one.
bool IsAxisAligned(const Vector2 c[4]) {
    return std::fabs(c[0].y - c[1].y) < kAxisEpsilon && std::fabs(c[3].y - c[2].y) < kAxisEpsilon &&
           std::fabs(c[0].x - c[3].x) < kAxisEpsilon && std::fabs(c[1].x - c[2].x) < kAxisEpsilon &&
           c[1].x > c[0].x && c[3].y > c[0].y;
}
}  // namespace

// Skips only a repeat of the last texture, so the order A, B, A stores A twice, at the cost of a
// spare reference. For a texture that no shared_ptr holds, lock() gives null and nothing is
// stored.
void DrawList::Retain(const Texture* texture) {
    if (!texture || texture == lastTexture_) return;
    lastTexture_ = texture;
    if (auto owned = texture->weak_from_this().lock()) textures_.push_back(std::move(owned));
}

void DrawList::Retain(const Font* font) {
    if (!font || font == lastFont_) return;
    lastFont_ = font;
    if (auto owned = font->weak_from_this().lock()) fonts_.push_back(std::move(owned));
}

void DrawList::AddQuad(const Texture* texture, const Vector2 corners[4], Rect uv01, Color tint) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawKind::Quad;
    c.texture = texture;
    for (int i = 0; i < 4; ++i) c.corners[i] = corners[i];
    c.uv = uv01;
    c.color = tint;
    c.axisAligned = IsAxisAligned(corners);
    Retain(texture);
}

void DrawList::AddRect(Rect rect, Color color) {
    // Counter-clockwise from the bottom-left, the order IsAxisAligned relies on.
    const Vector2 corners[4] = {{rect.XMin(), rect.YMin()}, {rect.XMax(), rect.YMin()},
                                {rect.XMax(), rect.YMax()}, {rect.XMin(), rect.YMax()}};
    AddQuad(nullptr, corners, Rect(0, 0, 1, 1), color);
}

void DrawList::AddRectOutline(Rect rect, Color color, float thickness) {
    // The negated test refuses NaN along with zero and negative values.
    if (!(thickness > 0)) return;
    // Half the shorter side is the limit: for a 200 x 40 rect, thickness 50 becomes 20 and the
    // side strips get height 0. Thickness 2 gives sides 36 high, which leave out the corners so
    // that a translucent colour does not blend twice there.
    const float t = std::min(thickness, std::min(rect.width, rect.height) * 0.5f);
    AddRect({rect.x, rect.y, rect.width, t}, color);                                    // bottom
    AddRect({rect.x, rect.YMax() - t, rect.width, t}, color);                           // top
    AddRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);                       // left
    AddRect({rect.XMax() - t, rect.y + t, t, rect.height - 2 * t}, color);              // right
}

void DrawList::AddGeometry(const Texture* texture, std::vector<DrawVertex> vertices, std::vector<int> indices) {
    AddGeometry(texture, vertices.data(), vertices.size(), indices.data(), indices.size());
}

void DrawList::AddGeometry(const Texture* texture, const DrawVertex* vertices, std::size_t vertexCount,
                           const int* indices, std::size_t indexCount) {
    // All checks come before the first change, so a refused list leaves neither a command nor pool
    // data behind.
    if (vertexCount == 0 || indexCount == 0) return;
    if (indexCount % 3 != 0) {
        Log::Error("DrawList::AddGeometry: " + std::to_string(indexCount) + " indices do not make whole triangles; dropped.");
        return;
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertexCount) {
            Log::Error("DrawList::AddGeometry: index " + std::to_string(indices[i]) + " names no vertex (" +
                       std::to_string(vertexCount) + " given); dropped.");
            return;
        }
    }
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawKind::Geometry;
    c.texture = texture;
    // Index values are stored as given and count from firstVertex, so index 0 means
    // vertices_[firstVertex].
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertexCount);
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    Retain(texture);
}

void DrawList::AddLine(Vector2 a, Vector2 b, float width, Color color) {
    if (!(width > 0)) return;
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawKind::Line;
    c.corners[0] = a;
    c.corners[1] = b;
    c.width = width;
    c.color = color;
}

void DrawList::AddText(const Font* font, std::string_view utf8, int fontSize, Rect box, TextAlignment alignment,
                       Color color, bool wrap) {
    if (!font || utf8.empty() || fontSize < Font::kMinSize) return;
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawKind::Text;
    c.font = font;
    c.fontSize = fontSize;
    c.rect = box;
    c.alignment = alignment;
    c.color = color;
    c.wrap = wrap;
    // Taken before the append below, so it marks where this string will begin in the pool.
    c.textOffset = static_cast<std::uint32_t>(text_.size());
    c.textLength = static_cast<std::uint32_t>(utf8.size());
    text_.append(utf8);
    Retain(font);
}

void DrawList::PushClip(Rect rect) {
    DrawCommand& c = commands_.emplace_back();
    c.kind = DrawKind::PushClip;
    c.rect = rect;
    ++clipDepth_;
}

void DrawList::PopClip() {
    if (clipDepth_ == 0) {
        Log::Error("DrawList::PopClip without a matching PushClip; ignored.");
        return;
    }
    // The depth counts open clips, so a pop is recorded only when a push is there to match it.
    --clipDepth_;
    commands_.emplace_back().kind = DrawKind::PopClip;
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    text_.clear();
    textures_.clear();
    fonts_.clear();
    // With the old pointer kept, Retain would take the same texture for already held, and the next
    // command using it would have no reference behind it.
    lastTexture_ = nullptr;
    lastFont_ = nullptr;
    clipDepth_ = 0;
}

void DrawList::Append(const DrawList& other) {
    // Bases are the pool sizes before anything is copied: with 100 vertices here, a firstVertex of
    // 4 becomes 104. The index values need no shift.
    const auto vertexBase = static_cast<std::uint32_t>(vertices_.size());
    const auto indexBase = static_cast<std::uint32_t>(indices_.size());
    const auto textBase = static_cast<std::uint32_t>(text_.size());
    for (DrawCommand c : other.commands_) {
        if (c.kind == DrawKind::Geometry) {
            c.firstVertex += vertexBase;
            c.firstIndex += indexBase;
        } else if (c.kind == DrawKind::Text) {
            c.textOffset += textBase;
        } else if (c.kind == DrawKind::PushClip) {
            // A clip left open in `other` stays open here, and a later PopClip on this list can
            // close it.
            ++clipDepth_;
        } else if (c.kind == DrawKind::PopClip) {
            --clipDepth_;
        }
        commands_.push_back(c);
    }
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.insert(indices_.end(), other.indices_.begin(), other.indices_.end());
    text_.append(other.text_);
    textures_.insert(textures_.end(), other.textures_.begin(), other.textures_.end());
    fonts_.insert(fonts_.end(), other.fonts_.begin(), other.fonts_.end());
    lastTexture_ = nullptr;
    lastFont_ = nullptr;
}

}  // namespace Host
