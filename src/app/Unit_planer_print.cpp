// Print preview and printing.
#include <QApplication>
#include <QComboBox>

#include "app/Unit_planer.h"

void TFormPlaner::FillPrinterList() { cboDrucker->clear(); }
void TFormPlaner::RenderPreview() {}
void TFormPlaner::tbPrintPreviewClick() {
    if (cboDrucker->currentIndex() < 0) QApplication::beep();
}
void TFormPlaner::tbPreviewCancelClick() {}
void TFormPlaner::tbPrintClick() {}
void TFormPlaner::sBoxPreviewResize() {}
void TFormPlaner::rbPortraitClick() {}
void TFormPlaner::rbLandscapeClick() {}
void TFormPlaner::cboDruckerClick() {}
void TFormPlaner::btnPrinterSetupClick() {}
