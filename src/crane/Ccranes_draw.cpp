// The crane in the scene: body and boom.
#include <algorithm>
#include <array>

#include "crane/Ccranes.h"
#include "crane/CranePlan.h"
#include "platform/Canvas.h"
#include "view/Cdraw.h"

using CranePlan::Real;
using CranePlan::ToSingle;
using CranePlan::Trunc;

void cCranes::DrawCrane(cDraw& draw, Canvas& canvas, float angleOffset) {
    if (!ownerForm) return;
    // The record's unit factor must match the display unit of this drawing.
    crane->SetUnitMode(ownerForm->UnitMode());
    const int PY = draw.WorldToPixelY(ToSingle(basePosition.y));
    const int PX = draw.WorldToPixelX(ToSingle(basePosition.x));
    crane->Draw(canvas, draw.Scale, static_cast<float>(PX), static_cast<float>(PY), angleOffset);
    DrawBoom(draw, canvas, angleOffset);
}

void cCranes::DrawBoom(cDraw& draw, Canvas& canvas, float angleOffset) {
    const cPoint3 b = basePosition;
    const double dy = -b.y * draw.Scale;
    const double k = crane->unitFactor;

    // Plan x of the polyline's vertices; all lie on the plan depth b.z. The
    // pivot's column comes from the rotation-axle distance.
    std::array<double, 5> x = {b.x - crane->rotateAxle * k, b.x + mainBoomTip.x, b.x + extensionBase[0].x,
                               b.x + extensionBase[1].x, b.x + extensionTip.x};
    std::array<double, 5> z;
    z.fill(b.z);
    auto turn = [&](float degrees, double cx, double cz) {
        const double c = CosDeg(degrees), s = SinDeg(degrees);
        for (std::size_t i = 0; i < x.size(); ++i) {
            const double xi = x[i], zi = z[i];
            x[i] = c * xi + s * zi + (1 - c) * cx - s * cz;
            z[i] = c * zi - s * xi + (1 - c) * cz + s * cx;
        }
    };
    // The boom turns with the superstructure, whose two angles add up to a
    // multiple of 360: it always points to +x, whatever the chassis angle.
    turn(ToSingle(static_cast<Real>(360) - crane->chassisAngle + 360 - crane->superstructureAngle), b.x, b.z);
    turn(angleOffset, 0, 0);

    const int unit = ownerForm ? ownerForm->UnitMode() : crane->unitMode;
    // 0.8 m in either unit, never thinner than 2 pixels.
    const int width = std::max(2, Trunc((unit == 1 ? 2.6248L : 0.8L) * draw.Scale));

    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(Colors::White);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(Colors::Black);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenWidth(width);
    canvas.SetPenColor(Colors::Navy);

    auto column = [&](std::size_t i) { return draw.WorldToPixelX(ToSingle(x[i])); };
    auto row = [&](double y) { return Trunc(draw.WorldToPixelY(ToSingle(y)) + static_cast<Real>(dy)); };
    canvas.MoveTo(column(0), row(boomPivot.y));
    canvas.LineTo(column(1), row(mainBoomTip.y));
    canvas.SetPenColor(Colors::Purple);
    canvas.LineTo(column(2), row(extensionBase[0].y));
    canvas.LineTo(column(3), row(extensionBase[1].y));
    canvas.LineTo(column(4), row(extensionTip.y));
}
