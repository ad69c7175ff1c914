/*
 * Flips both halves of what makes a face visible from one side: the winding, which decides which
 * side is culled, and the normals, which decide how it is lit. Changing only one would leave inner
 * faces hidden or wrongly shaded.
 */
#include "game/reverse_normals.h"

#include <utility>
#include <vector>

#include "host/core/game_object.h"
#include "host/render/mesh.h"
#include "host/render/mesh_collider.h"
#include "host/render/mesh_filter.h"

namespace OrvaneEngine {

void ReverseNormals::Start() {
    Host::MeshFilter* filter = GetComponent<Host::MeshFilter>();
    if (!filter || !filter->SharedMesh()) return;
    const std::shared_ptr<Host::Mesh> mesh = filter->Mesh();

    std::vector<Host::Vector3> normals = mesh->Normals();
    for (Host::Vector3& n : normals) n = -n;
    mesh->SetNormals(std::move(normals));

    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        std::vector<int> triangles = mesh->GetTriangles(sub);
        // Triangle (0, 1, 2) becomes (1, 0, 2); a trailing group of fewer than three indices is
        // left as it is.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
        mesh->SetTriangles(std::move(triangles), sub);
    }

    if (Host::MeshCollider* collider = GetComponent<Host::MeshCollider>()) collider->SetSharedMesh(mesh);
}

}  // namespace OrvaneEngine
