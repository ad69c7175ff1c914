#pragma once
// MeshFilter: the mesh of its object, drawn by the object's MeshRenderer.
//
// SharedMesh() is the mesh as given (possibly shared by many objects); Mesh() gives this object a
// copy of its own on first access, so that changing it changes this object only.

#include <memory>

#include "host/core/component.h"

namespace Host {

class Mesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    [[nodiscard]] const std::shared_ptr<Host::Mesh>& SharedMesh() const noexcept { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Host::Mesh> mesh);
    // This object's own mesh (a copy of the shared one made on first access; an empty mesh when
    // there is none).
    [[nodiscard]] std::shared_ptr<Host::Mesh> Mesh();
    void SetMesh(std::shared_ptr<Host::Mesh> mesh);

private:
    std::shared_ptr<Host::Mesh> mesh_;
    bool ownsMesh_ = false;
};

}  // namespace Host
