#pragma once
// MeshRenderer: draws the mesh of its object's MeshFilter, each sub-mesh with the material of the
// same index (the last material serves the sub-meshes beyond). A material's "_Color" tints and its
// "_MainTex" (with offset and scale) textures the mesh; vertex colours multiply in. Meshes are drawn
// unlit, back faces culled, triangles of one mesh from far to near.

#include "host/render/renderer.h"

namespace Host {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    [[nodiscard]] Host::Bounds Bounds() const override;

protected:
    void Draw(const CameraProjection& view, DrawList& out) const override;
    [[nodiscard]] std::shared_ptr<Host::Material> DefaultMaterial() const override;
};

}  // namespace Host
