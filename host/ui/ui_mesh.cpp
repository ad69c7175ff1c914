/*
 * Collects vertices and index triples for triangles and sums their areas. The same sum serves a
 * mesh and a command in a draw list, which differ only in where their vertices and indices begin.
 */
#include "host/ui/ui_mesh.h"

#include <cmath>

namespace Host {
namespace {
// Half the cross product of two edges: (0,0), (4,0), (0,3) gives 12 / 2 = 6. The absolute value
// makes the winding irrelevant.
float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}
float AreaOfTriangles(const DrawVertex* v, const int* idx, size_t count) {
    float area = 0;
    // Adding to i avoids the unsigned wrap of count - 2 for small counts; an incomplete last
    // triple is skipped.
    for (size_t i = 0; i + 2 < count; i += 3)
        area += TriangleArea(v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position);
    return area;
}
}  // namespace

int UiMesh::AddVertex(Vector2 position, Vector2 uv, Color color) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
}

// Indices are stored unchecked and must come from AddVertex since the last Clear.
void UiMesh::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void UiMesh::AddQuad(Rect rect, Rect uv, Color color) {
    const int bl = AddVertex({rect.XMin(), rect.YMin()}, {uv.XMin(), uv.YMin()}, color);
    const int br = AddVertex({rect.XMax(), rect.YMin()}, {uv.XMax(), uv.YMin()}, color);
    const int tr = AddVertex({rect.XMax(), rect.YMax()}, {uv.XMax(), uv.YMax()}, color);
    const int tl = AddVertex({rect.XMin(), rect.YMax()}, {uv.XMin(), uv.YMax()}, color);
    // In an empty mesh the indices become 0,1,2 and 0,2,3: two triangles of equal winding sharing
    // the diagonal.
    AddTriangle(bl, br, tr);
    AddTriangle(bl, tr, tl);
}

float UiMesh::Area() const {
    return AreaOfTriangles(vertices.data(), indices.data(), indices.size());
}

float UiMesh::AreaOf(const DrawList& list, const DrawCommand& geometry) {
    if (geometry.kind != DrawKind::Geometry) return 0;
    // Indices of a geometry command count from the command's first vertex.
    const DrawVertex* v = list.Vertices().data() + geometry.firstVertex;
    const int* idx = list.Indices().data() + geometry.firstIndex;
    return AreaOfTriangles(v, idx, geometry.indexCount);
}

}  // namespace Host
