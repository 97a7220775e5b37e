#include "app/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const QColor kInk(40, 48, 64);
const QColor kAccent(0, 90, 170);
const QColor kBoom(0, 0, 128);

void DrawGlyph(QPainter& p, const QString& n, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen ink(kInk, 1.4);
    ink.setCapStyle(Qt::RoundCap);
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    const double W = w, H = h;
    if (n == "select") {
        QPainterPath a;
        a.moveTo(4, 2);
        a.lineTo(4, 13);
        a.lineTo(7, 10);
        a.lineTo(9.5, 14.5);
        a.lineTo(11, 13.5);
        a.lineTo(8.7, 9.2);
        a.lineTo(12.5, 9.2);
        a.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(a);
    } else if (n == "delete") {
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (n == "line") {
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
    } else if (n == "polygon") {
        p.drawPolyline(QPolygonF({QPointF(2, 12), QPointF(6, 4), QPointF(10, 10), QPointF(14, 3)}));
    } else if (n == "rectangle") {
        p.drawRect(QRectF(2.5, 4.5, 11, 8));
    } else if (n == "ellipse") {
        p.drawEllipse(QRectF(2, 4, 12, 9));
    } else if (n == "triangle") {
        p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(14, 13), QPointF(8, 3)}));
    } else if (n == "arrow") {
        p.drawLine(QPointF(2, 13), QPointF(12, 4));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(14, 2), QPointF(8.5, 4), QPointF(12, 7.5)}));
    } else if (n == "text") {
        QFont f("Arial");
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter, "A");
    } else if (n == "dimension") {
        p.drawLine(QPointF(2, 5), QPointF(2, 13));
        p.drawLine(QPointF(14, 5), QPointF(14, 13));
        p.drawLine(QPointF(3, 9), QPointF(13, 9));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(6, 7.5), QPointF(6, 10.5)}));
        p.drawPolygon(QPolygonF({QPointF(13, 9), QPointF(10, 7.5), QPointF(10, 10.5)}));
    } else if (n == "printpreview" || n == "print") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 1.5, 9, 12));
        p.drawLine(QPointF(5.5, 5), QPointF(10.5, 5));
        p.drawLine(QPointF(5.5, 7.5), QPointF(10.5, 7.5));
        if (n == "printpreview") {
            p.setPen(QPen(kAccent, 1.6));
            p.drawEllipse(QRectF(7, 8, 5, 5));
            p.drawLine(QPointF(11.5, 12.5), QPointF(14.5, 15));
        } else {
            p.setBrush(QColor(200, 200, 210));
            p.drawRect(QRectF(1.5, 8.5, 13, 5));
        }
    } else if (n == "grid_dots" || n == "grid_lines" || n == "grid_none") {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        if (n == "grid_lines") {
            for (double v : {5.5, 10.0}) {
                p.drawLine(QPointF(v, 2), QPointF(v, 14));
                p.drawLine(QPointF(2, v), QPointF(14, v));
            }
        } else if (n == "grid_dots") {
            p.setPen(QPen(kInk, 1.6));
            for (double x : {4.5, 8.0, 11.5})
                for (double y : {4.5, 8.0, 11.5}) p.drawPoint(QPointF(x, y));
        }
    } else if (n == "gridreduce" || n == "gridenlarge") {
        p.setPen(QPen(kInk, 1.6));
        p.drawEllipse(QRectF(2, 2, 9, 9));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
        if (n == "gridenlarge") p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
    } else if (n == "zoomall" || n == "center") {
        p.setPen(QPen(kAccent, 1.5));
        p.drawEllipse(QRectF(4, 4, 8, 8));
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
    } else if (n == "hand") {
        QPainterPath hand;
        hand.addRoundedRect(QRectF(4, 7, 9, 8), 3, 3);
        p.setBrush(QColor(255, 230, 200));
        p.drawPath(hand);
        for (double x : {4.5, 7.0, 9.5, 12.0}) p.drawRoundedRect(QRectF(x - 0.8, 2.5, 2.2, 6), 1, 1);
    } else if (n == "info") {
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(W / 2 - 6, H / 2 - 6, 12, 12));
        p.setPen(QPen(Qt::white, 1.8));
        p.drawLine(QPointF(W / 2, H / 2 - 1), QPointF(W / 2, H / 2 + 3.5));
        p.drawPoint(QPointF(W / 2, H / 2 - 3.5));
    } else if (n == "flag_de") {
        p.setPen(Qt::NoPen);
        const double t = H / 3.0;
        p.fillRect(QRectF(0, 0, W, t), Qt::black);
        p.fillRect(QRectF(0, t, W, t), QColor(221, 0, 0));
        p.fillRect(QRectF(0, 2 * t, W, H - 2 * t), QColor(255, 206, 0));
    } else if (n == "flag_en") {
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(0, 0, W, H), QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(0, 0), QPointF(W, H));
        p.drawLine(QPointF(W, 0), QPointF(0, H));
        p.setPen(QPen(QColor(200, 16, 46), 1.2));
        p.drawLine(QPointF(0, 0), QPointF(W, H));
        p.drawLine(QPointF(W, 0), QPointF(0, H));
        p.fillRect(QRectF(W / 2 - 3, 0, 6, H), Qt::white);
        p.fillRect(QRectF(0, H / 2 - 2.5, W, 5), Qt::white);
        p.fillRect(QRectF(W / 2 - 1.8, 0, 3.6, H), QColor(200, 16, 46));
        p.fillRect(QRectF(0, H / 2 - 1.5, W, 3), QColor(200, 16, 46));
    } else if (n == "yes" || n == "no") {
        p.setPen(QPen(n == "yes" ? QColor(0, 140, 60) : QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        if (n == "yes") {
            p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        } else {
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        }
    } else if (n == "chassis0" || n == "chassis90") {
        p.setBrush(QColor(128, 128, 128));
        if (n == "chassis0") {
            p.drawRect(QRectF(1.5, 7.5, 13, 3));
            p.drawRect(QRectF(1.5, 4.5, 3, 3));
            p.setBrush(kInk);
            p.drawEllipse(QRectF(3, 10, 3.5, 3.5));
            p.drawEllipse(QRectF(10, 10, 3.5, 3.5));
        } else {
            p.drawRect(QRectF(5.5, 5.5, 5, 5));
            p.setBrush(kInk);
            p.drawRect(QRectF(4, 10.5, 2, 3));
            p.drawRect(QRectF(10, 10.5, 2, 3));
        }
    } else if (n == "outrigger") {
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(QRectF(5.5, 6.5, 5, 3));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        p.drawLine(QPointF(2, 8), QPointF(2, 13));
        p.drawLine(QPointF(14, 8), QPointF(14, 13));
        p.drawLine(QPointF(0.5, 13.5), QPointF(3.5, 13.5));
        p.drawLine(QPointF(12.5, 13.5), QPointF(15.5, 13.5));
    } else if (n == "rotateaxle" || n == "rotationheight") {
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.setPen(QPen(kBoom, 2));
        p.drawEllipse(QRectF(9, 5, 4, 4));
        p.setPen(QPen(kAccent, 1.2));
        if (n == "rotateaxle")
            p.drawLine(QPointF(8, 12), QPointF(11, 12));
        else
            p.drawLine(QPointF(14, 7), QPointF(14, 15));
    } else if (n.startsWith("boom") || n.startsWith("ext")) {
        const bool ext = n.startsWith("ext");
        p.setPen(QPen(kBoom, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2, 14), QPointF(ext ? 9 : 13, ext ? 7 : 3));
        if (ext) {
            p.setPen(QPen(QColor(128, 0, 128), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 7), QPointF(14, 9));
        }
        p.setPen(QPen(kAccent, 1.0));
        if (n.endsWith("angle")) p.drawArc(QRectF(-4, 8, 12, 12), 0, 45 * 16);
    } else if (n == "radius" || n == "boomheight") {
        p.setPen(QPen(kBoom, 1.8));
        p.drawLine(QPointF(2, 14), QPointF(12, 4));
        p.setPen(QPen(kAccent, 1.2));
        if (n == "radius")
            p.drawLine(QPointF(2, 15), QPointF(12, 15));
        else
            p.drawLine(QPointF(14, 4), QPointF(14, 15));
    } else if (n == "cancel") {
        p.setPen(QPen(QColor(200, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
    } else if (n == "up" || n == "down" || n == "left" || n == "right") {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        QPolygonF tri({QPointF(8, 3), QPointF(13, 11), QPointF(3, 11)});
        const int turns = n == "up" ? 0 : n == "right" ? 1 : n == "down" ? 2 : 3;
        p.translate(8, 8);
        p.rotate(90 * turns);
        p.translate(-8, -8);
        p.drawPolygon(tri);
    } else if (n == "appicon") {
        // A truck crane with its boom raised, on a dark blue tile.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 56, 120));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        p.setPen(QPen(QColor(255, 176, 0), 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5.5, 8.5), QPointF(12.5, 2.5));
        p.setPen(QPen(Qt::white, 0.7));
        p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 6.5));
        p.drawArc(QRectF(11.5, 6, 2, 2), 180 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 176, 0));
        p.drawRect(QRectF(3.5, 7.8, 5, 2.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 10.4, 12, 1.8));
        p.drawRect(QRectF(11, 8.4, 3, 2));
        p.setBrush(QColor(20, 20, 20));
        p.setPen(QPen(Qt::white, 0.6));
        for (double x : {3.2, 6.2, 11.2}) p.drawEllipse(QRectF(x, 11.6, 2.6, 2.6));
    } else if (n.startsWith("pos") || n.startsWith("len")) {
        QFont f("Arial");
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        const QString label = n == "posx" ? "X" : n == "posy" ? "Y" : n == "lenx" ? "B" : n == "leny" ? "H" : "L";
        p.drawText(QRectF(0, 0, W, H), Qt::AlignCenter, label);
    }
}
}  // namespace

QPixmap AppPixmap(const QString& name, int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.scale(width / 16.0, height / 16.0);
    if (name.startsWith("flag_")) p.resetTransform();
    DrawGlyph(p, name, name.startsWith("flag_") ? width : 16, name.startsWith("flag_") ? height : 16);
    return pm;
}

QIcon AppIcon(const QString& name, int width, int height) { return QIcon(AppPixmap(name, width, height)); }
