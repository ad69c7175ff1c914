/*
 * Turns mesh triangles into screen-space geometry on the CPU. Draw projects each vertex once, then
 * walks the sub-meshes: it filters their triangles by depth and facing, sorts them and hands each
 * non-empty batch to the draw list. Bounds walks the same vertices in world space. Both read the
 * mesh through SharedMesh(), so drawing never makes the filter create a copy of its own.
 */
#include "host/render/mesh_renderer.h"

#include <algorithm>

#include "host/core/game_object.h"
#include "host/core/transform.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"
#include "host/render/material.h"
#include "host/render/mesh.h"
#include "host/render/mesh_filter.h"
#include "host/render/shader.h"
#include "host/render/texture.h"

namespace Host {

// The static local is built on the first call and shared by all renderers, so a change to the
// returned material shows on each object that has no material.
std::shared_ptr<Material> MeshRenderer::DefaultMaterial() const {
    static std::shared_ptr<Host::Material> material = [] {
        auto m = Host::Material::Create(Shader::Find("Standard"));
        m->SetName("Default-Material");
        return m;
    }();
    return material;
}

// Transforms each vertex instead of the corners of a mesh box, which keeps the result tight under
// rotation but costs time in proportion to the vertex count.
Bounds MeshRenderer::Bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = GetTransform();
    if (!filter || !filter->SharedMesh() || !t || filter->SharedMesh()->VertexCount() == 0) return Renderer::Bounds();
    const Mesh& mesh = *filter->SharedMesh();
    // Starting at a real vertex keeps the world origin out of the box when the mesh lies away from
    // it.
    Host::Bounds b(t->TransformPoint(mesh.Vertices()[0]), Vector3{});
    for (const Vector3& v : mesh.Vertices()) b.Encapsulate(t->TransformPoint(v));
    return b;
}

void MeshRenderer::Draw(const CameraProjection& view, DrawList& out) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Transform* t = GetTransform();
    if (!filter || !filter->SharedMesh() || !t) return;
    const Mesh& mesh = *filter->SharedMesh();
    const auto& vertices = mesh.Vertices();
    if (vertices.empty()) return;

    // Runs parallel to the mesh's vertices: x and y are the screen position, z is the depth used
    // for filtering and sorting.
    std::vector<Vector3> screen(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) screen[i] = view.WorldToScreen(t->TransformPoint(vertices[i]));

    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    const auto& materials = SharedMaterials();
    struct Triangle {
        int a, b, c;
        float depth;
    };
    std::vector<Triangle> triangles;
    std::vector<DrawVertex> drawVertices;
    std::vector<int> indices;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        // With two materials, sub-meshes 0, 1, 2 and 3 use entries 0, 1, 1 and 1. Only an empty
        // list brings in the default; a null entry draws untextured with a white tint.
        std::shared_ptr<Host::Material> material =
            materials.empty() ? DefaultMaterial()
                              : materials[static_cast<std::size_t>(std::min<int>(sub, static_cast<int>(materials.size()) - 1))];
        const Host::Color tint = material ? material->TintOrWhite() : Host::Color::White();
        const Texture* texture = nullptr;
        Vector2 offset{0, 0}, scale{1, 1};
        if (material && material->HasProperty("_MainTex")) {
            texture = material->GetTexture("_MainTex").get();
            offset = material->MainTextureOffset();
            scale = material->MainTextureScale();
        }

        triangles.clear();
        const std::vector<int> indicesOfSub = mesh.GetTriangles(sub);
        // Written as i + 2 because size() - 2 would wrap around for a short list. One or two
        // leftover indices are ignored: seven indices give the triangles at 0 and 3.
        for (std::size_t i = 0; i + 2 < indicesOfSub.size(); i += 3) {
            const int a = indicesOfSub[i], b = indicesOfSub[i + 1], c = indicesOfSub[i + 2];
            const Vector3 &pa = screen[static_cast<std::size_t>(a)], &pb = screen[static_cast<std::size_t>(b)],
                          &pc = screen[static_cast<std::size_t>(c)];
            // Nothing is clipped against the depth limits: one corner outside the range drops the
            // whole triangle.
            if (!view.InDepthRange(pa.z) || !view.InDepthRange(pb.z) || !view.InDepthRange(pc.z)) continue;
            // Front faces are clockwise on screen, which with y up is a negative signed area.
            const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
            // Corners (0,0), (0,1), (1,0) give -1 and are kept; swapping the last two gives +1.
            // Triangles seen edge-on have area 0 and go as well.
            if (area >= 0) continue;
            // The sort key is the mean corner depth. Triangles with equal keys keep their mesh
            // order, because the sort is stable.
            triangles.push_back({a, b, c, (pa.z + pb.z + pc.z) / 3.0f});
        }
        if (triangles.empty()) continue;
        // No depth buffer: the triangles of one mesh are painted from far to near.
        std::stable_sort(triangles.begin(), triangles.end(),
                         [](const Triangle& x, const Triangle& y) { return x.depth > y.depth; });

        drawVertices.clear();
        indices.clear();
        // Corners are not shared between triangles: two triangles give six vertices with indices 0
        // to 5, already in painting order.
        for (const Triangle& tri : triangles) {
            for (int index : {tri.a, tri.b, tri.c}) {
                const auto i = static_cast<std::size_t>(index);
                DrawVertex v;
                v.position = {screen[i].x, screen[i].y};
                // Colours and uvs are looked up by vertex index, so an array that is not empty
                // needs an entry for each vertex used.
                v.color = colors.empty() ? tint : tint * colors[i];
                const Vector2 base = uv.empty() ? Vector2{0, 0} : uv[i];
                // Scale comes before offset: 0.5 with scale 2 and offset 0.25 gives 1.25.
                v.uv = {base.x * scale.x + offset.x, base.y * scale.y + offset.y};
                indices.push_back(static_cast<int>(drawVertices.size()));
                drawVertices.push_back(v);
            }
        }
        out.AddGeometry(texture, drawVertices.data(), drawVertices.size(), indices.data(), indices.size());
    }
}

}  // namespace Host
