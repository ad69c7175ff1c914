/*
 * Holds mesh geometry and keeps its parts consistent as they are replaced. Vertices come first:
 * the per-vertex lists and the triangle indices are checked against the current vertex count, and
 * SetVertices discards whatever no longer fits it. Refused input leaves the old data and the
 * version untouched, while accepted changes raise the version so that caches can notice them. The
 * quad and cube builders go through the same setters, in that order.
 */
#include "host/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"

namespace Host {

std::shared_ptr<Mesh> Mesh::CreateQuad(Vector2 size) {
    auto m = std::make_shared<Mesh>();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    m->SetName("Quad");
    m->SetVertices({{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
    m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The two triangles share the diagonal from corner 0 to corner 2.
    m->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateCube(float size) {
    auto m = std::make_shared<Mesh>();
    m->SetName("Cube");
    const float h = size * 0.5f;
    // Four vertices per face so each face has its own normal; each face is wound clockwise when
    // seen from outside.
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    std::vector<Vector3> vertices, vertexNormals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (const Vector3& n : normals) {
        // Two axes spanning the face, seen from outside: right and up.
        Vector3 up = std::fabs(n.y) > 0.5f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
        // `up` must not be parallel to the normal or this product would be zero, hence the z axis
        // for the top and bottom faces. For n = (0, 0, -1) it gives right = (1, 0, 0).
        Vector3 right = Vector3::Cross(n, up);
        // Index of the face's first corner, read before its four are added: 0, 4, 8 and so on up
        // to 20. The cube ends with 24 vertices and 36 indices.
        const int base = static_cast<int>(vertices.size());
        const Vector3 c = n * h;
        vertices.push_back(c - right * h - up * h);
        vertices.push_back(c + right * h - up * h);
        vertices.push_back(c + right * h + up * h);
        vertices.push_back(c - right * h + up * h);
        for (int i = 0; i < 4; ++i) vertexNormals.push_back(n);
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    m->SetVertices(std::move(vertices));
    m->SetNormals(std::move(vertexNormals));
    m->SetUv(std::move(uv));
    m->SetTriangles(std::move(triangles), 0);
    return m;
}

// Replacing vertices with the same number of new ones keeps triangles, normals, uvs and colours,
// so moved points may need RecalculateNormals afterwards. Bounds are refreshed here.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const int count = VertexCount();
    for (auto& sub : subMeshes_) {
        // One index out of range empties the whole sub-mesh, not just its triangle: going from 4
        // vertices to 3 clears a quad's list, which uses index 3. Negative indices need no test,
        // since SetTriangles refuses them.
        if (std::any_of(sub.begin(), sub.end(), [count](int i) { return i >= count; })) {
            Log::Error("Mesh '" + name_ + "': triangles name vertices beyond the new " + std::to_string(count) +
                       "; they are dropped.");
            sub.clear();
        }
    }
    // A list of the wrong length would break the rule of one entry per vertex, so it is emptied,
    // which means "none".
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    RecalculateBounds();
    ++version_;
}

namespace {
template <class T>
bool SetPerVertex(std::vector<T>& target, std::vector<T> values, std::size_t vertexCount, const std::string& mesh,
                  const char* what) {
    // An empty list is accepted and removes the attribute.
    if (!values.empty() && values.size() != vertexCount) {
        Log::Error("Mesh '" + mesh + "': " + std::to_string(values.size()) + " " + what + " for " +
                   std::to_string(vertexCount) + " vertices; refused.");
        return false;
    }
    target = std::move(values);
    return true;
}
}  // namespace

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    const bool ok = SetPerVertex(normals_, std::move(normals), vertices_.size(), name_, "normals");
    if (ok) ++version_;
    return ok;
}

bool Mesh::SetUv(std::vector<Vector2> uv) {
    const bool ok = SetPerVertex(uv_, std::move(uv), vertices_.size(), name_, "uvs");
    if (ok) ++version_;
    return ok;
}

bool Mesh::SetColors(std::vector<Host::Color> colors) {
    const bool ok = SetPerVertex(colors_, std::move(colors), vertices_.size(), name_, "colours");
    if (ok) ++version_;
    return ok;
}

void Mesh::SetSubMeshCount(int count) {
    // At least one sub-mesh remains, so the default index 0 of SetTriangles stays valid.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    ++version_;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '" + name_ + "': no sub-mesh " + std::to_string(subMesh) + " (it has " +
                   std::to_string(SubMeshCount()) + ").");
        return {};
    }
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Checks the whole list before anything is stored. An empty list passes, which is how a sub-mesh
// can be emptied.
bool Mesh::CheckIndices(const std::vector<int>& triangles) const {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name_ + "': " + std::to_string(triangles.size()) +
                   " indices do not make whole triangles; refused.");
        return false;
    }
    const int count = VertexCount();
    for (int i : triangles) {
        if (i < 0 || i >= count) {
            Log::Error("Mesh '" + name_ + "': index " + std::to_string(i) + " names no vertex (it has " +
                       std::to_string(count) + "); refused.");
            return false;
        }
    }
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh '" + name_ + "': no sub-mesh " + std::to_string(subMesh) + " (it has " +
                   std::to_string(SubMeshCount()) + "); refused.");
        return false;
    }
    // Validation comes before the move, so a refused list leaves the sub-mesh's old triangles in
    // place.
    if (!CheckIndices(triangles)) return false;
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    ++version_;
    return true;
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

// Starts from a zero-size box at the first vertex so that the origin is not drawn in: vertices at
// x = 2 and x = 4 span 2 to 4. The version stays, as the vertices themselves do not change.
void Mesh::RecalculateBounds() noexcept {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    bounds_ = Host::Bounds(vertices_[0], Vector3{});
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

// Sums the face normals at each vertex and then scales the sums to unit length. A cross product is
// as long as twice the triangle's area, so larger faces weigh more. Only vertices shared by index
// are smoothed; the cube's separate corners keep their faces apart.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3{});
    for (const auto& sub : subMeshes_) {
        for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
            const auto a = static_cast<std::size_t>(sub[i]), b = static_cast<std::size_t>(sub[i + 1]),
                       c = static_cast<std::size_t>(sub[i + 2]);
            // Clockwise seen from the front: (b - a) x (c - a) points away from the viewer, so the
            // front normal is its opposite.
            const Vector3 n = Vector3::Cross(vertices_[c] - vertices_[a], vertices_[b] - vertices_[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals) n = n.Normalized();
    normals_ = std::move(normals);
    ++version_;
}

// The name and the number of sub-meshes survive. The version goes on counting instead of
// restarting, so a cache cannot mistake the cleared mesh for an earlier state.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    for (auto& sub : subMeshes_) sub.clear();
    bounds_ = {};
    ++version_;
}

}  // namespace Host
