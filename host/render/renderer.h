#pragma once
// Renderer: the base of every component that draws into the world (sprites, meshes, lines, trails,
// particles, world texts). An enabled renderer on an active object is drawn by every camera whose
// culling mask has its object's layer, ordered by sorting layer, then sorting order, then distance
// from the camera (farthest first), then the order in which the renderers were enabled.
//
// Materials. SharedMaterial() is the material the renderer was given, possibly shared with others;
// Material() makes the renderer a copy of its own on first access (and from then on answers that
// copy), so changing it changes this renderer only. A copied renderer (Instantiate) gets its own
// copy of an own material and shares a shared one.

#include <memory>
#include <vector>

#include "host/core/component.h"
#include "host/math/bounds.h"

namespace Host {

class Camera;
class CameraProjection;
class DrawList;
class Material;
class RenderSystem;

class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override;

    [[nodiscard]] std::shared_ptr<Host::Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Host::Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Host::Material>>& SharedMaterials() const noexcept {
        return materials_;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<Host::Material>> materials);
    // This renderer's own copy of its first material (made on first access; a new material of the
    // renderer's default kind when it has none).
    [[nodiscard]] std::shared_ptr<Host::Material> Material();
    // Gives the renderer `material` as its own.
    void SetMaterial(std::shared_ptr<Host::Material> material);

    [[nodiscard]] int SortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }
    [[nodiscard]] int SortingLayer() const noexcept { return sortingLayer_; }
    void SetSortingLayer(int layer) noexcept { sortingLayer_ = layer; }

    // The world-space box around what the renderer draws.
    [[nodiscard]] virtual Host::Bounds Bounds() const;

    // Every enabled renderer on an active object, in order of enabling (for the render system).
    [[nodiscard]] static std::vector<Renderer*> ActiveRenderers();

protected:
    friend class RenderSystem;
    // Appends what the renderer draws, as the camera of `view` sees it, in screen pixels.
    virtual void Draw(const CameraProjection& view, DrawList& out) const = 0;
    // The material used when none was given (null: draw with the renderer's own colours only).
    [[nodiscard]] virtual std::shared_ptr<Host::Material> DefaultMaterial() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Host::Material>> materials_;
    bool ownsMaterial_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    std::uint64_t enableOrder_ = 0;
};

}  // namespace Host
