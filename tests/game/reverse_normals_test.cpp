// ReverseNormals: normals negated, every triangle's winding flipped in every sub-mesh, the collider
// given the same mesh, and a mesh shared with other objects left alone.

#include "game/reverse_normals.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/host.h"
#include "host/render/mesh.h"
#include "host/render/mesh_collider.h"
#include "host/render/mesh_filter.h"

using OrvaneEngine::ReverseNormals;

// Builds a mesh with two sub-meshes, lets one engine step run ReverseNormals on it, and compares
// the filter's mesh with the one first assigned. The other test gives the component a filter that
// holds no mesh, and the collider must then stay without one too.
TEST(ReverseNormals, TurnsTheObjectsOwnMeshInsideOut) {
    Host::Engine engine;
    auto shared = std::make_shared<Host::Mesh>();
    shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    // The last normal points another way, so a result that set one fixed direction instead of
    // negating each vertex would fail.
    shared->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 1, 0}});
    shared->SetSubMeshCount(2);
    shared->SetTriangles({0, 2, 1}, 0);
    shared->SetTriangles({1, 2, 3, 3, 2, 0}, 1);

    auto* go = Host::GameObject::Create("dome");
    auto* filter = go->AddComponent<Host::MeshFilter>();
    filter->SetSharedMesh(shared);
    auto* collider = go->AddComponent<Host::MeshCollider>();
    go->AddComponent<ReverseNormals>();
    engine.Step(0.1f);

    const auto& mesh = filter->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Normals(), (std::vector<Host::Vector3>{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, -1, 0}}));
    // A flip swaps the first two indices of a triangle and keeps the third: 0,2,1 becomes 2,0,1.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{2, 0, 1}));
    // Both triangles of the second sub-mesh are flipped separately: 1,2,3 becomes 2,1,3 and 3,2,0
    // becomes 2,3,0.
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{2, 1, 3, 2, 3, 0}));
    EXPECT_EQ(collider->SharedMesh(), mesh);
    EXPECT_EQ(shared->GetTriangles(0), (std::vector<int>{0, 2, 1})) << "the shared mesh is not changed";
}

TEST(ReverseNormals, AnObjectWithoutAMeshIsLeftAlone) {
    Host::Engine engine;
    auto* go = Host::GameObject::Create("empty");
    go->AddComponent<Host::MeshFilter>();
    auto* collider = go->AddComponent<Host::MeshCollider>();
    go->AddComponent<ReverseNormals>();
    engine.Step(0.1f);
    EXPECT_EQ(collider->SharedMesh(), nullptr);
}
