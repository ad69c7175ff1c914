/*
 * Tests mesh data first and then how it is drawn. Index and per-vertex lists that do not fit are
 * refused with an error and the old data stays, while shrinking the vertices drops what no longer
 * fits. The scene tests render one object in front of a blue background and read pixels at
 * projected world points, so blue there means that nothing was drawn.
 */
#include "host/render/mesh.h"

#include <gtest/gtest.h>

#include "host/core/log.h"
#include "host/render/mesh_filter.h"
#include "host/render/mesh_renderer.h"
#include "render_scene_test.h"

using namespace Host;
using RenderTest::Blue;
using RenderTest::SameColor;

TEST(Mesh, TrianglesThatDoNotFitAreRefused) {
    auto mesh = Mesh::CreateQuad();
    struct Case {
        std::vector<int> triangles;
        int subMesh;
        bool accepted;
    };
    // The cases share one mesh, and the accepted list comes first: it replaces the quad's
    // triangles with {0, 1, 2}, which every later refusal must leave in place.
    const Case cases[] = {
        {{0, 1, 2}, 0, true},
        {{0, 1}, 0, false},        // not whole triangles
        {{0, 1, 4}, 0, false},     // no vertex 4
        {{0, -1, 2}, 0, false},
        {{0, 1, 2}, 1, false},     // no sub-mesh 1
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(mesh->SetTriangles(c.triangles, c.subMesh), c.accepted);
        EXPECT_EQ(log.Count(LogLevel::Error), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_EQ(mesh->GetTriangles(0), std::vector<int>({0, 1, 2}));
        }
    }
}

TEST(Mesh, PerVertexListsMustMatchTheVertices) {
    auto mesh = Mesh::CreateQuad();
    LogCapture log;
    EXPECT_FALSE(mesh->SetNormals(std::vector<Vector3>(3)));
    EXPECT_FALSE(mesh->SetUv(std::vector<Vector2>(5)));
    EXPECT_TRUE(mesh->SetColors(std::vector<Color>(4, Color::Red())));
    // The refused list of three did not disturb the four normals the quad came with.
    EXPECT_EQ(mesh->Normals().size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "each refusal says so";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3 normals for 4 vertices; refused."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "5 uvs for 4 vertices; refused."));
    // Fewer vertices drop the triangles that no longer fit and the per-vertex lists.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "triangles name vertices beyond the new 2; they are dropped."));
    EXPECT_TRUE(mesh->Triangles().empty());
    EXPECT_TRUE(mesh->Colors().empty());
    // The bounds follow the new vertices, which span x from 0 to 1 and are flat in y and z.
    EXPECT_EQ(mesh->Bounds().size, Vector3(1, 0, 0));
}

TEST(Mesh, SubMeshesKeepTheirOwnTriangles) {
    auto mesh = Mesh::CreateQuad();
    mesh->SetSubMeshCount(2);
    ASSERT_TRUE(mesh->SetTriangles({0, 3, 2}, 1));
    // Triangles() joins the sub-meshes in order: six indices of the quad, then the three just set.
    // Going back to one sub-mesh drops the last three.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2, 0, 3, 2}));
    mesh->SetSubMeshCount(1);
    EXPECT_EQ(mesh->Triangles().size(), 6u);
}

TEST(MeshFilter, MeshGivesTheObjectACopyOfItsOwn) {
    Engine engine;
    auto shared = Mesh::CreateQuad();
    auto* filter = GameObject::Create("m")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // The first call puts a copy in place of the shared mesh, and later calls return that same
    // copy.
    auto own = filter->Mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->Mesh(), own);
    EXPECT_EQ(filter->SharedMesh(), own);
    // A write to the copy must not reach the shared mesh, which keeps its four normals.
    own->SetNormals({});
    EXPECT_EQ(shared->Normals().size(), 4u);
}

namespace {
// gtest takes the suite name from the fixture class, so this empty subclass gives the tests below
// a suite of their own.
class MeshScene : public RenderTest::RenderScene {};
}  // namespace

TEST_F(MeshScene, FrontFacesShowAndTurnedFacesAreCulled) {
    Camera* camera = MakeCamera();
    auto* go = GameObject::Create("Quad");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Mesh::CreateQuad({2, 2}));
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->Material()->SetColor(Color::Green());
    // The camera does not move, so this point serves for both frames.
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    auto frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, centre), Color::Green()));
    // A quad of size 2 around the origin reaches from -1 to 1: 0.9 lies just inside its corner and
    // 1.1 just outside its edge.
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0.9f, 0.9f, 0})), Color::Green()));
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({1.1f, 0, 0})), Blue()));

    // Turning every triangle inside out, as a mesh flipped for viewing from within, hides it
    // from the outside.
    auto mesh = filter->Mesh();
    // Swapping two corners reverses the winding, for example {0, 2, 1} becomes {2, 0, 1}. The edit
    // is made on a copy of the indices, so it has to be handed back with SetTriangles.
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
        std::vector<int> t = mesh->GetTriangles(sub);
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i], t[i + 1]);
        ASSERT_TRUE(mesh->SetTriangles(t, sub));
    }
    frame = Frame();
    EXPECT_TRUE(SameColor(At(*frame, centre), Blue()));
}

TEST_F(MeshScene, CubeShowsTheFaceTowardsTheCamera) {
    Camera* camera = MakeCamera();
    auto* go = GameObject::Create("Cube");
    go->GetTransform()->SetEulerAngles({20, 30, 0});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateCube(2));
    go->AddComponent<MeshRenderer>()->Material()->SetColor(Color::Red());
    auto frame = Frame();
    // The face is tilted yet must come out plain red, so the angle to the camera does not shade
    // the colour.
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({0, 0, 0})), Color::Red()));
    // A cube of side 2 reaches at most √3, about 1.73, from its centre, so 2.5 is background at
    // any rotation.
    EXPECT_TRUE(SameColor(At(*frame, camera->WorldToScreenPoint({2.5f, 0, 0})), Blue()));
}
