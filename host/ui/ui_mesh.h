#pragma once
// UiMesh: the triangles one graphic emits for a frame, in the graphic's own rectangle space until the
// graphic moves them to the screen.

#include <vector>

#include "host/math/math.h"
#include "host/render/draw_list.h"

namespace Host {

struct UiMesh {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    void Clear() noexcept {
        vertices.clear();
        indices.clear();
    }
    [[nodiscard]] bool Empty() const noexcept { return indices.empty(); }
    // Answers the new vertex's index.
    int AddVertex(Vector2 position, Vector2 uv, Color color);
    void AddTriangle(int a, int b, int c);
    // An axis-aligned quad from `rect`, its texture part `uv`.
    void AddQuad(Rect rect, Rect uv, Color color);

    // The area the triangles cover (overlaps counted twice), in squared units.
    [[nodiscard]] float Area() const;
    // Area of the triangles of a geometry command of a draw list.
    [[nodiscard]] static float AreaOf(const DrawList& list, const DrawCommand& geometry);
};

}  // namespace Host
