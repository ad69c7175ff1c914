/*
 * Splits a polygon outline into convex pieces, calculating in double. PartitionPolygon copies the
 * corners, Clean drops the needless ones, SelfCrossing refuses an outline that touches itself, and
 * a clockwise outline is reversed. From then on a positive Cross marks a convex corner: an outline
 * with only such corners is cut as a fan, and another one goes to EarClip. The order matters,
 * because the later steps rely on what the earlier ones removed or turned.
 */
#include "host/physics/polygon_partition_internal.h"

#include <algorithm>
#include <cmath>

namespace Host::detail {

namespace {

struct P {
    double x, y;
};

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line:
// (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 1 = 1.
double Cross(const P& o, const P& a, const P& b) noexcept {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea2(const std::vector<P>& pts) noexcept {
    double sum = 0;
    for (size_t i = 0, n = pts.size(); i < n; ++i) {
        const P& a = pts[i];
        const P& b = pts[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Drops repeated corners and corners on the line through their neighbours, until none is left.
void Clean(std::vector<P>& pts) {
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            size_t n = pts.size();
            const P& prev = pts[(i + n - 1) % n];
            const P& cur = pts[i];
            const P& next = pts[(i + 1) % n];
            double ex = cur.x - prev.x, ey = cur.y - prev.y;
            double fx = next.x - cur.x, fy = next.y - cur.y;
            // Measured against both edge lengths, the cross product is the sine of the turn, so
            // the collinear test does not depend on the size of the polygon.
            double scale = std::sqrt((ex * ex + ey * ey) * (fx * fx + fy * fy));
            bool repeated = ex * ex + ey * ey <= 1e-24;
            // Collinear also covers a spike (out and straight back): folding it away changes the outline
            // by a zero-area sliver only.
            bool collinear = std::abs(ex * fy - ey * fx) <= 1e-12 * scale;
            if (repeated || collinear) {
                // The index stays put because the next corner moves into this place. The outer
                // loop then makes another pass, since the removal gives the neighbours a new edge
                // that may be collinear with their other one.
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    if (pts.size() < 3) pts.clear();
}

// The segments cross when each has its ends on opposite sides of the other. For (0,0)-(2,2) and
// (0,2)-(2,0), d1 and d2 are 4 and -4, d3 and d4 are -4 and 4.
bool SegmentsCross(const P& a, const P& b, const P& c, const P& d) noexcept {
    double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching (a corner on another edge) counts as crossing: the outline is not simple.
    auto on = [](const P& p, const P& q, const P& r, double cr) {
        return cr == 0 && std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    return on(a, b, c, d1) || on(a, b, d, d2) || on(c, d, a, d3) || on(c, d, b, d4);
}

bool SelfCrossing(const std::vector<P>& pts) noexcept {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner; that is not a crossing.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    }
    return false;
}

// Needs a, b, c counter-clockwise. A point on the border counts as inside, so a corner that merely
// touches a candidate ear blocks it.
bool InTriangle(const P& p, const P& a, const P& b, const P& c) noexcept {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

Vector2 ToVector(const P& p) noexcept {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Needs a counter-clockwise outline, and uses up its own copy of it. An ear is a convex corner
// whose triangle holds no other corner. For (0,0), (4,0), (1,1), (0,4) the first corner fails
// because (1,1) lies inside its triangle; (4,0) is cut off as (0,0), (4,0), (1,1), and the
// remaining three corners form the second piece.
void EarClip(std::vector<P> pts, std::vector<std::vector<Vector2>>& pieces) {
    while (pts.size() > 3) {
        const size_t n = pts.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            const P& a = pts[(i + n - 1) % n];
            const P& b = pts[i];
            const P& c = pts[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (InTriangle(pts[k], a, b, c)) empty = false;
            }
            if (empty) ear = i;
        }
        // Rounding can hide every ear of a nearly degenerate outline; any convex corner then does, so
        // the loop always ends.
        if (ear == n)
            for (size_t i = 0; i < n && ear == n; ++i)
                if (Cross(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]) > 0) ear = i;
        if (ear == n) return;
        pieces.push_back(
            {ToVector(pts[(ear + n - 1) % n]), ToVector(pts[ear]), ToVector(pts[(ear + 1) % n])});
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // Clipping can leave three corners on one line; they have no area and add no piece.
    if (pts.size() == 3 && Cross(pts[0], pts[1], pts[2]) > 0)
        pieces.push_back({ToVector(pts[0]), ToVector(pts[1]), ToVector(pts[2])});
}

}  // namespace

double SignedArea2(std::span<const Vector2> points) noexcept {
    double sum = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        // The casts make the products double, which holds the product of two floats exactly.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

PartitionResult PartitionPolygon(std::span<const Vector2> outline, int maxPoints,
                                 std::vector<std::vector<Vector2>>& pieces) {
    pieces.clear();
    std::vector<P> pts;
    pts.reserve(outline.size());
    for (const Vector2& v : outline) {
        // Non-finite corners share the refusal result, and pieces is already empty here.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return PartitionResult::SelfCrossing;
        pts.push_back({v.x, v.y});
    }
    // Must come before the crossing test: with a corner given twice, two edges that are no longer
    // neighbours would touch there and be reported as crossing.
    Clean(pts);
    if (pts.empty()) return PartitionResult::Ok;
    if (SelfCrossing(pts)) return PartitionResult::SelfCrossing;
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());

    const size_t n = pts.size();
    bool convex = true;
    // The outline is known to be simple here, so a left turn at every corner is enough to prove it
    // convex.
    for (size_t i = 0; i < n && convex; ++i)
        if (Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) <= 0) convex = false;
    if (!convex) {
        EarClip(std::move(pts), pieces);
        return PartitionResult::Ok;
    }
    // A fan from the first corner: each piece takes up to maxPoints - 1 further corners.
    const size_t step = static_cast<size_t>(std::max(maxPoints, 3)) - 2;
    // Each piece starts on the corner where the previous one ended, so no gap is left. Ten corners
    // with maxPoints 8 give step 6: corners 0, 1 to 7, then 0, 7 to 9.
    for (size_t start = 1; start + 1 < n; start += step) {
        std::vector<Vector2> piece{ToVector(pts[0])};
        for (size_t k = start; k <= std::min(start + step, n - 1); ++k) piece.push_back(ToVector(pts[k]));
        pieces.push_back(std::move(piece));
    }
    return PartitionResult::Ok;
}

}  // namespace Host::detail
