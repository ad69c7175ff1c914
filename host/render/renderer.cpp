/*
 * Keeps each renderer's material slots and its place in one shared list of enabled renderers.
 * OnEnable and OnDisable add to and remove from that list, which ActiveRenderers reads. The
 * ownership flag speaks for slot 0 alone: the setters and Material() keep it in step with that
 * slot, and later slots are never cloned here.
 */
#include "host/render/renderer.h"

#include "host/core/transform.h"
#include "host/render/enabled_list_internal.h"
#include "host/render/material.h"

namespace Host {

namespace {
detail::EnabledList<Renderer>& Renderers() {
    static detail::EnabledList<Renderer> list;
    return list;
}
}  // namespace

// enableOrder_ is not copied; it stays 0 until the copy's own OnEnable.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      ownsMaterial_(other.ownsMaterial_),
      sortingOrder_(other.sortingOrder_),
      sortingLayer_(other.sortingLayer_) {
    // An own material stays own: the copy must not share the original's private copy.
    if (ownsMaterial_ && !materials_.empty() && materials_[0]) materials_[0] = materials_[0]->Clone();
}

// The list's weak references drop a renderer that goes without OnDisable; touching the list here
// could outlive it at process exit.
Renderer::~Renderer() = default;

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    // The default stands in only for an empty list; a null stored in slot 0 is answered as null.
    if (!materials_.empty()) return materials_[0];
    return DefaultMaterial();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Host::Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_[0] = std::move(material);
    ownsMaterial_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Host::Material>> materials) {
    materials_ = std::move(materials);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Renderer::Material() {
    if (!ownsMaterial_ || materials_.empty() || !materials_[0]) {
        std::shared_ptr<Host::Material> base = SharedMaterial();
        // A null base, from a null slot 0 or a null default, gives a newly created material.
        std::shared_ptr<Host::Material> own = base ? base->Clone() : Host::Material::Create();
        if (materials_.empty())
            materials_.push_back(own);
        else
            materials_[0] = own;
        ownsMaterial_ = true;
    }
    return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Host::Material> material) {
    SetSharedMaterial(std::move(material));
    // Slot 0 exists after the call above. A null leaves it unowned, so the next Material() makes
    // one.
    ownsMaterial_ = materials_[0] != nullptr;
}

Bounds Renderer::Bounds() const {
    const Transform* t = GetTransform();
    // Zero size, at the origin without a transform.
    return Host::Bounds(t ? t->Position() : Vector3{}, Vector3{});
}

std::vector<Renderer*> Renderer::ActiveRenderers() {
    return Renderers().Alive();
}

void Renderer::OnEnable() {
    enableOrder_ = Renderers().Add(this);
}

void Renderer::OnDisable() {
    Renderers().Remove(this);
}

}  // namespace Host
