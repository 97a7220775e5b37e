// Sketch tools, mouse and keyboard on the crane view.
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

#include "app/Unit_planer.h"
#include "platform/TurnedLabel.h"
#include "view/Kranimage.h"

void TFormPlaner::showSizeLabels(bool visible) {
    lblMouseInfo->setVisible(visible);
    JvlblH->setVisible(visible);
    JvlblV->setVisible(visible);
}

void TFormPlaner::tbSelectClick(QToolButton* sender) {
    PlanerCore->Draw->ShapeInProgress = false;
    PlanerCore->Draw->DragInProgress = false;
    showSizeLabels(false);
    tbHand->setChecked(false);
    PanDrag = false;
    if (sender == tbSelect) {
        ToolMode = 0;
        KranViewFront->setCursor(Qt::ArrowCursor);
    }
    if (sender) sender->setChecked(true);
}

void TFormPlaner::tbDrawDeleteClick() {}
void TFormPlaner::KranViewFrontMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TFormPlaner::KranViewFrontMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void TFormPlaner::KranViewFrontMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TFormPlaner::KranViewFrontMouseEnter() {}
void TFormPlaner::KranViewFrontMouseLeave() {}
void TFormPlaner::KranViewFrontExit() { RefreshView(); }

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
