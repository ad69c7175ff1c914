// Index:
//   (helpers)  points in the rectangle's 0..1 space; radial fans worked out in the unit square
//   Settings   fill amount and origin checks, native size
//   Geometry   simple, sliced, tiled and filled meshes
#include "host/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "host/core/log.h"
#include "host/render/sprite.h"
#include "host/ui/rect_transform.h"

namespace Host {
namespace {

// More tiles than this are drawn stretched instead (a tiny sprite across a large rectangle).
constexpr int kMaxTiles = 4096;

// A point of the rectangle given in 0..1 of it, with the matching point of the sprite's uvs.
Vector2 At(const Rect& r, Vector2 n) {
    return {r.x + r.width * n.x, r.y + r.height * n.y};
}

int AddNormalized(UiMesh& mesh, const Rect& rect, const Rect& uv, Vector2 n, const Color& color) {
    return mesh.AddVertex(At(rect, n), At(uv, n), color);
}

// n0 is the lower and n1 the upper corner. The same fractions cut the rectangle and the uvs, so a
// partial fill crops the sprite instead of squeezing it.
void AddNormalizedQuad(UiMesh& mesh, const Rect& rect, const Rect& uv, Vector2 n0, Vector2 n1,
                       const Color& color) {
    const Rect part = Rect::MinMaxRect(rect.x + rect.width * n0.x, rect.y + rect.height * n0.y,
                                       rect.x + rect.width * n1.x, rect.y + rect.height * n1.y);
    const Rect partUv = Rect::MinMaxRect(uv.x + uv.width * n0.x, uv.y + uv.height * n0.y,
                                         uv.x + uv.width * n1.x, uv.y + uv.height * n1.y);
    mesh.AddQuad(part, partUv, color);
}

// --- Radial fills, worked out in the unit square (the rectangle's 0..1 space)

struct Fan {
    Vector2 centre;
    float startDegrees;
    float sweepDegrees;  // signed: negative turns clockwise (y up)
};

// The float cosine of 90 degrees is about -4e-8, not 0. From a centre at x = 0, BoundaryPoint
// would take that as heading left, get t = 0 and stop an upright ray where it starts.
float Snap(float v) {
    return std::fabs(v) < 1e-5f ? 0.0f : v;
}

// Where the ray from `c` at `degrees` leaves the unit square.
Vector2 BoundaryPoint(Vector2 c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float dx = Snap(std::cos(rad)), dy = Snap(std::sin(rad));
    // t becomes the distance to the nearest side the ray heads for. From (0.5, 0) at 45 degrees
    // the right side is 0.707 away and the top 1.414, so the ray leaves at (1, 0.5).
    float t = 1e9f;
    if (dx > 0) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < 0) t = std::min(t, -c.x / dx);
    if (dy > 0) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < 0) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0;
    // Rounding can carry the point slightly past a side; clamping keeps the vertex inside the
    // rectangle and its uv inside the sprite's area.
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

// A partial fan starts half its full angle before its facing, so a complete sweep is centred on
// that facing. Origin 0 of Radial90 at amount 0.5 starts at 45 + 45 = 90 degrees and sweeps -45
// when clockwise; counter-clockwise it starts at 0 and sweeps +45.
Fan FanFor(FillMethod method, int origin, bool clockwise, float amount) {
    // For the partial fans: the direction the fan opens towards and half its full angle.
    static constexpr std::array<Vector2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<float, 4> kCornerFacing{45, -45, -135, 135};
    static constexpr std::array<Vector2, 4> kEdges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    static constexpr std::array<float, 4> kEdgeFacing{90, 0, -90, 180};
    static constexpr std::array<float, 4> kStart360{-90, 0, 90, 180};
    // Keeps the index inside the four-entry tables.
    const int o = std::clamp(origin, 0, 3);
    const float dir = clockwise ? -1.0f : 1.0f;
    switch (method) {
        case FillMethod::Radial90:
            return {kCorners[o], kCornerFacing[o] - dir * 45.0f, dir * 90.0f * amount};
        case FillMethod::Radial180:
            return {kEdges[o], kEdgeFacing[o] - dir * 90.0f, dir * 180.0f * amount};
        // Radial360: the sweep turns about the middle, and only its sign depends on the direction,
        // not its start.
        default:
            return {{0.5f, 0.5f}, kStart360[o], dir * 360.0f * amount};
    }
}

// Draws the sweep as triangles around one centre vertex. The square's sides are straight, so the
// rim needs points only at both ends and at the corners in between. Radial360 from the bottom at
// amount 0.5 passes two corners, which makes three triangles.
void AddFan(UiMesh& mesh, const Rect& rect, const Rect& uv, const Fan& fan, const Color& color) {
    const float span = std::fabs(fan.sweepDegrees);
    const float dir = fan.sweepDegrees < 0 ? -1.0f : 1.0f;
    // The rim: start, every square corner the sweep passes, end.
    std::array<std::pair<float, Vector2>, 6> rim{};
    size_t count = 0;
    rim[count++] = {0.0f, BoundaryPoint(fan.centre, fan.startDegrees)};
    static constexpr std::array<Vector2, 4> kSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (Vector2 corner : kSquare) {
        const Vector2 v(corner.x - fan.centre.x, corner.y - fan.centre.y);
        // The centre of a Radial90 fan is itself a corner of the square; it has no direction from
        // the centre and cannot be a rim point.
        if (v.SqrMagnitude() < 1e-10f) continue;
        const float angle = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
        // The corner's angle measured from the start in the turning direction, brought into
        // 0..360. In a clockwise sweep from -90, the corner at 135 degrees gives -225 and then
        // 135.
        float t = std::fmod((angle - fan.startDegrees) * dir, 360.0f);
        if (t < 0) t += 360.0f;
        // A corner that coincides with the start or the end is left out, since it would only add a
        // triangle without area.
        if (t > 1e-4f && t < span - 1e-4f) rim[count++] = {t, corner};
    }
    // At most four corners: an insertion sort by sweep angle.
    for (size_t i = 2; i < count; ++i) {
        // Entry 0 is the start point and stays in place, so only the entries from 1 on are
        // compared.
        for (size_t j = i; j > 1 && rim[j].first < rim[j - 1].first; --j) std::swap(rim[j], rim[j - 1]);
    }
    rim[count++] = {span, BoundaryPoint(fan.centre, fan.startDegrees + fan.sweepDegrees)};

    const int centre = AddNormalized(mesh, rect, uv, fan.centre, color);
    int previous = AddNormalized(mesh, rect, uv, rim[0].second, color);
    for (size_t i = 1; i < count; ++i) {
        const int next = AddNormalized(mesh, rect, uv, rim[i].second, color);
        // Neighbouring triangles share a rim vertex. They follow the sweep, so clockwise and
        // counter-clockwise fills wind in opposite ways.
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Settings

void Image::SetFillAmount(float amount) {
    // Tested before clamping because NaN compares false with every number. Once stored, it would
    // pass the f <= 0 check in PopulateFilled and end up in the vertices.
    if (std::isnan(amount)) {
        Log::Error("Image.FillAmount: not a number; 0 is used.", this);
        amount = 0;
    }
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetFillOrigin(int origin) {
    // The range is the same for every fill method. Horizontal and Vertical look only for 1, so 2
    // and 3 act like 0 there.
    if (origin < 0 || origin > 3) {
        Log::Error("Image.FillOrigin: " + std::to_string(origin) + " is not an origin (0..3); kept " +
                       std::to_string(fillOrigin_) + ".",
                   this);
        return;
    }
    fillOrigin_ = origin;
}

float Image::UnitsPerSpritePixel() const {
    // Also keeps the division below away from zero.
    if (!sprite_ || sprite_->PixelsPerUnit() <= 0) return 1.0f;
    // At 50 pixels per unit, one sprite pixel covers 100 / 50 = 2 canvas units.
    return 100.0f / sprite_->PixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite_ || !rt) return;
    const float k = UnitsPerSpritePixel();
    // With both anchors on one point the parent's size drops out of the rectangle, so the size
    // delta alone is the size. A 64 x 32 sprite at 50 pixels per unit becomes 128 x 64.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({sprite_->GetRect().width * k, sprite_->GetRect().height * k});
}

const Texture* Image::MainTexture() const {
    return sprite_ ? sprite_->Texture().get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Geometry

Rect Image::AspectRect(const Rect& rect) const {
    if (!preserveAspect_ || !sprite_) return rect;
    const Rect s = sprite_->GetRect();
    // Empty or negative sizes have no usable proportions and would lead to divisions by zero, so
    // the rectangle is returned as it is.
    if (s.width <= 0 || s.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteAspect = s.width / s.height;
    Rect r = rect;
    // The side with room to spare shrinks and is centred. A 2:1 sprite in 300 x 100 becomes 200
    // wide and moves right by 50; in 100 x 100 it becomes 50 high and moves up by 25.
    if (rect.width / rect.height > spriteAspect) {
        r.width = rect.height * spriteAspect;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / spriteAspect;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    }
    return r;
}

void Image::Populate(UiMesh& mesh, const Rect& rect, const Host::Color& color) const {
    const Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
    switch (type_) {
        case ImageType::Simple:
            mesh.AddQuad(AspectRect(rect), uv, color);
            break;
        case ImageType::Sliced:
            PopulateSliced(mesh, rect, uv, color);
            break;
        case ImageType::Tiled:
            PopulateTiled(mesh, rect, uv, color);
            break;
        case ImageType::Filled:
            PopulateFilled(mesh, AspectRect(rect), uv, color);
            break;
    }
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const {
    const Vector4 border = sprite_ ? sprite_->Border() : Vector4{};
    // Without borders there is nothing to keep unstretched. A missing sprite ends here too, with
    // an empty border, so the code below can use sprite_ unchecked.
    if (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0) {
        mesh.AddQuad(rect, uv, color);
        return;
    }
    const Rect spriteRect = sprite_->GetRect();
    const float k = UnitsPerSpritePixel();
    // Borders that do not fit the rectangle shrink together, so opposite edges never cross.
    float left = border.x * k, bottom = border.y * k, right = border.z * k, top = border.w * k;
    // In a rectangle 30 wide, borders of 20 and 40 are scaled by 0.5 to 10 and 20, which leaves
    // the middle column no width.
    if (left + right > rect.width && left + right > 0) {
        const float s = rect.width / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float s = rect.height / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // The uv cuts use the borders in sprite pixels, not the shrunk sizes, so a shrunk border still
    // shows its whole strip. A 16 pixel border on a sprite 64 pixels wide that spans 0.5 in u
    // takes 16 * 0.5 / 64 = 0.125.
    const float uPerPixel = uv.width / spriteRect.width, vPerPixel = uv.height / spriteRect.height;
    const float us[4] = {uv.XMin(), uv.XMin() + border.x * uPerPixel, uv.XMax() - border.z * uPerPixel,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + border.y * vPerPixel, uv.YMax() - border.w * vPerPixel,
                         uv.YMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips parts without area: a side that has no border, or a middle used up by its
            // borders.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                         Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
    }
}

void Image::PopulateTiled(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const {
    const float k = UnitsPerSpritePixel();
    const float tileW = sprite_ ? sprite_->GetRect().width * k : 0;
    const float tileH = sprite_ ? sprite_->GetRect().height * k : 0;
    // Covers a missing sprite, whose tile size is 0, and keeps the divisions below away from zero.
    if (tileW <= 0 || tileH <= 0 || rect.width <= 0 || rect.height <= 0) {
        mesh.AddQuad(rect, uv, color);
        return;
    }
    const int nx = static_cast<int>(std::ceil(rect.width / tileW));
    const int ny = static_cast<int>(std::ceil(rect.height / tileH));
    // Multiplied as long long because the product of two large counts can overflow an int.
    if (static_cast<long long>(nx) * ny > kMaxTiles) {
        mesh.AddQuad(rect, uv, color);
        return;
    }
    // Tiles start at the bottom-left corner; the last row and column are cut, uvs with them.
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float x0 = rect.x + i * tileW, y0 = rect.y + j * tileH;
            const float x1 = std::min(x0 + tileW, rect.XMax()), y1 = std::min(y0 + tileH, rect.YMax());
            // The fraction of the tile that is visible. With tiles 40 wide in a rectangle 100
            // wide, the third column runs from 80 to 100, so fu is 0.5 and only the left half of
            // the sprite is used.
            const float fu = (x1 - x0) / tileW, fv = (y1 - y0) / tileH;
            mesh.AddQuad(Rect::MinMaxRect(x0, y0, x1, y1), Rect(uv.x, uv.y, uv.width * fu, uv.height * fv),
                         color);
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& rect, const Rect& uv, const Host::Color& color) const {
    const float f = fillAmount_;
    if (f <= 0) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // From the right, an amount of 0.25 draws 0.75..1 of the rectangle with the same
            // quarter of the sprite.
            if (fillOrigin_ == 1)
                AddNormalizedQuad(mesh, rect, uv, {1 - f, 0}, {1, 1}, color);
            else
                AddNormalizedQuad(mesh, rect, uv, {0, 0}, {f, 1}, color);
            return;
        case FillMethod::Vertical:
            if (fillOrigin_ == 1)
                AddNormalizedQuad(mesh, rect, uv, {0, 1 - f}, {1, 1}, color);
            else
                AddNormalizedQuad(mesh, rect, uv, {0, 0}, {1, f}, color);
            return;
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            // A complete sweep covers the whole rectangle for all three radial methods, so one
            // quad replaces the fan.
            if (f >= 1) {
                mesh.AddQuad(rect, uv, color);
                return;
            }
            AddFan(mesh, rect, uv, FanFor(fillMethod_, fillOrigin_, fillClockwise_, f), color);
            return;
    }
}

}  // namespace Host
