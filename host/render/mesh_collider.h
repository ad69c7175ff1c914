#pragma once
// MeshCollider: the mesh a 3D collision shape is made of. It holds the data only (no 3D physics
// queries run against it in this host).

#include <memory>

#include "host/core/component.h"

namespace Host {

class Mesh;

class MeshCollider : public Component {
public:
    MeshCollider() = default;

    [[nodiscard]] const std::shared_ptr<Mesh>& SharedMesh() const noexcept { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    [[nodiscard]] bool Convex() const noexcept { return convex_; }
    void SetConvex(bool convex) noexcept { convex_ = convex; }
    [[nodiscard]] bool IsTrigger() const noexcept { return trigger_; }
    void SetIsTrigger(bool trigger) noexcept { trigger_ = trigger; }

private:
    std::shared_ptr<Mesh> mesh_;
    bool convex_ = false;
    bool trigger_ = false;
};

}  // namespace Host
