#include "host/render/mesh_filter.h"

#include "host/render/mesh.h"

namespace Host {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_), ownsMesh_(other.ownsMesh_) {
    // An own mesh stays own: the copy gets its own copy of it.
    if (ownsMesh_ && mesh_) mesh_ = std::make_shared<Host::Mesh>(*mesh_);
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Host::Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = false;
}

std::shared_ptr<Mesh> MeshFilter::Mesh() {
    if (!ownsMesh_ || !mesh_) {
        mesh_ = mesh_ ? std::make_shared<Host::Mesh>(*mesh_) : std::make_shared<Host::Mesh>();
        ownsMesh_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Host::Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownsMesh_ = mesh_ != nullptr;
}

}  // namespace Host
