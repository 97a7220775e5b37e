// Program entry: the application, the main window, the message loop.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <exception>

#include "app/QtResources.h"
#include "app/Unit_planer.h"
#include "platform/NumberText.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName("Liftora Viva-Vizizav");
        QApplication::setApplicationDisplayName("Liftora Viva-Vizizav");
        QApplication::setOrganizationName("Liftora");
        const QString sep = QLocale::system().decimalPoint();
        NumberText::SetDecimalSeparator(sep.isEmpty() ? '.' : sep.at(0).toLatin1());
        InstallQtResourceReaders();
        TFormPlaner window;
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString());
    }
    return 0;
}
