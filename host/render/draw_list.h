#pragma once
// DrawList: the 2D drawing commands of one pass, in screen pixels (origin bottom-left, y up; the
// backend flips to the device's y-down rows). Commands are drawn in the order they were added, each
// over the ones before (alpha blended).
//
//   Host::DrawList& list = renderSystem.GuiList();
//   list.AddRect({10, 10, 200, 40}, Host::Color(0, 0, 0, 0.5f));
//   list.AddText(font, "Paused", 24, {10, 10, 200, 40}, Host::TextAlignment::MiddleCenter, Host::Color::White(), false);
//
// Lifetimes: the list keeps every texture and font it was given alive (when they are held by a
// std::shared_ptr, as loaded ones are) until Clear(), so a command never draws freed pixels. A
// texture or font that lives elsewhere must outlive the list's next draw.
//
// Clear() keeps the storage, so a list refilled every frame stops allocating once it has grown.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/color.h"
#include "host/math/rect.h"
#include "host/math/vector2.h"
#include "host/render/text_alignment.h"

namespace Host {

class Texture;
class Font;

struct DrawVertex {
    Vector2 position;  // screen pixels, y up
    Color color;
    Vector2 uv;        // 0..1, v up; ignored without a texture
};

enum class DrawKind : std::uint8_t { Quad, Geometry, Line, Text, PushClip, PopClip };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    const Texture* texture = nullptr;  // Quad, Geometry; null draws solid colour
    Vector2 corners[4]{};              // Quad: bl, br, tr, tl; Line: [0] to [1]
    Rect uv{0, 0, 1, 1};               // Quad
    Rect rect{};                       // Text: the box; PushClip: the clip
    Color color{1, 1, 1, 1};           // tint (Quad, Geometry multiply it into the vertex colours)
    float width = 1;                   // Line
    // Geometry: ranges in the list's vertex and index pools.
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // Text: the string is a range of the list's text pool.
    const Font* font = nullptr;
    std::uint32_t textOffset = 0, textLength = 0;
    int fontSize = 0;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false;
    bool axisAligned = false;  // Quad: the corners form an unrotated rectangle
};

class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    DrawList(DrawList&&) noexcept = default;
    DrawList& operator=(DrawList&&) noexcept = default;

    // A textured (or, with a null texture, solid) quad; corners bl, br, tr, tl. `uv01` is the part of
    // the texture mapped onto it (x, y the bottom-left in 0..1, v up); a negative width or height
    // mirrors it.
    void AddQuad(const Texture* texture, const Vector2 corners[4], Rect uv01, Color tint);
    void AddRect(Rect rect, Color color);
    // The outline drawn inside the rect's edges.
    void AddRectOutline(Rect rect, Color color, float thickness);
    // Triangles over `vertices`; every index must name a vertex (a bad list is reported and dropped).
    void AddGeometry(const Texture* texture, std::vector<DrawVertex> vertices, std::vector<int> indices);
    // The same, appended from views (no temporary vectors).
    void AddGeometry(const Texture* texture, const DrawVertex* vertices, std::size_t vertexCount,
                     const int* indices, std::size_t indexCount);
    // A segment `width` pixels wide with square-cut ends.
    void AddLine(Vector2 a, Vector2 b, float width, Color color);
    // Text laid out in `box` (screen pixels); a null font or an empty text adds nothing.
    void AddText(const Font* font, std::string_view utf8, int fontSize, Rect box, TextAlignment alignment,
                 Color color, bool wrap);
    // Commands until the matching PopClip draw only inside `rect` (intersected with the enclosing clip).
    void PushClip(Rect rect);
    void PopClip();

    void Clear();
    // Appends every command of `other` (in order) to this list.
    void Append(const DrawList& other);

    [[nodiscard]] bool Empty() const noexcept { return commands_.empty(); }
    [[nodiscard]] std::size_t Size() const noexcept { return commands_.size(); }

    // --- For the backend
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const noexcept { return commands_; }
    [[nodiscard]] const std::vector<DrawVertex>& Vertices() const noexcept { return vertices_; }
    [[nodiscard]] const std::vector<int>& Indices() const noexcept { return indices_; }
    [[nodiscard]] std::string_view TextOf(const DrawCommand& command) const noexcept {
        return std::string_view(text_).substr(command.textOffset, command.textLength);
    }

private:
    void Retain(const Texture* texture);
    void Retain(const Font* font);

    std::vector<DrawCommand> commands_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::string text_;
    std::vector<std::shared_ptr<const Texture>> textures_;
    std::vector<std::shared_ptr<const Font>> fonts_;
    const Texture* lastTexture_ = nullptr;
    const Font* lastFont_ = nullptr;
    int clipDepth_ = 0;
};

}  // namespace Host
