/*
 * Turns a graphic into screen-space triangles for the draw list. Draw calls BuildScreenMesh, where
 * a subclass's Populate fills the mesh in rectangle space and the transform's matrix then moves it
 * to the screen. Outline copies are added before the graphic itself, so they lie beneath it. An
 * empty mesh ends Draw early, outlines included.
 */
#include "host/ui/graphic.h"

#include "host/core/game_object.h"
#include "host/render/draw_list.h"
#include "host/ui/canvas.h"
#include "host/ui/canvas_group.h"
#include "host/ui/components_internal.h"
#include "host/ui/outline.h"
#include "host/ui/rect_transform.h"

namespace Host {

Host::Color Graphic::DrawColor() const {
    Host::Color c(color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a);
    // A colour alpha of 0.8, a tint of 0.5 and groups of 0.5 give 0.2.
    c.a *= CanvasGroup::AlphaFor(GetGameObject());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vector2 screenPx) const {
    const RectTransform* rt = GetRectTransform();
    return rt && rt->ContainsScreenPoint(screenPx);
}

void Graphic::Populate(UiMesh&, const Rect&, const Host::Color&) const {}

void Graphic::BuildScreenMesh(UiMesh& mesh) const {
    // Must come before the early return: Draw reuses its mesh, and without a rectangle the
    // previous graphic's triangles would be drawn again.
    mesh.Clear();
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Populate(mesh, rt->GetRect(), DrawColor());
    // The mesh was made in the rectangle's space; the canvas's world units are screen pixels.
    Vector3 corners[4];
    rt->GetWorldCorners(corners);  // brings the layout up to date before the matrix is read
    const Matrix4x4& m = rt->LocalToWorldMatrix();
    for (DrawVertex& v : mesh.vertices) {
        // The mesh is flat, so z goes in as 0 and the resulting z is dropped.
        const Vector3 p = m.MultiplyPoint3x4({v.position.x, v.position.y, 0.0f});
        v.position = {p.x, p.y};
    }
}

void Graphic::Draw(DrawList& list) const {
    // One scratch mesh for every graphic of the frame: drawing stops allocating once it has grown.
    static thread_local UiMesh mesh;
    BuildScreenMesh(mesh);
    if (mesh.Empty()) return;
    const Texture* texture = MainTexture();
    detail::ForEachComponent<const Outline>(GetGameObject(), [&](const Outline& outline) {
        if (!outline.Enabled()) return;
        static thread_local std::vector<DrawVertex> shifted;
        for (Vector2 offset : outline.Offsets()) {
            // Each copy starts from the unshifted vertices, so offsets and colours do not build up
            // from one copy to the next.
            shifted = mesh.vertices;
            for (DrawVertex& v : shifted) {
                v.position = {v.position.x + offset.x, v.position.y + offset.y};
                v.color = outline.ColorOver(v.color);
            }
            // Shifting keeps the number and order of the vertices, so the graphic's own indices
            // fit each copy.
            list.AddGeometry(texture, shifted.data(), shifted.size(), mesh.indices.data(),
                             mesh.indices.size());
        }
    });
    list.AddGeometry(texture, mesh.vertices.data(), mesh.vertices.size(), mesh.indices.data(),
                     mesh.indices.size());
}

}  // namespace Host
