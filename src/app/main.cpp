// Program entry: the application, the main window, the message loop.
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <exception>

#include "app/QtResources.h"
#include "app/Unit_planer.h"
#include "platform/NumberText.h"
#include "view/Kranimage.h"

namespace {
// With LIFTORA_QUIT_AFTER_FIRST_PAINT=1 the program ends as soon as the
// crane view has painted for the first time: the start-up benchmark times
// the whole process from launch to its first frame.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the paint under way still reaches the screen.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};
}  // namespace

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
        QuitAfterFirstPaint quitter;
        if (qEnvironmentVariableIntValue("LIFTORA_QUIT_AFTER_FIRST_PAINT") == 1)
            window.KranViewFront->installEventFilter(&quitter);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString());
    }
    return 0;
}
