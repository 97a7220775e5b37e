// Open polyline. Picking reports the vertex under the point so that a drag
// near a vertex moves only that vertex and a drag on an edge moves them all.
#include "sketch/Cpolygone.h"

#include "geometry/Cmath2d.h"

cPolygone::cPolygone() {
    type = ObjPolygone;
    name = "Polygone";
}

void cPolygone::AddPoint(const cVector2D& point) { points.push_back(point); }
int cPolygone::GetPointCount() const { return static_cast<int>(points.size()); }
cVector2D cPolygone::GetPoint(int i) const { return points[static_cast<size_t>(i)]; }
void cPolygone::SetPointX(int i, double x) { points[static_cast<size_t>(i)].x = x; }
void cPolygone::SetPointY(int i, double y) { points[static_cast<size_t>(i)].y = y; }

void cPolygone::Move(const cVector2D& d) {
    for (cVector2D& v : points) v += d;
}

void cPolygone::MovePoint(int i, const cVector2D& d) { points[static_cast<size_t>(i)] += d; }

bool cPolygone::IsInside(double x0, double y0, double x1, double y1) const {
    for (const cVector2D& v : points)
        if (!(x0 <= v.x && v.x <= x1 && y0 <= v.y && v.y <= y1)) return false;
    return true;
}

bool cPolygone::HitTest(const cVector2D& p, int& vertex, double tolerance) const {
    vertex = -1;
    const size_t n = points.size();
    for (size_t i = 1; i < n; ++i) {
        if (!IsNearSegment(p, points[i - 1], points[i], tolerance)) continue;
        // The first vertex is only reachable through the first edge; every
        // later edge reports its end vertex, which wins over its start.
        if (i == 1 && points[0].IsNear(p, tolerance)) vertex = 0;
        if (points[i].IsNear(p, tolerance)) vertex = static_cast<int>(i);
        return true;
    }
    return false;
}
