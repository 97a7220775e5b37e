// The object list: creation, picking, selection, moving by hit part, deletion
// and unit conversion of the sketch objects.
#include "sketch/Cobjectlist.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "sketch/Carrow2d.h"
#include "sketch/Cdimensioning.h"
#include "sketch/Cellipse.h"
#include "sketch/Cline2d.h"
#include "sketch/Cpolygone.h"
#include "sketch/Crectangle.h"
#include "sketch/Ctext.h"
#include "sketch/Ctriangle.h"

namespace {
constexpr double FeetPerMetre = 3.281;
constexpr double MetresPerFoot = 1.0 / 3.281;
// Picking reach in pixels, turned into world units with the scale.
constexpr double PickPixels = 5.0;

// Whether p lies clearly outside the box from lo to hi grown by reach. NaN
// anywhere makes it false, so such a pick goes through the full test.
bool ClearlyOutside(const cVector2D& p, double x0, double y0, double x1, double y1, double reach) {
    return p.x < std::min(x0, x1) - reach || p.x > std::max(x0, x1) + reach || p.y < std::min(y0, y1) - reach ||
           p.y > std::max(y0, y1) + reach;
}

// A cheap rejection before the exact picking test of a two-point shape: it
// holds only where that test cannot hit. Lines, rectangles, triangles, arrows
// and dimension lines are only hit within the tolerance of their points' box
// (twice the tolerance here, for the single-precision distance). The
// ellipse test is generous on flat ellipses and also hits points within the
// larger half axis of the centre, in any direction.
bool CannotHit(const cBaseObject& object, int type, const cVector2D& p, double t) {
    if (!(t > 0) || !std::isfinite(t)) return false;
    switch (type) {
    case ObjLine2D:
    case ObjRectangle:
    case ObjTriangle:
    case ObjDimensioning:
    case ObjArrow2D:
    case ObjEllipse:
        break;
    default:
        return false;
    }
    // These type codes belong to two-point shapes only.
    const auto& shape = static_cast<const cObject2D_TwoPoint&>(object);
    const double x0 = shape.GetP1X(), y0 = shape.GetP1Y(), x1 = shape.GetP2X(), y1 = shape.GetP2Y();
    switch (type) {
    case ObjLine2D:
    case ObjRectangle:
    case ObjTriangle:
    case ObjDimensioning:
    case ObjArrow2D:
        return ClearlyOutside(p, x0, y0, x1, y1, 2 * t);
    case ObjEllipse: {
        if (!ClearlyOutside(p, x0, y0, x1, y1, 2 * t)) return false;
        const double cx = (x0 + x1) * 0.5, cy = (y0 + y1) * 0.5;
        const double r = std::max(std::fabs(x0 - x1), std::fabs(y0 - y1)) * 0.5 * (1 + 1e-9) + 2 * t;
        return ClearlyOutside(p, cx, cy, cx, cy, r);
    }
    default:
        return false;
    }
}

// The same for an open polygon: its edges, and so every point the edge test
// can find near p, lie within the box of its vertices.
bool CannotHit(const cPolygone& polygon, const cVector2D& p, double t) {
    const int count = polygon.GetPointCount();
    if (count < 2 || !(t > 0) || !std::isfinite(t)) return false;
    const cVector2D first = polygon.GetPoint(0);
    double x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (int k = 1; k < count; ++k) {
        const cVector2D v = polygon.GetPoint(k);
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    return ClearlyOutside(p, x0, y0, x1, y1, 2 * t);
}

template <class T>
std::unique_ptr<cBaseObject> MakeTwoPoint(const cVector2D& P1, const cVector2D& P2) {
    auto object = std::make_unique<T>();
    object->SetP1(P1);
    object->SetP2(P2);
    return object;
}
}  // namespace

cObjectList::cObjectList() = default;

cObjectList::~cObjectList() { Clear(); }

bool cObjectList::IsValidIndex(int i) const { return i >= 0 && static_cast<size_t>(i) < objects.size(); }

void cObjectList::Append(std::unique_ptr<cBaseObject> object, int colour) {
    object->SetColor(colour);
    objects.push_back(std::move(object));
}

// --- creation ---

void cObjectList::AddLine2D(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cLine2D>(P1, P2), colour);
}
void cObjectList::AddRectangle(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cRectangle>(P1, P2), colour);
}
void cObjectList::AddEllipse(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cEllipse>(P1, P2), colour);
}
void cObjectList::AddTriangle(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cTriangle>(P1, P2), colour);
}
void cObjectList::AddDimensioning(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cDimensioning>(P1, P2), colour);
}
void cObjectList::AddArrow2D(const cVector2D& P1, const cVector2D& P2, int colour) {
    Append(MakeTwoPoint<cArrow2D>(P1, P2), colour);
}

void cObjectList::AddPolygone(const cVector2D& first, int colour) {
    auto polygon = std::make_unique<cPolygone>();
    polygon->AddPoint(first);
    Append(std::move(polygon), colour);
}

void cObjectList::AddText(const cVector2D& position, const std::string& text, int colour) {
    auto object = std::make_unique<cText>();
    object->SetText(text);
    object->SetPosition(position);
    Append(std::move(object), colour);
}

// --- queries ---

int cObjectList::Count() const { return static_cast<int>(objects.size()); }

cBaseObject* cObjectList::GetObject(int i) const { return IsValidIndex(i) ? objects[static_cast<size_t>(i)].get() : nullptr; }

int cObjectList::GetObjectType(int i) const { return IsValidIndex(i) ? objects[static_cast<size_t>(i)]->GetType() : 0; }

int cObjectList::GetPolygonPointCount(int i) const {
    if (GetObjectType(i) != ObjPolygone) return -1;
    return static_cast<const cPolygone*>(GetObject(i))->GetPointCount();
}

int cObjectList::SelectedCount() const { return static_cast<int>(selection.size()); }

int cObjectList::SelectedIndex(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= selection.size()) return -1;
    return selection[static_cast<size_t>(k)];
}

int cObjectList::FirstSelected() const { return selection.empty() ? -1 : selection.front(); }

bool cObjectList::IsIndexSelected(int i) const {
    return std::find(selection.begin(), selection.end(), i) != selection.end();
}

int cObjectList::GetHitPart() const { return hitPart; }
int cObjectList::GetHitVertex() const { return hitVertex; }

// --- selection ---

void cObjectList::Select(int i) {
    if (!IsValidIndex(i)) return;
    objects[static_cast<size_t>(i)]->SetSelected(true);
    selection.push_back(i);
}

void cObjectList::ClearSelection() {
    for (int i : selection)
        if (IsValidIndex(i)) objects[static_cast<size_t>(i)]->SetSelected(false);
    selection.clear();
}

bool cObjectList::SelectAt(Canvas& canvas, const cVector2D& p, double scale) {
    hitPart = 0;
    hitVertex = -1;
    const double t = PickPixels / scale;

    // The first object in creation order wins, even though later objects are
    // drawn over it.
    int hit = -1;
    for (int i = 0; i < Count() && hit < 0; ++i) {
        cBaseObject* object = objects[static_cast<size_t>(i)].get();
        bool found = false;
        const int type = object->GetType();
        switch (type) {
        case ObjText: {
            auto* text = static_cast<cText*>(object);
            // A text hangs right and down from its position (world y up), so
            // a point left of or above it misses whatever the text measures;
            // so does one below the text's height. Measuring the width is
            // the costly part of the test and is left to the few near ones.
            if (!(text->GetX() < p.x && p.y < text->GetY()) ||
                !(text->GetY() - canvas.TextHeight(text->GetText()) / scale < p.y)) {
                hitPart = 0;
                break;
            }
            found = text->HitTest(canvas, p, hitPart, scale, false);
            break;
        }
        case ObjPolygone: {
            auto* polygon = static_cast<cPolygone*>(object);
            if (CannotHit(*polygon, p, t)) {
                hitVertex = -1;
                break;
            }
            found = polygon->HitTest(p, hitVertex, t);
            if (found) hitPart = 1;
            break;
        }
        default:
            if (CannotHit(*object, type, p, t)) {
                hitPart = 0;
                break;
            }
            found = static_cast<cObject2D*>(object)->HitTest(p, hitPart, t);
            break;
        }
        if (found) hit = i;
    }

    if (hit < 0) {
        ClearSelection();
        return false;
    }
    // A click on a member of a multiple selection keeps the selection, so the
    // whole group can be dragged.
    if (!IsIndexSelected(hit)) {
        ClearSelection();
        Select(hit);
    }
    return true;
}

void cObjectList::SelectInRect(const cVector2D& a, const cVector2D& b) {
    ClearSelection();
    const float x0 = static_cast<float>(std::min(a.x, b.x));
    const float y0 = static_cast<float>(std::min(a.y, b.y));
    const float x1 = static_cast<float>(std::max(a.x, b.x));
    const float y1 = static_cast<float>(std::max(a.y, b.y));

    // Ascending order keeps the selection sorted, which DeleteSelected relies on.
    for (int i = 0; i < Count(); ++i) {
        const cBaseObject* object = objects[static_cast<size_t>(i)].get();
        bool inside = false;
        switch (object->GetType()) {
        case ObjText:
            inside = static_cast<const cText*>(object)->IsInside(x0, y0, x1, y1);
            break;
        case ObjPolygone:
            inside = static_cast<const cPolygone*>(object)->IsInside(x0, y0, x1, y1);
            break;
        default:
            inside = static_cast<const cObject2D*>(object)->IsInside(x0, y0, x1, y1);
            break;
        }
        if (inside) Select(i);
    }
}

// --- editing ---

void cObjectList::MoveObject(int i, double dx, double dy, int part) {
    if (!IsValidIndex(i)) return;
    cBaseObject* object = objects[static_cast<size_t>(i)].get();
    switch (object->GetType()) {
    case ObjText:
        static_cast<cText*>(object)->Move(cVector2D(dx, dy));
        break;
    case ObjPolygone: {
        auto* polygon = static_cast<cPolygone*>(object);
        if (hitVertex == -1)
            polygon->Move(cVector2D(dx, dy));
        else if (hitVertex >= 0 && hitVertex < polygon->GetPointCount())
            // A polygon in a group that lacks the caught vertex stays put.
            polygon->MovePoint(hitVertex, cVector2D(dx, dy));
        break;
    }
    default: {
        auto* shape = static_cast<cObject2D_TwoPoint*>(object);
        cVector2D P1(shape->GetP1X(), shape->GetP1Y());
        cVector2D P2(shape->GetP2X(), shape->GetP2Y());
        ApplyHandleMove(part, P1, P2, dx, dy);
        shape->SetP1(P1.x, P1.y);
        shape->SetP2(P2.x, P2.y);
        break;
    }
    }
}

void cObjectList::ApplyHandleMove(int part, cVector2D& P1, cVector2D& P2, double dx, double dy) const {
    // A group is always dragged whole; resizing applies to a single object.
    if (SelectedCount() >= 2) part = 10;
    switch (part) {
    case 1:
    case 10:
        P1.x += dx;
        P1.y += dy;
        P2.x += dx;
        P2.y += dy;
        break;
    case 2:
        P1.x += dx;
        P1.y += dy;
        break;
    case 3:
        P2.x += dx;
        P2.y += dy;
        break;
    case 4:
        P1.x += dx;
        break;
    case 5:
        P1.x += dx;
        P2.y += dy;
        break;
    case 6:
        P2.y += dy;
        break;
    case 7:
        P2.x += dx;
        break;
    case 8:
        P2.x += dx;
        P1.y += dy;
        break;
    case 9:
        P1.y += dy;
        break;
    default:
        break;
    }
}

void cObjectList::Delete(int i) {
    if (objects.empty() || static_cast<unsigned>(i) >= objects.size()) return;
    objects.erase(objects.begin() + i);
}

void cObjectList::DeleteSelected() {
    // Entries are a single index or ascending, so deleting from the back keeps
    // the remaining entries valid.
    while (!selection.empty()) {
        Delete(selection.back());
        selection.pop_back();
    }
}

void cObjectList::RemoveLast() {
    if (!objects.empty()) objects.pop_back();
}

void cObjectList::Clear() {
    ClearSelection();
    objects.clear();
}

// --- unit conversion ---

void cObjectList::ScaleObject(int i, double factor) {
    if (!IsValidIndex(i)) return;
    cBaseObject* object = objects[static_cast<size_t>(i)].get();
    switch (object->GetType()) {
    case ObjText: {
        auto* text = static_cast<cText*>(object);
        text->SetPosition(text->GetX() * factor, text->GetY() * factor);
        break;
    }
    case ObjPolygone: {
        auto* polygon = static_cast<cPolygone*>(object);
        for (int k = 0; k < polygon->GetPointCount(); ++k) {
            const cVector2D v = polygon->GetPoint(k);
            polygon->SetPointX(k, v.x * factor);
            polygon->SetPointY(k, v.y * factor);
        }
        break;
    }
    default: {
        auto* shape = static_cast<cObject2D_TwoPoint*>(object);
        shape->SetP1(shape->GetP1X() * factor, shape->GetP1Y() * factor);
        shape->SetP2(shape->GetP2X() * factor, shape->GetP2Y() * factor);
        break;
    }
    }
}

void cObjectList::ConvertObjectToMetric(int i) { ScaleObject(i, MetresPerFoot); }
void cObjectList::ConvertObjectToImperial(int i) { ScaleObject(i, FeetPerMetre); }

void cObjectList::ConvertToMetric() {
    for (int i = 0; i < Count(); ++i) ConvertObjectToMetric(i);
}

void cObjectList::ConvertToImperial() {
    for (int i = 0; i < Count(); ++i) ConvertObjectToImperial(i);
}
