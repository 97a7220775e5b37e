#include "window/WheelNeedsFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QSlider>

bool WheelNeedsFocus::TakesWheel(const QObject* watched) {
    // Not every slider: a scroll bar is how the wheel scrolls the panel.
    return qobject_cast<const QComboBox*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched) ||
           qobject_cast<const QSlider*>(watched);
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && TakesWheel(watched)) {
        // By default the wheel itself gives these inputs the focus, before
        // any filter sees it; only a click or Tab may.
        auto* input = static_cast<QWidget*>(watched);
        if (input->focusPolicy() == Qt::WheelFocus) input->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && TakesWheel(watched) && !static_cast<QWidget*>(watched)->hasFocus()) {
        // Taken from the input but not accepted: the application passes an
        // ignored wheel event on to the parent, the scrolling panel.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
