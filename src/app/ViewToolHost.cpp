#include "app/ViewToolHost.h"

#include <QInputDialog>
#include <QLabel>
#include <QToolButton>

#include "app/Unit_planer.h"
#include "view/Kranimage.h"

cDraw& ViewToolHost::Draw() { return *window.Planer().Draw; }

Canvas& ViewToolHost::ViewCanvas() { return window.KranViewFront->BitmapCanvas(); }

void ViewToolHost::RefreshView() { window.RefreshView(); }

void ViewToolHost::PresentView() { window.KranViewFront->Refresh(); }

void ViewToolHost::RecordEdit() { window.NoteChange(); }

void ViewToolHost::ShowSizeLabels(bool visible) { window.ShowSizeLabels(visible); }

void ViewToolHost::SetLengthTexts(const std::string& width, const std::string& height, const std::string& length) {
    window.pnlLengthX->setText(QString::fromStdString(width));
    window.pnlLengthY->setText(QString::fromStdString(height));
    window.pnlLength->setText(QString::fromStdString(length));
}

std::optional<std::string> ViewToolHost::AskText() {
    bool ok = false;
    const QString text =
        QInputDialog::getText(&window, QString::fromStdString(window.Lookup("InputBox.Caption")),
                              QString::fromStdString(window.Lookup("InputBox.Prompt")), QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

void ViewToolHost::ReturnToSelect() { window.tbSelectClick(window.tbSelect); }
