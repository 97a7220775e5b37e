#include "view/Kranimage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

namespace {
constexpr int kDotsPerMeter96 = 3780;  // 96 pixels per inch
}

TKranView::TKranView(QWidget* parent) : QWidget(parent), canvas_(std::make_unique<QtCanvas>(96)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);  // a click focuses through CanMouseFocus
    bitmap_ = QImage(1, 1, QImage::Format_RGB32);
    bitmap_.setDotsPerMeterX(kDotsPerMeter96);
    bitmap_.setDotsPerMeterY(kDotsPerMeter96);
    bitmap_.fill(Qt::white);
    canvas_->Attach(&bitmap_);
    canvas_->TrackDamage(true);
}

TKranView::~TKranView() { canvas_->Detach(); }

bool TKranView::event(QEvent* e) {
    // Tab and Backtab belong to the view's key handler, not to focus moves.
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    return QWidget::event(e);
}

void TKranView::Paint() {
    const CPoint saved = canvas_->GetViewportOrg();
    canvas_->SetViewportOrg(0, 0);
    if (hasFocus() && CanMouseFocus) {
        // The frame goes into the bitmap, so it stays until the next scene.
        canvas_->SetPenMode(PenMode::Copy);
        canvas_->SetPenColor(Colors::Black);
        canvas_->SetPenStyle(PenStyle::Solid);
        canvas_->SetPenWidth(1);
        const int w = width(), h = height();
        canvas_->MoveTo(0, 0);
        canvas_->LineTo(w - 1, 0);
        canvas_->LineTo(w - 1, h - 1);
        canvas_->LineTo(0, h - 1);
        canvas_->LineTo(0, 0);
    }
    canvas_->SetViewportOrg(saved.x, saved.y);
    // Everything that reaches the bitmap goes through its canvas, so what the
    // canvas drew on since the last copy is all the screen lacks: after a
    // rubber-band step that is a few thin strips instead of the whole view.
    const QRegion damage = canvas_->TakeDamage();
    if (!damage.isEmpty()) repaint(damage);
}

void TKranView::paintEvent(QPaintEvent*) {
    // The painter is clipped to the region being painted, so only that part
    // of the bitmap is copied.
    QPainter p(this);
    p.drawImage(0, 0, bitmap_);
}

void TKranView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const QSize size = e->size().expandedTo(QSize(1, 1));
    if (bitmap_.size() != size) {
        canvas_->Detach();
        QImage resized(size, QImage::Format_RGB32);
        resized.setDotsPerMeterX(kDotsPerMeter96);
        resized.setDotsPerMeterY(kDotsPerMeter96);
        resized.fill(Qt::white);
        {
            QPainter p(&resized);
            p.drawImage(0, 0, bitmap_);
        }
        // Moved, not copied: a second reference would make the painter copy
        // the whole bitmap when it starts on it.
        bitmap_ = std::move(resized);
        canvas_->Attach(&bitmap_);
        // None of the new bitmap is on the screen yet.
        canvas_->TrackDamage(true);
        canvas_->MarkDamaged(bitmap_.rect());
    }
    Paint();
}

void TKranView::mousePressEvent(QMouseEvent* e) {
    if (CanMouseFocus) setFocus(Qt::MouseFocusReason);
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void TKranView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

void TKranView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit mouseUp(e->button(), e->modifiers(), p.x(), p.y());
}

void TKranView::wheelEvent(QWheelEvent* e) {
    emit mouseWheel(e->angleDelta().y());
    e->accept();
}

void TKranView::enterEvent(QEnterEvent*) { emit mouseEnter(); }

void TKranView::leaveEvent(QEvent*) { emit mouseLeave(); }

void TKranView::keyPressEvent(QKeyEvent* e) { emit keyDown(e->key(), e->modifiers()); }

void TKranView::focusInEvent(QFocusEvent*) { Paint(); }

void TKranView::focusOutEvent(QFocusEvent*) {
    Paint();
    emit exited();
}
