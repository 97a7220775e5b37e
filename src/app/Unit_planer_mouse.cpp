// Sketch tools, mouse and keyboard on the crane view: shapes made of clicks,
// polygons until the right button, inverting rubber bands and selection
// rectangle, object drags with previews, the coordinate read-outs, the ruler
// markers and the pan drags over the ruler strips.
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/Unit_planer.h"
#include "platform/Util.h"
#include "platform/NumberText.h"
#include "platform/TurnedLabel.h"
#include "sketch/Cobjectlist.h"
#include "sketch/Cpolygone.h"
#include "view/Kranimage.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QLabel* l) { return l->text().toStdString(); }

std::string WithoutMinus(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s;
}

Qt::CursorShape Shape(const QWidget* w) { return w->cursor().shape(); }
bool OverRuler(Qt::CursorShape s) { return s == Qt::SizeVerCursor || s == Qt::SizeHorCursor; }
}  // namespace

void TFormPlaner::showSizeLabels(bool visible) {
    lblMouseInfo->setVisible(visible);
    JvlblH->setVisible(visible);
    JvlblV->setVisible(visible);
}

void TFormPlaner::tbSelectClick(QToolButton* sender) {
    cDraw& draw = *PlanerCore->Draw;
    draw.ShapeInProgress = false;
    draw.DragInProgress = false;
    showSizeLabels(false);
    tbHand->setChecked(false);
    PanDrag = false;
    if (sender == tbSelect) {
        ToolMode = 0;
        KranViewFront->setCursor(Qt::ArrowCursor);
    } else {
        struct Tool {
            QToolButton* button;
            int mode;
        };
        const Tool tools[] = {{tbLinie, 1},   {tbPolygone, 2}, {tbRechteck, 3}, {tbElipse, 4},   {tbDreieck, 6},
                              {tbArrow, 9},   {tbText, 7},     {tbBemassung, 8}};
        KranViewFront->setCursor(Qt::CrossCursor);
        for (const Tool& t : tools)
            if (t.button == sender) ToolMode = t.mode;
        draw.Objects().ClearSelection();
        RefreshView();
    }
    if (sender) sender->setChecked(true);
}

void TFormPlaner::tbDrawDeleteClick() {
    PlanerCore->Draw->Objects().DeleteSelected();
    RefreshView();
    KranViewFront->setCursor(Qt::ArrowCursor);
    tbSelectClick(tbSelect);
}

void TFormPlaner::KranViewFrontMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    cDraw& draw = *PlanerCore->Draw;
    QtCanvas& canvas = KranViewFront->BitmapCanvas();
    PlanerCore->ApplyView(canvas, 0, 0, KranViewFront->width(), KranViewFront->height());
    const Qt::CursorShape shape = Shape(KranViewFront);
    if ((OverRuler(shape) || shape == Qt::PointingHandCursor) && button == Qt::LeftButton) {
        BeginPanDrag(x, y);
        return;
    }
    if (ToolMode == 0 && button == Qt::LeftButton) {
        StartPoint = cVector3D(draw.PixelToWorldX(x), draw.PixelToWorldY(y), 0);
        EndPoint = cVector3D(0, 0, 0);
        const bool hit = draw.Objects().SelectAt(canvas, cVector2D(StartPoint.x, StartPoint.y), draw.Scale);
        RefreshView();
        if (hit) draw.DragInProgress = true;
    }
}

void TFormPlaner::KranViewFrontMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
    cDraw& draw = *PlanerCore->Draw;
    cObjectList& objects = draw.Objects();
    QtCanvas& canvas = KranViewFront->BitmapCanvas();
    const int W = KranViewFront->width(), H = KranViewFront->height();
    const bool left = buttons & Qt::LeftButton;

    // 1. cursor by position
    if (!PanDrag) {
        const int band = draw.RulerBandWidth(canvas);
        if (x < band)
            KranViewFront->setCursor(Qt::SizeVerCursor);
        else if (y > H - band)
            KranViewFront->setCursor(Qt::SizeHorCursor);
        else if (draw.ShapeInProgress)
            KranViewFront->setCursor(Qt::CrossCursor);
        else if (tbHand->isChecked())
            KranViewFront->setCursor(Qt::PointingHandCursor);
        else
            KranViewFront->setCursor(Qt::ArrowCursor);
    }
    const Qt::CursorShape shape = Shape(KranViewFront);
    // 2. pan drag
    if (PanDrag && left) {
        if (shape == Qt::PointingHandCursor)
            PanDragTo(x, y, true, true);
        else if (shape == Qt::SizeVerCursor)
            PanDragTo(x, y, false, true);
        else if (shape == Qt::SizeHorCursor)
            PanDragTo(x, y, true, false);
        return;
    }
    // 3.
    if (shape == Qt::PointingHandCursor) return;
    // 4. ruler markers: erase at the old place, draw at the new one
    {
        cRect r = PlanerCore->ApplyView(canvas, 0, 0, W, H);
        draw.DrawRulerMarkers(canvas, r.L, r.T, r.R, r.B, draw.WorldToPixelX(static_cast<float>(MousePosX)),
                              draw.WorldToPixelY(static_cast<float>(MousePosY)));
        MousePosX = draw.PixelToWorldX(x);
        MousePosY = draw.PixelToWorldY(y);
        r = PlanerCore->ApplyView(canvas, 0, 0, W, H);
        draw.DrawRulerMarkers(canvas, r.L, r.T, r.R, r.B, draw.WorldToPixelX(static_cast<float>(MousePosX)),
                              draw.WorldToPixelY(static_cast<float>(MousePosY)));
    }
    // 5.
    if (OverRuler(shape)) return;
    // 6. read-out of the pointer
    pnlPosX->setText(Q(NumberText::FormatFloat("0.00", MousePosX) + "  "));
    pnlPosY->setText(Q(NumberText::FormatFloat("0.00", MousePosY) + "  "));
    const QString zero = Q(NumberText::FormatFloat("0.00", 0) + "  ");
    pnlLengthX->setText(zero);
    pnlLengthY->setText(zero);
    pnlLength->setText(zero);

    // 7. rubber band of the shape being stretched
    if (draw.ShapeInProgress && ToolMode != 0) {
        PlanerCore->ForwardPrimitive(canvas, ToolMode, StartPoint, RubberEnd, PenMode::NotXor, false, -1, 0);
        // The band snaps to the hundredths shown in the panels.
        RubberEnd = cVector3D(NumberText::StrToFloatDef(S(pnlPosX), 0), NumberText::StrToFloatDef(S(pnlPosY), 0), 0);
        PlanerCore->ForwardPrimitive(canvas, ToolMode, StartPoint, RubberEnd, PenMode::NotXor, false, -1, 0);
        pnlLengthX->setText(Q(WithoutMinus(NumberText::FormatFloat("0.00", std::fabs(StartPoint.x - RubberEnd.x)) + "  ")));
        pnlLengthY->setText(Q(WithoutMinus(NumberText::FormatFloat("0.00", std::fabs(StartPoint.y - RubberEnd.y)) + "  ")));
        const float w = static_cast<float>(NumberText::StrToFloatDef(S(pnlLengthX), 0));
        const float h = static_cast<float>(NumberText::StrToFloatDef(S(pnlLengthY), 0));
        pnlLength->setText(Q(NumberText::FormatFloat("0.000", SqrtOrZero(w * w + h * h))));
    }

    // 8. selection rectangle
    if (!draw.DragInProgress && ToolMode == 0 && left) {
        if (EndPoint.x == 0 && EndPoint.y == 0)
            EndPoint = cVector3D(draw.WorldToPixelX(static_cast<float>(StartPoint.x)),
                                 draw.WorldToPixelY(static_cast<float>(StartPoint.y)), 0);
        canvas.SetPenWidth(1);
        canvas.SetPenStyle(PenStyle::Dot);
        canvas.SetPenColor(0xFF0000);
        canvas.SetPenMode(PenMode::NotXor);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(0x87FFD5);
        const int sx = draw.WorldToPixelX(static_cast<float>(StartPoint.x));
        const int sy = draw.WorldToPixelY(static_cast<float>(StartPoint.y));
        canvas.Rectangle(sx, sy, static_cast<int>(EndPoint.x), static_cast<int>(EndPoint.y));
        EndPoint = cVector3D(draw.WorldToPixelX(static_cast<float>(draw.PixelToWorldX(x))),
                             draw.WorldToPixelY(draw.PixelToWorldY(y)), 0);
        canvas.Rectangle(sx, sy, static_cast<int>(EndPoint.x), static_cast<int>(EndPoint.y));
        canvas.SetPenStyle(PenStyle::Solid);
    }

    // 9. drag preview of the selected objects
    if (draw.DragInProgress && ToolMode == 0 && objects.SelectedCount() != 0) {
        cSizeTexts texts;
        draw.DrawSelectionPreview(canvas, static_cast<float>(EndPoint.x), static_cast<float>(EndPoint.y), texts);
        DragPointX = draw.PixelToWorldX(x);
        DragPointY = draw.PixelToWorldY(y);
        EndPoint = cVector3D(DragPointX - StartPoint.x, DragPointY - StartPoint.y, 0);
        draw.DrawSelectionPreview(canvas, static_cast<float>(EndPoint.x), static_cast<float>(EndPoint.y), texts);
        if (!texts.width.empty()) {
            pnlLengthY->setText(Q(texts.height));
            pnlLengthX->setText(Q(texts.width));
            pnlLength->setText(Q(texts.length));
        }
    }

    // 10. size labels beside the cursor while stretching or resizing
    bool frozen = false;
    if (draw.DragInProgress && ToolMode == 0) {
        const int first = objects.FirstSelected();
        const int type = first >= 0 ? objects.GetObjectType(first) : 0;
        const HitPart part = objects.GetHitPart();
        frozen = type == ObjText || type == ObjPolygone || part == HitPart::Body || part == HitPart::Centre;
    }
    if (!frozen && ((draw.DragInProgress && ToolMode == 0) || (draw.ShapeInProgress && ToolMode != 0))) {
        showSizeLabels(true);
        const QString unit = Q(UnitLabel());
        lblMouseInfo->setText("l=" + pnlLength->text().trimmed() + unit);
        lblMouseInfo->adjustSize();
        lblMouseInfo->move(x + 15, y + 10);
        JvlblH->setText(pnlLengthX->text().trimmed() + unit);
        JvlblH->adjustSize();
        JvlblH->move(x - JvlblH->width() - 5, lblMouseInfo->y());
        JvlblV->setText(pnlLengthY->text().trimmed() + unit);
        JvlblV->AdjustSize();
        JvlblV->move(x + 5, y - JvlblV->height() - 10);
    }
    // 11.
    KranViewFront->Refresh();
}

void TFormPlaner::KranViewFrontMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    cDraw& draw = *PlanerCore->Draw;
    cObjectList& objects = draw.Objects();
    QtCanvas& canvas = KranViewFront->BitmapCanvas();
    const Qt::CursorShape shape = Shape(KranViewFront);

    if (PanDrag && button == Qt::RightButton && tbHand->isChecked()) {
        tbSelectClick(tbSelect);
        return;
    }
    if (PanDrag && OverRuler(shape)) {
        EndPanDrag();
        return;
    }
    if (ToolMode == 10) return;

    if (ToolMode >= 1 && ToolMode <= 9 && draw.ShapeInProgress) {
        if (button == Qt::RightButton) {
            PlanerCore->ForwardPrimitive(canvas, ToolMode, StartPoint, RubberEnd, PenMode::NotXor, false, -1, 0);
            draw.ShapeInProgress = false;
            showSizeLabels(false);
            if (ToolMode == 2 && objects.Count() > 0 && objects.GetPolygonPointCount(objects.Count() - 1) == 1)
                objects.RemoveLast();
            RefreshView();
        } else {
            EndPoint = cVector3D(draw.PixelToWorldX(x), draw.PixelToWorldY(y), 0);
            PlanerCore->ForwardPrimitive(canvas, ToolMode, StartPoint, EndPoint, PenMode::Copy, false, -1, 0);
            if (ToolMode == 2) {
                const int last = objects.Count() - 1;
                if (last >= 0 && objects.GetObjectType(last) == ObjPolygone)
                    static_cast<cPolygone*>(objects.GetObject(last))->AddPoint(cVector2D(EndPoint.x, EndPoint.y));
                StartPoint = EndPoint;
                KranViewFront->Refresh();
            } else {
                draw.AddObject(ToolMode, StartPoint, EndPoint, std::string());
                draw.ShapeInProgress = false;
                draw.DragInProgress = false;
                showSizeLabels(false);
                RefreshView();
            }
        }
    } else if (ToolMode >= 1 && ToolMode <= 9) {
        if (button == Qt::RightButton) {
            tbSelectClick(tbSelect);
            RefreshView();
        } else {
            StartPoint = cVector3D(draw.PixelToWorldX(x), draw.PixelToWorldY(y), 0);
            if (ToolMode == 7) {
                bool ok = false;
                const QString text = QInputDialog::getText(this, Q(Lookup("InputBox.Caption")),
                                                           Q(Lookup("InputBox.Prompt")), QLineEdit::Normal, QString(), &ok);
                if (ok && !text.isEmpty()) draw.AddObject(7, StartPoint, StartPoint, text.toStdString());
                RefreshView();
            } else {
                draw.ShapeInProgress = true;
                RubberEnd = StartPoint;
                if (ToolMode == 2) draw.AddObject(2, StartPoint, EndPoint, std::string());
            }
        }
    } else if (ToolMode == 0) {
        if (draw.DragInProgress) {
            if (objects.SelectedCount() != 0) {
                draw.MoveSelectedObjects(static_cast<float>(EndPoint.x), static_cast<float>(EndPoint.y));
                draw.DragInProgress = false;
                showSizeLabels(false);
                RefreshView();
            }
        } else {
            if (button == Qt::LeftButton && EndPoint.x != 0 && EndPoint.y != 0)
                objects.SelectInRect(cVector2D(StartPoint.x, StartPoint.y),
                                     cVector2D(draw.PixelToWorldX(x), draw.PixelToWorldY(y)));
            draw.DragInProgress = false;
            RefreshView();
        }
    }
    draw.DragInProgress = false;
}

void TFormPlaner::KranViewFrontKeyDown(int key, Qt::KeyboardModifiers) {
    // Shift and Ctrl are read from the keyboard at this moment.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = (mods & Qt::ControlModifier) && !shift;
    if (key == Qt::Key_Delete) tbDrawDeleteClick();
    if (ctrl) return;
    if (key == Qt::Key_Up) shift ? sbExtensionLengthTopClick() : sbMainBoomLengthTopClick();
    if (key == Qt::Key_Down) shift ? sbExtensionLengthBottomClick() : sbMainBoomLengthBottomClick();
    if (key == Qt::Key_Left) shift ? sbExtensionAngleTopClick() : sbMainBoomAngleTopClick();
    if (key == Qt::Key_Right) shift ? sbExtensionAngleBottomClick() : sbMainBoomAngleBottomClick();
}

void TFormPlaner::KranViewFrontMouseEnter() {
    // The floating labels are children of the view already.
}

void TFormPlaner::KranViewFrontMouseLeave() {
    cDraw& draw = *PlanerCore->Draw;
    QtCanvas& canvas = KranViewFront->BitmapCanvas();
    const cRect r = PlanerCore->ApplyView(canvas, 0, 0, KranViewFront->width(), KranViewFront->height());
    draw.DrawRulerMarkers(canvas, r.L, r.T, r.R, r.B, draw.WorldToPixelX(static_cast<float>(MousePosX)),
                          draw.WorldToPixelY(static_cast<float>(MousePosY)));
    MousePosX = MousePosY = -10000;
    KranViewFront->Refresh();
}

void TFormPlaner::KranViewFrontExit() { RefreshView(); }
