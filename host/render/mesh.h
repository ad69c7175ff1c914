#pragma once
// Mesh: vertices with normals, texture coordinates and colours, and triangles in one or more
// sub-meshes (each drawn with the renderer's material of the same index). Shared through
// std::shared_ptr; MeshFilter::Mesh() gives an object a copy of its own.
//
// Triangles are index triples, clockwise when seen from the front (back faces are not drawn).
//
//   auto quad = Host::Mesh::CreateQuad({2, 1});
//   quad->SetTriangles({0, 2, 1, 0, 3, 2}, 0);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/math/color.h"
#include "host/math/vector2.h"
#include "host/math/vector3.h"
#include "host/math/bounds.h"

namespace Host {

class Mesh {
public:
    Mesh() = default;

    // A flat rectangle of `size` centred on the origin in the xy plane, facing -z (towards a camera
    // at negative z), with uvs 0..1.
    [[nodiscard]] static std::shared_ptr<Mesh> CreateQuad(Vector2 size = {1, 1});
    // A cube of edge `size` centred on the origin, faces outwards.
    [[nodiscard]] static std::shared_ptr<Mesh> CreateCube(float size = 1);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
    // Changing the vertex count drops triangles that no longer fit (with a message).
    void SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] int VertexCount() const noexcept { return static_cast<int>(vertices_.size()); }
    // Normals, uvs and colours are empty or one per vertex; a list of another length is refused.
    [[nodiscard]] const std::vector<Vector3>& Normals() const noexcept { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);
    [[nodiscard]] const std::vector<Vector2>& Uv() const noexcept { return uv_; }
    bool SetUv(std::vector<Vector2> uv);
    [[nodiscard]] const std::vector<Host::Color>& Colors() const noexcept { return colors_; }
    bool SetColors(std::vector<Host::Color> colors);

    [[nodiscard]] int SubMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
    // New sub-meshes start empty; dropped ones take their triangles with them. At least 1.
    void SetSubMeshCount(int count);
    // A copy of one sub-mesh's indices (empty, and a message, for a bad index).
    [[nodiscard]] std::vector<int> GetTriangles(int subMesh) const;
    // Refused with a message when the count is not a multiple of 3, an index names no vertex, or
    // the sub-mesh does not exist.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // Every sub-mesh's indices, in sub-mesh order.
    [[nodiscard]] std::vector<int> Triangles() const;

    [[nodiscard]] Host::Bounds Bounds() const noexcept { return bounds_; }
    void RecalculateBounds() noexcept;
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void Clear();

    // Bumped by every change (caches of colliders and renderers compare it).
    [[nodiscard]] std::uint64_t Version() const noexcept { return version_; }

private:
    [[nodiscard]] bool CheckIndices(const std::vector<int>& triangles) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Host::Color> colors_;
    std::vector<std::vector<int>> subMeshes_{1};
    Host::Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace Host
